#pragma once
// The conditions that delay a spawn point's enemy. Each kind is a record
// authored inside a SpawnPointData ("trigger": {"type": "TimeTrigger", "time": 3})
// and follows one cycle per room: Initialize arms it when combat starts,
// Triggered is raised once its condition holds (possibly inside Initialize),
// CleanUp disarms it when combat ends.
//
// The authored record belongs to the level asset and is shared by every build
// of that room, so a spawn point runs its own copy (Clone).

#include "engine/content/content_fwd.h"
#include "engine/event/multicast_event.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "levels/piece_configs.h"

#include <glm/vec2.hpp>

#include <memory>

namespace Quor::Levels {
class Level;
}

namespace Quor::LevelPieces {

class SpawnPoint;

enum class SpawnTriggerType : int { None = 0, Time = 1, Volume = 2, Wave = 3 };

class SpawnTriggerKind : public SpawnTrigger {
public:
    virtual SpawnTriggerType TriggerType() const = 0;
    // Raised when the condition holds; the spawn point listens from the end of
    // the room's construction to PostCombat.
    Engine::MulticastEvent<> Triggered;
    // Raised when the condition can no longer hold in this room, so the
    // point's enemy will never come (the point then stops holding the room).
    Engine::MulticastEvent<> Settled;
    // Arms the trigger for the point's room; level may be none.
    virtual void Initialize(SpawnPoint& spawnPoint, Levels::Level* level) = 0;
    // Disarms it; nothing when it is not armed.
    virtual void CleanUp() = 0;
    // A fresh, unarmed trigger with the same authored values.
    virtual std::shared_ptr<SpawnTriggerKind> Clone() const = 0;
};

// Fires `time` seconds of game time after it is armed (at once for time <= 0).
class TimeTrigger final : public SpawnTriggerKind {
public:
    float time = 0.0f;

    SpawnTriggerType TriggerType() const override { return SpawnTriggerType::Time; }
    void Initialize(SpawnPoint& spawnPoint, Levels::Level* level) override;
    // Stops the running wait, if any.
    void CleanUp() override;
    std::shared_ptr<SpawnTriggerKind> Clone() const override;
    bool IsWaiting() const;

    static void Describe(Engine::Content::TypeBuilder<TimeTrigger>& type);

private:
    Engine::Routine WaitThenTrigger();

    Engine::Ref<SpawnPoint> spawnPoint;
    Engine::RoutineHandle spawnCoroutine;
};

// Fires once when the hero enters a box over a rectangle of grid cells;
// volumePosition is the lowest cell, volumeSize the cells it covers. A
// rectangle that starts outside the room or has no cells warns and fires at
// once, so the room can still be cleared.
class VolumeTrigger final : public SpawnTriggerKind {
public:
    // Sits on the trigger's volume object: the hero entering raises the
    // parent's Triggered, then the listener destroys itself (one firing).
    class TriggerListener : public Engine::Component {
    public:
        void Initialize(VolumeTrigger* owner) { parent = owner; }
        void OnTriggerEnter(Engine::Collider& other) override;

    private:
        VolumeTrigger* parent = nullptr;  // owned by the spawn point that owns this object
        bool fired = false;
    };

    glm::ivec2 volumePosition{0, 0};
    glm::ivec2 volumeSize{1, 1};

    VolumeTrigger() = default;
    // Destroys the volume it placed, whose listener points back here.
    ~VolumeTrigger() override;

    SpawnTriggerType TriggerType() const override { return SpawnTriggerType::Volume; }
    // Creates "TriggerVolume" (layer 2) under the point with the trigger box.
    void Initialize(SpawnPoint& spawnPoint, Levels::Level* level) override;
    // Deactivates the volume when one was created.
    void CleanUp() override;
    std::shared_ptr<SpawnTriggerKind> Clone() const override;
    // The volume object, or nullptr before Initialize placed one.
    Engine::GameObject* TriggerObject() const { return triggerObject.Get(); }

    static void Describe(Engine::Content::TypeBuilder<VolumeTrigger>& type);

private:
    void ForgetVolume();

    Engine::Ref<Engine::GameObject> triggerObject;
};

// Fires when the wave of number `wave` starts (WaveController::WaveStarted).
// In a room without waves it never fires and settles at once; a wave outside
// 1..numWaves settles when the room's last wave starts. Without a level it
// only listens.
class WaveTrigger final : public SpawnTriggerKind {
public:
    int wave = 1;

    SpawnTriggerType TriggerType() const override { return SpawnTriggerType::Wave; }
    void Initialize(SpawnPoint& spawnPoint, Levels::Level* level) override;
    void CleanUp() override;
    std::shared_ptr<SpawnTriggerKind> Clone() const override;
    bool IsListening() const { return listening; }

    static void Describe(Engine::Content::TypeBuilder<WaveTrigger>& type);

private:
    Engine::Subscription waveStarted;
    bool listening = false;
};

// What an authoring tool gives a spawn point for a chosen trigger type.
class SpawnTriggerFactory {
public:
    SpawnTriggerFactory() = delete;
    // None for None; a fresh trigger of the type (a wave trigger on wave 1);
    // any other value logs the info "Unhandled SpawnTriggerType: {0}" and gives none.
    static std::shared_ptr<SpawnTriggerKind> GetTrigger(SpawnTriggerType type);
};

}  // namespace Quor::LevelPieces
