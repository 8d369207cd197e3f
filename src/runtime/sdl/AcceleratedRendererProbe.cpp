#include "runtime/sdl/AcceleratedRendererProbe.h"

#include <SDL.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#if defined(__linux__) && !defined(__ANDROID__)
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#endif

namespace rt {
namespace {

#if defined(__linux__) && !defined(__ANDROID__)

// A driver that opens its first context slowly still answers well within this.
constexpr int kAnswerMilliseconds = 5000;
constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

// In the child: opens a hidden window with the renderer SDL picks first and writes its name to
// `fd`. Ends the process without running the parent's exit handlers.
[[noreturn]] void AnswerInChild(int fd) {
    std::string answer;
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                              16, 16, SDL_WINDOW_HIDDEN);
        SDL_Renderer* renderer =
            window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        SDL_RendererInfo info{};
        if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.name) {
            answer = info.name;
            if (std::strncmp(info.name, "opengl", 6) == 0) {
                using GetString = const unsigned char* (*)(unsigned);
                auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
                const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
                if (name) answer += std::string(": ") + reinterpret_cast<const char*>(name);
            }
        }
    }
    const char* bytes = answer.data();
    size_t left = answer.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, bytes, left);
        if (written <= 0) break;
        bytes += written;
        left -= static_cast<size_t>(written);
    }
    ::_exit(answer.empty() ? 1 : 0);
}

// Reads until the child closes its end; false when the time is up first.
bool ReadAnswer(int fd, std::string* answer) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerMilliseconds);
    std::array<char, 256> buffer{};
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) return false;
        pollfd ready{fd, POLLIN, 0};
        const int polled = ::poll(&ready, 1, static_cast<int>(left));
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) return false;
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return true;
        answer->append(buffer.data(), static_cast<size_t>(got));
    }
}

#endif

}  // namespace

std::optional<std::string> AcceleratedRendererProbe::Ask() {
#if defined(__linux__) && !defined(__ANDROID__)
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
    // Pending output is written now, or a process the child's libraries start and end with
    // exit() (the desktop bus's launcher) would write it a second time.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        AnswerInChild(fds[1]);
    }
    ::close(fds[1]);
    if (child < 0) {
        ::close(fds[0]);
        return std::nullopt;
    }
    std::string answer;
    const bool answered = ReadAnswer(fds[0], &answer);
    ::close(fds[0]);
    if (!answered) ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!answered || answer.empty()) return std::nullopt;
    return answer;
#else
    // Elsewhere the accelerated renderer is the graphics chip's.
    return std::nullopt;
#endif
}

bool AcceleratedRendererProbe::IsSoftware(std::string_view answer) {
    // Mesa's software rasterisers, by the names their OpenGL renderers report.
    constexpr std::array<std::string_view, 4> kSoftware{"llvmpipe", "softpipe", "swrast",
                                                        "Software Rasterizer"};
    for (std::string_view name : kSoftware) {
        if (answer.find(name) != std::string_view::npos) return true;
    }
    return false;
}

}  // namespace rt
