/*
 * Turns gameplay events into loot objects in the room and a list of found records, kept apart
 * until the end of combat. A drop event adds to both at once: an object in spawnedLoot and a
 * record in foundLoot. The objects are only for show from then on, so destroying one takes nothing
 * from the run. Room states drive the rest: LevelConstruction advances the stage and later has the
 * distributor fill the carriers, PostCombat claims foundLoot and starts the collection routine,
 * and leaving LevelComplete sweeps up. Init must run before the first room is built, since it
 * supplies the mode, the distributor and the starting stage.
 */
#include "modes/chapter/chapter_loot_event_listener.h"

#include "core/gameplay_events.h"
#include "core/layer.h"
#include "enemies/enemy_controller.h"
#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/runtime/time.h"
#include "engine/tween/tween.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_state.h"
#include "hero/player/player_controller.h"
#include "levels/level.h"
#include "modes/chapter/chapter_loot_distributor.h"
#include "modes/chapter/chapter_mode.h"
#include "modes/chapter/i_chapter_loot_source.h"
#include "modes/chapter/loot_random.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"
#include "rooms/pickups/loot_dropper.h"
#include "server/data/resource_models.h"
#include "server/equipment/equipment_base.h"
#include "server/gear/player_gear_definitions.h"
#include "server/registries/currency_registry.h"
#include "server/registries/equipment_registry.h"
#include "server/registries/launcher_registry.h"
#include "server/registries/player_weapon_registry.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <typeinfo>

