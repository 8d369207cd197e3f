#include "runtime/core/GuardedFile.h"

#include <optional>

#include "runtime/core/AtomicFile.h"
#include "runtime/core/Log.h"

namespace rt {
namespace {

constexpr const char* kAsideReason = "unreadable";

// Whether anything is there under that name, a symbolic link that leads nowhere included (a
// loop, a link to nothing): that is not a missing file, and reading it says what it is.
bool Exists(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(file, error));
}

// One attempt at reading a file of the player's and checking it.
struct Attempt {
    std::optional<std::string> content;
    std::string whyNot;
    // The path names a FIFO, a device or a folder: it is not ours to move or replace.
    bool notRegular = false;
};

Attempt ReadChecked(const std::filesystem::path& file, size_t maxSize,
                    const GuardedFile::Check& check) {
    Attempt attempt;
    AtomicFile::ReadProblem problem = AtomicFile::ReadProblem::None;
    attempt.content = AtomicFile::ReadAll(file, maxSize, &attempt.whyNot, &problem);
    attempt.notRegular = problem == AtomicFile::ReadProblem::NotRegular;
    if (attempt.content && !check(*attempt.content, &attempt.whyNot)) attempt.content.reset();
    return attempt;
}

// Uses the last good copy when it checks out; an unreadable copy is moved aside so that no
// later refresh writes over it. mayRestore says whether the copy may be written back as file.
void UseBackup(const std::filesystem::path& file, const std::filesystem::path& backup,
               size_t maxSize, const GuardedFile::Check& check, bool mayRestore,
               const char* situation, GuardedFile::Result& result) {
    if (!Exists(backup)) return;
    Attempt copy = ReadChecked(backup, maxSize, check);
    if (!copy.content) {
        Log::Error(backup.string() + " is unreadable too: " + copy.whyNot);
        if (!copy.notRegular) AtomicFile::Instance().MoveAside(backup, kAsideReason);
        return;
    }
    Log::Warning(file.string() + situation + "; using the last good copy " + backup.string());
    if (mayRestore) AtomicFile::Instance().Write(file, *copy.content);
    result.source = GuardedFile::Source::Backup;
    result.content = std::move(*copy.content);
}

// Removes a temporary file that no save will rename any more. Only a regular file is ours to
// remove; a FIFO or a folder under that name stays, and the next save reports it.
void RemoveLeftover(const std::filesystem::path& temp) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(temp, error))) return;
    if (!std::filesystem::remove(temp, error) && error) {
        Log::Warning("Could not remove " + temp.string() + ": " + error.message());
    }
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

    if (!Exists(file)) {
        const std::filesystem::path temp = AtomicFile::TempPathOf(file);
        if (Exists(temp)) {
            // An interrupted save: its content counts only when it was written completely.
            Attempt interrupted = ReadChecked(temp, maxSize, check);
            if (interrupted.content) {
                std::error_code error;
                std::filesystem::rename(temp, file, error);
                if (error) {
                    Log::Warning("Could not rename " + temp.string() + ": " + error.message());
                }
                Log::Warning("Recovered " + file.string() + " from an interrupted save");
                result.source = Source::Temp;
                result.content = std::move(*interrupted.content);
                return result;
            }
            Log::Warning("Removing the incomplete " + temp.string() + ": " + interrupted.whyNot);
            RemoveLeftover(temp);
        }
        // A missing file is no reason to give up the player's last good copy.
        UseBackup(file, backup, maxSize, check, true, " is missing", result);
        return result;
    }

    // The file is there, so a temporary one beside it is a save that never reached its rename:
    // the next save writes it afresh, and until then it would only be in the way.
    if (Exists(AtomicFile::TempPathOf(file))) {
        Log::Info("Removing " + AtomicFile::TempPathOf(file).string() +
                  ", left by an interrupted save");
        RemoveLeftover(AtomicFile::TempPathOf(file));
    }
    Attempt main = ReadChecked(file, maxSize, check);
    if (main.content) {
        std::string backupWhy;
        AtomicFile::ReadProblem problem = AtomicFile::ReadProblem::None;
        const auto kept = AtomicFile::ReadAll(backup, maxSize, &backupWhy, &problem);
        const bool replaceable = problem != AtomicFile::ReadProblem::NotRegular;
        if (replaceable && (!kept || *kept != *main.content)) files.Write(backup, *main.content);
        result.source = Source::Main;
        result.content = std::move(*main.content);
        return result;
    }

    Log::Error(file.string() + " is unreadable: " + main.whyNot);
    result.mainWasUnreadable = true;
    // Writing the good copy back over a file that could not be moved aside would destroy it,
    // and something that is not a regular file (a FIFO, a device, a folder) is left alone.
    const bool movedAside = !main.notRegular && files.MoveAside(file, kAsideReason).has_value();
    result.unreadableLeftInPlace = !movedAside;
    if (main.notRegular) {
        Log::Error(file.string() + " is left in place and will not be written over");
    }
    UseBackup(file, backup, maxSize, check, movedAside, " is unreadable", result);
    return result;
}

}  // namespace rt
