/*
 * Passes each log line to one sink and then to the observers. The level functions all go through
 * Write, and the sink, the observers and the id counter share one holder that is fetched from the
 * global registry on every call.
 */
#include "runtime/core/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "runtime/core/Registry.h"

namespace rt {
namespace {

// The sink lives in the registry so that a reset test starts with the default one.
struct LogSinkHolder {
    Log::Sink sink;
    std::vector<std::pair<uint64_t, Log::Sink>> observers;
    uint64_t nextObserver = 1;
};

void WriteToStderr(LogLevel level, std::string_view message) {
    const char* tag = level == LogLevel::Error ? "E " : level == LogLevel::Warning ? "W " : "I ";
    // A string_view need not end in a zero byte, so the precision carries its length.
    std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(message.size()), message.data());
}

}  // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& holder = Registry::Global().Get<LogSinkHolder>();
    if (holder.sink) {
        holder.sink(level, message);
    } else {
        WriteToStderr(level, message);
    }
    if (holder.observers.empty()) return;
    // Looping over the copy keeps the iteration valid; an observer removed during the loop still
    // receives this line.
    const auto observers = holder.observers;  // an observer may remove itself
    for (const auto& [id, observer] : observers) observer(level, message);
}

uint64_t Log::AddObserver(Sink observer) {
    auto& holder = Registry::Global().Get<LogSinkHolder>();
    // The counter is raised only after the entry is stored, so the first observer gets id 1.
    holder.observers.emplace_back(holder.nextObserver, std::move(observer));
    return holder.nextObserver++;
}

void Log::RemoveObserver(uint64_t id) {
    // An unknown id removes nothing.
    std::erase_if(Registry::Global().Get<LogSinkHolder>().observers,
                  [id](const auto& entry) { return entry.first == id; });
}

void Log::SetSink(Sink sink) {
    Registry::Global().Get<LogSinkHolder>().sink = std::move(sink);
}

}  // namespace rt
