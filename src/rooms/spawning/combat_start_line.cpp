/*
 * Builds a trigger across the room once it is populated, then reports the hero's entry through
 * Crossed. Entries outside PreCombat are ignored. Nothing here remembers an earlier crossing, so
 * entering again during PreCombat raises the event again.
 */
#include "rooms/spawning/combat_start_line.h"

#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "gameplay/gameplay_controller.h"
#include "levels/level.h"
#include "levels/level_builder.h"

namespace Quor::LevelPieces {

void CombatStartLine::OnEnable() {
    populated = Levels::LevelBuilder::PopulatedLevel.Subscribe(
        [this](const std::shared_ptr<Levels::Level>& level) { OnPopulatedLevel(level); });
}

void CombatStartLine::OnDisable() { populated.Reset(); }

void CombatStartLine::OnPopulatedLevel(const std::shared_ptr<Levels::Level>& level) {
    if (!level || GetComponent<Engine::Collider>()) return;
    const float width = level->WorldDimensions().x;
    const float rootX = level->RootPosition().x;
    // A thin wall across the whole room at the line's own depth.
    auto& box = GetGameObject().AddComponent<Engine::BoxCollider>();
    box.SetIsTrigger(true);
    // The center is local to the line. For an unrotated, unscaled line at x = 14, with the root at
    // 10 and a width of 20, it is 10 + 10 - 14 = 6, so the box spans 10 to 30.
    box.SetCenter({rootX + width * 0.5f - GetTransform().Position().x, 0.5f, 0.0f});
    box.SetSize({width, 1.0f, 1.0f});
}

void CombatStartLine::OnTriggerEnter(Engine::Collider& other) {
    GameplayController* gameplay = GameplayController::Instance();
    if (!gameplay || gameplay->CurrentState() != GameplayState::PreCombat) return;
    if (!other.GetGameObject().CompareTag("Player")) return;
    Crossed.Raise();
}

}  // namespace Quor::LevelPieces
