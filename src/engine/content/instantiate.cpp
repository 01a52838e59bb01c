/*
 * Funnels the four Instantiate overloads into one Copy, which has the template's compiled tree
 * create the objects and then hands back the copy's root. The overloads differ in whether a world
 * pose is passed on and in how a null reference is met: it is logged and answered with nullptr
 * before anything dereferences it. Copies under way on one thread share a list of new objects,
 * used as a stack.
 */
#include "engine/content/instantiate.h"

#include "engine/content/template.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"

#include <optional>
#include <vector>

namespace Engine {

namespace {
constexpr std::string_view kCloneSuffix = "(Clone)";

GameObject& Copy(const Template& original, Transform* parent, const std::optional<Content::RootPose>& pose) {
    thread_local std::vector<GameObject*> objects;
    // A copy begun from an Awake finds the outer copy's pointers here: with 3 of them it appends
    // from index 3 and shrinks back to 3, leaving those in place.
    const std::size_t first = objects.size();  // Awake may instantiate again
    if (original.Tree().nodes.empty()) {
        // A template that failed to read has no nodes; give an empty object.
        Log::Error("Template {0} has no objects to copy", original.Path());
        GameObject& empty = GameObject::Create(original.Name() + std::string(kCloneSuffix), parent);
        if (pose) empty.GetTransform().SetPositionAndRotation(pose->position, pose->rotation);
        return empty;
    }
    original.Tree().Instantiate(parent, pose, kCloneSuffix, objects);
    // Node 0 is the root, so it sits at first. Read it before the list shrinks, which drops
    // pointers and not objects.
    GameObject& root = *objects[first];
    objects.resize(first);
    return root;
}
}  // namespace

GameObject& Instantiate(const Template& original, Transform* parent) { return Copy(original, parent, std::nullopt); }

GameObject& Instantiate(const Template& original, glm::vec3 position, glm::quat rotation, Transform* parent) {
    return Copy(original, parent, Content::RootPose{position, rotation});
}

GameObject* Instantiate(const TemplateRef& original, Transform* parent) {
    if (!original) {
        Log::Error("Instantiate was given no template");
        return nullptr;
    }
    return &Copy(*original, parent, std::nullopt);
}

GameObject* Instantiate(const TemplateRef& original, glm::vec3 position, glm::quat rotation, Transform* parent) {
    if (!original) {
        Log::Error("Instantiate was given no template");
        return nullptr;
    }
    return &Copy(*original, parent, Content::RootPose{position, rotation});
}

}  // namespace Engine
