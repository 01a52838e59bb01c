/*
 * Computes rotation and scale afresh each frame from game time and the seeds drawn in Awake, so
 * nothing accumulates between frames.
 */
#include "hero/player/fenwo_kill_indicator.h"

#include "engine/content/type_builder.h"
#include "engine/noise/perlin_noise.h"
#include "engine/object/transform.h"
#include "engine/random/random.h"
#include "engine/runtime/time.h"

namespace Quor {

namespace {

float Seed() { return static_cast<float>(Engine::Random::Range(FenwoKillIndicator::kSeedMin, FenwoKillIndicator::kSeedMax + 1)); }

// The axes share n and differ just by seed, so two equal seeds would move their axes in step.
glm::vec3 NoiseAt(float n, glm::vec3 seed) {
    return {Engine::Noise::Perlin(n, n + seed.x), Engine::Noise::Perlin(n, n + seed.y),
            Engine::Noise::Perlin(n, n + seed.z)};
}

}  // namespace

void FenwoKillIndicator::Describe(Engine::Content::TypeBuilder<FenwoKillIndicator>&) {}

void FenwoKillIndicator::Awake() {
    rotationSeed = {Seed(), Seed(), Seed()};
    scaleSeed = {Seed(), Seed(), Seed()};
}

void FenwoKillIndicator::Update() {
    const float n = static_cast<float>(Engine::Time::GetTime());
    Engine::Transform& own = GetTransform();
    own.SetEulerAngles(NoiseAt(n, rotationSeed) * 360.0f);
    // Noise of 0 gives scale 0.5 and noise of 1 gives 0.75; each axis varies separately.
    own.SetLocalScale(glm::vec3(kBaseScale) + NoiseAt(n, scaleSeed) * kScaleRange);
}

}  // namespace Quor
