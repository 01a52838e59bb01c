// The chapter mode's object: its authored fields, its subscriptions and its
// answers to the mode contract.
#include "modes/chapter/chapter_mode.h"

#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_state.h"
#include "core/gameplay_events.h"
#include "modes/chapter/chapter_room_pieces.h"
#include "engine/content/object_tree.h"
#include "engine/content/registry.h"
#include "engine/content/template.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/world.h"
#include "hero/player/player_controller.h"
#include "levels/level.h"
#include "levels/level_asset.h"
#include "rooms/spawning/spawn_point.h"
#include "rooms/npcs/npc_spawn_point.h"
#include "levels/level_builder.h"
#include "levels/level_sequence.h"
#include "server/registries/entity_list_assets.h"

#include <limits>
#include <typeindex>

namespace Quor {

namespace {
IChapterModeHost* installedHost = nullptr;

bool TemplateCarriesPlayerController(const Engine::Template& original) {
    for (const Engine::Content::TreeNode& node : original.Tree().nodes) {
        if (node.parent != -1) continue;
        for (const Engine::Content::ComponentPlan* plan : node.components)
            if (plan && plan->kind && plan->kind->type == std::type_index(typeid(PlayerController))) return true;
    }
    return false;
}
}  // namespace

ChapterMode::ChapterMode() = default;
ChapterMode::~ChapterMode() = default;

void ChapterMode::Describe(Engine::Content::TypeBuilder<ChapterMode>& type) {
    type.Field("heroTemplate", &ChapterMode::heroTemplate)
        .Field("maxNumberOfDropsPerRoom", &ChapterMode::maxNumberOfDropsPerRoom)
        .Field("currencySplitThreshold", &ChapterMode::currencySplitThreshold)
        .Field("introCutsceneTemplate", &ChapterMode::introCutsceneTemplate);
}

void ChapterMode::UseHost(IChapterModeHost* host) { installedHost = host; }
IChapterModeHost* ChapterMode::Host() { return installedHost; }

ChapterMode* ChapterMode::Current() {
    GameplayController* gameplay = GameplayController::Instance();
    return gameplay ? dynamic_cast<ChapterMode*>(gameplay->CurrentGameMode()) : nullptr;
}

GameplayController* ChapterMode::Gameplay() const {
    if (GameplayController* held = gameplayController.Get()) return held;
    return GameplayController::Instance();
}

PlayerController* ChapterMode::Player() const { return hero.Get(); }

void ChapterMode::Awake() {
    if (!heroTemplate) {
        Engine::Log::Error("Player prefab has not been assigned.");
        return;
    }
    if (!TemplateCarriesPlayerController(*heroTemplate))
        Engine::Log::Error("Player prefab assigned does not contain a PlayerController component.");
    levelBuilder = Engine::FindObjectOfType<Levels::LevelBuilder>(true);
}

void ChapterMode::OnEnable() {
    subscriptions.push_back(GameplayController::EnteredState.Subscribe([this](GameplayState state) { OnEnteredState(state); }));
    subscriptions.push_back(GameplayController::ExitingState.Subscribe([this](GameplayState state) { OnExitingState(state); }));
    subscriptions.push_back(Levels::LevelBuilder::ConstructedLevel.Subscribe(
        [this](const std::shared_ptr<Levels::Level>& level) { OnConstructedLevel(level); }));
    subscriptions.push_back(GameplayEvents::OnPlayerDeath.Subscribe([this](Combat::DamageSource source) { OnPlayerDeath(source); }));
    subscriptions.push_back(GameplayEvents::PlayerRevive.Subscribe([this](Analytics::ReviveType type) { OnPlayerRevive(type); }));
    subscriptions.push_back(GameplayEvents::NpcSpawn.Subscribe([this](LevelPieces::NpcBase*) {
        ++npcCount;
        --remainingNpcSpawns;
    }));
    // A counted enemy whose trigger can never fire is settled like one that
    // started, so it does not hold the room.
    subscriptions.push_back(LevelPieces::SpawnPoint::SpawnSettled.Subscribe([this](LevelPieces::SpawnPoint&) {
        remainingEnemySpawns -= 1;
        EnemyDied(nullptr);
    }));
    // A character point that has nothing to bring lets the room complete.
    subscriptions.push_back(LevelPieces::NpcSpawnPoint::SpawnSettled.Subscribe([this](LevelPieces::NpcSpawnPoint&) {
        --remainingNpcSpawns;
        StartCompletionCheck();
    }));
    subscriptions.push_back(GameplayEvents::NpcDespawn.Subscribe([this](LevelPieces::NpcBase*) {
        if (npcCount > 0) --npcCount;
        StartCompletionCheck();
    }));
}

void ChapterMode::OnDisable() {
    subscriptions.clear();
    lineCrossed.Reset();
}

// --- The mode contract ----------------------------------------------------------------

Quor::ModeType ChapterMode::ModeType() const { return ModeType::Chapters; }

Levels::Level* ChapterMode::CurrentLevel() const { return currentLevel.get(); }

int ChapterMode::MaxPlayerLevel() const {
    if (!currentChapter) return 1;
    return static_cast<int>(currentChapter->info.experiencePerAbility.size()) + 1;
}

int ChapterMode::LevelUpCost() const {
    GameplayController* gameplay = Gameplay();
    const int level = gameplay ? gameplay->PlayerLevel() : 1;
    if (!currentChapter || level >= MaxPlayerLevel() || level < 1) return std::numeric_limits<int>::max();
    return currentChapter->info.experiencePerAbility[static_cast<std::size_t>(level - 1)];
}

void ChapterMode::Init(GameplayController& controller) { gameplayController = &controller; }

bool ChapterMode::HasNextLevel() const { return levelSequence && levelSequence->HasNext(); }

void ChapterMode::SelectAbilityFinished() { BeginFight(); }

void ChapterMode::PostPlayerLevelUp() { StartCompletionCheck(); }

void ChapterMode::PostGainedXp() { StartCompletionCheck(); }

void ChapterMode::EnemySpawned(AI::EnemyController*) { remainingEnemySpawns -= 1; }

// Combat ends once nothing in the room is still to start and nothing is
// alive. The expected count alone cannot say so: enemies made by other
// enemies lower it below zero. The spawn points alone cannot either: a point
// counts its enemy as started while the enemy's spawn effect still plays.
// So both must be done: no point pending, and no expected enemy that has not
// started (a count at or below zero).
void ChapterMode::EnemyDied(AI::EnemyController*) {
    GameplayController* gameplay = Gameplay();
    if (!gameplay || gameplay->CurrentState() != GameplayState::InCombat) return;
    if (CombatCleared()) DeferChangeState(GameplayState::PostCombat);
}

bool ChapterMode::CombatCleared() const {
    GameplayController* gameplay = Gameplay();
    if (gameplay)
        for (const auto& enemy : gameplay->Enemies())
            if (enemy.Get()) return false;
    if (remainingEnemySpawns > 0) return false;
    return !currentLevel || ChapterRoom::PendingSpawns(*currentLevel) <= 0;
}

ChapterMode::ResourceList ChapterMode::GetCurrentLoot() const { return chapterRun.Progress.Loot; }

}  // namespace Quor
