#pragma once
// DecodeContext: where a value is being read from (file and field path), the
// error count of the current file, and how object paths of the tree being
// compiled resolve. Every content error is logged as
//   "Content error in <file>: field <Type.field[2].sub>: <problem>"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Content {

class DecodeContext {
public:
    // Resolves "Child/Grandchild" to a node index of the tree being compiled.
    using ObjectResolver = std::function<std::optional<std::size_t>(std::string_view path)>;

    explicit DecodeContext(std::string file) : file(std::move(file)) {}

    // The content path of the file being read.
    const std::string& File() const { return file; }
    // The open field scopes joined as "Type.field[2].sub"; empty outside any.
    std::string FieldPath() const;

    // Logs a problem with the current field and counts it.
    void Error(std::string_view problem);
    // Logs a problem of the file itself (no field) and counts it.
    void FileError(std::string_view problem);
    // Counts errors already reported elsewhere (a nested file with errors).
    void AddErrors(int count) { errors += count; }
    // Errors counted so far, nested files' included.
    int Errors() const { return errors; }

    // Sets how object paths resolve while a tree compiles; an empty one turns them off.
    void SetObjectResolver(ObjectResolver resolver) { objectResolver = std::move(resolver); }
    // True while object paths can resolve (a tree is being compiled).
    bool HasObjectResolver() const { return static_cast<bool>(objectResolver); }
    // The node index an object path names; nothing without a resolver or for no such node.
    std::optional<std::size_t> ResolveObject(std::string_view path) const;

    // Enter and leave a field name; use FieldScope, which pairs them.
    void PushSegment(std::string segment) { segments.push_back(std::move(segment)); }
    void PopSegment() { segments.pop_back(); }

private:
    std::string file;
    std::vector<std::string> segments;
    ObjectResolver objectResolver;
    int errors = 0;
};

// Names a field (or a list index) for the messages logged while it lives.
class FieldScope {
public:
    FieldScope(DecodeContext& context, std::string_view name) : context(context) {
        context.PushSegment(std::string(name));
    }
    FieldScope(DecodeContext& context, std::size_t index) : context(context) {
        context.PushSegment("[" + std::to_string(index) + "]");
    }
    ~FieldScope() { context.PopSegment(); }
    FieldScope(const FieldScope&) = delete;
    FieldScope& operator=(const FieldScope&) = delete;

private:
    DecodeContext& context;
};

}  // namespace Engine::Content
