#pragma once
// CombatCollider: a trigger volume that deals damage only inside a time
// window after its creation (melee strikes, beams, damage areas). The
// collider on its own object is switched on when the window opens, off when
// it closes, and the object is then destroyed unless told to stay. The kinds
// below decide what a contact does.

#include "combat/damage_type.h"
#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

#include <cstdint>

namespace Engine {
class Collider;
}

namespace Quor::Combat {

class Combatant;

class CombatCollider : public Engine::Component {
public:
    // Takes the collider on its own object (and disables it) and the owner:
    // the nearest Combatant on the object or its parents. The kinds call it
    // at creation; code that copies a template may call it again.
    void Initialize();
    // The window step, once per physics step: closes the window when its end
    // is reached, else opens it once its start is reached, then counts the step.
    void OnFixedUpdate();
    // Back to the start of the window (a collider that was not destroyed waits again).
    void ResetTimer() { detectionTimer = 0.0f; }
    // A copy handed out again: its collider off, its window from the start,
    // and no window step before the next frame, as a fresh copy takes none
    // before its Start.
    void RestartWindow();
    void SetCombatant(Combatant* owner);

    float StartTime() const { return collisionDetectionStartTime; }
    float EndTime() const { return collisionDetectionEndTime; }
    void SetEndTime(float seconds) { collisionDetectionEndTime = seconds; }
    DamageType EffectType() const { return effectType; }
    int EffectAmount() const { return effectAmount; }
    void SetEffectAmount(int amount) { effectAmount = amount; }
    bool DestroyAtEndTime() const { return destroyAtEndTime; }
    float DetectionTimer() const { return detectionTimer; }
    Engine::Collider* DetectionCollider() const;
    Combatant* Owner() const;

    // For colliders built in code.
    void SetWindow(float startTime, float endTime, bool destroyAtEnd);
    void SetEffectType(DamageType type) { effectType = type; }

    static void Describe(Engine::Content::TypeBuilder<CombatCollider>& type);

protected:
    void Awake() override { Initialize(); }
    void FixedUpdate() override { OnFixedUpdate(); }

    // The window has closed on a collider that does not stay: gone by default.
    virtual void OnWindowEnded();

    // The owner's entity id; 0 without an owner (a copy made without a parent).
    int OwnerEntityId() const;
    // The hero's fighter, or nullptr outside a level or before the hero exists.
    static Combatant* HeroCombatant();

private:
    float collisionDetectionStartTime = 0.0f;
    float collisionDetectionEndTime = 0.01f;
    bool destroyAtEndTime = true;
    DamageType effectType = DamageType::None;
    int effectAmount = 0;
    float detectionTimer = 0.0f;
    // The frame of the last restart; no window step runs in it.
    std::uint64_t restartFrame = 0;
    bool restarted = false;
    Engine::Ref<Engine::Collider> detectionCollider;
    Engine::Ref<Combatant> combatant;
};

}  // namespace Quor::Combat
