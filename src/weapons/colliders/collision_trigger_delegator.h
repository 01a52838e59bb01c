#pragma once
// CollisionTriggerDelegator: re-raises the physics callbacks of the object it
// sits on as events, so code on another object (enemy attacks, level pieces)
// hears the contacts of a child volume. A callback with no subscriber is ignored.

#include "engine/content/content_fwd.h"
#include "engine/event/multicast_event.h"
#include "engine/object/component.h"

namespace Quor::Combat {

class CollisionTriggerDelegator : public Engine::Component {
public:
    Engine::MulticastEvent<const Engine::Collision&> CollisionEntered;
    Engine::MulticastEvent<const Engine::Collision&> CollisionExited;
    Engine::MulticastEvent<const Engine::Collision&> CollisionStay;
    Engine::MulticastEvent<Engine::Collider&> TriggerEntered;
    Engine::MulticastEvent<Engine::Collider&> TriggerExited;
    Engine::MulticastEvent<Engine::Collider&> TriggerStay;

    void OnCollisionEnter(const Engine::Collision& collision) override { Relay(CollisionEntered, collision); }
    void OnCollisionExit(const Engine::Collision& collision) override { Relay(CollisionExited, collision); }
    void OnCollisionStay(const Engine::Collision& collision) override { Relay(CollisionStay, collision); }
    void OnTriggerEnter(Engine::Collider& other) override { Relay(TriggerEntered, other); }
    void OnTriggerExit(Engine::Collider& other) override { Relay(TriggerExited, other); }
    void OnTriggerStay(Engine::Collider& other) override { Relay(TriggerStay, other); }

    static void Describe(Engine::Content::TypeBuilder<CollisionTriggerDelegator>&) {}

private:
    template <class Event, class Arg>
    static void Relay(Event& event, Arg& argument) {
        if (!event.Empty()) event.Raise(argument);
    }
};

}  // namespace Quor::Combat
