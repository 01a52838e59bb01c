#pragma once
// AnimationEventProjectile: on an animated model, turns the clips'
// "FireProjectile" events (an id each) into FireProjectileEvent with the
// muzzle authored for that id; the attack that listens fires from it. An id
// listed twice keeps its first entry (the second is logged); an event with
// an id not listed raises nothing.

#include "engine/anim/animation_events.h"
#include "engine/content/content_fwd.h"
#include "engine/event/multicast_event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Engine {
class Transform;
class GameObject;
}  // namespace Engine

namespace Quor::Animation {

struct ProjectileInformation {
    std::int32_t id = 0;
    Engine::Ref<Engine::GameObject> muzzle;  // the shot leaves from its transform
    static void Describe(Engine::Content::TypeBuilder<ProjectileInformation>& type);
};

class AnimationEventProjectile : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    Engine::MulticastEvent<const ProjectileInformation&> FireProjectileEvent;

    // Raises FireProjectileEvent for the id's entry; nothing for an unknown id.
    void FireProjectile(std::int32_t id);

    void OnAnimationEvent(const std::string& function) override { OnAnimationEvent(function, 0); }
    void OnAnimationEvent(const std::string& function, int intParameter) override;

    // For models built in code: the entries, registered again.
    void SetProjectileInformation(std::vector<ProjectileInformation> entries);

    static void Describe(Engine::Content::TypeBuilder<AnimationEventProjectile>& type);

protected:
    void Awake() override { Register(); }

private:
    void Register();

    std::vector<ProjectileInformation> projectileInformation;
    std::map<std::int32_t, ProjectileInformation> projectileDictionary;
};

}  // namespace Quor::Animation
