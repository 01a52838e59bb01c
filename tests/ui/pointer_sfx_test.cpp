// The pointer sounds of a plain selectable and the press clips of a plain
// button, heard through real taps on a screen-space canvas.

#include "engine/anim/animation.h"
#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_automation.h"
#include "launch/core_content.h"
#include "presentation/audio/sound_manager.h"
#include "ui/framework/animate_even_when_paused.h"
#include "ui/framework/quor_button.h"
#include "ui/framework/quor_pointer_sfx.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quor::UI {
namespace {

using Engine::UI::UiAutomation;

// Sounds are observed through the log: with debug logs on, playing a key that has no clips writes
// a line, and Played turns those lines back into keys. Gestures are queued through UiAutomation
// and need frames to play out.
class PointerSfxTest : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The core content is registered while the root points at the game's content directory;
        // only then does the root move to the test data, which holds the template loaded below.
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
        RegisterCoreContent(Engine::Content::Registry::Get());
        Engine::Content::SetRoot(QUOR_UI_TEST_DATA);
        root = Engine::Instantiate(Engine::Content::LoadTemplate("templates/pointer_sfx_buttons"));
        ASSERT_NE(root, nullptr);
        // No sound set is loaded, so each sound played is reported by its key.
        Audio::SoundManager::Instance().SetUseDebugLogs(true);
    }
    void TearDown() override {
        // The sound manager is reached through a global instance, so the flag is put back before
        // the engine is torn down and does not carry over into another test.
        Audio::SoundManager::Instance().SetUseDebugLogs(false);
        EngineFixture::TearDown();
    }
    // Reads the root's name at run time, so the path fits whatever name instantiation gave the
    // object.
    std::string Path(const char* name) const { return root->Name() + "/" + name; }
    Engine::GameObject& Object(const char* name) { return root->GetTransform().Find(name)->GetGameObject(); }
    // The keys played since the last call, in order.
    std::vector<std::string> Played() {
        std::vector<std::string> keys;
        // The key is everything after this prefix: "No clips found for key tap" gives "tap".
        const std::string prefix = "No clips found for key ";
        for (const auto& line : sink.Lines())
            if (auto at = line.message.find(prefix); at != std::string::npos) keys.push_back(line.message.substr(at + prefix.size()));
        // Clears every captured line, not just the sound lines, so a check for another message has
        // to come before a call to Played.
        sink.Clear();
        return keys;
    }

    Engine::Log::CaptureSink sink;
    Engine::GameObject* root = nullptr;
};

// A tap plays the click sound in place of the release sound, and a release elsewhere plays the
// release sound in place of the click. The third row shows that a tap without a click sound falls
// back to release; that set has no press sound to report either.
TEST_F(PointerSfxTest, ATapPlaysPressThenClickAndAReleaseElsewherePlaysTheReleaseSound) {
    const struct {
        const char* name;
        const char* path;
        bool drag;  // slide off the target before lifting
        std::vector<std::string> played;
    } cases[] = {
        {"tap", "Sounds", false, {"press", "tap"}},
        {"released outside", "Sounds", true, {"press", "release"}},
        {"tap without a click sound", "NoClickSound", false, {"release"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Throws away what was logged earlier, so the row sees only its own sounds.
        Played();
        if (c.drag)
            ASSERT_TRUE(UiAutomation::Drag(Path(c.path), {400, 0}, 2));
        else
            ASSERT_TRUE(UiAutomation::Click(Path(c.path)));
        // The two-frame drag has to finish before the keys are read.
        Frames(4);
        EXPECT_EQ(Played(), c.played);
    }
}

// Click returning true speaks only for the gesture; the disabled button is still expected to stay
// silent.
TEST_F(PointerSfxTest, AnInteractableOnlySetIsSilentOnADisabledSelectable) {
    Object("Sounds").GetComponent<Engine::UI::Button>()->SetInteractable(false);
    Played();
    ASSERT_TRUE(UiAutomation::Click(Path("Sounds")));
    Frames(2);
    EXPECT_TRUE(Played().empty());
    // The set that does not ask plays on a disabled selectable.
    Object("NoClickSound").GetComponent<Engine::UI::Button>()->SetInteractable(false);
    // Calls the handler directly, so no press comes first and release is the only key.
    Object("NoClickSound").GetComponent<QuorPointerSfx>()->OnPointerUp();
    EXPECT_EQ(Played(), std::vector<std::string>{"release"});
}

// A click sound set on the component comes first. With neither that nor a generic sound the getter
// returns null, so callers have to check it.
TEST_F(PointerSfxTest, TheClickSoundFallsBackToTheGenericButtonSound) {
    EXPECT_EQ(Object("Sounds").GetComponent<QuorPointerSfx>()->GetOnClickSfx()->sfxName, "tap");
    // No game controller here, so no generic sound either.
    EXPECT_EQ(Object("NoClickSound").GetComponent<QuorPointerSfx>()->GetOnClickSfx(), nullptr);
}

// The sound set is added first so that the button finds it when it is added itself. The set is
// disabled and not removed, which is why the reference can still be read at the end.
TEST_F(PointerSfxTest, ASetBesideTheGamesButtonIsSwitchedOffWithAWarning) {
    Engine::GameObject& object = Engine::GameObject::Create("Both");
    QuorPointerSfx& sounds = object.AddComponent<QuorPointerSfx>();
    object.AddComponent<QuorButton>();
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Warning,
                              "An QuorPointerSfx component was found on Both and will be ignored. Please remove."));
    EXPECT_FALSE(sounds.Enabled());
}

