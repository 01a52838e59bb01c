#pragma once
// ObjectTree: the compiled form of authored objects (a template or a scene):
// flat nodes in pre-order (parents before children) with their components'
// decoded fields, so that making a copy creates objects and assigns fields
// without any JSON work. Nested templates are inlined as their own nodes;
// their references stay relative to their own root (treeBase).

#include "engine/content/content_fwd.h"
#include "engine/content/type_info.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Engine::Content {

struct ComponentKind;

struct ComponentPlan {
    const ComponentKind* kind = nullptr;
    FieldValues fields;
    bool enabled = true;
};

struct TreeNode {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    int parent = -1;             // node index; -1 for a root
    std::uint32_t treeBase = 0;  // first node of the tree its references count from
    std::vector<const ComponentPlan*> components;
};

// A world pose for the roots of a copy (Instantiate with a position).
struct RootPose {
    glm::vec3 position;
    glm::quat rotation;
};

class ObjectTree {
public:
    std::vector<TreeNode> nodes;
    std::vector<std::unique_ptr<ComponentPlan>> plans;  // plans of this tree's own nodes
    std::vector<TemplateRef> nested;                    // keeps inlined templates' plans alive

    // Creates one object per node. Roots go under parent and get the suffix
    // on their names; with a pose, roots take it as their world pose. Every
    // component has its fields (and references into this copy) before any
    // Awake runs. The new objects are appended to out in node order.
    void Instantiate(Transform* parent, const std::optional<RootPose>& pose, std::string_view rootSuffix,
                     std::vector<GameObject*>& out) const;
    // Drops every node, plan and kept nested template.
    void Clear();
};

}  // namespace Engine::Content
