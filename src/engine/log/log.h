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
    virtual void Write(Level level, std::string_view message) = 0;
};

// Installs a sink (nullptr restores stderr). The sink must outlive its use.
void SetSink(ISink* sink);
void SetMinLevel(Level level);
Level MinLevel();
// Parses "info", "warning", "error" or "none"; false when unknown.
bool ParseLevel(std::string_view text, Level& out);
std::string_view LevelName(Level level);

void Write(Level level, std::string_view message);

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
