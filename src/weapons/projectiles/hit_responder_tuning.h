#pragma once
// The tuning the hit responders read: falloffs, hit limits, the headshot
// chance, the inferno's reach and the explosion effect. Defaults as the
// game ships them; a level may install its own values.

#include <memory>

namespace Engine {
class Template;
using TemplateRef = std::shared_ptr<const Template>;
}  // namespace Engine

namespace Quor::Combat {

struct HitResponderTuning {
    float pierceDamageFalloffPerHit = 0.66f;
    int pierceMaxHits = 3;
    float bounceDamageFalloffPerHit = 0.5f;
    int bounceMaxHits = 3;
    float ricochetDamageFalloffPerHit = 0.8f;
    int ricochetMaxHits = 3;
    float headshotPercentChance = 0.1f;  // 0 to 1
    float flameSkorlInfernoDistance = 3.0f;
    Engine::TemplateRef explosiveDamageVfxPrefab;

    // The values in use (the defaults until something is installed).
    static const HitResponderTuning& Current();
    static void Install(HitResponderTuning tuning);
};

}  // namespace Quor::Combat
