#include "runtime/core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rt {
namespace {

// Why a file that is not a regular one is refused, in words.
std::string NotRegular(mode_t mode) {
    const char* kind = S_ISDIR(mode)                    ? "a directory"
                       : S_ISFIFO(mode)                 ? "a FIFO"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                       : S_ISSOCK(mode)                 ? "a socket"
                                                        : nullptr;
    return kind ? std::string("is ") + kind + ", not a regular file" : "is not a regular file";
}

// Closes the descriptor on every way out.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

std::optional<std::string> RegularFile::Read(const std::filesystem::path& file, size_t maxSize,
                                             std::string* whyNot) {
    auto fail = [&](std::string reason) -> std::optional<std::string> {
        if (whyNot) *whyNot = std::move(reason);
        return std::nullopt;
    };
    // O_NONBLOCK: opening a FIFO for reading would wait for a writer; O_NOCTTY: a terminal
    // never becomes the game's.
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0) return fail(std::string("cannot be opened: ") + std::strerror(errno));
    struct stat status {};
    if (::fstat(fd.Get(), &status) != 0) {
        return fail(std::string("cannot be examined: ") + std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode)) return fail(NotRegular(status.st_mode));
    const auto tooLarge = [&] {
        return fail("is larger than " + std::to_string(maxSize) + " bytes");
    };
    if (static_cast<unsigned long long>(status.st_size) > maxSize) return tooLarge();
    std::string content;
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return fail(std::string("cannot be read: ") + std::strerror(errno));
        if (got == 0) return content;
        // The file may grow while it is read.
        if (content.size() + static_cast<size_t>(got) > maxSize) return tooLarge();
        content.append(buffer, static_cast<size_t>(got));
    }
}

}  // namespace rt
