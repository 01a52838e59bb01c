/*
 * Records log messages in memory by taking over the log's one sink while the object lives.
 * Afterwards output goes to stderr and the saved minimum level applies again.
 */
#include "engine/log/capture_sink.h"

namespace Engine::Log {

// The old level is read in the initialiser, before the body overwrites it.
CaptureSink::CaptureSink() : previousMinLevel(MinLevel()) {
    SetMinLevel(Level::Info);
    SetSink(this);
}

CaptureSink::~CaptureSink() {
    SetSink(nullptr);
    SetMinLevel(previousMinLevel);
}

void CaptureSink::Write(Level level, std::string_view message) { lines.push_back({level, std::string(message)}); }

bool CaptureSink::Contains(Level level, std::string_view text) const {
    for (const auto& line : lines)
        if (line.level == level && line.message.find(text) != std::string::npos) return true;
    return false;
}

bool CaptureSink::Contains(std::string_view text) const {
    for (const auto& line : lines)
        if (line.message.find(text) != std::string::npos) return true;
    return false;
}

std::size_t CaptureSink::Count(Level level) const {
    std::size_t count = 0;
    // The comparison adds 1 or 0.
    for (const auto& line : lines) count += line.level == level;
    return count;
}

}  // namespace Engine::Log
