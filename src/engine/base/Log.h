// The game's log. Messages go to the standard error stream and to whoever listens.
#pragma once

#include <fmt/format.h>

#include <string>

#include "engine/base/Event.h"

namespace Engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogMessage {
    LogLevel Level;
    std::string Text;
    // For an exception, where it was caught.
    std::string Trace;
};

namespace Log {

// Raised for every message. Main thread only.
Event<const LogMessage&>& MessageEvent();
// Messages below this level are not printed; listeners still hear them.
void SetPrintedLevel(LogLevel level);

void Write(const LogMessage& message);
void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
// Logs the exception being handled. Call it from a catch block.
void CurrentException(std::string_view where);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, format, fmt::make_format_args(args...));
}

} // namespace Log
} // namespace Engine
