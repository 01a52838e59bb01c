// A chapter room's presentation: the music each room plays and the hero's
// intro in the first room.

#include "modes/chapter_fixture.h"
#include "gameplay/i_starting_ability_screen.h"

#include "engine/anim/animator.h"
#include "engine/cutscene/cutscene_player.h"
#include "hero/player/player_controller.h"
#include "hero/player/player_intro.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/visual/visual_components.h"
#include "presentation/visual/visual_controller.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using Quor::GameplayState;

namespace ModesTesting {
namespace {

// Checks the music without audio: each track the run asks for has no clip, so the sound service's
// complaint in the log sink is the evidence. The intro tests build on the same run helpers.
class ChapterRoomTest : public ChapterFixture {
protected:
    // The base set-up comes first, and debug logging is on before a test body starts its run, so
    // what the sound manager logs from the first room on can reach the sink that TracksAskedFor
    // reads.
    void SetUp() override {
        ChapterFixture::SetUp();
        Quor::Audio::SoundManager::Instance().SetUseDebugLogs(true);
    }
    // The tracks asked for so far: no clip is loaded, so the sound service
    // names each one it cannot find (the intro's two sounds aside).
    std::vector<std::string> TracksAskedFor() const {
        // This must match the sound service's wording exactly, trailing space included: the key is
        // whatever follows it to the end of the message. Were the wording to change, the list
        // would come back empty and the music tests would fail.
        const std::string prefix = "No clips found for key ";
        std::vector<std::string> tracks;
        for (const auto& line : sink.Lines()) {
            auto at = line.message.find(prefix);
            if (at == std::string::npos) continue;
            std::string key = line.message.substr(at + prefix.size());
            // The intro's sounds lack clips too, so without this filter they would stand among the
            // tracks of the first room.
            if (key != "intro_battle" && key != "intro_slam") tracks.push_back(std::move(key));
        }
        return tracks;
    }
    static Quor::Audio::MusicTrackMarker Marker(int stage, std::string track) {
        Quor::Audio::MusicTrackMarker marker;
        marker.startStage = stage;
        marker.track.trackName = std::move(track);
        return marker;
    }
    // Swaps in a copy of the chapter's asset that carries the markers; the asset it was built with
    // keeps its own. The tests call this before Start, so the run sees the markers from its first
    // room.
    void WithMarkers(Quor::Registries::Chapter& chapter, std::vector<Quor::Audio::MusicTrackMarker> markers) {
        auto asset = std::make_shared<Quor::Registries::ChapterAsset>(*chapter.asset);
        asset->musicTrackMarkers = std::move(markers);
        chapter.asset = asset;
    }
    // Plays every room of the run to its completion.
    void PlayRooms(int count) {
        // ClearFirstRoom accounts for one room, so the loop starts at 1: a count of 4 makes one
        // ClearFirstRoom and three NextRoomToComplete calls.
        ClearFirstRoom();
        for (int room = 1; room < count; ++room) NextRoomToComplete();
    }
};

// Rooms count from 0 here. Rooms 0 and 1 play the marker at 0, room 2 the one at 2, room 3 reaches
// the unset marker and asks for nothing, and the marker at 9 lies past the end: four rooms, three
// tracks.
TEST_F(ChapterRoomTest, EachRoomPlaysTheTrackOfTheLastMarkerItHasReached) {
    auto chapter = MakeChapter({Room(), Room(), Room(), Room()});
    // An unset marker falls back to the default music, which this scene lacks: nothing is asked for.
    WithMarkers(*chapter, {Marker(0, "earth_a"), Marker(2, "earth_b"), Marker(3, ""), Marker(9, "never")});
    Start(chapter);
    PlayRooms(4);
    EXPECT_THAT(TracksAskedFor(), ElementsAre("earth_a", "earth_a", "earth_b"));
}

// The two inserted rooms come first and use the insert's marker at 0. The chapter's markers at 0
// and 1 move up by two, to rooms 2 and 3, which gives two tutorial tracks and then one of each
// chapter track.
TEST_F(ChapterRoomTest, InsertedRoomsPlayTheirOwnMarkersFirstAndShiftTheChapters) {
    auto chapter = MakeChapter({Room(), Room()});
    WithMarkers(*chapter, {Marker(0, "earth_a"), Marker(1, "earth_b")});
    host.insert = std::make_shared<Quor::Levels::LevelsInsert>();
    host.insert->levelAssets = {Room(), Room()};
    host.insert->musicTrackMarkers = {Marker(0, "tutorial")};
    Start(chapter);
    EXPECT_EQ(mode->MusicTrackMarkers().size(), 3u);
    PlayRooms(4);
    EXPECT_THAT(TracksAskedFor(), ElementsAre("tutorial", "tutorial", "earth_a", "earth_b"));
    EXPECT_EQ(chapter->asset->musicTrackMarkers[0].startStage, 0) << "the chapter's own markers are copies";
}

TEST_F(ChapterRoomTest, TheFirstRoomsIntroBindsTheHerosAnimatorAndEndsWithItsSignal) {
    Start(MakeChapter({Room(), Room()}));
    ASSERT_TRUE(RunUntilEntered(GameplayState::PreCombat));
    Engine::GameObject* intro = mode->IntroCutscene();
    ASSERT_NE(intro, nullptr);
    Quor::PlayerController* hero = mode->Player();
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->IsIntro());
    auto* timeline = intro->GetComponent<Engine::CutscenePlayer>();
    ASSERT_NE(timeline, nullptr);
    EXPECT_TRUE(timeline->IsPlaying()) << "the fade-in, instant here, plays it";
    Engine::Animator* animator = hero->GetVisualController()->GetVisualComponents()->GetAnimator();
    ASSERT_NE(animator, nullptr);
    // The cutscene drives the hero only through this binding, so it must name the very object that
    // carries the hero's animator, not merely be set.
    EXPECT_EQ(timeline->GetBinding(Quor::ChapterMode::BrakkAnimKey), &animator->GetGameObject());
    auto* signals = intro->GetComponent<Quor::PlayerIntro>();
    ASSERT_NE(signals, nullptr);
    ASSERT_NE(signals->Blast(), nullptr);
    // The blast stands where the hero stood; the intro then lifted the hero 50 up.
    const glm::vec3 blast = signals->Blast()->GetTransform().Position();
    const glm::vec3 lifted = hero->GetGameObject().GetTransform().Position();
    EXPECT_FLOAT_EQ(blast.x, lifted.x);
    EXPECT_FLOAT_EQ(blast.z, lifted.z);
    EXPECT_FLOAT_EQ(lifted.y - blast.y, 50.0f);

