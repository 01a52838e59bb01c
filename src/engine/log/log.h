#pragma once
// Engine log: info, warning and error lines with positional "{0}" formats.
// Messages go to stderr unless a sink is installed (tests capture them).

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace Engine::Log {

enum class Level { Info = 0, Warning = 1, Error = 2, None = 3 };

// Receives every message at or above the minimum level.
class ISink {
public:
    virtual ~ISink() = default;
    // One formatted message, without a trailing line break.
    virtual void Write(Level level, std::string_view message) = 0;
};

// Installs a sink (nullptr restores stderr). The sink must outlive its use.
void SetSink(ISink* sink);
// Messages below the level are dropped before formatting (None drops all).
void SetMinLevel(Level level);
// The current minimum level (Info until set).
Level MinLevel();
// Parses "info", "warning", "error" or "none"; false when unknown.
bool ParseLevel(std::string_view text, Level& out);
// The lowercase name ParseLevel reads; "?" for a value outside the enum.
std::string_view LevelName(Level level);

// Sends a finished message to the sink (or stderr as "[level] message");
// dropped when below the minimum level.
void Write(Level level, std::string_view message);

// Info, Warning and Error format "{0}"-style arguments and write the result.
// Without arguments the format is written as is (braces included); with
// arguments a malformed format throws fmt::format_error.
template <typename... Args>
void Info(std::string_view format, Args&&... args) {
    if (MinLevel() > Level::Info) return;
    if constexpr (sizeof...(Args) == 0) Write(Level::Info, format);
    else Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <typename... Args>
void Warning(std::string_view format, Args&&... args) {
    if (MinLevel() > Level::Warning) return;
    if constexpr (sizeof...(Args) == 0) Write(Level::Warning, format);
    else Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <typename... Args>
void Error(std::string_view format, Args&&... args) {
    if (MinLevel() > Level::Error) return;
    if constexpr (sizeof...(Args) == 0) Write(Level::Error, format);
    else Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace Engine::Log
