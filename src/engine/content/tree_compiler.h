#pragma once
// TreeCompiler: turns authored objects (a template's root object or a scene's
// list of objects) into an ObjectTree. It first lays out every node (nested
// templates inlined), then decodes the components, so that object references
// may name any node of the tree.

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
    TreeCompiler(ObjectTree& tree, DecodeContext& context) : tree(tree), context(context) {}

    // Both log and count content errors in the context and go on: an entry
    // that is not an object still gets a node; a bad component is left out.
    // A template: one root; object paths count from it ("" is the root).
    void CompileRoot(const Json::Value& object, std::string_view defaultName);
    // A scene: several roots; an object path starts with a root's name. Not a
    // list: a file error and no nodes.
    void CompileRoots(const Json::Value& objects);

private:
    void AddObject(const Json::Value& object, int parent, std::string_view defaultName);
    void AddNestedTemplate(const Json::Value& entry, int parent);
    // Reads name, tag, layer, active and the local pose; false for other keys.
    bool ReadNodeKey(const std::string& key, const Json::Value& value, TreeNode& node);
    void CompileComponents(std::size_t nodeIndex, const Json::Value& components);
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
};

}  // namespace Engine::Content
