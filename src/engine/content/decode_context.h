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
    // Writes out the object path of a node of the tree being compiled.
    using NodeNamer = std::function<std::string(std::size_t node)>;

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

    // Sets how a node index turns into its object path in messages.
    void SetNodeNamer(NodeNamer namer) { nodeNamer = std::move(namer); }

    // Enter and leave a field name; use FieldScope, which pairs them.
    void PushSegment(std::string segment) { segments.push_back({std::move(segment), kNoNode}); }
    // A node's object path followed by suffix. The path is written out only
    // when a message is logged, so a deep tree costs nothing per level.
    void PushNodeSegment(std::size_t node, std::string suffix) { segments.push_back({std::move(suffix), node}); }
    void PopSegment() { segments.pop_back(); }

private:
    static constexpr std::size_t kNoNode = static_cast<std::size_t>(-1);
    struct Segment {
        std::string text;
        std::size_t node;
    };

    std::string file;
    std::vector<Segment> segments;
    ObjectResolver objectResolver;
    NodeNamer nodeNamer;
    int errors = 0;
};

// A node of the tree being compiled and what follows its path (":Type").
struct NodeSegment {
    std::size_t node;
    std::string suffix;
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
    FieldScope(DecodeContext& context, NodeSegment segment) : context(context) {
        context.PushNodeSegment(segment.node, std::move(segment.suffix));
    }
    ~FieldScope() { context.PopSegment(); }
    FieldScope(const FieldScope&) = delete;
    FieldScope& operator=(const FieldScope&) = delete;

private:
    DecodeContext& context;
};

}  // namespace Engine::Content
