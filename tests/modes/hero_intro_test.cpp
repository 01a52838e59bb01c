// The first room's drop-in intro as shipped: its signal track sounds the
// battle cry and the slam on the hero, drops the hero and ends the intro,
// each at its time; and every sound the hero and the intro name stands in
// both chapters' sound sets.

#include "modes/chapter_fixture.h"

#include "engine/content/content.h"
#include "engine/cutscene/cutscene_player.h"
#include "hero/player/player_controller.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/audio_data/audio_kvps_config.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

using Quor::GameplayState;
using Quor::Audio::SoundManager;

namespace ModesTesting {
namespace {

// Plays the intro of a two-room chapter in small fixed frames and looks at the hero, the sounds
// and the game state just before and just after each signal is due. The first test fills in the
// timeline and the hero once the chapter has reached PreCombat, and PlayTo and Sounding rely on
// them from then on. The second test runs no chapter: it gathers sound names from the authored
// JSON and looks them up in both chapters' sets.
class HeroIntroTest : public ChapterFixture {
protected:
    // Frames of 0.05 s until the intro's timeline has passed `seconds`.
    void PlayTo(double seconds) {
        // The slack of 1e-9 absorbs rounding: twelve steps of 0.05 may add up to slightly less
        // than 0.6, and without it one frame too many would run. The limit of 200 frames, or 10 s,
        // ends the loop if the timeline stops advancing, and a destroyed timeline ends it at once.
        for (int i = 0; i < 200 && timeline && timeline->Time() < seconds - 1e-9; ++i) Frames(1, 0.05);
    }
    // The lookup takes the hero's source id as well as the key, so the same sound played from
    // another object does not count.
    bool Sounding(const std::string& key) const {
        return SoundManager::Instance().FindPlayingSfx(key, SoundManager::SourceId(hero->GetGameObject())) != nullptr;
    }

    // Tested as a condition, this reference turns false once the player it points to is destroyed,
    // which the end of the first test relies on.
    Engine::Ref<Engine::CutscenePlayer> timeline;
    Quor::PlayerController* hero = nullptr;
};

TEST_F(HeroIntroTest, TheIntrosSignalsSoundDropTheHeroAndEndTheIntroAtTheirTimes) {
    Start(MakeChapter({Room(), Room()}));
    ASSERT_TRUE(RunUntilEntered(GameplayState::PreCombat));
    auto sounds = Engine::Content::LoadAsset<Quor::Audio::AudioKvpsConfig>("audio/chapter_earth");
    ASSERT_TRUE(sounds);
    // The manager gets a bare pointer, while the local `sounds` holds the set for the rest of the
    // test. The signals need these clips in place before they fire.
    SoundManager::Instance().LoadAudioConfig(sounds.get(), false, false);
    Engine::GameObject* intro = mode->IntroCutscene();
    ASSERT_NE(intro, nullptr);
    timeline = intro->GetComponent<Engine::CutscenePlayer>();
    ASSERT_TRUE(timeline && timeline->IsPlaying());
    hero = mode->Player();
    ASSERT_NE(hero, nullptr);
    const float lifted = hero->GetGameObject().GetTransform().Position().y;
    ASSERT_FLOAT_EQ(lifted, 50.0f);

    PlayTo(0.55);
    EXPECT_FALSE(Sounding("intro_battle"));
    PlayTo(0.6);
    EXPECT_TRUE(Sounding("intro_battle"));
    PlayTo(0.75);
    EXPECT_FLOAT_EQ(hero->GetGameObject().GetTransform().Position().y, lifted) << "no drop before its signal";
    PlayTo(1.05);
    // At 1.05 s the fall that began at 0.8 s is halfway through its 0.5 s, so the height must lie
    // strictly between 50 and 0.
    const float falling = hero->GetGameObject().GetTransform().Position().y;
    EXPECT_LT(falling, lifted) << "the drop signal at 0.8 s started the fall";
    EXPECT_GT(falling, 0.0f);
    EXPECT_FALSE(Sounding("intro_slam"));
    PlayTo(1.3);
    EXPECT_TRUE(Sounding("intro_slam"));
    EXPECT_FLOAT_EQ(hero->GetGameObject().GetTransform().Position().y, 0.0f) << "down 0.5 s after the drop";
    PlayTo(1.75);
    EXPECT_TRUE(hero->IsIntro());
    EXPECT_EQ(controller->CurrentState(), GameplayState::PreCombat);
    PlayTo(1.8);
    // The end signal reached the chapter's IntroFinished, before the timeline's own end at 2 s.
    EXPECT_FALSE(hero->IsIntro());
    EXPECT_EQ(controller->CurrentState(), GameplayState::PostCombat);
    // One more frame lets the destruction of the intro take effect before the reference is tested.
    Frames(1);
    EXPECT_FALSE(timeline) << "the intro's copy is destroyed";
    EXPECT_FALSE(sink.Contains(Engine::Log::Level::Warning, "has no signal named"));
    EXPECT_FALSE(sink.Contains(Engine::Log::Level::Warning, "No clips found"));
}

// Every "sfxName" under the JSON value.
void CollectSoundNames(const nlohmann::json& value, std::set<std::string>& names) {
    if (value.is_object()) {
        // A "sfxName" that is not a string is passed over here, but the loop below still descends
        // into it. Plain values end the recursion.
        if (auto name = value.find("sfxName"); name != value.end() && name->is_string()) names.insert(*name);
        for (const auto& item : value.items()) CollectSoundNames(item.value(), names);
    } else if (value.is_array()) {
        for (const auto& item : value) CollectSoundNames(item, names);
    }
}

TEST_F(HeroIntroTest, EverySoundTheHeroAndItsIntroNameStandsInBothChaptersSets) {
    std::set<std::string> names;
    for (const char* file : {"hero/hero.json", "templates/modes/hero_intro.json"}) {
        std::ifstream in(std::filesystem::path(QUOR_CONTENT_DIR) / file);
        ASSERT_TRUE(in) << file;
        CollectSoundNames(nlohmann::json::parse(in), names);
    }
    // Guards against an empty pass: if the names were no longer found in the JSON, the loops below
    // would have nothing to check and would succeed.
    ASSERT_TRUE(names.contains("intro_battle") && names.contains("intro_slam") && names.contains("hero_footstep"));
    for (const char* set : {"audio/chapter_earth", "audio/chapter_moon"}) {
        SCOPED_TRACE(set);
        auto sounds = Engine::Content::LoadAsset<Quor::Audio::AudioKvpsConfig>(set);
        ASSERT_TRUE(sounds);
        std::set<std::string> keys;
        // A key whose entry has no clip is left out, so a name that would have nothing to play
        // counts as absent.
        for (const auto& entry : sounds->clipKvps)
            if (entry.clip) keys.insert(entry.key);
        for (const std::string& name : names) EXPECT_TRUE(keys.contains(name)) << name;
    }
}

}  // namespace
}  // namespace ModesTesting