namespace Quor {

namespace {

using GameApi::DataObjects::CurrencyResourceModel;
using GameApi::DataObjects::EquipmentResourceModel;
using GameApi::DataObjects::LauncherResourceModel;
using GameApi::DataObjects::ResourceModel;
using GameApi::DataObjects::WeaponResourceModel;

// A registry's template reference (a content path), or none for an empty path.
Engine::TemplateRef LoadPrefab(const std::string& path) {
    // A null template is not an error for the callers: SpawnOne shows its placeholder for it, and
    // the record still counts as found.
    return path.empty() ? nullptr : Engine::Content::LoadTemplate(path);
}

// A registry's drop sound: a clip name played as an item sound.
Audio::SfxConfig DropSound(const std::string& clipName) {
    Audio::SfxConfig sound;
    sound.sfxName = clipName;
    sound.sfxCategory = Audio::SfxCategory::Item;
    return sound;
}

// A null enemy gives the world origin, so pickups for it would jump out there.
glm::vec3 PositionOf(AI::EnemyController* enemy) {
    return enemy ? enemy->GetTransform().Position() : glm::vec3(0.0f);
}

}  // namespace

ChapterLootEventListener::ChapterLootEventListener() = default;
ChapterLootEventListener::~ChapterLootEventListener() = default;

// A prefab that is not set is only logged; its drops still appear, as placeholders.
void ChapterLootEventListener::Awake() {
    if (!healthPickupPrefab) Engine::Log::Error("No health prefab is set!");
    if (!armorPickupPrefab) Engine::Log::Error("No armor prefab is set!");
    lootHolder = &Engine::GameObject::Create("Loot", &GetTransform());
    // A default-constructed mt19937 starts from a fixed seed, so without this line the chances and
    // jumps would repeat the same sequence.
    lootRandom = LootRandom::NewGenerator();
}

// Each handler captures this, so the handles are kept in subscriptions and must be let go before
// the component ends.
void ChapterLootEventListener::OnEnable() {
    subscriptions.push_back(
        GameplayEvents::OnEnemyDeath.Subscribe([this](AI::EnemyController* enemy) { OnEnemyDeath(enemy); }));
    subscriptions.push_back(
        GameplayEvents::OnFinishFenwoKill.Subscribe([this](AI::EnemyController* enemy) { OnEnemyFenwoKill(enemy); }));
    subscriptions.push_back(Pickups::LootDropper::DroppingLoot.Subscribe(
        [this](const ResourceList& loot, Engine::Transform& dropper) { OnDroppingLoot(loot, dropper); }));
    subscriptions.push_back(
        GameplayController::EnteredState.Subscribe([this](GameplayState state) { OnEnteredState(state); }));
    subscriptions.push_back(
        GameplayController::ExitingState.Subscribe([this](GameplayState state) { OnExitingState(state); }));
}

// Has to undo all of OnEnable. A handler left over from an earlier enable would run beside the new
// one, and each drop would be shown and counted twice.
void ChapterLootEventListener::OnDisable() { subscriptions.clear(); }

void ChapterLootEventListener::Init(ChapterMode& mode, std::shared_ptr<ChapterLootDistributor> distributor,
                                    int stagesDone) {
    chapter = &mode;
    chapterLootDistributor = std::move(distributor);
    // The stage is the number of rooms done, not the next room: entering LevelConstruction adds
    // the one. With stagesDone 3 the first room built becomes stage 4, which matches the
    // distributor's 1-based rooms.
    currentStage = stagesDone;
}

// The routine is stopped first so that a suspended collection cannot wake later and move or
// destroy the next room's objects. foundLoot is left alone here; only a claim empties it.
void ChapterLootEventListener::Cleanup() {
    StopCollection();
    ClearLoot();
}

// Null when the holder does not exist or has been destroyed. SpawnOne then creates objects without
// a parent, and StartJump allows for that.
Engine::Transform* ChapterLootEventListener::LootHolder() const {
    Engine::GameObject* holder = lootHolder.Get();
    return holder ? &holder->GetTransform() : nullptr;
}

// Entries outlive their objects, which may be destroyed before the room is cleared, so dead ones
// are filtered out here. The raw pointers are good for the current frame only; do not keep them
// across a co_await.
std::vector<Engine::GameObject*> ChapterLootEventListener::SpawnedLoot() const {
    std::vector<Engine::GameObject*> live;
    for (const Engine::Ref<Engine::GameObject>& object : spawnedLoot)
        if (Engine::GameObject* shown = object.Get()) live.push_back(shown);
    return live;
}

// --- Drops ------------------------------------------------------------------------

void ChapterLootEventListener::OnEnemyDeath(AI::EnemyController* enemy) { DropChancePickups(PositionOf(enemy)); }

// The finisher's health pickups are certain, fenwoKillHealthDrops of them, and the usual chance
// rolls follow on top. A count of 0 leaves just the rolls.
void ChapterLootEventListener::OnEnemyFenwoKill(AI::EnemyController* enemy) {
    const glm::vec3 position = PositionOf(enemy);
    ItemSpawnAtLocation(fenwoKillHealthPickupPrefab, healthPickupSound, position, fenwoKillHealthDrops);
    DropChancePickups(position);
}

void ChapterLootEventListener::DropChancePickups(glm::vec3 position) {
    // Drawn from the loot's own generator, both ends of [0, 1] included: draws
    // here on every death would shift the game's own stream of draws.
    if (LootRandom::Range(lootRandom, 0.0f, 1.0f) < healthDropChance)
        ItemSpawnAtLocation(healthPickupPrefab, healthPickupSound, position, 1);
    // A separate draw, so one death can give both pickups, one or neither: with chances 0.2 and
    // 0.1 both fall in about 2 deaths of 100. The strict comparison keeps a chance of 0 from
    // dropping even when the draw is exactly 0.
    if (LootRandom::Range(lootRandom, 0.0f, 1.0f) < armorDropChance)
        ItemSpawnAtLocation(armorPickupPrefab, armorPickupSound, position, 1);
}

// Shows one object per record, whatever its amount: a currency record of 50 is a single object.
// The position is read once, so all records of one carrier jump out from the same point.
void ChapterLootEventListener::OnDroppingLoot(const ResourceList& loot, Engine::Transform& dropper) {
    const glm::vec3 position = dropper.Position();
    for (const ResourcePtr& record : loot) {
        // Must come before the typeid below, which needs a live object to find its class.
        if (!record) continue;
        // By exact class: the resource models are final.
        const GameApi::DataObjects::ResourceModel& model = *record;
        const std::type_info& kind = typeid(model);
        if (kind == typeid(CurrencyResourceModel)) DropCurrencyLoot(record, position);
        else if (kind == typeid(WeaponResourceModel)) DropWeaponLoot(record, position);
        else if (kind == typeid(EquipmentResourceModel)) DropEquipmentLoot(record, position);
        else if (kind == typeid(LauncherResourceModel)) DropLauncherLoot(record, position);
        else Engine::Log::Warning("Unsupported loot: {0}", record->rid);
    }
}

Engine::TemplateRef ChapterLootEventListener::GetCurrencyLootPrefab(int rid) const {
    IChapterLootSource* source = CurrentChapterLootSource();
    const Registries::CurrencyRegistry* currencies = source ? source->Currencies() : nullptr;
    auto display = currencies ? currencies->GetCurrencyDisplayData(rid) : nullptr;
    return display ? LoadPrefab(display->visuals.lootPrefab) : nullptr;
}

// The cast relies on OnDroppingLoot having matched the exact class. A missing source, registry or
// display record costs only the looks: a placeholder falls and the amount is still added.
void ChapterLootEventListener::DropCurrencyLoot(const ResourcePtr& loot, glm::vec3 position) {
    const auto& currency = static_cast<const CurrencyResourceModel&>(*loot);
    IChapterLootSource* source = CurrentChapterLootSource();
    const Registries::CurrencyRegistry* currencies = source ? source->Currencies() : nullptr;
    auto display = currencies ? currencies->GetCurrencyDisplayData(currency.rid) : nullptr;
    // The display record is in hand: its template directly, without a second registry lookup.
    if (display)
        ItemSpawnAtLocation(LoadPrefab(display->visuals.lootPrefab), DropSound(display->visuals.lootDropSfx), position, 1);
    else ItemSpawnAtLocation(nullptr, position, 1);
    AddFoundCurrency(currency);
}

// Keeps one found record per currency id: drops of 40 and 25 of the same rid end as a single
// record of 65.
void ChapterLootEventListener::AddFoundCurrency(const CurrencyResourceModel& currency) {
    for (ResourcePtr& found : foundLoot) {
        if (!found || found->rid != currency.rid) continue;
        const GameApi::DataObjects::ResourceModel& model = *found;
        // Ids are compared across all kinds of record in the list, so a weapon with the same
        // number would match by rid alone. The class check makes the cast below valid.
        if (typeid(model) != typeid(CurrencyResourceModel)) continue;
        // Changes the list's own copy, made at the end of this method, so the carrier's record
        // keeps its amount.
        static_cast<CurrencyResourceModel&>(*found).amount += currency.amount;
        return;
    }
    // A record of the room's own: the dropped one stays as the distributor made it.
    foundLoot.push_back(std::make_shared<CurrencyResourceModel>(currency.rid, currency.amount));
}

void ChapterLootEventListener::DropWeaponLoot(const ResourcePtr& loot, glm::vec3 position) {
    IChapterLootSource* source = CurrentChapterLootSource();
    const Registries::PlayerWeaponRegistry* weapons = source ? source->Weapons() : nullptr;
    auto weapon = weapons ? weapons->GetWeapon(loot->rid) : nullptr;
    if (weapon)
        ItemSpawnAtLocation(LoadPrefab(weapon->itemVisuals.lootPrefab), DropSound(weapon->itemVisuals.lootDropSfx),
                            position, 1);
    else ItemSpawnAtLocation(nullptr, position, 1);
    // The same shared record goes on to the claim, not a copy, and is never merged: two weapons of
    // one rid stay two entries.
    foundLoot.push_back(loot);
}

void ChapterLootEventListener::DropEquipmentLoot(const ResourcePtr& loot, glm::vec3 position) {
    IChapterLootSource* source = CurrentChapterLootSource();
    const Registries::EquipmentRegistry* equipment = source ? source->Equipment() : nullptr;
    auto item = equipment ? equipment->GetEquipment(loot->rid) : nullptr;
    if (item) ItemSpawnAtLocation(LoadPrefab(item->DropPrefab()), DropSound(item->DropSfx()), position, 1);
    else ItemSpawnAtLocation(nullptr, position, 1);
    // Added whether or not the registry knew the item, so a failed lookup cannot lose the gear.
    foundLoot.push_back(loot);
}

void ChapterLootEventListener::DropLauncherLoot(const ResourcePtr& loot, glm::vec3 position) {
    IChapterLootSource* source = CurrentChapterLootSource();
    const Registries::LauncherRegistry* launchers = source ? source->Launchers() : nullptr;
    auto launcher = launchers ? launchers->GetLauncher(loot->rid) : nullptr;
    if (launcher)
        ItemSpawnAtLocation(LoadPrefab(launcher->itemVisuals.lootPrefab),
                            DropSound(launcher->itemVisuals.lootDropSfx), position, 1);
    else ItemSpawnAtLocation(nullptr, position, 1);
    foundLoot.push_back(loot);
}

// A count of 0 or less spawns nothing. The sound is played on each new object, so several copies
// sound several times.
void ChapterLootEventListener::ItemSpawnAtLocation(const Engine::TemplateRef& prefab, const Audio::SfxConfig& sound,
                                                   glm::vec3 position, int count) {
    for (int i = 0; i < count; ++i) {
        Engine::GameObject& object = SpawnOne(prefab, position);
        if (sound.IsSet()) Audio::SoundManager::Instance().PlaySfx(&sound, object);
    }
}

void ChapterLootEventListener::ItemSpawnAtLocation(const Engine::TemplateRef& prefab, glm::vec3 position, int count) {
    ItemSpawnAtLocation(prefab, Audio::SfxConfig{}, position, count);
}

Engine::GameObject& ChapterLootEventListener::SpawnOne(const Engine::TemplateRef& prefab, glm::vec3 position) {
    Engine::Transform* holder = LootHolder();
    // The object stays null both without a template and when instantiating gives nothing; either
    // way the placeholder below stands in, so the method can return a reference.
    Engine::GameObject* object = prefab ? Engine::Instantiate(prefab, holder) : nullptr;
    if (!object) {
        Engine::Log::Warning("Missing loot prefab");
        object = &Engine::GameObject::Create("Cube", holder);
        object->SetLayer(static_cast<int>(Layer::Pickups));
        object->AddComponent<Engine::BoxCollider>().SetIsTrigger(true);
    }
    object->GetTransform().SetPosition(position);
    StartJump(*object, position);
    // Registered here for every kind of drop; an object missing from this list would be neither
    // collected nor cleared.
    spawnedLoot.emplace_back(object);
    return *object;
}

// Picks a random landing point in a square around the body, 1.1 to each side, always at world
// height 0. From (5, 1, 3) with draws 0.6 and -1.0 the object lands at (5.6, 0, 2).
void ChapterLootEventListener::StartJump(Engine::GameObject& object, glm::vec3 position) {
    // The loot's own generator again: a shower of coins must not shift the game's draws.
    const float u = LootRandom::Range(lootRandom, -JumpSpread, JumpSpread);
    const float v = LootRandom::Range(lootRandom, -JumpSpread, JumpSpread);
    const float height = LootRandom::Range(lootRandom, JumpHeightMin, JumpHeightMax);
    const glm::vec3 landing(position.x + u, 0.0f, position.z + v);
    const Engine::Transform* parent = object.GetTransform().Parent();
    // The tween works in the parent's space, so the world landing point is converted first;
    // otherwise a holder away from the origin would shift every landing.
    const glm::vec3 target = parent ? parent->InverseTransformPoint(landing) : landing;
    // Bound to the object: the jump ends when the object is destroyed.
    Engine::Tweens::LocalJump(object, target, height, 1, JumpDuration, {.ease = Engine::Ease::OutQuint});
}

// --- Room states -------------------------------------------------------------------

bool ChapterLootEventListener::HasInsertedLevels() const {
    const ChapterMode* mode = chapter.Get();
    return mode && mode->InsertedLevelCount() != 0;
}

void ChapterLootEventListener::OnEnteredState(GameplayState state) {
    if (state == GameplayState::LevelConstruction) {
        // An inserted room is not one of the distributor's rooms and must not use up a stage. For
        // rooms A, B, an inserted one, then C, the stage runs 1, 2, 2, 3. OnExitingState makes the
        // same test, and the two must agree.
        if (!HasInsertedLevels()) ++currentStage;
        Cleanup();
    } else if (state == GameplayState::PostCombat) {
        // Claim first, then clear: the list is the only account of the room's finds, and left
        // filled it would be claimed again after the next fight.
        if (ChapterMode* mode = chapter.Get()) mode->ClaimStageLoot(foundLoot);
        foundLoot.clear();
        // Ends any collection still running, so two never move the same objects.
        StopCollection();
        StartRoutine(CollectLoot());
    }
}

void ChapterLootEventListener::OnExitingState(GameplayState state) {
    if (state == GameplayState::LevelConstruction) {
        // Loot is dealt on leaving construction, when the room's carriers exist, and with the
        // stage already advanced on entering it.
        if (HasInsertedLevels() || !chapterLootDistributor) return;
        const GameplayController* gameplay = GameplayController::Instance();
        if (Levels::Level* level = gameplay ? gameplay->CurrentLevel() : nullptr)
            chapterLootDistributor->DistributeStageLoot(currentStage, *level);
    } else if (state == GameplayState::LevelComplete) {
        // Cuts short a collection the player did not wait for. Nothing is lost, as the records
        // were claimed on entering PostCombat.
        Cleanup();
    }
}

// --- Collection ---------------------------------------------------------------------

void ChapterLootEventListener::StopCollection() {
    // Stops every routine of this component, so one added later for another purpose would end here
    // too.
    StopAllRoutines();
}

// With the default settings this takes about 1.4 seconds: 1.0 delay, 0.1 lift, 0.1 pause and up to
// 0.2 flight.
Engine::Routine ChapterLootEventListener::CollectLoot() {
    // The default delay outlasts the 0.5 second jump. A delay shorter than the jump would let the
    // tween and the lift move the same object.
    co_await Engine::Seconds{lootCollectionDelay};
    if (!spawnedLoot.empty() && lootPickupSfx.IsSet()) Audio::SoundManager::Instance().PlaySfx(&lootPickupSfx, GetGameObject());
    co_await LootJump();
    co_await Engine::Seconds{LiftDuration};
    co_await FlyLootToPlayer();
    ClearLoot();
}

Engine::Routine ChapterLootEventListener::LootJump() {
    float timer = 0.0f;
    while (timer < LiftDuration) {
        timer += static_cast<float>(Engine::Time::DeltaTime());
        const float height = std::clamp(timer / LiftDuration, 0.0f, 1.0f);
        // Asked afresh each frame, since objects may vanish while the routine waits.
        for (Engine::GameObject* object : SpawnedLoot()) {
            Engine::Transform& transform = object->GetTransform();
            glm::vec3 position = transform.Position();
            // Height is absolute, not added to the object's own: at 0.05 of the 0.1 seconds
            // everything is at 0.5, and at the end at 1. This fits drops that landed at height 0.
            position.y = height;
            transform.SetPosition(position);
        }
        co_await Engine::NextFrame{};
    }
}

Engine::Routine ChapterLootEventListener::FlyLootToPlayer() {
    struct Flight {
        Engine::Ref<Engine::GameObject> object;
        glm::vec3 start;
    };
    // Fixes the objects and their starting points once. Anything spawned later does not fly, but
    // ClearLoot still removes it.
    std::vector<Flight> flights;
    for (Engine::GameObject* object : SpawnedLoot()) flights.push_back({object, object->GetTransform().Position()});
    const GameplayController* gameplay = GameplayController::Instance();
    PlayerController* player = gameplay ? gameplay->Player() : nullptr;
    // Held as a Ref because the hero may be destroyed between frames.
    const Engine::Ref<Engine::GameObject> hero = player ? &player->GetGameObject() : nullptr;

    float timer = 0.0f;
    while (true) {
        timer += static_cast<float>(Engine::Time::DeltaTime());
        // The end of the flight is also the end of its time, whatever the
        // curve reaches; no duration at all lands at once.
        const float f = lootCollectionDuration > 0.0f
                            ? std::clamp(collectionCurve.Evaluate(timer / lootCollectionDuration), 0.0f, 1.0f)
                            : 1.0f;
        // Stays true when there is no hero or no object left, so the flight then ends at once.
        bool arrived = true;
        if (Engine::GameObject* target = hero.Get()) {
            const glm::vec3 heroPosition = target->GetTransform().Position();
            for (Flight& flight : flights) {
                Engine::GameObject* object = flight.object.Get();
                if (!object) continue;  // collected or destroyed on the way
                // Measured from the fixed start, not the current position, so the steps do not
                // compound, while the hero's position is read anew to follow movement. With f at
                // 0.25, a start at x 2 and the hero at x 10, the object is at x 4.
                object->GetTransform().SetPosition(flight.start + (heroPosition - flight.start) * f);
                if (glm::distance(object->GetTransform().Position(), heroPosition) > ArrivalDistance) arrived = false;
            }
        }
        if (arrived || timer >= lootCollectionDuration) co_return;
        co_await Engine::NextFrame{};
    }
}

void ChapterLootEventListener::ClearLoot() {
    for (const Engine::Ref<Engine::GameObject>& object : spawnedLoot)
        if (Engine::GameObject* shown = object.Get()) Engine::Destroy(*shown);
    spawnedLoot.clear();
}

// Ties each authored name to its member. Several fields share a type, so a swapped pair would
// still compile and load the wrong value.
void ChapterLootEventListener::Describe(Engine::Content::TypeBuilder<ChapterLootEventListener>& type) {
    type.Field("healthPickupPrefab", &ChapterLootEventListener::healthPickupPrefab)
        .Field("healthPickupSound", &ChapterLootEventListener::healthPickupSound)
        .Field("armorPickupPrefab", &ChapterLootEventListener::armorPickupPrefab)
        .Field("armorPickupSound", &ChapterLootEventListener::armorPickupSound)
        .Field("fenwoKillHealthPickupPrefab", &ChapterLootEventListener::fenwoKillHealthPickupPrefab)
        .Field("healthDropChance", &ChapterLootEventListener::healthDropChance)
        .Field("armorDropChance", &ChapterLootEventListener::armorDropChance)
        .Field("lootCollectionDuration", &ChapterLootEventListener::lootCollectionDuration)
        .Field("lootCollectionDelay", &ChapterLootEventListener::lootCollectionDelay)
        .Field("collectionCurve", &ChapterLootEventListener::collectionCurve)
        .Field("fenwoKillHealthDrops", &ChapterLootEventListener::fenwoKillHealthDrops)
        .Field("lootPickupSfx", &ChapterLootEventListener::lootPickupSfx);
}

}  // namespace Quor
