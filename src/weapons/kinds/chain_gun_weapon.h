#pragma once
// ChainGunWeapon: the hero gun that fires while held. One trigger starts the
// barrels spinning; from then on it fires by itself on every shot interval
// until the hero walks, the hero's controller calls StopFiring (no target)
// or the heat reaches maxTicks. Heat rises one tick per shot and, outside
// Overheat, falls one tick per downTickTime without a shot; overheated it
// falls one tick per overheatDownTickTime down to 0, then the gun is idle.
//
// The base trigger (firing sound, multishot volleys, power-shot reset) never
// runs: the gun fires from its own step on the base's shot timer. Its four
// sounds play and stop on the model copy.

#include "presentation/audio/sfx_config.h"
#include "weapons/kinds/projectile_weapon.h"

namespace Quor::Weapons {

class ChainGunModel;

class ChainGunWeapon : public ProjectileWeapon {
public:
    enum class ChainGunState : int { Idle = 0, SpinUp = 1, FullSpeed = 2, Overheat = 3 };

    static constexpr float EvenShotOffset = -0.25f;
    static constexpr float MultishotSpacing = 0.5f;

    bool CanOverheat() const override { return true; }
    bool IsToggle() const override { return true; }
    // Arc-or-line layout with side spacing 0.5.
    void AddShotsOfTypeWithinSector(const Combat::ShotSector& sector, int numOfShots) override;
    // Idle: starts the spin (the first shot leaves on the next physics step).
    // Otherwise nothing. Shots always leave from the owner, so the arguments
    // are not used.
    void Trigger(glm::vec3 spawnPoint, glm::vec3 forwardDirection) override;
    // Any state but Idle: Idle, with the spin-down sound. Ends Overheat too;
    // the heat left cools at the normal rate. Stops no sound itself.
    void StopFiring() override;

    // --- What the heat gauge and the hero read ------------------------------

    ChainGunState ChainState() const { return chainGunState; }
    // Heat over maxTicks, 0..1.
    float NormalizedOverheat() const override;
    bool IsOverheated() const override { return chainGunState == ChainGunState::Overheat; }
    // spinUpTime × (1 − the owner's SpinUpReduction combined with this gun).
    float SpinUpTime() const;
    // Progress of the spin-up, 0..1; 1 at full speed, 0 when idle.
    float SpinUpPercent() const { return spinUpPercent; }
    // The model copy's chain-gun model; nullptr without one.
    Weapons::ChainGunModel* ChainGunModel() const;
    // maxTicks, read as 1 when authored below 1 (logged once).
    int MaxTicks() const;

    // For guns built in code: the spin-up, spin-down, loop and overheat
    // sounds, and the spin and heat values.
    void SetSpinSounds(Audio::SfxConfig in, Audio::SfxConfig out, Audio::SfxConfig loop, Audio::SfxConfig overheat);
    void SetHeat(float spinUp, int ticks, float downTick, float overheatDownTick);

    static void Describe(Engine::Content::TypeBuilder<ChainGunWeapon>& type);

protected:
    // Runs after the base step (shot timer, reload sound, power-shot charge):
    // spin-down on moving, spin-up, barrels, firing, the overheat sound and cooling.
    void OnFixedUpdate() override;

private:
    bool Spinning() const {
        return chainGunState == ChainGunState::SpinUp || chainGunState == ChainGunState::FullSpeed;
    }
    void StartSpin();
    void SpinUp(float step);
    void SpinBarrels(float step);
    void Fire();
    void Cool(float step);
    // The sound's object: the model copy, else the gun itself.
    Engine::GameObject& SoundSource();
    void Play(const Audio::SfxConfig& config);
    void Stop(const Audio::SfxConfig& config);

    ChainGunState chainGunState = ChainGunState::Idle;
    float spinUpTime = 1.0f;
    float spinUpTimer = 0.0f;
    int maxTicks = 65;
    int currentTicks = 0;
    float downTickTime = 1.0f;
    float downTickTimer = 0.0f;
    float overheatDownTickTime = 1.0f;
    float maxSpinSpeed = 2000.0f;
    float spinUpPercent = 0.0f;
    Audio::SfxConfig chainGunInSfx;
    Audio::SfxConfig chainGunOutSfx;
    Audio::SfxConfig chainGunLoopSfx;
    Audio::SfxConfig chainGunOverheatSfx;

    mutable bool maxTicksLogged = false;
};

}  // namespace Quor::Weapons
