// Reading a file that must be an ordinary file. It is opened without blocking and checked on
// the open descriptor, so a FIFO, a device or a folder in its place is refused at once (a FIFO
// would otherwise hang the reader until something writes to it).
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace rt {

class RegularFile {
  public:
    // The whole content; nullopt, with the reason ("is a directory, not a regular file",
    // "cannot be opened: ..."), when it is not a regular file, cannot be read or is larger
    // than maxSize bytes.
    static std::optional<std::string> Read(const std::filesystem::path& file, size_t maxSize,
                                           std::string* whyNot);
};

}  // namespace rt
