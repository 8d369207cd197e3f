#include "runtime/headless/DiskFaults.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "runtime/core/AtomicFile.h"

namespace rt {
namespace {

constexpr long kMostSteps = 1'000'000;

std::string FileNameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

struct DiskSetting {
    enum class Kind { Full, Ok, KillAt } kind = Kind::Ok;
    long step = 0;
    std::set<std::string> names;
};

std::optional<DiskSetting> ReadSetting(const std::string& arguments, std::string* whyNot) {
    std::istringstream in(arguments);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    DiskSetting setting;
    if (words.size() == 1 && words[0] == "full") {
        setting.kind = DiskSetting::Kind::Full;
        return setting;
    }
    if (words.size() == 1 && words[0] == "ok") return setting;
    if (words.size() >= 2 && words[0] == "kill-at") {
        const std::string& number = words[1];
        const char* end = number.data() + number.size();
        const auto [stop, error] = std::from_chars(number.data(), end, setting.step);
        if (error == std::errc() && stop == end && setting.step >= 1 &&
            setting.step <= kMostSteps) {
            setting.kind = DiskSetting::Kind::KillAt;
            setting.names.insert(words.begin() + 2, words.end());
            return setting;
        }
    }
    *whyNot = "disk needs full, ok, or kill-at and a step from 1 to " + std::to_string(kMostSteps) +
              " (and the names of the files whose saves count)";
    return std::nullopt;
}

}  // namespace

void DiskFaults::KillAt(long step, std::set<std::string> names) {
    stepsLeft_ = step;
    names_ = std::move(names);
}

bool DiskFaults::Counted(const std::string& fileName) const {
    return stepsLeft_ > 0 && (names_.empty() || names_.contains(fileName));
}

void DiskFaults::Step(const std::string& what) {
    if (!Counted(saving_) || --stepsLeft_ > 0) return;
    // Straight to the descriptor: nothing buffered may be lost, and nothing may run after.
    const std::string line = "disk: killed before " + what + "\n";
    [[maybe_unused]] const ssize_t wrote = ::write(STDERR_FILENO, line.data(), line.size());
    ::raise(SIGKILL);
}

int DiskFaults::Open(const char* path, int flags, int mode) {
    const bool folder = (flags & O_DIRECTORY) != 0;
    if (!folder) {
        const std::string name = FileNameOf(path);
        const std::string temp = AtomicFile::TempPathOf("").string();
        saving_ = name.ends_with(temp) ? name.substr(0, name.size() - temp.size()) : name;
    }
    syncingFolder_ = folder;
    Step(folder ? "opening the folder of " + saving_ : "opening " + FileNameOf(path));
    return FileOps::Open(path, flags, mode);
}

ssize_t DiskFaults::Write(int fd, const void* data, size_t size) {
    Step("writing " + saving_ + AtomicFile::TempPathOf("").string());
    if (full_) {
        errno = ENOSPC;
        return -1;
    }
    return FileOps::Write(fd, data, size);
}

int DiskFaults::Fsync(int fd) {
    Step(syncingFolder_ ? "syncing the folder of " + saving_
                        : "syncing " + saving_ + AtomicFile::TempPathOf("").string());
    return FileOps::Fsync(fd);
}

int DiskFaults::Rename(const char* from, const char* to) {
    saving_ = FileNameOf(to);
    Step("renaming " + FileNameOf(from));
    return FileOps::Rename(from, to);
}

ScriptExtension DiskFaults::Command() {
    auto faults = std::make_shared<DiskFaults>();
    return {"disk",
            [](const std::string& arguments, std::string* whyNot) {
                return ReadSetting(arguments, whyNot).has_value();
            },
            [faults](const std::string& arguments, std::ostream&, std::string* whyNot) {
                const auto setting = ReadSetting(arguments, whyNot);
                if (!setting) return false;
                AtomicFile::Instance().SetFileOps(faults);
                switch (setting->kind) {
                    case DiskSetting::Kind::Full:
                        faults->SetFull(true);
                        break;
                    case DiskSetting::Kind::Ok:
                        faults->SetFull(false);
                        break;
                    case DiskSetting::Kind::KillAt:
                        faults->KillAt(setting->step, setting->names);
                        break;
                }
                return true;
            }};
}

}  // namespace rt
