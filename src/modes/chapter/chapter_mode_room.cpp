// A constructed room: its boundaries, its expected enemies, how its combat
// starts, the enemy sound sets it needs and its music.
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_services.h"
#include "gameplay/gameplay_state.h"
#include "levels/level.h"
#include "levels/level_builder.h"
#include "levels/room_boundaries.h"
#include "modes/chapter/chapter_mode.h"
#include "modes/chapter/chapter_room_pieces.h"
#include "modes/chapter/enemy_audio_swap.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"

#include <algorithm>

namespace Quor {

namespace {
using SoundSets = std::vector<std::shared_ptr<Audio::AudioKvpsConfig>>;

// Compares pointers, not contents: a set shared by several enemies is listed once, in first-seen
// order, and null entries are dropped.
void AddOnce(SoundSets& sets, const std::shared_ptr<Audio::AudioKvpsConfig>& set) {
    if (set && std::find(sets.begin(), sets.end(), set) == sets.end()) sets.push_back(set);
}

// The result owns nothing, so the sets passed in must outlive its use.
std::vector<const Audio::AudioKvpsConfig*> Raw(const SoundSets& sets) {
    std::vector<const Audio::AudioKvpsConfig*> raw;
    for (const auto& set : sets) raw.push_back(set.get());
    return raw;
}
}  // namespace

// Counts what the room will spawn, swaps the sound sets, then picks one of three starts: a boss
// room and a start-line room stop at PreCombat, a plain room schedules its own next state.
void ChapterMode::OnConstructedLevel(const std::shared_ptr<Levels::Level>& level) {
    // Only the room this mode's builder made, while the run builds it.
    Levels::LevelBuilder* builder = levelBuilder.Get();
    GameplayController* gameplay = Gameplay();
    if (!level || !builder || builder->BuiltLevel() != level || !gameplay) return;
    if (gameplay->CurrentState() != GameplayState::LevelConstruction) return;

    currentLevel = level;
    remainingEnemySpawns = 0;
    Levels::GenerateRoomBoundaries(*level);

    const ChapterRoom::CombatPieces pieces = ChapterRoom::Read(*level);
    remainingEnemySpawns += pieces.pendingEnemies;
    // Not reset here: leaving the room does that.
    remainingNpcSpawns += pieces.npcSpawnPoints;
    SoundSets needed;
    for (const auto& set : pieces.soundSets) AddOnce(needed, set);

    if (pieces.hasBoss) {
        for (const auto& set : pieces.bossSoundSets) AddOnce(needed, set);
        // A boss that cannot be started would hold the room for good.
        if (pieces.bossCanSpawn) remainingEnemySpawns += 1;
        LoadEnemyAudio(needed);
        DeferChangeState(GameplayState::PreCombat);
        return;
    }
    LoadEnemyAudio(needed);
    if (pieces.hasStartLine) {
        // Keeps BeginFight from entering InCombat while enemies remain; the crossing does that
        // instead. ClearRoom resets it.
        hasCombatStartLine = true;
        DeferChangeState(GameplayState::PreCombat);
        GameplayServices::ScreenTransitionIn(nullptr);
        lineCrossed = ChapterRoom::SubscribeStartLine(*level, [this] {
            // The line starts the fight once.
            lineCrossed.Reset();
            GameplayController* controller = Gameplay();
            // A crossing in any other state is ignored.
            if (controller && controller->CurrentState() == GameplayState::PreCombat) DeferChangeState(GameplayState::InCombat);
        });
        return;
    }
    // Copied now, as the member may change before the transition ends. With 3 expected the room
    // goes to InCombat, with 0 straight to PostCombat.
    const int expected = remainingEnemySpawns;
    DeferChangeState(GameplayState::PreCombat);
    // Room 0 is left to StartHeroIntro, which uncovers the screen itself.
    if (levelIndex >= 1) {
        GameplayServices::ScreenTransitionIn([self = Engine::Ref<ChapterMode>(this), expected] {
            if (ChapterMode* mode = self.Get())
                mode->DeferChangeState(expected >= 1 ? GameplayState::InCombat : GameplayState::PostCombat);
        });
    }
}

void ChapterMode::LoadEnemyAudio(const std::vector<std::shared_ptr<Audio::AudioKvpsConfig>>& needed) {
    // The swap lists hold raw pointers, so loadedEnemyAudio keeps the old sets alive until they
    // are unloaded and is replaced last.
    ChapterRoom::EnemyAudioSwap swap = ChapterRoom::SwapEnemyAudio(Raw(loadedEnemyAudio), Raw(needed));
    Audio::SoundManager& sound = Audio::SoundManager::Instance();
    sound.UnloadAudioConfigs(&swap.unload);
    sound.LoadAudioConfigs(&swap.load, false, false);
    loadedEnemyAudio = needed;
}

// The markers must be sorted by ascending startStage, since the loop stops at the first one past
// index. With markers at 0, 5 and 10, index 7 plays the one at 5. The index passed is the
// zero-based levelIndex, not currentStage. If no marker applies or its track is unset, the default
// gameplay music plays.
void ChapterMode::PlayMusicForLevel(int index) {
    const Audio::MusicConfig* track = nullptr;
    for (const Audio::MusicTrackMarker& marker : musicTrackMarkers) {
        if (marker.startStage > index) break;
        track = &marker.track;
    }
    Audio::SoundManager& sound = Audio::SoundManager::Instance();
    if (track && track->IsSet()) {
        sound.PlayTrack(track);
        return;
    }
    if (Audio::DefaultSfx* defaults = Audio::DefaultSfx::Instance()) sound.PlayTrack(&defaults->GameplayMusic());
}

}  // namespace Quor
