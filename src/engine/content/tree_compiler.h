#pragma once
// TreeCompiler: turns authored objects (a template's root object or a scene's
// list of objects) into an ObjectTree. It first lays out every node (nested
// templates inlined), then decodes the components, so that object references
// may name any node of the tree. A tree nested deeper than kMaxDepth levels
// is refused whole: a content error, and nothing compiled.

#include "engine/json/json_fwd.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Content {

class DecodeContext;
class ObjectTree;
struct TreeNode;

class TreeCompiler {
public:
    // Levels of objects a tree may have (a root alone is one level).
    static constexpr std::size_t kMaxDepth = 256;

    TreeCompiler(ObjectTree& tree, DecodeContext& context) : tree(tree), context(context) {}

    // Both log and count content errors in the context and go on: an entry
    // that is not an object still gets a node; a bad component is left out.
    // A template: one root; object paths count from it ("" is the root).
    // False when the tree was refused; the tree is then left empty.
    bool CompileRoot(const Json::Value& object, std::string_view defaultName);
    // A scene: several roots; an object path starts with a root's name. Not a
    // list: a file error and no nodes (false).
    bool CompileRoots(const Json::Value& objects);

private:
    // Adds an object and all its descendants in pre-order, without recursion.
    void AddObjectTree(const Json::Value& object, int parent, std::string_view defaultName);
    // Adds one node; returns its list of children, if it has one.
    const Json::Value* AddObject(const Json::Value& object, int parent, std::string_view defaultName);
    void AddNestedTemplate(const Json::Value& entry, int parent);
    // Reads name, tag, layer, active and the local pose; false for other keys.
    bool ReadNodeKey(const std::string& key, const Json::Value& value, TreeNode& node);
    void CompileComponents(std::size_t nodeIndex, const Json::Value& components);
    // Decodes the pending components, or empties a refused tree; false if refused.
    bool Finish();
    std::optional<std::size_t> Resolve(std::string_view path) const;
    std::optional<std::size_t> FindChild(int parent, std::string_view name) const;
    std::string ObjectPath(std::size_t nodeIndex) const;

    struct PendingComponents {
        std::size_t node;
        const Json::Value* components;
    };

    ObjectTree& tree;
    DecodeContext& context;
    std::vector<PendingComponents> pending;
    bool singleRoot = true;
    bool refused = false;
};

}  // namespace Engine::Content
