// The system calls a file save goes through. The game uses the system's; a test replaces them
// to interrupt a save at any step or to shorten writes.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace rt {

class FileOps {
  public:
    virtual ~FileOps() = default;
    // Each mirrors its POSIX call: the same arguments, results and errno.
    virtual int Open(const char* path, int flags, int mode);
    virtual ssize_t Write(int fd, const void* data, size_t size);
    virtual int Fsync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const char* from, const char* to);
    virtual int Unlink(const char* path);
};

}  // namespace rt
