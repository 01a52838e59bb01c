#pragma once
// A log sink that keeps every message, for tests. Installs itself on
// construction and restores the previous state on destruction.

#include "engine/log/log.h"

#include <string>
#include <vector>

namespace Engine::Log {

struct CapturedLine {
    Level level;
    std::string message;
};

class CaptureSink final : public ISink {
public:
    CaptureSink();
    ~CaptureSink() override;
    CaptureSink(const CaptureSink&) = delete;
    CaptureSink& operator=(const CaptureSink&) = delete;

    // Keeps a copy of the message.
    void Write(Level level, std::string_view message) override;

    // Every message kept since construction or the last Clear, oldest first.
    const std::vector<CapturedLine>& Lines() const { return lines; }
    // True when some line at the level contains the text.
    bool Contains(Level level, std::string_view text) const;
    // True when some line at any level contains the text.
    bool Contains(std::string_view text) const;
    // How many lines were kept at the level.
    std::size_t Count(Level level) const;
    // Forgets every kept line.
    void Clear() { lines.clear(); }

private:
    std::vector<CapturedLine> lines;
    Level previousMinLevel;
};

}  // namespace Engine::Log
