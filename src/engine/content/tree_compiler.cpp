/*
 * Compiles authored JSON into an ObjectTree in two phases. The first lays out nodes in pre-order,
 * splicing in the nodes of nested templates, and puts the component lists aside in pending. Finish
 * then decodes those lists, when object paths can resolve to any node, or empties the tree if it
 * was refused for depth. Pending entries and open child lists point into the JSON, which must
 * therefore outlive the compile call. Components of nested templates arrive already compiled and
 * are shared, not decoded again.
 */
#include "engine/content/tree_compiler.h"

#include "engine/content/asset_cache.h"
#include "engine/content/decode_context.h"
#include "engine/content/object_tree.h"
#include "engine/content/registry.h"
#include "engine/content/template.h"
#include "engine/content/value_decoders.h"
#include "engine/json/json.h"

namespace Engine::Content {

namespace {
constexpr std::string_view kComponentKeys[] = {"type", "enabled"};

// Decodes a plain value and leaves target alone on failure, so a bad key keeps the default or, for
// an override, the nested template's value. Fix-ups are dropped, so this does not suit values that
// refer to objects.
template <class M>
void ReadTyped(const Json::Value& value, DecodeContext& context, M& target) {
    Decoded<M> decoded;
    if (DecodeValue(value, context, decoded)) target = std::move(decoded.value);
}
}  // namespace

bool TreeCompiler::CompileRoot(const Json::Value& object, std::string_view defaultName) {
    singleRoot = true;
    // Set before layout, because errors found while nodes are being added already name their
    // object.
    context.SetNodeNamer([this](std::size_t node) { return ObjectPath(node); });
    AddObjectTree(object, -1, defaultName);
    return Finish();
}

bool TreeCompiler::CompileRoots(const Json::Value& objects) {
    singleRoot = false;
    if (!objects.is_array()) {
        context.FileError("\"objects\" must be a list of objects");
        return true;
    }
    context.SetNodeNamer([this](std::size_t node) { return ObjectPath(node); });
    for (std::size_t i = 0; i < objects.size() && !refused; ++i) {
        const Json::Value& entry = objects[i];
        if (entry.is_object() && entry.contains("template"))
            AddNestedTemplate(entry, -1);
        else
            AddObjectTree(entry, -1, "GameObject");
    }
    return Finish();
}

// Runs once all nodes exist. The namer captures this compiler, so it is removed here before the
// context can outlive it.
bool TreeCompiler::Finish() {
    if (refused)
        tree.Clear();
    else
        for (const PendingComponents& entry : pending) CompileComponents(entry.node, *entry.components);
    pending.clear();
    context.SetNodeNamer({});
    return !refused;
}

bool TreeCompiler::ReadNodeKey(const std::string& key, const Json::Value& value, TreeNode& node) {
    if (key == "name") {
        ReadTyped(value, context, node.name);
    } else if (key == "tag") {
        ReadTyped(value, context, node.tag);
    } else if (key == "layer") {
        // Read into a local so that an out-of-range layer never reaches the node: 32 logs an error
        // and the earlier layer stays.
        int layer = node.layer;
        ReadTyped(value, context, layer);
        if (layer < 0 || layer > 31)
            context.Error("layer must be 0-31");
        else
            node.layer = layer;
    } else if (key == "active") {
        ReadTyped(value, context, node.active);
    } else if (key == "position") {
        ReadTyped(value, context, node.position);
    } else if (key == "rotation") {
        ReadTyped(value, context, node.rotation);
    } else if (key == "scale") {
        ReadTyped(value, context, node.scale);
    } else {
        return false;
    }
    return true;
}

void TreeCompiler::AddObjectTree(const Json::Value& object, int parent, std::string_view defaultName) {
    // The objects whose children are being added, from the root down; a child
    // lies one level below the last of them.
    struct OpenList {
        const Json::Value* children;
        std::size_t next;
        int node;
    };
    // An explicit stack in place of recursion, so deep input cannot exhaust the call stack. Each
    // entry remembers the next child to visit, which gives pre-order: a child's own list is
    // finished before its next sibling is added.
    std::vector<OpenList> open;
    const int root = static_cast<int>(tree.nodes.size());
    if (const Json::Value* children = AddObject(object, parent, defaultName)) open.push_back({children, 0, root});
    while (!open.empty()) {
        OpenList& list = open.back();
        if (list.next == list.children->size()) {
            open.pop_back();
            continue;
        }
        const Json::Value& child = (*list.children)[list.next++];
        // Copied out because the push_back below may reallocate open and leave list dangling.
        const int childParent = list.node;
        // With only the root's list open, a child is on level 2; with 256 lists open it would be
        // on level 257 and the whole tree is refused.
        if (open.size() + 1 > kMaxDepth) {
            context.FileError("objects are nested more than " + std::to_string(kMaxDepth) +
                              " levels deep; none of them are loaded");
            refused = true;
            return;
        }
        if (child.is_object() && child.contains("template")) {
            AddNestedTemplate(child, childParent);
            continue;
        }
        // AddObject appends its node at the end, so the size before the call is the new node's
        // index.
        const int node = static_cast<int>(tree.nodes.size());
        if (const Json::Value* children = AddObject(child, childParent, "GameObject"))
            open.push_back({children, 0, node});
    }
}

const Json::Value* TreeCompiler::AddObject(const Json::Value& object, int parent, std::string_view defaultName) {
    const std::size_t index = tree.nodes.size();
    tree.nodes.emplace_back();
    tree.nodes[index].name = std::string(defaultName);
    tree.nodes[index].parent = parent;
    // The node is kept even for a bad entry, with its default name and no children.
    if (!object.is_object()) {
        FieldScope where(context, NodeSegment{index, {}});
        context.Error("an object must be a JSON object");
        return nullptr;
    }
    // The name is read ahead of the other keys, wherever it stands in the object, so that errors
    // in those keys are reported under the authored name.
    if (auto name = object.find("name"); name != object.end()) {
        FieldScope where(context, NodeSegment{index, ".name"});
        ReadTyped(*name, context, tree.nodes[index].name);
    }
    const Json::Value* children = nullptr;
    FieldScope where(context, NodeSegment{index, {}});
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& key = it.key();
        if (key == "name") continue;
        FieldScope field(context, key);
        // Only noted here: a component may refer to an object that is laid out later.
        if (key == "components") {
            if (it->is_array())
                pending.push_back({index, &*it});
            else
                context.Error("expected a list of components");
        } else if (key == "children") {
            if (it->is_array())
                children = &*it;
            else
                context.Error("expected a list of objects");
        } else if (!ReadNodeKey(key, *it, tree.nodes[index])) {
            context.Error("unknown object key");
        }
    }
    return children;
}

