// The fighter's damage over time: running effects keyed by (type, source),
// one visual per type while any effect of that type runs.

#include "core/i_poolable_object.h"
#include "core/pool_manager.h"
#include "gameplay/gameplay_controller.h"
#include "engine/object/game_object.h"
#include "engine/runtime/time.h"
#include "gameplay/ability_config.h"
#include "combat/combatant.h"
#include "core/object_tags.h"
#include "combat/ticking_effect.h"

#include <vector>

namespace Quor::Combat {

void Combatant::ApplyTickingEffect(int damagePerSecond, float duration, DamageType tickingEffectType, int sourceId) {
    TickingKey key{tickingEffectType, sourceId};
    if (auto running = tickingEffects.find(key); running != tickingEffects.end()) {
        // A second hit of the same source restarts the count at the old damage.
        running->second->Refresh();
        return;
    }
    // The side of the attacker: the hero's fighter is hit by enemies.
    DamageSource source = GetGameObject().CompareTag(Tags::Player) ? DamageSource::Enemy : DamageSource::Player;
    // The hits carry this fighter's own id: the key's source id names the
    // firing weapon object, not a fighter.
    auto effect = TickingEffectFactory::Create(*this, damagePerSecond, duration, tickingEffectType, source, entityId);
    if (!effect) return;
    tickingEffects.emplace(key, std::move(effect));
    AttachTickingVfx(tickingEffectType);
}

Engine::GameObject* Combatant::TickingVfx(DamageType type) const {
    auto found = tickingVfx.find(type);
    return found == tickingVfx.end() ? nullptr : found->second.Get();
}

void Combatant::AttachTickingVfx(DamageType type) {
    if (tickingVfx.contains(type)) return;
    const AbilityConfig* config = nullptr;
    if (auto* gameplay = GameplayController::Instance()) config = gameplay->GetAbilityConfig();
    if (!config) return;
    const Engine::TemplateRef* visual = nullptr;
    if (type == DamageType::MagicDamage) visual = &config->damageOverTimeVfxPrefab;
    else if (type == DamageType::FireDamage) visual = &config->fireDamageVfxPrefab;
    if (!visual || !*visual) return;
    // The pool initialises a poolable visual on every lease.
    Engine::GameObject& leased = Utils::PoolManager::Instance().LeasePooledObj(*visual, GetTransform());
    tickingVfx[type] = &leased;
}

void Combatant::FixedUpdate() {
    // The abilities' timers come first, then the effects.
    AdvanceAbilityTimers(static_cast<float>(Engine::Time::FixedDeltaTime()));
    AdvanceTickingEffects(static_cast<float>(Engine::Time::FixedDeltaTime()));
}

void Combatant::AdvanceTickingEffects(float deltaTime) {
    if (tickingEffects.empty()) return;
    std::vector<TickingKey> keys;
    keys.reserve(tickingEffects.size());
    for (const auto& [key, effect] : tickingEffects) keys.push_back(key);
    for (const TickingKey& key : keys) {
        auto found = tickingEffects.find(key);
        if (found == tickingEffects.end()) continue;
        found->second->Update(deltaTime);
        // A tick's event handlers may re-enter this fighter and change the map.
        found = tickingEffects.find(key);
        if (found == tickingEffects.end() || !found->second->IsFinished()) continue;
        tickingEffects.erase(found);
        bool typeStillRuns = std::any_of(tickingEffects.begin(), tickingEffects.end(),
                                         [&](const auto& entry) { return entry.first.first == key.first; });
        if (typeStillRuns) continue;
        auto visual = tickingVfx.find(key.first);
        if (visual == tickingVfx.end()) continue;
        Engine::GameObject* object = visual->second.Get();
        tickingVfx.erase(visual);
        if (!object) continue;
        if (auto* poolable = object->GetComponent<Utils::IPoolableObject>()) poolable->ReturnPoolableObject();
        else Engine::Destroy(*object);
    }
}

}  // namespace Quor::Combat
