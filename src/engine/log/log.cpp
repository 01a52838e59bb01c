/*
 * Holds the process-wide sink and minimum level, and passes each finished message to the sink or,
 * without one, to stderr. Neither global is locked.
 */
#include "engine/log/log.h"

#include <cstdio>

namespace Engine::Log {
namespace {
// Not owned: whoever installs a sink must remove it before destroying it.
ISink* gSink = nullptr;
Level gMinLevel = Level::Info;
}  // namespace

void SetSink(ISink* sink) { gSink = sink; }
void SetMinLevel(Level level) { gMinLevel = level; }
Level MinLevel() { return gMinLevel; }

std::string_view LevelName(Level level) {
    switch (level) {
        case Level::Info: return "info";
        case Level::Warning: return "warning";
        case Level::Error: return "error";
        case Level::None: return "none";
    }
    return "?";
}

bool ParseLevel(std::string_view text, Level& out) {
    // Compares against LevelName, so parsing and printing share one spelling.
    for (Level level : {Level::Info, Level::Warning, Level::Error, Level::None}) {
        if (text == LevelName(level)) {
            out = level;
            return true;
        }
    }
    return false;
}

void Write(Level level, std::string_view message) {
    // Checked here as well, since Write can be called directly.
    if (level < gMinLevel) return;
    if (gSink) {
        gSink->Write(level, message);
        return;
    }
    // A string_view need not end in a null, so lengths are passed.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LevelName(level).size()), LevelName(level).data(),
                 static_cast<int>(message.size()), message.data());
}

}  // namespace Engine::Log
