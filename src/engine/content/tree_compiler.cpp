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

template <class M>
void ReadTyped(const Json::Value& value, DecodeContext& context, M& target) {
    Decoded<M> decoded;
    if (DecodeValue(value, context, decoded)) target = std::move(decoded.value);
}
}  // namespace

void TreeCompiler::CompileRoot(const Json::Value& object, std::string_view defaultName) {
    singleRoot = true;
    AddObject(object, -1, defaultName);
    for (const PendingComponents& entry : pending) CompileComponents(entry.node, *entry.components);
    pending.clear();
}

void TreeCompiler::CompileRoots(const Json::Value& objects) {
    singleRoot = false;
    if (!objects.is_array()) {
        context.FileError("\"objects\" must be a list of objects");
        return;
    }
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const Json::Value& entry = objects[i];
        if (entry.is_object() && entry.contains("template"))
            AddNestedTemplate(entry, -1);
        else
            AddObject(entry, -1, "GameObject");
    }
    for (const PendingComponents& entry : pending) CompileComponents(entry.node, *entry.components);
    pending.clear();
}

bool TreeCompiler::ReadNodeKey(const std::string& key, const Json::Value& value, TreeNode& node) {
    if (key == "name") {
        ReadTyped(value, context, node.name);
    } else if (key == "tag") {
        ReadTyped(value, context, node.tag);
    } else if (key == "layer") {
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

void TreeCompiler::AddObject(const Json::Value& object, int parent, std::string_view defaultName) {
    const std::size_t index = tree.nodes.size();
    tree.nodes.emplace_back();
    tree.nodes[index].name = std::string(defaultName);
    tree.nodes[index].parent = parent;
    if (!object.is_object()) {
        FieldScope where(context, ObjectPath(index));
        context.Error("an object must be a JSON object");
        return;
    }
    if (auto name = object.find("name"); name != object.end()) {
        FieldScope where(context, ObjectPath(index) + ".name");
        ReadTyped(*name, context, tree.nodes[index].name);
    }
    const Json::Value* children = nullptr;
    {
        FieldScope where(context, ObjectPath(index));
        for (auto it = object.begin(); it != object.end(); ++it) {
            const std::string& key = it.key();
            if (key == "name") continue;
            FieldScope field(context, key);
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
    }
    if (!children) return;
    for (const Json::Value& child : *children) {
        if (child.is_object() && child.contains("template"))
            AddNestedTemplate(child, static_cast<int>(index));
        else
            AddObject(child, static_cast<int>(index), "GameObject");
    }
}

void TreeCompiler::AddNestedTemplate(const Json::Value& entry, int parent) {
    FieldScope where(context, parent < 0 ? std::string("objects") : ObjectPath(static_cast<std::size_t>(parent)) + ".children");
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
        copy.parent = source.parent < 0 ? parent : source.parent + static_cast<int>(offset);
        copy.treeBase = source.treeBase + static_cast<std::uint32_t>(offset);
        tree.nodes.push_back(std::move(copy));
    }
    tree.nested.push_back(nested);
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        if (it.key() == "template") continue;
        FieldScope override(context, it.key());
        if (!ReadNodeKey(it.key(), *it, tree.nodes[offset])) context.Error("cannot be overridden on a nested template");
    }
}

void TreeCompiler::CompileComponents(std::size_t nodeIndex, const Json::Value& components) {
    const std::string objectPath = ObjectPath(nodeIndex);
    context.SetObjectResolver([this](std::string_view path) { return Resolve(path); });
    for (std::size_t i = 0; i < components.size(); ++i) {
        const Json::Value& entry = components[i];
        const auto typeName = entry.is_object() ? entry.find("type") : entry.end();
        if (typeName == entry.end() || !typeName->is_string()) {
            FieldScope where(context, objectPath + ".components");
            FieldScope item(context, i);
            context.Error("a component needs a \"type\" name");
            continue;
        }
        const std::string& type = typeName->get_ref<const std::string&>();
        FieldScope where(context, objectPath + ":" + type);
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
        tree.nodes[nodeIndex].components.push_back(plan.get());
        tree.plans.push_back(std::move(plan));
    }
    context.SetObjectResolver({});
}

std::optional<std::size_t> TreeCompiler::FindChild(int parent, std::string_view name) const {
    for (std::size_t i = 0; i < tree.nodes.size(); ++i)
        if (tree.nodes[i].parent == parent && tree.nodes[i].name == name) return i;
    return std::nullopt;
}

std::optional<std::size_t> TreeCompiler::Resolve(std::string_view path) const {
    if (tree.nodes.empty()) return std::nullopt;
    std::optional<std::size_t> current;
    if (singleRoot) current = 0;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (segment.empty() || segment == ".") continue;
        current = FindChild(current ? static_cast<int>(*current) : -1, segment);
        if (!current) return std::nullopt;
    }
    return current;
}

std::string TreeCompiler::ObjectPath(std::size_t nodeIndex) const {
    std::string path = tree.nodes[nodeIndex].name;
    for (int parent = tree.nodes[nodeIndex].parent; parent >= 0; parent = tree.nodes[static_cast<std::size_t>(parent)].parent)
        path = tree.nodes[static_cast<std::size_t>(parent)].name + "/" + path;
    return path;
}

}  // namespace Engine::Content
