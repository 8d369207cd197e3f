// Reads the X window dumps that `xwd -root` writes (24-bit ZPixmap), so that a test can keep
// what the real window showed as PNG screenshots.
#pragma once

#include <filesystem>
#include <optional>

#include "runtime/sdl/Picture.h"

namespace e2etest {

// The dump as a picture; nullopt for a file that is not a 24- or 32-bit ZPixmap dump.
std::optional<rt::Picture> ReadXwd(const std::filesystem::path& file);

}  // namespace e2etest
