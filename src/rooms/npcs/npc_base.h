#pragma once
// NpcBase: a non-player character that a spawn point brings after a room's
// fight. It arrives with a short animation, waits behind a trigger line
// across the room and, when the hero crosses the line during PostCombat,
// starts its encounter (the in-run interface opens its menu). The end of an
// encounter of its own type makes it leave; every character hears every end.

#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/physics/box_collider.h"
#include "engine/tween/tween.h"
#include "levels/piece_configs.h"
#include "presentation/audio/sfx_config.h"

#include <memory>

namespace Engine {
class Mesh;
}  // namespace Engine
namespace Quor::Levels {
class Level;
}

namespace Quor::LevelPieces {

class NpcBase : public Engine::Component {
public:
    virtual NpcType GetNpcType() const = 0;
    // The character's mesh, or nullptr (logged).
    virtual std::shared_ptr<Engine::Mesh> GetMesh() = 0;
    // Starts the encounter once: the line goes off and NpcEncounterStart is raised.
    virtual void NpcEncounterTriggered();
    // Raises NpcSpawned, keeps the room, lays the trigger line when the
    // object has none, and plays the arrival.
    virtual void Init(std::shared_ptr<Levels::Level> level);
    virtual void PlaySpawn() = 0;
    // Reacts only to an end of its own type.
    virtual void PlayDespawn(NpcType type) = 0;
    // Raises NpcDespawned and destroys the object.
    virtual void Despawned();

    // Ready for the hero; one already on or past the line starts the encounter now.
    void OnSpawned();
    // The shared mesh of the first mesh filter (skinned characters draw
    // through one too) in the object or its children; false for none, and
    // warned when the object itself is missing.
    bool TryGetMesh(Engine::GameObject* object, std::shared_ptr<Engine::Mesh>& mesh);

    void OnTriggerEnter(Engine::Collider& other) override;

    bool IsReady() const { return isReady; }
    float SpawnIntroLength() const { return spawnIntroLength; }
    Engine::BoxCollider* TriggerBox() const { return boxCollider.Get(); }
    Levels::Level* GetLevel() const { return level.get(); }

    static void Describe(Engine::Content::TypeBuilder<NpcBase>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The devil's and the robot's arrival and leaving: scale 0 to 1 (out-back)
    // and back to 0 (in-back) over spawnIntroLength, on game time.
    void GrowIn();
    void ShrinkOut();
    // The GetMesh of each kind: the mesh, or the info "No Mesh found on NPC <kind>".
    std::shared_ptr<Engine::Mesh> FindOwnMesh(const char* kind);

    std::shared_ptr<Levels::Level> level;
    float spawnIntroLength = 1.0f;
    Audio::SfxConfig spawnSfx;
    Engine::Ref<Engine::BoxCollider> boxCollider;
    bool isReady = false;

private:
    bool HeroOnOrPastLine() const;

    Engine::Subscription encounterEnd;
    Engine::TweenHandle scaleTween;
};

}  // namespace Quor::LevelPieces