    // Taken while the intro still exists: the reference turns false once its object is destroyed,
    // whereas the raw pointer could not be tested after that.
    Engine::Ref<Engine::GameObject> held = intro;
    ASSERT_TRUE(RunUntil(GameplayState::PostCombat));
    EXPECT_FALSE(hero->IsIntro());
    // One more frame passes before the reference is checked, so the object need not be gone at the
    // moment PostCombat begins.
    Frames(1);
    EXPECT_FALSE(held) << "the intro's copy is destroyed";
    // The timeline's own end after the signal does not end the intro again.
    EXPECT_THAT(TakeStates(), ElementsAre("+Setup", "+LevelConstruction", "+PreCombat", "+PostCombat", "+LevelComplete"));
}

TEST_F(ChapterRoomTest, AStartingAbilityTalentWithoutAScreenWarnsAndTheFightBegins) {
    host.startingAbilityTalent = 1;
    int fights = 0;
    // Declared after the counter and so destroyed before it: the handler refers to the counter,
    // which has to outlive the subscription.
    Engine::Subscription fight = Quor::GameplayEvents::FightBegan.Subscribe([&] { ++fights; });
    Start(MakeChapter({Room()}));
    ASSERT_TRUE(RunUntil(GameplayState::PostCombat));
    EXPECT_EQ(fights, 1);
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Warning, "No starting-ability screen"));
}

}  // namespace
}  // namespace ModesTesting

namespace ModesTesting {
namespace {

// Counts its openings and never makes a choice, so a fight that waits for the choice stays
// waiting.
class CountingStartingAbilityScreen : public Engine::Component, public Quor::IStartingAbilityScreen {
public:
    void OpenStartingAbilityScreen() override { ++opened; }
    int opened = 0;
};

// The starting-ability talent decides whether the choice screen opens after the intro.
class StartingAbilityScreenTest : public ChapterRoomTest {
protected:
    // The talent, the screen and the subscription are all in place before Start, so the run finds
    // the screen when it looks for one and no start of the fight goes uncounted.
    void Play(int talentLevel) {
        host.startingAbilityTalent = talentLevel;
        screen = &Engine::GameObject::Create("StartingAbilityScreen").AddComponent<CountingStartingAbilityScreen>();
        fight = Quor::GameplayEvents::FightBegan.Subscribe([this] { ++fights; });
        Start(MakeChapter({Room()}));
    }
    CountingStartingAbilityScreen* screen = nullptr;
    int fights = 0;
    Engine::Subscription fight;
};

TEST_F(StartingAbilityScreenTest, AnOwnedTalentOpensTheScreenAndTheFightWaitsForTheChoice) {
    Play(1);
    // Here RunUntil is meant to run out. The single opening checked next shows that the run did
    // get as far as the screen and waits there, rather than having stalled earlier.
    EXPECT_FALSE(RunUntil(GameplayState::PostCombat, 300));
    EXPECT_EQ(screen->opened, 1);
    EXPECT_EQ(fights, 0);
}

// The screen exists here as well, so only the talent level of 0 can be what keeps it closed.
TEST_F(StartingAbilityScreenTest, WithoutTheTalentTheFightBeginsAfterTheIntro) {
    Play(0);
    ASSERT_TRUE(RunUntil(GameplayState::PostCombat));
    EXPECT_EQ(screen->opened, 0);
    EXPECT_EQ(fights, 1);
}

}  // namespace
}  // namespace ModesTesting
