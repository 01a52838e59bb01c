#pragma once
// CombatStartLine: an invisible line across the room; the game modes start
// combat when the hero crosses it during PreCombat. When the room is
// populated the line adds a trigger box across the room's whole width at its
// own depth, unless its object already has a collider (then that is the line).

#include "engine/event/multicast_event.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"

#include <memory>

namespace Quor::Levels {
class Level;
}

namespace Quor::LevelPieces {

class CombatStartLine : public Engine::Component {
public:
    // The hero crossed the line during PreCombat; the modes subscribe when
    // the room is constructed.
    Engine::MulticastEvent<> Crossed;

    void OnTriggerEnter(Engine::Collider& other) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPopulatedLevel(const std::shared_ptr<Levels::Level>& level);

    Engine::Subscription populated;
};

}  // namespace Quor::LevelPieces
