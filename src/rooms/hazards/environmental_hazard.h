#pragma once
// EnvironmentalHazard: an area that hurts the hero while touched. All hazards
// share one damage timer and one list of the hazards the hero touches, in
// the order of touching; only the first of that list hurts, so standing in
// several hurts no faster than standing in one, and leaving the first hands
// the running timer to the next. Both are process-wide and outlive rooms.
// Destroyable hazards join the gameplay controller's hazards, which clears
// them when a fight ends.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "gameplay/i_clearable.h"
#include "presentation/audio/sfx_config.h"

#include <memory>
#include <vector>

namespace Engine {
class Template;
using TemplateRef = std::shared_ptr<const Template>;
}  // namespace Engine
namespace Quor::Combat {
class Health;
}

namespace Quor::LevelPieces {

class EnvironmentalHazard : public Engine::Component, public IClearable {
public:
    bool DestroyableHazard() const { return destroyableHazard; }
    int Damage() const { return damage; }
    float DamageTime() const { return damageTime; }

    // Shows the clear effect and sound (its own, else the game's defaults),
    // then despawns through its DelayedDespawn or is destroyed.
    void Clear() override;

    static float DamageTimer() { return damageTimer; }
    // The hazards the hero touches now, first touched first.
    static const std::vector<Engine::Ref<EnvironmentalHazard>>& HazardsInContact() { return hazardsInContact; }

    static void Describe(Engine::Content::TypeBuilder<EnvironmentalHazard>& type);

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnDestroy() override;

private:
    void LeaveContact();

    int damage = 10;
    float damageTime = 1.0f;
    Audio::SfxConfig damageSfx;
    bool destroyableHazard = false;
    Engine::Ref<Combat::Health> playerHealth;
    Engine::TemplateRef onClearVfx;
    // Unset (no name) falls back to the game's default clear sound.
    Audio::SfxConfig onClearSfx;
    bool registered = false;

    static inline float damageTimer = 0.0f;
    static inline std::vector<Engine::Ref<EnvironmentalHazard>> hazardsInContact;
};

}  // namespace Quor::LevelPieces
