#pragma once
// ChapterLootEventListener: the component on the chapter mode's object that
// makes the run's loot visible and keeps the room's account of it. A dying
// carrier shows one object per dropped record, jumping out of the body, and
// the records count as found at once; any enemy death may drop a health or
// an armor pickup by chance, and a finisher kill drops health pickups. When
// combat ends the found loot is claimed into the run and the objects still
// lying in the room rise, fly to the hero and vanish. It also tells the
// loot distributor when a new room's carriers get their loot.

#include "engine/anim/animation_curve.h"
#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "presentation/audio/sfx_config.h"

#include <glm/vec3.hpp>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Template;
class Transform;
using TemplateRef = std::shared_ptr<const Template>;
}  // namespace Engine
namespace Quor::AI {
class EnemyController;
}
namespace Quor::GameApi::DataObjects {
class ResourceModel;
class CurrencyResourceModel;
class WeaponResourceModel;
class EquipmentResourceModel;
class LauncherResourceModel;
}  // namespace Quor::GameApi::DataObjects

namespace Quor {

class ChapterMode;
class ChapterLootDistributor;
enum class GameplayState : int;

class ChapterLootEventListener : public Engine::Component {
public:
    using ResourcePtr = std::shared_ptr<GameApi::DataObjects::ResourceModel>;
    using ResourceList = std::vector<ResourcePtr>;

    // Seconds and height of a drop's jump out of the body.
    static constexpr float JumpDuration = 0.5f;
    static constexpr float JumpHeightMin = 2.0f;
    static constexpr float JumpHeightMax = 4.0f;
    static constexpr float JumpSpread = 1.1f;
    // Seconds of the lift before the flight, and the pause after it.
    static constexpr float LiftDuration = 0.1f;
    // The flight ends once every object is this close to the hero.
    static constexpr float ArrivalDistance = 0.5f;

    ChapterLootEventListener();
    ~ChapterLootEventListener() override;

    // Called by the chapter mode when a run starts or resumes; a resumed run
    // counts its rooms on from the stagesDone it has completed.
    void Init(ChapterMode& chapter, std::shared_ptr<ChapterLootDistributor> distributor, int stagesDone = 0);
    // Stops the routines and clears the loot objects.
    void Cleanup();

    // Shows count copies of the template (the placeholder cube without one)
    // jumping out from position, and plays the sound at each when it names a clip.
    void ItemSpawnAtLocation(const Engine::TemplateRef& prefab, const Audio::SfxConfig& sound, glm::vec3 position,
                             int count);
    void ItemSpawnAtLocation(const Engine::TemplateRef& prefab, glm::vec3 position, int count);

    // --- Read by tests and the bot -------------------------------------------------

    const ResourceList& FoundLoot() const { return foundLoot; }
    // The loot and pickup objects shown in this room, while they live.
    std::vector<Engine::GameObject*> SpawnedLoot() const;
    int CurrentStage() const { return currentStage; }
    Engine::Transform* LootHolder() const;
    ChapterLootDistributor* Distributor() const { return chapterLootDistributor.get(); }

    // --- Authored settings -----------------------------------------------------------

    float healthDropChance = 0.0f;
    float armorDropChance = 0.0f;
    float lootCollectionDuration = 0.2f;
    float lootCollectionDelay = 1.0f;
    int fenwoKillHealthDrops = 1;
    Engine::TemplateRef healthPickupPrefab;
    Audio::SfxConfig healthPickupSound;
    Engine::TemplateRef armorPickupPrefab;
    Audio::SfxConfig armorPickupSound;
    Engine::TemplateRef fenwoKillHealthPickupPrefab;
    Engine::AnimationCurve collectionCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Audio::SfxConfig lootPickupSfx;

    static void Describe(Engine::Content::TypeBuilder<ChapterLootEventListener>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEnemyDeath(AI::EnemyController* enemy);
    void OnEnemyFenwoKill(AI::EnemyController* enemy);
    void DropChancePickups(glm::vec3 position);
    void OnDroppingLoot(const ResourceList& loot, Engine::Transform& dropper);
    void OnEnteredState(GameplayState state);
    void OnExitingState(GameplayState state);
    bool HasInsertedLevels() const;

    void DropCurrencyLoot(const ResourcePtr& loot, glm::vec3 position);
    void DropWeaponLoot(const ResourcePtr& loot, glm::vec3 position);
    void DropEquipmentLoot(const ResourcePtr& loot, glm::vec3 position);
    void DropLauncherLoot(const ResourcePtr& loot, glm::vec3 position);
    void AddFoundCurrency(const GameApi::DataObjects::CurrencyResourceModel& currency);
    // The currency's loot template, or none without display data or one.
    Engine::TemplateRef GetCurrencyLootPrefab(int rid) const;
    Engine::GameObject& SpawnOne(const Engine::TemplateRef& prefab, glm::vec3 position);
    void StartJump(Engine::GameObject& object, glm::vec3 position);

    Engine::Routine CollectLoot();
    Engine::Routine LootJump();
    Engine::Routine FlyLootToPlayer();
    void ClearLoot();
    void StopCollection();

    Engine::Ref<Engine::GameObject> lootHolder;
    std::vector<Engine::Ref<Engine::GameObject>> spawnedLoot;
    std::shared_ptr<ChapterLootDistributor> chapterLootDistributor;
    ResourceList foundLoot;
    Engine::Ref<ChapterMode> chapter;
    int currentStage = 0;
    // The chances and the jumps: seeded through LootRandom, apart from the game's draws.
    std::mt19937 lootRandom;

    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace Quor
