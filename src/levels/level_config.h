#pragma once
// LevelConfig: the empty base of a room's configuration record, authored
// polymorphically. The game's rooms use QuorLevelConfig, which adds the wave
// and radiation settings; readers treat any other record, or none, as a room
// without waves and without radiation.

#include "engine/content/content_fwd.h"
#include "engine/content/record.h"

namespace Quor::Levels {

class LevelConfig : public Engine::Record {};

// The timed waves of a room.
struct WaveConfig {
    bool wavesEnabled = false;
    int numWaves = 1;
    float maxWaveTime = 20.0f;  // seconds

    bool WavesEnabled() const { return wavesEnabled; }
    int NumWaves() const { return numWaves; }
    float MaxWaveTime() const { return maxWaveTime; }
    static void Describe(Engine::Content::TypeBuilder<WaveConfig>& type);
};

// The advancing radiation zone of a room.
struct RadiationConfig {
    bool radiationEnabled = false;
    float startDelay = 1.0f;       // seconds
    int radiationDamage = 5;
    float radiationSpeed = 0.25f;  // world units of half-length per second
    float damageCooldown = 1.0f;   // seconds

    bool RadiationEnabled() const { return radiationEnabled; }
    float StartDelay() const { return startDelay; }
    int RadiationDamage() const { return radiationDamage; }
    float RadiationSpeed() const { return radiationSpeed; }
    float DamageCooldown() const { return damageCooldown; }
    static void Describe(Engine::Content::TypeBuilder<RadiationConfig>& type);
};

class QuorLevelConfig : public LevelConfig {
public:
    WaveConfig waveConfig;
    RadiationConfig radConfig;

    const WaveConfig& Waves() const { return waveConfig; }
    const RadiationConfig& Radiation() const { return radConfig; }
    static void Describe(Engine::Content::TypeBuilder<QuorLevelConfig>& type);
};

}  // namespace Quor::Levels
