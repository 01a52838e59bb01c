/*
 * Turns the stack of open field scopes into the path shown in error messages, and counts each
 * problem as it is logged.
 */
#include "engine/content/decode_context.h"

#include "engine/log/log.h"

namespace Engine::Content {

std::string DecodeContext::FieldPath() const {
    std::string path;
    for (const Segment& segment : segments) {
        std::string text = segment.text;
        if (segment.node != kNoNode) text = (nodeNamer ? nodeNamer(segment.node) : "#" + std::to_string(segment.node)) + text;
        // Indexes attach without a dot: "Type", "field", "[2]", "sub" join to "Type.field[2].sub".
        if (!path.empty() && !text.empty() && text.front() != '[') path += '.';
        path += text;
    }
    return path;
}

void DecodeContext::Error(std::string_view problem) {
    ++errors;
    Log::Error("Content error in {0}: field {1}: {2}", file, FieldPath(), problem);
}

void DecodeContext::FileError(std::string_view problem) {
    ++errors;
    Log::Error("Content error in {0}: {1}", file, problem);
}

std::optional<std::size_t> DecodeContext::ResolveObject(std::string_view path) const {
    // Calling an empty std::function would throw, so a missing resolver is answered like an
    // unknown path.
    if (!objectResolver) return std::nullopt;
    return objectResolver(path);
}

}  // namespace Engine::Content
