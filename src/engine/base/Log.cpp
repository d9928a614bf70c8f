/*
 * Prints messages from the chosen level upwards and passes every one to the listeners, printed or
 * not. The other ways of logging build a LogMessage and end in the first Write.
 */
#include "engine/base/Log.h"

#include <array>
#include <cstdio>

namespace Engine::Log {
namespace {

// Indexed by LogLevel, so the order must match the enum.
constexpr std::array LevelNames{"info", "warning", "error", "exception"};

LogLevel printedLevel = LogLevel::Warning;

} // namespace

Event<const LogMessage&>& MessageEvent() {
    static Event<const LogMessage&> event;
    return event;
}

void SetPrintedLevel(LogLevel level) { printedLevel = level; }

void Write(const LogMessage& message) {
    if (message.Level >= printedLevel) {
        fmt::print(stderr, "[{}] {}\n", LevelNames[std::size_t(message.Level)], message.Text);
        if (!message.Trace.empty()) fmt::print(stderr, "    {}\n", message.Trace);
    }
    MessageEvent().Invoke(message);
}

void Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    Write({level, fmt::vformat(format, args)});
}

void CurrentException(std::string_view where) {
    try {
        // Rethrows the exception being handled to learn its type. With none in flight this would
        // end the program, hence the need for a catch block.
        throw;
    } catch (const std::exception& error) {
        Write({LogLevel::Exception, error.what(), fmt::format("in {}", where)});
    } catch (...) {
        Write({LogLevel::Exception, "Unknown exception", fmt::format("in {}", where)});
    }
}

} // namespace Engine::Log
