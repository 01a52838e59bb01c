/*
 * Implements three waits that can hold back a spawn: a timer, a box the hero enters and a wave
 * number. Each Initialize first undoes an earlier arming, then either starts waiting or raises an
 * event before it returns, so listeners must subscribe beforehand. Results leave through Triggered
 * and Settled alone; the triggers do not track whether an enemy was placed, and the spawn point
 * ignores repeats. Clone carries over the authored fields and none of the running state.
 */
#include "rooms/spawning/spawn_triggers.h"

#include "core/layer.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "levels/level.h"
#include "levels/level_config.h"
#include "levels/level_grid_utility.h"
#include "rooms/spawning/spawn_point.h"
#include "rooms/waves/room_config.h"
#include "rooms/waves/wave_controller.h"

#include <fmt/format.h>

#include <string>

namespace Quor::LevelPieces {

namespace {

std::string Pair(glm::ivec2 value) { return fmt::format("({0}, {1})", value.x, value.y); }

}  // namespace

// --- Time -----------------------------------------------------------------------

void TimeTrigger::Initialize(SpawnPoint& point, Levels::Level* /*level*/) {
    // Stops a wait from an earlier arming; otherwise two routines could each raise Triggered.
    CleanUp();
    spawnPoint = point;
    if (time <= 0.0f) {
        Triggered.Raise();
        return;
    }
    // The routine runs on the point, which is why CleanUp needs the stored spawnPoint to stop it.
    spawnCoroutine = point.StartRoutine(WaitThenTrigger());
}

Engine::Routine TimeTrigger::WaitThenTrigger() {
    co_await Engine::Seconds{time};
    // Cleared before the raise, so listeners see IsWaiting as false and a CleanUp they cause does
    // not try to stop the routine that is still running.
    spawnCoroutine = {};
    Triggered.Raise();
}

void TimeTrigger::CleanUp() {
    // The point is held through a Ref and checked, since CleanUp also runs before any arming, when
    // there is no point and no wait.
    if (SpawnPoint* point = spawnPoint.Get()) point->StopRoutine(spawnCoroutine);
    spawnCoroutine = {};
    spawnPoint.Reset();
}

bool TimeTrigger::IsWaiting() const { return spawnCoroutine.IsRunning(); }

// A new authored field must be added here as well as in Describe, or the point's copy runs with
// the default value.
std::shared_ptr<SpawnTriggerKind> TimeTrigger::Clone() const {
    auto copy = std::make_shared<TimeTrigger>();
    copy->time = time;
    return copy;
}

void TimeTrigger::Describe(Engine::Content::TypeBuilder<TimeTrigger>& type) { type.Field("time", &TimeTrigger::time); }

// --- Volume ---------------------------------------------------------------------

void VolumeTrigger::TriggerListener::OnTriggerEnter(Engine::Collider& other) {
    if (fired || !other.GetGameObject().CompareTag("Player")) return;
    // Set before the raise, so another entry that arrives while the listeners run is ignored.
    fired = true;
    if (parent) parent->Triggered.Raise();
    Engine::Destroy(*this);
}

VolumeTrigger::~VolumeTrigger() { ForgetVolume(); }

void VolumeTrigger::ForgetVolume() {
    Engine::GameObject* volume = triggerObject.Get();
    triggerObject.Reset();
    if (!volume) return;
    // The listener holds a raw pointer to this trigger. Clearing it before the volume is destroyed
    // keeps a late entry from raising an event on a trigger that is gone.
    if (auto* listener = volume->GetComponent<TriggerListener>()) listener->Initialize(nullptr);
    Engine::Destroy(*volume);
}

void VolumeTrigger::Initialize(SpawnPoint& point, Levels::Level* level) {
    // A second arming replaces the first volume.
    ForgetVolume();
    // Without a level the bounds are (0, 0), so every position fails the next check and the
    // trigger fires at once. Past that check, level is known to be non-null.
    const glm::ivec2 tiles = level ? level->TileDimensions() : glm::ivec2(0, 0);
    // Only the lowest cell is tested. In a room of 10 by 20 cells, position (10, 0) is outside
    // because x runs from 0 to 9, while (9, 0) with size (3, 1) passes and reaches beyond the
    // edge.
    if (volumePosition.x < 0 || volumePosition.y < 0 || volumePosition.x >= tiles.x || volumePosition.y >= tiles.y) {
        Engine::Log::Warning("Volume position {0} is outside the level bounds", Pair(volumePosition));
        Triggered.Raise();
        return;
    }
    if (volumeSize.x <= 0 || volumeSize.y <= 0) {
        Engine::Log::Warning("Volume size {0} is invalid", Pair(volumeSize));
        Triggered.Raise();
        return;
    }

    Engine::GameObject& volume = Engine::GameObject::Create("TriggerVolume");
    volume.SetLayer(static_cast<int>(Layer::IgnoreRaycast));
    volume.GetTransform().SetParent(&point.GetTransform(), true);
    // The quaternion takes w first, so this is no rotation and the box stays aligned with the grid
    // axes.
    volume.GetTransform().SetPositionAndRotation(
        Levels::LevelGridUtility::PiecePositionFromGrid(volumePosition, volumeSize, level->TileSize(),
                                                        level->RootPosition()),
        glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto& box = volume.AddComponent<Engine::BoxCollider>();
    box.SetIsTrigger(true);
    // Cells become world units on x and z, and the height is fixed at 1. With a tile size of 2, a
    // volume of (3, 2) cells gives a box of 6 by 1 by 4.
    box.SetSize({level->TileSize() * static_cast<float>(volumeSize.x), 1.0f,
                 level->TileSize() * static_cast<float>(volumeSize.y)});
    volume.AddComponent<TriggerListener>().Initialize(this);
    triggerObject = volume;
}

void VolumeTrigger::CleanUp() {
    // The object is kept, only inactive; ForgetVolume destroys it on the next arming or with the
    // trigger.
    if (Engine::GameObject* volume = triggerObject.Get()) volume->SetActive(false);
}

std::shared_ptr<SpawnTriggerKind> VolumeTrigger::Clone() const {
    auto copy = std::make_shared<VolumeTrigger>();
    copy->volumePosition = volumePosition;
    copy->volumeSize = volumeSize;
    return copy;
}

void VolumeTrigger::Describe(Engine::Content::TypeBuilder<VolumeTrigger>& type) {
    type.Field("volumePosition", &VolumeTrigger::volumePosition).Field("volumeSize", &VolumeTrigger::volumeSize);
}

// --- Wave -----------------------------------------------------------------------

void WaveTrigger::Initialize(SpawnPoint& /*point*/, Levels::Level* level) {
    CleanUp();
    // A room without waves never starts one, and a wave outside 1..numWaves
    // never comes: such a trigger settles its point, at once without waves,
    // else when the room's last wave has started (its enemies come with it).
    const Levels::WaveConfig* waves = level ? EnabledWaves(level->Source().get()) : nullptr;
    // The level check matters: with no level at all the trigger goes on to listen instead of
    // settling.
    if (level && !waves) {
        Settled.Raise();
        return;
    }
    const int lastWave = waves ? waves->NumWaves() : 0;
    // With three waves, wave 2 can fire, while wave 0 or 5 cannot and settles when wave 3 starts.
    // Without a level canFire is true, so the settling branch is never taken.
    const bool canFire = !waves || (wave >= 1 && wave <= lastWave);
    waveStarted = WaveController::WaveStarted.Subscribe([this, lastWave, canFire](int started) {
        if (!listening) return;
        if (started == wave) {
            Triggered.Raise();
        } else if (!canFire && started == lastWave) {
            // Cleared before the raise, so Settled goes out once per arming even if that wave
            // number is announced again.
            listening = false;
            Settled.Raise();
        }
    });
    listening = true;
}

void WaveTrigger::CleanUp() {
    waveStarted.Reset();
    listening = false;
}

std::shared_ptr<SpawnTriggerKind> WaveTrigger::Clone() const {
    auto copy = std::make_shared<WaveTrigger>();
    copy->wave = wave;
    return copy;
}

void WaveTrigger::Describe(Engine::Content::TypeBuilder<WaveTrigger>& type) { type.Field("wave", &WaveTrigger::wave); }

// --- Factory --------------------------------------------------------------------

std::shared_ptr<SpawnTriggerKind> SpawnTriggerFactory::GetTrigger(SpawnTriggerType type) {
    switch (type) {
        case SpawnTriggerType::None: return nullptr;
        case SpawnTriggerType::Time: return std::make_shared<TimeTrigger>();
        case SpawnTriggerType::Volume: return std::make_shared<VolumeTrigger>();
        case SpawnTriggerType::Wave: {
            auto trigger = std::make_shared<WaveTrigger>();
            trigger->wave = 1;
            return trigger;
        }
    }
    // Reached only by a number outside the enum, such as 7 cast to SpawnTriggerType; the cases
    // above all return.
    Engine::Log::Info("Unhandled SpawnTriggerType: {0}", static_cast<int>(type));
    return nullptr;
}

}  // namespace Quor::LevelPieces
