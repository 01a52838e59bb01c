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

    void Write(Level level, std::string_view message) override;

    const std::vector<CapturedLine>& Lines() const { return lines; }
    // True when some line at the level contains the text.
    bool Contains(Level level, std::string_view text) const;
    bool Contains(std::string_view text) const;
    std::size_t Count(Level level) const;
    void Clear() { lines.clear(); }

private:
    std::vector<CapturedLine> lines;
    Level previousMinLevel;
};

}  // namespace Engine::Log