// Runs the same steps on an object with the paused-time player and on one with only an Animation;
// player is null for the latter and switches the checks that differ.
TEST_F(PointerSfxTest, APlainButtonPlaysItsPressClipsOnlyWhileInteractable) {
    for (const char* name : {"Animated", "AnimatedNoPlayer"}) {
        SCOPED_TRACE(name);
        Engine::GameObject& object = Object(name);
        auto* player = object.GetComponent<AnimateEvenWhenPaused>();
        auto* clips = object.GetComponent<Engine::Animation>();
        // Asks the player for its clip if there is one, otherwise returns the first of the idle,
        // down and up clips that the Animation reports as playing. Empty means none.
        auto playing = [&]() -> std::string {
            if (player) return player->Clip() ? player->Clip()->name : "";
            for (const char* clip : {QuorButton::IdleAnim, QuorButton::DownAnim, QuorButton::UpAnim})
                if (clips->IsPlaying(clip)) return clip;
            return "";
        };
        if (player) {
            EXPECT_EQ(playing(), QuorButton::IdleAnim);
        }
        const std::string path = Path(name);
        // Waits at most 60 frames for the gesture to end, so an automation that stays busy cannot
        // hang the test, then gives the button two more frames to react.
        auto settle = [&] {
            for (int i = 0; i < 60 && UiAutomation::Busy(); ++i) Frames(1);
            Frames(2);
        };
        Engine::Time::SetTimeScale(0.0f);
        // The hold outlasts the eight frames below, so the checks that follow see the button still
        // pressed.
        ASSERT_TRUE(UiAutomation::Drag(path, {400, 0}, 20));  // held down for a third of a second
        Frames(8);
        EXPECT_EQ(playing(), QuorButton::DownAnim);
        // Only the paused-time player runs at time scale 0.
        EXPECT_EQ(object.GetTransform().LocalScale().x < 1.0f, player != nullptr);
        Engine::Time::SetTimeScale(1.0f);
        settle();
        if (player) {
            EXPECT_EQ(playing(), QuorButton::UpAnim);
        }

        object.GetComponent<Engine::UI::Button>()->SetInteractable(false);
        // Any clip may be left from the first half, so the test compares with what was playing and
        // not with a fixed name. Three frames into a six-frame drag the press would already show.
        const std::string before = playing();
        ASSERT_TRUE(UiAutomation::Drag(path, {400, 0}, 6));
        Frames(3);
        EXPECT_EQ(playing(), before);
        // The drag must be over before the button is enabled again, or its end would reach an
        // interactable button.
        settle();
        object.GetComponent<Engine::UI::Button>()->SetInteractable(true);
    }
}

}  // namespace
}  // namespace Quor::UI
