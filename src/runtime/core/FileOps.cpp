/*
 * Passes each file operation straight to the system, without retrying, so results and errno reach
 * the caller unchanged.
 */
#include "runtime/core/FileOps.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace rt {

int FileOps::Open(const char* path, int flags, int mode) {
    return ::open(path, flags, mode);
}
ssize_t FileOps::Write(int fd, const void* data, size_t size) {
    // May accept fewer bytes than size; that count is returned as it is.
    return ::write(fd, data, size);
}
int FileOps::Fsync(int fd) {
    return ::fsync(fd);
}
int FileOps::Close(int fd) {
    return ::close(fd);
}
int FileOps::Rename(const char* from, const char* to) {
    return std::rename(from, to);
}
int FileOps::Unlink(const char* path) {
    return ::unlink(path);
}

}  // namespace rt
