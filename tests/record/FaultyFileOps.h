// File operations that fail at a chosen step of a save, or hand out short writes, so tests can
// interrupt a save wherever it can be interrupted.
#pragma once

#include <cerrno>
#include <string>

#include "runtime/core/FileOps.h"

namespace recordtest {

// The steps of one save, in the order they happen.
enum class SaveStep { OpenTemp, Write, SyncFile, CloseFile, Rename, OpenFolder, SyncFolder };
inline constexpr SaveStep kAllSaveSteps[] = {
    SaveStep::OpenTemp, SaveStep::Write,      SaveStep::SyncFile,  SaveStep::CloseFile,
    SaveStep::Rename,   SaveStep::OpenFolder, SaveStep::SyncFolder};

inline const char* StepName(SaveStep step) {
    switch (step) {
        case SaveStep::OpenTemp:
            return "open";
        case SaveStep::Write:
            return "write";
        case SaveStep::SyncFile:
            return "sync";
        case SaveStep::CloseFile:
            return "close";
        case SaveStep::Rename:
            return "rename";
        case SaveStep::OpenFolder:
            return "open folder";
        case SaveStep::SyncFolder:
            return "sync folder";
    }
    return "?";
}

class FaultyFileOps : public rt::FileOps {
  public:
    explicit FaultyFileOps(SaveStep failAt, int error = EIO) : failAt_(failAt), error_(error) {}

    int Open(const char* path, int flags, int mode) override {
        const bool folder = std::string(path).find(".tmp") == std::string::npos;
        if (Fails(folder ? SaveStep::OpenFolder : SaveStep::OpenTemp)) return -1;
        const int fd = rt::FileOps::Open(path, flags, mode);
        if (folder) folderFd_ = fd;
        return fd;
    }
    ssize_t Write(int fd, const void* data, size_t size) override {
        // The first write goes through in part, as a disk that fills up would.
        if (failAt_ == SaveStep::Write && wrote_) return Fail();
        wrote_ = true;
        return rt::FileOps::Write(fd, data, size > 1 ? size / 2 : size);
    }
    int Fsync(int fd) override {
        if (Fails(fd == folderFd_ ? SaveStep::SyncFolder : SaveStep::SyncFile)) return -1;
        return rt::FileOps::Fsync(fd);
    }
    int Close(int fd) override {
        const int result = rt::FileOps::Close(fd);
        if (fd != folderFd_ && Fails(SaveStep::CloseFile)) return -1;
        return result;
    }
    int Rename(const char* from, const char* to) override {
        if (Fails(SaveStep::Rename)) return -1;
        return rt::FileOps::Rename(from, to);
    }

  private:
    bool Fails(SaveStep step) {
        if (step != failAt_ || failed_) return false;
        Fail();
        return true;
    }
    int Fail() {
        failed_ = true;
        errno = error_;
        return -1;
    }

    SaveStep failAt_;
    int error_;
    bool failed_ = false;
    bool wrote_ = false;
    int folderFd_ = -2;
};

// Hands out at most a few bytes per write and is interrupted now and then, as a slow pipe is.
class ShortWriteFileOps : public rt::FileOps {
  public:
    ssize_t Write(int fd, const void* data, size_t size) override {
        if (++calls_ % 3 == 0) {
            errno = EINTR;
            return -1;
        }
        return rt::FileOps::Write(fd, data, size < 5 ? size : 5);
    }

  private:
    int calls_ = 0;
};

}  // namespace recordtest
