/*
 * Gives game code named access to the parts of a model. Awake or SetReferences copies the authored
 * list into a map, and both TryGetReference forms read only that map, so the list itself is not
 * consulted at lookup. An object can be destroyed after the table is built, which is why a lookup
 * checks the reference again each time. BrakkVisualComponents adds a blade and shares the rest,
 * table included.
 */
#include "presentation/visual/visual_components.h"

#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"

namespace Quor {

void VisualComponents::VisualComponentReference::Describe(
    Engine::Content::TypeBuilder<VisualComponentReference>& type) {
    type.Field("key", &VisualComponentReference::key).Field("value", &VisualComponentReference::value);
}

void VisualComponents::Describe(Engine::Content::TypeBuilder<VisualComponents>& type) {
    type.Field("renderer", &VisualComponents::renderer)
        .Field("animator", &VisualComponents::animator)
        .Field("animationLayerController", &VisualComponents::animationLayerController)
        .Field("visualComponentReference", &VisualComponents::visualComponentReference);
}

void BrakkVisualComponents::Describe(Engine::Content::TypeBuilder<BrakkVisualComponents>& type) {
    // Inherit brings in the base fields, so content for the hero's model can also set the
    // renderer, animator, layer controller and parts.
    type.Inherit<VisualComponents>().Field("vexaBlade", &BrakkVisualComponents::vexaBlade);
}

void VisualComponents::Awake() { BuildReferenceTable(); }

void VisualComponents::BuildReferenceTable() {
    visualComponentReferences.clear();
    for (const VisualComponentReference& entry : visualComponentReference) {
        // The first entry holds the key even if its object is empty, so a later entry with the
        // same key cannot take its place.
        if (visualComponentReferences.count(entry.key)) {
            Engine::Log::Error("Object with key " + entry.key + " already in use on " + Name());
            continue;
        }
        visualComponentReferences.emplace(entry.key, entry.value);
    }
}

bool VisualComponents::TryGetReference(std::string_view key, Engine::GameObject*& reference) const {
    // The map's std::less<> compares a string_view directly, so no std::string is built for the
    // search.
    auto it = visualComponentReferences.find(key);
    reference = it != visualComponentReferences.end() ? it->second.Get() : nullptr;
    if (reference) return true;
    Engine::Log::Error("No reference with tag " + std::string(key) + " on " + Name());
    return false;
}

bool VisualComponents::TryGetReference(std::string_view key, Engine::Transform*& reference) const {
    Engine::GameObject* object = nullptr;
    const bool found = TryGetReference(key, object);
    // object is non-null whenever the other overload returns true, so it is dereferenced only
    // then; on failure that overload has already logged the key.
    reference = found ? &object->GetTransform() : nullptr;
    return found;
}

void VisualComponents::SetRenderer(Engine::MeshRenderer* value) { renderer = value; }
void VisualComponents::SetAnimator(Engine::Animator* value) { animator = value; }
void VisualComponents::SetAnimationLayerController(Animation::AnimationLayerController* value) {
    animationLayerController = value;
}

void VisualComponents::SetReferences(std::vector<VisualComponentReference> references) {
    visualComponentReference = std::move(references);
    BuildReferenceTable();
}

}  // namespace Quor
