#pragma once
// The hero's pooled effects. PlayerFx sits beside the hero's Health: dust at
// each footstep, blood on every shown hit, blood and a burst when it dies.
// PlayerMeshAnim sits on the model and puffs at each of its footsteps. The
// footstep methods are called by the run clip's animation events.

#include "engine/anim/animation_events.h"
#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

#include <string>
#include <vector>

namespace Quor::Combat {
class Health;
}

namespace Quor {

class PlayerFx : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    // Animation event of the run clip.
    void FootstepFx();
    void OnAnimationEvent(const std::string& function) override;

    static void Describe(Engine::Content::TypeBuilder<PlayerFx>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Leases the template at the object's position, facing its forward; an
    // unset template plays nothing (its absence was logged at creation).
    void Play(const Engine::TemplateRef& effect);

    Engine::Ref<Combat::Health> health;
    Engine::TemplateRef footstepFx;
    Engine::TemplateRef bloodFx;
    Engine::TemplateRef deathFx;
    std::vector<Engine::Subscription> subscriptions;
};

class PlayerMeshAnim : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    // Animation event of the model's run clip.
    void Footstep();
    void OnAnimationEvent(const std::string& function) override;

    static void Describe(Engine::Content::TypeBuilder<PlayerMeshAnim>& type);

private:
    Engine::TemplateRef poofFx;
};

}  // namespace Quor
