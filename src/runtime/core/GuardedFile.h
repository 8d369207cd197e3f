// Loading a file of the player's with every fallback that keeps their data: a file that fails
// its check is moved aside (never deleted) and the last good copy "NAME.bak" is used instead; a
// missing NAME is taken from a leftover "NAME.tmp" of an interrupted save when that checks out,
// else from "NAME.bak"; any other leftover "NAME.tmp" (beside NAME, or incomplete) is removed,
// since no save will ever rename it. A successful read of NAME refreshes "NAME.bak", so the
// copy only ever holds what was read from the player's files. Something that is not a regular file
// (a FIFO, a device, a folder) is never read, moved or written over.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace rt {

class GuardedFile {
  public:
    // Checks a file's content; false with the reason when it is not usable.
    using Check = std::function<bool(const std::string& content, std::string* whyNot)>;

    enum class Source {
        None,    // nothing usable: the caller starts from its defaults
        Main,    // NAME itself
        Temp,    // the leftover NAME.tmp, now renamed to NAME
        Backup,  // NAME.bak, now also written back to NAME
    };

    struct Result {
        Source source = Source::None;
        std::string content;
        // NAME existed but failed its check (and was moved aside).
        bool mainWasUnreadable = false;
        // ... and could not be moved aside, or is not a regular file: it must not be
        // overwritten.
        bool unreadableLeftInPlace = false;
    };

    // Loads file; files larger than maxSize bytes fail their check.
    static Result Load(const std::filesystem::path& file, size_t maxSize, const Check& check);

    // The last good copy kept beside file.
    static std::filesystem::path BackupPathOf(const std::filesystem::path& file);
};

}  // namespace rt
