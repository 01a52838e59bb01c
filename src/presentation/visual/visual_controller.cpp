/*
 * Holds a character's current model and replaces it at run time. Awake makes the default model
 * current; DoSwap copies a template, carries the animation state across, destroys the old model
 * and then tells listeners through VisualComponentsSwap. A swap destroys the old model, so
 * pointers taken from it must be fetched again through GetVisualComponents afterwards. Failures
 * that DoSwap catches come out as a log entry and a false result.
 */
#include "presentation/visual/visual_controller.h"

#include "core/pool_manager.h"
#include "engine/anim/animator.h"
#include "engine/content/instantiate.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "presentation/visual/visual_components.h"

#include <glm/gtc/quaternion.hpp>

#include <iostream>
#include <stdexcept>

namespace Quor {

namespace {

// A failed swap step; the source names what was missing.
class SwapFailure : public std::runtime_error {
public:
    // The inner source is the parameter, which hides the member of the same name here.
    SwapFailure(const std::string& what, std::string source) : std::runtime_error(what), source(std::move(source)) {}
    std::string source;
};

}  // namespace

void VisualController::Describe(Engine::Content::TypeBuilder<VisualController>& type) {
    type.Field("defaultVisualComponents", &VisualController::defaultVisualComponents);
}

void VisualController::Awake() {
    if (!defaultVisualComponents) {
        Engine::Log::Error(Name() + " is missing a default visual component object.");
        return;
    }
    visualComponents = defaultVisualComponents;
}

VisualComponents* VisualController::GetVisualComponents() const {
    // The current model may be unset or destroyed; the default then stands in, and the result is
    // null if that is gone too.
    if (VisualComponents* current = visualComponents.Get()) return current;
    return defaultVisualComponents.Get();
}

void VisualController::SetDefaultVisualComponents(VisualComponents* value) {
    defaultVisualComponents = value;
    // A model that is already current stays so; only the fallback changes.
    if (!visualComponents) visualComponents = value;
}

bool VisualController::DoSwap(const Engine::TemplateRef& visualTemplate, const Engine::TemplateRef& fx) {
    try {
        if (!visualTemplate) throw SwapFailure("no model template", "template");
        Engine::GameObject* copy = Engine::Instantiate(visualTemplate, &GetTransform());
        if (!copy) throw SwapFailure("the model template could not be copied", "Instantiate");
        auto* fresh = copy->GetComponent<VisualComponents>();
        if (!fresh) throw SwapFailure("the model copy has no VisualComponents", copy->Name());

        // The new model picks the animation up where the old one is.
        VisualComponents* old = GetVisualComponents();
        Engine::Animator* oldAnimator = old ? old->GetAnimator() : nullptr;
        Engine::Animator* newAnimator = fresh->GetAnimator();
        if (oldAnimator && newAnimator) {
            // Only layer 0 is carried over: a state 0.4 of the way through starts at 0.4 on the
            // new model. The old animator has to be read before its model is destroyed below.
            const Engine::AnimatorStateInfo state = oldAnimator->GetCurrentAnimatorStateInfo(0);
            newAnimator->Play(state.shortNameHash, 0, state.normalizedTime);
        }

        // Destroyed only after the checks above have passed, so a missing template or component
        // leaves the old model in place.
        if (old) Engine::Destroy(old->GetGameObject());
        visualComponents = fresh;
        if (fx)
            Utils::PoolManager::Instance().LeasePooledObj(fx, GetTransform().Position(),
                                                          glm::quat(glm::radians(glm::vec3(0.0f, 1.0f, 0.0f))));
        // Raised after visualComponents is set, so listeners that call GetVisualComponents get the
        // new model.
        VisualComponentsSwap.Raise();
        return true;
    } catch (const SwapFailure& failure) {
        // This handler must stand before the std::exception one, which as the base type would
        // catch a SwapFailure first and print its message instead of its source.
        Engine::Log::Error("Exception when performing Mesh Swap.");
        std::cout << "Exception source: " << failure.source << "\n";
        return false;
    } catch (const std::exception& failure) {
        Engine::Log::Error("Exception when performing Mesh Swap.");
        std::cout << "Exception source: " << failure.what() << "\n";
        return false;
    }
}

}  // namespace Quor
