#pragma once
// Reads an NRBF stream into a generic object graph. Nothing is instantiated
// by type name: classes become ClassObject records with their names and
// member values. Every length and count is checked against the bytes left;
// errors come back in the result (no exception leaves Read).

#include "engine/nrbf/graph.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Engine::Nrbf {

struct ReadLimits {
    std::size_t maxBytes = 4u << 20;      // larger input is refused unread
    int maxDepth = 64;                    // inline (nested) records within records
    std::size_t maxValues = 4u << 20;     // members and array elements in all
};

struct ReadResult {
    std::optional<Graph> graph;  // set on success
    std::string error;           // what went wrong, with its offset
    std::size_t errorOffset = 0;
    std::size_t endOffset = 0;   // just past the end record; later bytes are ignored

    // True when the stream was read (graph is set).
    bool Ok() const { return graph.has_value(); }
};

// Reads one stream up to its end record. On failure graph is empty and error
// and errorOffset say what and where; input above maxBytes is refused unread.
ReadResult Read(std::span<const std::uint8_t> bytes, const ReadLimits& limits = {});

}  // namespace Engine::Nrbf
