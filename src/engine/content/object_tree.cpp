/*
 * Makes a copy of a compiled tree in four passes: create the objects, add the components, assign
 * their fields, then activate the roots. The roots stay inactive until the last pass, so an Awake
 * finds fields and references finished. The caller's list and the per-thread component list may
 * already hold entries of outer copies, so both are indexed from their size at entry.
 */
#include "engine/content/object_tree.h"

#include "engine/content/registry.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"

namespace Engine::Content {

namespace {
struct MadeComponent {
    void* instance;
    Component* component;
    const ComponentPlan* plan;
    std::uint32_t treeBase;
};
}  // namespace

void ObjectTree::Instantiate(Transform* parent, const std::optional<RootPose>& pose, std::string_view rootSuffix,
                             std::vector<GameObject*>& out) const {
    const std::size_t first = out.size();
    out.reserve(first + nodes.size());
    // Roots start inactive so that nothing wakes before the whole copy is wired.
    for (const TreeNode& node : nodes) {
        const bool root = node.parent < 0;
        // Pre-order puts a parent before its children, so its object is already in out.
        Transform* under = root ? parent : &out[first + static_cast<std::size_t>(node.parent)]->GetTransform();
        GameObject& object = GameObject::Create(root ? node.name + std::string(rootSuffix) : node.name, under);
        if (root || !node.active) object.SetActive(false);
        if (node.tag != "Untagged") object.SetTag(node.tag);
        if (node.layer != 0) object.SetLayer(node.layer);
        Transform& transform = object.GetTransform();
        // A given pose replaces the root's authored position and rotation; the authored scale
        // still applies.
        if (root && pose) {
            transform.SetPositionAndRotation(pose->position, pose->rotation);
        } else {
            if (node.position != glm::vec3(0.0f)) transform.SetLocalPosition(node.position);
            if (node.rotation != glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) transform.SetLocalRotation(node.rotation);
        }
        if (node.scale != glm::vec3(1.0f)) transform.SetLocalScale(node.scale);
        out.push_back(&object);
    }

    thread_local std::vector<MadeComponent> made;
    const std::size_t madeStart = made.size();  // Awake may instantiate again
    for (std::size_t i = 0; i < nodes.size(); ++i)
        for (const ComponentPlan* plan : nodes[i].components) {
            AddedComponent added = plan->kind->add(*out[first + i]);
            made.push_back({added.instance, added.component, plan, nodes[i].treeBase});
        }
    for (std::size_t i = madeStart; i < made.size(); ++i) {
        const MadeComponent& component = made[i];
        // References count from the component's own template: with first 2, treeBase 3 and 5
        // nodes, index 0 means out[5] and count is 2.
        const InstanceContext context{out.data() + first + component.treeBase, nodes.size() - component.treeBase};
        ApplyFields(component.plan->fields, component.instance, &context);
        if (!component.plan->enabled) component.component->SetEnabled(false);
    }
    made.resize(madeStart);

    // An Awake may append to out and reallocate it, so objects are reached by index. Roots
    // authored inactive stay inactive.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].parent < 0 && nodes[i].active) out[first + i]->SetActive(true);
}

void ObjectTree::Clear() {
    nodes.clear();
    plans.clear();
    nested.clear();
}

}  // namespace Engine::Content
