// Which accelerated renderer SDL would give a window on this machine, asked in a short-lived
// child process. On a machine without a graphics card the only OpenGL is a software one (Mesa's
// llvmpipe under a virtual display): it draws the game with several cores where SDL's own
// software renderer needs a fraction of one, and once loaded its shader compiler (some 55 MB)
// stays in the process for good, even after its renderer is closed. Asked in a child, none of
// that reaches the game.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rt {

class AcceleratedRendererProbe {
  public:
    // SDL's name of the accelerated renderer, followed for an OpenGL one by the OpenGL
    // renderer's name ("opengl: llvmpipe (LLVM 15.0.6, 256 bits)"); nothing when there is none,
    // when the child could not be started or gave no answer in time. Call it before this
    // process starts SDL's video: the child must not share the parent's display connection.
    static std::optional<std::string> Ask();
    // Whether the renderer Ask() named draws in software.
    static bool IsSoftware(std::string_view answer);
};

}  // namespace rt
