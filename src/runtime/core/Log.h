// The engine log: every line of the game ends here, through one replaceable sink.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace rt {

enum class LogLevel { Info, Warning, Error };

class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Replaces the sink (tests capture lines); an empty sink restores standard error.
    static void SetSink(Sink sink);

    // Observers see every line besides the sink (the in-game console); the id removes one.
    static uint64_t AddObserver(Sink observer);
    static void RemoveObserver(uint64_t id);
};

}  // namespace rt
