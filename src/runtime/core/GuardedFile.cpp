#include "runtime/core/GuardedFile.h"

#include <optional>

#include "runtime/core/AtomicFile.h"
#include "runtime/core/Log.h"

namespace rt {
namespace {

constexpr const char* kAsideReason = "unreadable";

bool Exists(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::exists(file, error);
}

// The content of file when it exists, can be read and passes the check.
std::optional<std::string> ReadChecked(const std::filesystem::path& file, size_t maxSize,
                                       const GuardedFile::Check& check, std::string* whyNot) {
    auto content = AtomicFile::ReadAll(file, maxSize, whyNot);
    if (!content) return std::nullopt;
    if (!check(*content, whyNot)) return std::nullopt;
    return content;
}

}  // namespace

std::filesystem::path GuardedFile::BackupPathOf(const std::filesystem::path& file) {
    std::filesystem::path backup = file;
    backup += ".bak";
    return backup;
}

GuardedFile::Result GuardedFile::Load(const std::filesystem::path& file, size_t maxSize,
                                      const Check& check) {
    Result result;
    AtomicFile& files = AtomicFile::Instance();
    const std::filesystem::path backup = BackupPathOf(file);
    std::string whyNot;

    if (!Exists(file)) {
        const std::filesystem::path temp = AtomicFile::TempPathOf(file);
        if (!Exists(temp)) return result;
        // An interrupted save: its content counts only when it was written completely.
        if (auto content = ReadChecked(temp, maxSize, check, &whyNot)) {
            std::error_code error;
            std::filesystem::rename(temp, file, error);
            if (error) Log::Warning("Could not rename " + temp.string() + ": " + error.message());
            Log::Warning("Recovered " + file.string() + " from an interrupted save");
            result.source = Source::Temp;
            result.content = std::move(*content);
        } else {
            Log::Warning("Ignoring the incomplete " + temp.string() + ": " + whyNot);
        }
        return result;
    }

    if (auto content = ReadChecked(file, maxSize, check, &whyNot)) {
        std::string backupWhy;
        const auto kept = AtomicFile::ReadAll(backup, maxSize, &backupWhy);
        if (!kept || *kept != *content) files.Write(backup, *content);
        result.source = Source::Main;
        result.content = std::move(*content);
        return result;
    }

    Log::Error(file.string() + " is unreadable: " + whyNot);
    result.mainWasUnreadable = true;
    // Writing the good copy back over a file that could not be moved aside would destroy it.
    const bool movedAside = files.MoveAside(file, kAsideReason).has_value();
    result.unreadableLeftInPlace = !movedAside;
    if (!Exists(backup)) return result;
    if (auto content = ReadChecked(backup, maxSize, check, &whyNot)) {
        Log::Warning("Using the last good copy " + backup.string());
        if (movedAside) files.Write(file, *content);
        result.source = Source::Backup;
        result.content = std::move(*content);
    } else {
        Log::Error(backup.string() + " is unreadable too: " + whyNot);
        files.MoveAside(backup, kAsideReason);
    }
    return result;
}

}  // namespace rt
