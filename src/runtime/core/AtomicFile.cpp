/*
 * Replaces files whole, moves them aside under a stamped name, and reads them up to a size limit.
 * A save writes a temporary file beside the target and renames it over the old one, so a reader
 * finds either the old content or the new, never half of it. Saving, moving aside and swapping the
 * file operations share one mutex; ReadAll takes no lock and calls the system directly.
 */
#include "runtime/core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"
#include "runtime/core/Registry.h"

namespace rt {
namespace {

// Reads errno at the moment of the call, so it must run before another system call can change it.
std::string ErrnoText() {
    return std::strerror(errno);
}

// What a file that is not a regular one is, in words for the log.
const char* FileKindName(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "something else";
}

// "20261223T005835": the local moment of a moved-aside file, readable and sortable.
std::string LocalStamp() {
    const WallTime now = GetClock().LocalNow();
    // The zone offset is added first and gmtime_r then applies none of its own, which yields local
    // clock time. For 5 s after the epoch at offset 3600, `local` is 3605 and the text is
    // "19700101T010005".
    const auto local = static_cast<std::time_t>(now.unixMicros / 1000000 + now.utcOffsetSeconds);
    std::tm parts{};
    gmtime_r(&local, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &parts);
    return text;
}

}  // namespace

AtomicFile::AtomicFile() : ops_(std::make_shared<FileOps>()) {}

AtomicFile& AtomicFile::Instance() {
    return Registry::Global().Get<AtomicFile>();
}

// Appends to the name without a separator: "a.json" becomes "a.json.tmp". Staying in the same
// folder keeps both names on one file system, which rename requires.
std::filesystem::path AtomicFile::TempPathOf(const std::filesystem::path& file) {
    std::filesystem::path temp = file;
    temp += ".tmp";
    return temp;
}

// Passing null restores the real operations. The lock keeps the operations from changing in the
// middle of a save.
void AtomicFile::SetFileOps(std::shared_ptr<FileOps> ops) {
    std::lock_guard lock(writerMutex_);
    ops_ = ops ? std::move(ops) : std::make_shared<FileOps>();
}

// The lock is held for the whole save, so two savers of the same file cannot write into one
// temporary file.
bool AtomicFile::Write(const std::filesystem::path& file, std::string_view content) {
    std::lock_guard lock(writerMutex_);
    return WriteLocked(file, content);
}

// The caller must hold writerMutex_. False does not always mean the old file remains: once the
// rename is done the new content is in place, and a later failure only means its durability is
// unconfirmed.
bool AtomicFile::WriteLocked(const std::filesystem::path& file, std::string_view content) {
    const std::filesystem::path temp = TempPathOf(file);
    const std::string tempName = temp.string();
    auto fail = [&](const std::string& step) {
        Log::Error("Saving " + file.string() + " failed at " + step + ": " + ErrnoText());
        return false;
    };
    // Before the rename, a failure removes the temporary file and leaves the old one as it was.
    auto abandon = [&](const std::string& step, int fd) {
        // Close and Unlink may overwrite errno, so the cause of the failure is kept for the log.
        // Unlink runs even when the open failed, which clears away something like a leftover FIFO
        // so that the next save can succeed.
        const int savedErrno = errno;
        if (fd >= 0) ops_->Close(fd);
        ops_->Unlink(tempName.c_str());
        errno = savedErrno;
        return fail(step);
    };

    // O_NONBLOCK: a FIFO left under the temporary name fails the save instead of hanging it.
    const int fd =
        ops_->Open(tempName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) return abandon("open", -1);
    size_t done = 0;
    // A write may take only part of the data: if 4096 of 10000 bytes go through, the next round
    // offers the remaining 5904. Empty content skips the loop and leaves an empty file.
    while (done < content.size()) {
        const ssize_t written = ops_->Write(fd, content.data() + done, content.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write of 0 bytes sets no errno, so one is supplied for the log. Treating it as a
            // failure also keeps the loop from spinning for ever.
            if (written == 0) errno = EIO;
            return abandon("write", fd);
        }
        done += static_cast<size_t>(written);
    }
    // The data must reach the disk before the rename; otherwise a power cut could leave the new
    // name pointing at missing content.
    if (syncToDisk_ && ops_->Fsync(fd) != 0) return abandon("sync", fd);
    // Close can report a delayed write error, so it is checked before the old file is replaced.
    // The -1 keeps abandon from closing the descriptor twice.
    if (ops_->Close(fd) != 0) return abandon("close", -1);
    if (ops_->Rename(tempName.c_str(), file.string().c_str()) != 0) return abandon("rename", -1);
    if (!syncToDisk_) return true;

    // The rename is only durable once the folder's entry is on disk.
    std::filesystem::path folder = file.parent_path();
    // A bare file name has no parent path; its folder is the current one.
    if (folder.empty()) folder = ".";
    const int dirFd = ops_->Open(folder.string().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    // This calls fail and not abandon, because the rename has already used up the temporary file.
    if (dirFd < 0) return fail("opening the folder");
    const bool synced = ops_->Fsync(dirFd) == 0;
    const int savedErrno = errno;
    ops_->Close(dirFd);
    errno = savedErrno;
    return synced || fail("syncing the folder");
}

std::optional<std::filesystem::path> AtomicFile::MoveAside(const std::filesystem::path& file,
                                                           std::string_view why) {
    std::lock_guard lock(writerMutex_);
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "." + text + ... here.
    std::string suffix = ".";
    // With `why` "bad", "a.json" becomes "a.json.bad-20261223T005835".
    suffix.append(why).append("-").append(LocalStamp());
    std::filesystem::path base = file;
    base += suffix;
    std::filesystem::path target = base;
    std::error_code error;
    // Looks for an unused name, since rename would silently replace an existing file. An error
    // while checking counts as taken. After the plain name and the suffixes -1 to -1000 it gives
    // up.
    for (int n = 1; std::filesystem::exists(target, error) || error; ++n) {
        if (n > 1000) {
            Log::Error("Could not find a free name to move " + file.string() + " aside");
            return std::nullopt;
        }
        // Starts again from the base each time, so that suffixes do not pile up as "-1-2".
        target = base;
        target += std::string("-").append(std::to_string(n));
    }
    if (ops_->Rename(file.string().c_str(), target.string().c_str()) != 0) {
        Log::Error("Could not move " + file.string() + " aside: " + ErrnoText());
        return std::nullopt;
    }
    Log::Warning("Moved " + file.string() + " aside to " + target.string());
    return target;
}

// On failure it returns nullopt and fills whichever of `whyNot` and `problem` was given; on
// success `problem` is None and `whyNot` is left untouched.
std::optional<std::string> AtomicFile::ReadAll(const std::filesystem::path& file, size_t maxSize,
                                               std::string* whyNot, ReadProblem* problem) {
    auto fail = [&](ReadProblem kind, std::string reason) -> std::optional<std::string> {
        if (problem) *problem = kind;
        if (whyNot) *whyNot = std::move(reason);
        return std::nullopt;
    };
    if (problem) *problem = ReadProblem::None;
    // Without O_NONBLOCK, opening a FIFO would wait for a writer for ever.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Kept because the lstat below may overwrite errno.
        const int openError = errno;
        struct stat link {};
        if (openError == ELOOP) {
            return fail(ReadProblem::Other, "is a loop of symbolic links, not a file (" +
                                                std::string(std::strerror(openError)) + ")");
        }
        // ENOENT while lstat finds the name means that the link exists and its target does not.
        if (openError == ENOENT && ::lstat(file.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
            return fail(ReadProblem::Other, "is a symbolic link to nothing, not a file");
        }
        return fail(ReadProblem::Other,
                    "cannot be opened: " + std::string(std::strerror(openError)));
    }
    // Closes the descriptor on every return from here on.
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    // Asks about the open descriptor and not the path, so the answer concerns the very file being
    // read even if the name is replaced meanwhile.
    if (::fstat(fd, &info) != 0) return fail(ReadProblem::Other, "cannot be read: " + ErrnoText());
    if (!S_ISREG(info.st_mode)) {
        return fail(ReadProblem::NotRegular,
                    std::string("is ") + FileKindName(info.st_mode) + ", not a regular file");
    }
    // Refuses an oversized file before reading any of it; exactly maxSize bytes is still accepted.
    if (static_cast<uintmax_t>(info.st_size) > maxSize) {
        return fail(ReadProblem::Other, "is larger than " + std::to_string(maxSize) + " bytes");
    }
    std::string content;
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return fail(ReadProblem::Other, "cannot be read: " + ErrnoText());
        if (got == 0) break;
        // The size is checked again while reading: the file may grow meanwhile.
        if (content.size() + static_cast<size_t>(got) > maxSize) {
            return fail(ReadProblem::Other, "is larger than " + std::to_string(maxSize) + " bytes");
        }
        content.append(buffer, static_cast<size_t>(got));
    }
    return content;
}

}  // namespace rt