// Inlines the template's finished nodes under parent, then applies the entry's other keys to the
// inlined root. With parent -1 the template becomes a root of the scene.
void TreeCompiler::AddNestedTemplate(const Json::Value& entry, int parent) {
    std::optional<FieldScope> where;
    if (parent < 0)
        where.emplace(context, "objects");
    else
        where.emplace(context, NodeSegment{static_cast<std::size_t>(parent), ".children"});
    FieldScope field(context, "template");
    const Json::Value& pathValue = *entry.find("template");
    if (!pathValue.is_string()) {
        context.Error("expected a template path");
        return;
    }
    TemplateRef nested = AssetCache::Get().LoadTemplate(pathValue.get<std::string>(), &context, true);
    if (!nested || nested->Tree().nodes.empty()) return;  // the cache logged why

    const std::size_t offset = tree.nodes.size();
    for (const TreeNode& source : nested->Tree().nodes) {
        TreeNode copy = source;
        // Indices shift by the number of nodes already present: at offset 10, a source node with
        // parent 1 and treeBase 0 gets parent 11 and treeBase 10. The template's root takes the
        // parent given here instead.
        copy.parent = source.parent < 0 ? parent : source.parent + static_cast<int>(offset);
        copy.treeBase = source.treeBase + static_cast<std::uint32_t>(offset);
        tree.nodes.push_back(std::move(copy));
    }
    // The copied nodes hold raw pointers to plans owned by the template's tree, so the reference
    // must live as long as this tree.
    tree.nested.push_back(nested);
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        if (it.key() == "template") continue;
        FieldScope override(context, it.key());
        // Overrides reach just the inlined root, at offset. Keys such as components or children
        // are reported as errors and change nothing.
        if (!ReadNodeKey(it.key(), *it, tree.nodes[offset])) context.Error("cannot be overridden on a nested template");
    }
}

