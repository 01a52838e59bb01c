#pragma once
// Mortar: a shell of an enemy mortar attack. It marks its landing point with
// a target circle, waits, drops straight down from high above and hurts the
// hero when the hero stands within its splash radius as it lands. While alive
// it is registered in the gameplay controller's set of live mortar shells, so
// the room flow can clear it at once.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "gameplay/i_clearable.h"
#include "presentation/audio/sfx_config.h"

#include <glm/vec3.hpp>

#include <memory>

namespace Engine {
class GameObject;
class Template;
using TemplateRef = std::shared_ptr<const Template>;
}  // namespace Engine

namespace Quor::Combat {

class Combatant;

class Mortar : public Engine::Component, public IClearable {
public:
    enum class TargetingType : int { RandomInLevel = 0, RadiusOfBrakk = 1 };

    // The height above its landing point a shell starts its fall from.
    static constexpr float kDropHeight = 100.0f;

    // Called right after the lease: chooses the landing point, shows the
    // target circle, waits its whole fall delay again and registers as live.
    void Initialize(Combatant* spawner, float splashRadius, int damage, float speed);
    // Ends the shell at once with its clear effect and sound; deals no damage.
    void Clear() override;

    bool IsFalling() const { return isFalling; }
    float FallDelay() const { return fallDelay; }
    glm::vec3 CrashPos() const { return crashPos; }
    TargetingType Targeting() const { return targeting; }
    // The leased target circle, or nullptr while none is shown.
    Engine::GameObject* CurrentTarget() const { return currTarget.Get(); }

    static void Describe(Engine::Content::TypeBuilder<Mortar>& type);

protected:
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    glm::vec3 ChooseLandingPoint() const;
    void Land();
    void SplashDamageCheck();
    void ApplySplashDamageToPlayer(Engine::GameObject& hero);
    void ReturnToPool();

    glm::vec3 crashPos{0.0f};
    float speed = 0.0f;
    float fallDelay = 2.0f;
    float timer = 0.0f;
    bool isFalling = false;
    Engine::TemplateRef targetCirclePrefab;
    Engine::TemplateRef destroyFx;
    bool spawnLeftoverObject = false;
    Engine::TemplateRef leftoverObject;
    bool applySplashDamageThroughWalls = true;
    TargetingType targeting = TargetingType::RandomInLevel;
    float radiusOfBrakk = 2.0f;
    Audio::SfxConfig impactSfx;
    Engine::Ref<Engine::GameObject> currTarget;
    Engine::Ref<Combatant> spawner;
    float splashRadius = 0.0f;
    int damage = 0;
    Engine::TemplateRef onClearVfx;
    Audio::SfxConfig onClearSfx;
    // Set between Initialize and the hand-back, so a shell left in a scene
    // without a lease neither falls nor lands.
    bool isLive = false;
};

void DescribeEnum(Engine::Content::EnumNames<Mortar::TargetingType>& names);

}  // namespace Quor::Combat
