#pragma once
// RadiationController: the advancing radiation zone of a room. On entering
// its start state in a room with radiation it sets up a flat box behind the
// room's first row, waits the start delay, then lengthens the box along +z
// every frame until its half-length passes the room's length. The hero
// inside it takes radiation damage on a cooldown; each enemy death pushes
// it back. LevelDestruction ends the zone.
//
// Kept as the room's designers tuned it: the box reads the room's cells as
// world units and ignores the room root's position; the first damage
// cooldown is the component's own 2 s, later ones the room's; kills push it
// back also after it stopped growing.

#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/physics/bounds.h"
#include "gameplay/gameplay_state.h"
#include "levels/level_config.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Quor::AI {
class EnemyController;
}
namespace Quor::Combat {
class Health;
}

namespace Quor::LevelPieces {

class RadiationController : public Engine::Component {
public:
    // Lengthens the zone's half-length along z by change (shrinks it when
    // negative) keeping its back face, and moves the cloud to the front face.
    void ChangeSize(float change);
    // Ends a running start delay at once.
    void FinishDelay();

    // --- State, for the room and its tests ---------------------------------------

    // A zone is set up in the current room.
    bool ZoneExists() const { return zoneExists; }
    bool RadActive() const { return radActive; }
    bool StartDelayRunning() const { return startDelay; }
    bool CanDamage() const { return canDamage; }
    bool DamageCooldownRunning() const { return damageCooldown; }
    float DamageCooldownTimer() const { return damageCooldownTimer; }
    const Engine::Bounds& RadiationBounds() const { return radiationBounds; }
    float MaxLength() const { return maxLength; }
    glm::vec3 CenterOffset() const { return centerOffset; }
    // The cloud's object while it exists.
    Engine::GameObject* RadiationCloud() const { return radiationCloud.Get(); }

    const Engine::TemplateRef& RadiationPrefab() const { return radiationPrefab; }
    void SetRadiationPrefab(Engine::TemplateRef prefab) { radiationPrefab = std::move(prefab); }
    void SetCenterOffset(glm::vec3 offset) { centerOffset = offset; }

    static void Describe(Engine::Content::TypeBuilder<RadiationController>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void OnEnteredState(GameplayState state);
    void OnEnemyDeath(AI::EnemyController* enemy);
    void SetUpZone(const Levels::RadiationConfig& config, glm::ivec2 roomSize);
    void EndZone();

    Levels::RadiationConfig radConfig;
    bool radActive = false;
    bool startDelay = false;
    float startDelayTimer = 0.0f;
    Engine::Bounds radiationBounds;
    GameplayState startState = GameplayState::InCombat;
    Engine::TemplateRef radiationPrefab;
    Engine::Ref<Engine::GameObject> radiationCloud;
    float maxLength = 0.0f;
    Engine::Ref<Combat::Health> playerHealth;
    bool canDamage = false;
    bool damageCooldown = false;
    float damageCooldownTimer = 2.0f;
    glm::vec3 centerOffset{0.0f, 0.0f, -5.0f};
    float radiationKnockback = 2.0f;
    // Set up in the current room; LevelDestruction ends it, cloud or none.
    bool zoneExists = false;

    Engine::Subscription enteredState;
    Engine::Subscription enemyDeath;
};

}  // namespace Quor::LevelPieces
