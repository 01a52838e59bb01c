#pragma once
// LootDropper: the component through which a spawned enemy announces, when
// it dies, the loot its spawn point handed to it. The first Dying of its
// Health raises DroppingLoot with that loot and forgets it, so an object
// drops its loot once.

#include "engine/content/content_fwd.h"
#include "engine/event/multicast_event.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

#include <memory>
#include <vector>

namespace Quor::GameApi::DataObjects {
class ResourceModel;
}
namespace Quor::Combat {
class Health;
}

namespace Quor::Pickups {

class LootDropper : public Engine::Component {
    // The static event below, cleared by Runtime::Reset.
    static Engine::EventGroup& StaticEvents();

public:
    using Loot = std::vector<std::shared_ptr<GameApi::DataObjects::ResourceModel>>;

    // The loot listeners of the game modes subscribe.
    static inline Engine::MulticastEvent<const Loot&, Engine::Transform&> DroppingLoot{StaticEvents()};

    // Keeps a copy of the list; the spawn points call it right after creating an enemy.
    void SetPendingLoot(const Loot& loot) { pendingLoot = loot; }
    const Loot& PendingLoot() const { return pendingLoot; }

    static void Describe(Engine::Content::TypeBuilder<LootDropper>&) {}

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDying();

    Engine::Ref<Combat::Health> health;
    Loot pendingLoot;
    Engine::Subscription dying;
};

}  // namespace Quor::Pickups
