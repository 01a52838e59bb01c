// EnemyController: what creation and the spawner's Initialize set up.

#include "enemies/enemy_controller.h"

#include "combat/combatant.h"
#include "combat/prop_health_provider.h"
#include "core/quor_math.h"
#include "engine/content/instantiate.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "gameplay/gameplay_controller.h"
#include "server/registries/entity_list_assets.h"
#include "weapons/weapon/weapon.h"

#include <algorithm>

namespace Quor::AI {

using Combat::CombatantAttributeModType;
using Combat::CombatantAttributes;

namespace {

float RunTotalScale() {
    GameplayController* gameplay = GameplayController::Instance();
    return gameplay ? gameplay->TotalScale() : 0.0f;
}

}  // namespace

void EnemyController::ScaleDamageByRun() {
    const float totalScale = RunTotalScale();
    Combat::Combatant* own = combatant.Get();
    if (own && totalScale >= 0.0f)
        own->IncreaseCombatAttribute(CombatantAttributes::Damage, CombatantAttributeModType::Multiplier,
                                     totalScale + 1.0f);
}

void EnemyController::TakeRoomBounds() {
    GameplayController* gameplay = GameplayController::Instance();
    if (const Levels::Level* level = gameplay ? gameplay->CurrentLevel() : nullptr)
        levelWorldBounds = level->WorldBounds();
}

void EnemyController::Initialize(const Registries::Enemy& enemyData) {
    // Scaled here rather than at creation: the spawner calls this before the
    // copy's first frame, and an enemy that is never initialised (a testbed
    // dummy with its own health provider) keeps untouched attributes, so its
    // fighter never pushes an empty MaxHealth into its health.
    initialized = true;
    ScaleDamageByRun();
    ArmWeapons(enemyData);
    SetHealthFromRecord(enemyData);
    pointValue = enemyData.entity.pointValue;
}

void EnemyController::ArmWeapons(const Registries::Enemy& enemyData) {
    Combat::Combatant* own = combatant.Get();
    const auto& attacks = enemyData.entity.attacks;
    for (std::size_t i = 0; i < attacks.size(); ++i) {
        Weapons::Weapon* weapon = nullptr;
        if (i < weapons.size() && weapons[i] && own) {
            if (Engine::GameObject* copy = Engine::Instantiate(weapons[i], &GetTransform())) {
                weapon = copy->GetComponent<Weapons::Weapon>();
                if (!weapon) Engine::Destroy(*copy);  // not a weapon: counts as missing
            }
        }
        if (!weapon) {
            Engine::Log::Error("Missing Weapon for attack {0}", i + 1);
            continue;
        }
        weapon->Initialize(*own);
        weapon->ApplyEnemyAttackValues(attacks[i]);
        weaponInstances.emplace_back(weapon);
    }
    if (!weaponInstances.empty() && own) own->SetCurrentWeapon(*weaponInstances.front().Get());
}

Combat::HealthData EnemyController::GetHealthData() {
    if (!initialized)
        if (auto* authored = GetComponent<Combat::PropHealthProvider>()) return authored->GetHealthData();
    return healthData;
}

void EnemyController::SetHealthFromRecord(const Registries::Enemy& enemyData) {
    const auto& record = enemyData.entity.health;
    const float scale = std::max(RunTotalScale(), 0.0f) + 1.0f;
    auto scaled = [scale](int value) { return Utils::QuorMath::RoundToInt(scale * static_cast<float>(value)); };
    healthData = Combat::HealthData{};
    healthData.maxHealth = scaled(record.maxHealth);
    // A negative initial health keeps meaning "full".
    healthData.initialHealth = record.initialHealth < 0 ? record.initialHealth : scaled(record.initialHealth);
    healthData.maxArmor = scaled(record.maxArmor);
    healthData.initialArmor = scaled(record.initialArmor);
    healthData.damagePercentAbsorbed = 1.0f;
    healthData.staggerRecovery = 0.3f;
    // The fighter pushes its totals into the health after every frame its
    // attributes change, so the flat modifiers carry the scaled values too:
    // unscaled ones would undo the scaling on the first such frame.
    if (Combat::Combatant* own = combatant.Get()) {
        own->IncreaseCombatAttribute(CombatantAttributes::MaxHealth, CombatantAttributeModType::Flat,
                                     static_cast<float>(healthData.maxHealth));
        own->IncreaseCombatAttribute(CombatantAttributes::MaxArmor, CombatantAttributeModType::Flat,
                                     static_cast<float>(healthData.maxArmor));
        own->IncreaseCombatAttribute(CombatantAttributes::InitialArmor, CombatantAttributeModType::Flat,
                                     static_cast<float>(healthData.initialArmor));
    }
}

}  // namespace Quor::AI
