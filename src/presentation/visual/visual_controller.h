#pragma once
// VisualController: on a character's root, the way to its current model.
// It shows the authored default model until a swap replaces the model with a
// copy of another (a boss changing its look); each swap destroys the model
// it replaces and raises VisualComponentsSwap, after which users re-resolve
// what they took from the old model.

#include "engine/content/content_fwd.h"
#include "engine/event/multicast_event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace Quor {

class VisualComponents;

class VisualController : public Engine::Component {
public:
    // Raised after a swap, when GetVisualComponents() already gives the new model.
    Engine::MulticastEvent<> VisualComponentsSwap;

    // The swapped-in model when there is one, else the default one (nullptr
    // when neither is set).
    VisualComponents* GetVisualComponents() const;

    // Replaces the model by a copy of the template under this object; the new
    // animator continues the old one's base-layer state at the same normalised
    // time; the old model object is destroyed; fx (when set) is leased from
    // the pool at this object. False, with "Exception when performing Mesh
    // Swap." in the log, when the template is missing or its copy has no
    // VisualComponents; the steps done before stay done.
    bool DoSwap(const Engine::TemplateRef& visualTemplate, const Engine::TemplateRef& fx);

    // For characters made in code: the default model, set before the object wakes.
    void SetDefaultVisualComponents(VisualComponents* value);

    static void Describe(Engine::Content::TypeBuilder<VisualController>& type);

protected:
    void Awake() override;

private:
    Engine::Ref<VisualComponents> visualComponents;
    Engine::Ref<VisualComponents> defaultVisualComponents;
};

}  // namespace Quor
