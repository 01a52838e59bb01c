/*
 * Runs a held gun as a state machine advanced by the physics step: Idle, SpinUp, FullSpeed and
 * Overheat. Trigger only leaves Idle; after that OnFixedUpdate spins up, turns the barrels, fires
 * and cools, in that order. Shots raise currentTicks and Cool lowers it, and both share
 * downTickTimer, whose length depends on whether the gun is overheated. Heat outlives a stop, so a
 * gun started again soon after begins warm.
 */
#include "weapons/kinds/chain_gun_weapon.h"

#include "combat/combatant.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"
#include "weapons/kinds/chain_gun_model.h"
#include "weapons/kinds/i_hero_motion.h"
#include "weapons/kinds/shot_layouts.h"

namespace Quor::Weapons {

using Combat::CombatantAttributes;

void ChainGunWeapon::Describe(Engine::Content::TypeBuilder<ChainGunWeapon>& type) {
    type.Inherit<ProjectileWeapon>()
        .Field("spinUpTime", &ChainGunWeapon::spinUpTime)
        .Field("maxTicks", &ChainGunWeapon::maxTicks)
        .Field("downTickTime", &ChainGunWeapon::downTickTime)
        .Field("overheatDownTickTime", &ChainGunWeapon::overheatDownTickTime)
        .Field("maxSpinSpeed", &ChainGunWeapon::maxSpinSpeed)
        .Field("chainGunInSfx", &ChainGunWeapon::chainGunInSfx)
        .Field("chainGunOutSfx", &ChainGunWeapon::chainGunOutSfx)
        .Field("chainGunLoopSfx", &ChainGunWeapon::chainGunLoopSfx)
        .Field("chainGunOverheatSfx", &ChainGunWeapon::chainGunOverheatSfx);
}

void ChainGunWeapon::SetSpinSounds(Audio::SfxConfig in, Audio::SfxConfig out, Audio::SfxConfig loop,
                                   Audio::SfxConfig overheat) {
    chainGunInSfx = std::move(in);
    chainGunOutSfx = std::move(out);
    chainGunLoopSfx = std::move(loop);
    chainGunOverheatSfx = std::move(overheat);
}

void ChainGunWeapon::SetHeat(float spinUp, int ticks, float downTick, float overheatDownTick) {
    spinUpTime = spinUp;
    maxTicks = ticks;
    downTickTime = downTick;
    overheatDownTickTime = overheatDownTick;
}

void ChainGunWeapon::AddShotsOfTypeWithinSector(const Combat::ShotSector& sector, int numOfShots) {
    if (Combat::ShotLayout* layout = Spawner()) ShotLayouts::ArcOrLine(*layout, sector, numOfShots, MultishotSpacing);
}

// --- What the gauge reads ------------------------------------------------------------

int ChainGunWeapon::MaxTicks() const {
    if (maxTicks >= 1) return maxTicks;
    // The gauge divides by it and a gun at 0 would overheat before its first shot.
    if (!maxTicksLogged) {
        // The flag is mutable so this const getter, which runs for every gauge read and shot, can
        // warn just once.
        maxTicksLogged = true;
        Engine::Log::Warning("Chain gun {0} has maxTicks {1}: read as 1", GetGameObject().Name(), maxTicks);
    }
    return 1;
}

// Cast before dividing, since integer division would give 0 until the limit: 13 ticks of 65 read
// as 0.2.
float ChainGunWeapon::NormalizedOverheat() const {
    return static_cast<float>(currentTicks) / static_cast<float>(MaxTicks());
}

float ChainGunWeapon::SpinUpTime() const {
    return spinUpTime * (1.0f - Combined(CombatantAttributes::SpinUpReduction));
}

Weapons::ChainGunModel* ChainGunWeapon::ChainGunModel() const {
    Engine::GameObject* model = WeaponModel();
    return model ? model->GetComponent<Weapons::ChainGunModel>() : nullptr;
}

// --- Trigger and stop ----------------------------------------------------------------

void ChainGunWeapon::Trigger(glm::vec3 /*spawnPoint*/, glm::vec3 /*forwardDirection*/) {
    // Triggers repeated while spinning must not restart the spin-up. In Overheat they do nothing
    // until the heat reaches 0 or StopFiring returns the gun to Idle.
    if (chainGunState == ChainGunState::Idle) StartSpin();
}

void ChainGunWeapon::StartSpin() {
    chainGunState = ChainGunState::SpinUp;
    spinUpPercent = 0.0f;
    spinUpTimer = SpinUpTime();
    // Marks the shot ready, so firing starts during the spin-up instead of after it.
    SetShotPacing(true, TimePerAttack());
    Play(chainGunInSfx);
}

void ChainGunWeapon::StopFiring() {
    if (chainGunState == ChainGunState::Idle) return;
    chainGunState = ChainGunState::Idle;
    spinUpPercent = 0.0f;
    Play(chainGunOutSfx);
}

// --- Physics step --------------------------------------------------------------------

void ChainGunWeapon::OnFixedUpdate() {
    const auto step = static_cast<float>(Engine::Time::FixedDeltaTime());

    const Combat::Combatant* owner = Owner();
    // Walking interrupts only a spinning gun; an overheated one keeps its state and goes on
    // cooling. The reset comes before the steps below, so no shot leaves on the step in which the
    // hero starts to move.
    if (Spinning() && owner && IHeroMotion::OwnerIsMoving(*owner)) {
        Stop(chainGunInSfx);
        Stop(chainGunLoopSfx);
        Play(chainGunOutSfx);
        chainGunState = ChainGunState::Idle;
        spinUpTimer = SpinUpTime();
        spinUpPercent = 0.0f;
    }
    if (chainGunState == ChainGunState::SpinUp) SpinUp(step);
    if (Spinning()) SpinBarrels(step);
    if (ReadyToFire() && Spinning()) Fire();
    // StopFiring can end Overheat without stopping its sound, so the sound is cut here. Running
    // after Fire, this check spares an overheat sound that has just begun.
    if (chainGunState != ChainGunState::Overheat) Stop(chainGunOverheatSfx);
    Cool(step);
}

void ChainGunWeapon::SpinUp(float step) {
    spinUpTimer -= step;
    // Read again each step because the owner's reduction enters into it. With a total of 1 s and
    // 0.75 s left, the percent is 0.25.
    const float total = SpinUpTime();
    // A reduction of 1 or more leaves no spin-up: full speed on this step.
    spinUpPercent = total > 0.0f ? 1.0f - spinUpTimer / total : 1.0f;
    // When the attack interval has become shorter, the running shot timer is cut down to it;
    // readiness stays as it was.
    if (ShotTimer() > TimePerAttack()) SetShotPacing(ReadyToFire(), TimePerAttack());
    if (spinUpTimer > 0.0f) return;
    spinUpTimer = 0.0f;
    chainGunState = ChainGunState::FullSpeed;
    spinUpPercent = 1.0f;
    Stop(chainGunInSfx);
    Play(chainGunLoopSfx);
}

void ChainGunWeapon::SpinBarrels(float step) {
    // The speed is in degrees per second: 2000 at half spin over a step of 0.02 turns the barrels
    // 20 degrees.
    if (Weapons::ChainGunModel* model = ChainGunModel()) model->SpinBarrels(maxSpinSpeed * spinUpPercent * step);
}

void ChainGunWeapon::Fire() {
    SetShotPacing(false, TimePerAttack());
    // Each shot restarts the cooling delay, so heat builds up while shots come faster than
    // downTickTime. The tick counts even when there is no owner to fire from.
    downTickTimer = downTickTime;
    ++currentTicks;
    PlayMuzzleFlash();
    if (Combat::Combatant* owner = Owner()) {
        const Engine::Transform& from = owner->GetTransform();
        SpawnProjectiles(from.Position(), from.Forward());
    }
    const int limit = MaxTicks();
    if (currentTicks < limit) return;
    // Capped because SetHeat can lower the limit below the heat already gathered. With a limit of
    // 65, the 65th uncooled shot overheats the gun.
    currentTicks = limit;
    chainGunState = ChainGunState::Overheat;
    downTickTimer = overheatDownTickTime;
    Play(chainGunOverheatSfx);
    Stop(chainGunLoopSfx);
    Stop(chainGunInSfx);
}

// Runs in every state, also between shots while spinning. Overheat ends here only at 0 ticks, so
// 65 ticks at 1 s each lock the gun for about 65 s.
void ChainGunWeapon::Cool(float step) {
    if (currentTicks < 1) return;
    downTickTimer -= step;
    if (downTickTimer > 0.0f) return;
    --currentTicks;
    if (chainGunState != ChainGunState::Overheat) {
        downTickTimer = downTickTime;
        return;
    }
    // Each overheated tick waits its own full delay; the normal delay applies again once the state
    // has changed.
    downTickTimer = overheatDownTickTime;
    if (currentTicks > 0) return;
    chainGunState = ChainGunState::Idle;
    spinUpPercent = 0.0f;
    Stop(chainGunOverheatSfx);
}

// --- Owner and sounds ----------------------------------------------------------------

Engine::GameObject& ChainGunWeapon::SoundSource() {
    Engine::GameObject* model = WeaponModel();
    return model ? *model : GetGameObject();
}

// An unset sound is skipped, so a gun may leave out some of its sounds. Play and Stop both use
// SoundSource, so a stop names the same object the sound was played on.
void ChainGunWeapon::Play(const Audio::SfxConfig& config) {
    if (config.IsSet()) Audio::SoundManager::Instance().PlaySfx(&config, SoundSource());
}

void ChainGunWeapon::Stop(const Audio::SfxConfig& config) {
    if (config.IsSet()) Audio::SoundManager::Instance().StopSfx(config, SoundSource());
}

}  // namespace Quor::Weapons