// Decodes one node's component list into plans. An entry without a usable type, or with an
// unregistered one, is logged and skipped, and the rest still compile.
void TreeCompiler::CompileComponents(std::size_t nodeIndex, const Json::Value& components) {
    context.SetObjectResolver([this](std::string_view path) { return Resolve(path); });
    for (std::size_t i = 0; i < components.size(); ++i) {
        const Json::Value& entry = components[i];
        // An entry that is not an object gets end() as well, so the one test below covers both it
        // and a missing type.
        const auto typeName = entry.is_object() ? entry.find("type") : entry.end();
        if (typeName == entry.end() || !typeName->is_string()) {
            FieldScope where(context, NodeSegment{nodeIndex, ".components"});
            FieldScope item(context, i);
            context.Error("a component needs a \"type\" name");
            continue;
        }
        const std::string& type = typeName->get_ref<const std::string&>();
        FieldScope where(context, NodeSegment{nodeIndex, ":" + type});
        const ComponentKind* kind = Registry::Get().FindComponent(type);
        if (!kind) {
            context.Error("unknown component type '" + type + "' (is its area's Register function called?)");
            continue;
        }
        auto plan = std::make_unique<ComponentPlan>();
        plan->kind = kind;
        if (auto enabled = entry.find("enabled"); enabled != entry.end()) {
            FieldScope field(context, "enabled");
            ReadTyped(*enabled, context, plan->enabled);
        }
        kind->info().DecodeFields(entry, context, plan->fields, {kComponentKeys[0], kComponentKeys[1]});
        // The node keeps a raw pointer, which stays good when plans grows because the plan itself
        // is on the heap and only its unique_ptr moves.
        tree.nodes[nodeIndex].components.push_back(plan.get());
        tree.plans.push_back(std::move(plan));
    }
    // The resolver captures this compiler too, so it does not stay behind in the context.
    context.SetObjectResolver({});
}

// Among siblings with the same name, the first in node order wins.
std::optional<std::size_t> TreeCompiler::FindChild(int parent, std::string_view name) const {
    for (std::size_t i = 0; i < tree.nodes.size(); ++i)
        if (tree.nodes[i].parent == parent && tree.nodes[i].name == name) return i;
    return std::nullopt;
}

// Walks a slash-separated path down from the root, or in a scene from above the roots. In a
// template, "Arm/Gun" finds Arm under node 0 and then Gun under Arm. An empty path gives node 0 in
// a template and nothing in a scene.
std::optional<std::size_t> TreeCompiler::Resolve(std::string_view path) const {
    if (tree.nodes.empty()) return std::nullopt;
    std::optional<std::size_t> current;
    if (singleRoot) current = 0;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty and "." segments stay where they are, so "Arm//Gun" and "./Arm/Gun" mean the same
        // as "Arm/Gun".
        if (segment.empty() || segment == ".") continue;
        // With no current node yet, as at the start of a scene path, -1 matches the roots.
        current = FindChild(current ? static_cast<int>(*current) : -1, segment);
        if (!current) return std::nullopt;
    }
    return current;
}

// Climbs the parent links and joins the names in reverse, giving for example "Enemy/Arm/Gun". The
// root's name is included even for a template, unlike in the paths Resolve takes.
std::string TreeCompiler::ObjectPath(std::size_t nodeIndex) const {
    std::vector<std::size_t> chain;
    for (int at = static_cast<int>(nodeIndex); at >= 0; at = tree.nodes[static_cast<std::size_t>(at)].parent)
        chain.push_back(static_cast<std::size_t>(at));
    std::string path;
    for (std::size_t i = chain.size(); i-- > 0;) {
        path += tree.nodes[chain[i]].name;
        if (i > 0) path += '/';
    }
    return path;
}

}  // namespace Engine::Content
