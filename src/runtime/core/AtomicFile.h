// Whole-file saves that survive an interruption: the text goes to NAME.tmp, is synced, and is
// renamed over NAME, and the folder is synced; a crash at any point leaves the old file or the
// new one. Also the reading and moving aside of the player's files, which are never deleted.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/FileOps.h"

namespace rt {

class AtomicFile {
  public:
    AtomicFile();

    // The file layer of this run.
    static AtomicFile& Instance();

    // Replaces file with content. On any failure the temporary file is removed, the old file is
    // left as it was, the reason is logged and the result is false. A failure to sync the folder
    // after the rename also gives false, although the new content is then in place.
    bool Write(const std::filesystem::path& file, std::string_view content);

    // Renames an unreadable file to "NAME.<why>-<local time>" (never over another file) and
    // returns the new path; nullopt, logged, when the rename failed.
    std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                                   std::string_view why);

    // Why ReadAll gave nothing: the path names something that is not a regular file (a FIFO,
    // a device, a folder), or any other reason (missing, unreadable, too large).
    enum class ReadProblem { None, NotRegular, Other };

    // The whole content of file; nullopt, with the reason, when it cannot be read, is larger
    // than maxSize bytes or is not a regular file. Never blocks: the file is opened without
    // waiting and checked on its descriptor before anything is read.
    static std::optional<std::string> ReadAll(const std::filesystem::path& file, size_t maxSize,
                                              std::string* whyNot, ReadProblem* problem = nullptr);

    // The temporary file a save of file writes first.
    static std::filesystem::path TempPathOf(const std::filesystem::path& file);

    // Replaces the system calls (an empty pointer restores them).
    void SetFileOps(std::shared_ptr<FileOps> ops);
    // Whether saves wait for the disk (on by default; benchmarks compare both).
    void SetSyncToDisk(bool sync) { syncToDisk_ = sync; }

  private:
    bool WriteLocked(const std::filesystem::path& file, std::string_view content);

    std::mutex writerMutex_;
    std::shared_ptr<FileOps> ops_;
    bool syncToDisk_ = true;
};

}  // namespace rt
