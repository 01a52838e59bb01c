// The window platform on a display (Xvfb under .ci/run): SDL events pushed
// into SDL's queue reach the engine through the next frame: the screen's
// size, focus, minimising, closing, and a click on the menu's mode button.

#include "window_fixture.h"

#include "server_fixture.h"

#include "core/mode_type.h"
#include "engine/content/content_root.h"
#include "engine/content/registry.h"
#include "engine/engine_fixture.h"
#include "engine/input/input_system.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/runtime/application.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_clicks.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/screen.h"
#include "launch/core_content.h"
#include "engine/runtime/time.h"
#include "server/data/user_data.h"
#include "server/data/utc_clock.h"
#include "ui/menus/game_mode_button.h"
#include "ui/menus/i_menu_host.h"

#include <chrono>
#include <thread>
#include <vector>

namespace {

using Engine::Application;

// Follows SDL events from SDL's own queue into the engine: a test pushes them through the window
// fixture, a frame or a direct PumpEvents takes them in, and the checks read the screen, the input
// devices, the application's flags or what a recorder was called with. The two recorders, one a
// component and one a menu host, append each call, so a test compares order and count, not just
// the last value. The window opens after the engine fixture is set up and closes before it is torn
// down. Where none can be opened, the test body does not run.
class AppNotices : public Engine::Component {
public:
    // A repeated notice would show as an extra entry and fail the comparison.
    std::vector<bool> focus, pause;

protected:
    void OnApplicationFocus(bool focused) override { focus.push_back(focused); }
    void OnApplicationPause(bool paused) override { pause.push_back(paused); }
};

class WindowPlatformTest : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The macro skips by returning from the function it stands in, so it has to be used
        // directly in SetUp and not in a helper.
        QUOR_OPEN_WINDOW_OR_SKIP(window);
    }
    void TearDown() override {
        // GoogleTest calls TearDown after a skip as well. Close then resets an empty pointer,
        // which does nothing.
        window.Close();
        EngineFixture::TearDown();
    }
    const Engine::Input::Devices& Input() const { return Engine::Input::InputSystem::Get().GetDevices(); }

    WindowTesting::WindowPlatform window;
};

TEST_F(WindowPlatformTest, TheScreenIsTheDrawableSizeAndFollowsAResize) {
    EXPECT_FALSE(Application::IsHeadless());
    EXPECT_EQ(Engine::Screen::Width(), 540);
    EXPECT_EQ(Engine::Screen::Height(), 960);
    Frames(1);
    EXPECT_EQ(Input().ScreenSize(), glm::vec2(540, 960));  // queued as a screen event too

    SDL_SetWindowSize(window.Platform().GetWindow().Handle(), 600, 800);
    // The new size may take some frames to arrive, so this polls for it. The sleeps add up to
    // about one second (200 * 5 ms) before the checks below fail.
    for (int i = 0; i < 200 && Engine::Screen::Width() != 600; ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(Engine::Screen::Width(), 600);
    EXPECT_EQ(Engine::Screen::Height(), 800);
    // The loop stops as soon as Screen has the new width; one more frame makes sure the queued
    // screen event has reached the input devices too.
    Frames(1);
    EXPECT_EQ(Input().ScreenSize(), glm::vec2(600, 800));
}

TEST_F(WindowPlatformTest, FocusLossReleasesInputAndTellsComponentsAndMinimisingPauses) {
    AppNotices& notices = Engine::GameObject::Create("Notices").AddComponent<AppNotices>();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_W;
    window.Push(key);
    Frames(1);
    // Without a key that is really held, the release check after the focus loss would prove
    // nothing.
    ASSERT_TRUE(Input().Key("w"));

    window.PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Frames(1);
    EXPECT_FALSE(Input().Key("w"));  // the FocusEvent released it
    EXPECT_EQ(notices.focus, std::vector<bool>{false});
    // Losing focus alone does not pause; minimising does.
    EXPECT_FALSE(Application::IsPaused());

    window.PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    Frames(1);
    EXPECT_TRUE(Application::IsPaused());
    EXPECT_EQ(notices.pause, std::vector<bool>{true});
    window.PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    window.PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    window.Platform().PumpEvents();  // a paused loop pumps without running frames
    EXPECT_FALSE(Application::IsPaused());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(notices.pause, (std::vector<bool>{true, false}));
    EXPECT_EQ(notices.focus, (std::vector<bool>{false, true}));  // the restore brought the focus back once
}

TEST_F(WindowPlatformTest, TheDisplaysRateIsTheApplicationsAndVerticalSyncFollowsItsCount) {
    const int rate = window.Platform().GetWindow().DisplayRefreshRate();
    if (rate > 0) EXPECT_EQ(Application::DisplayRefreshRate(), rate);
    else EXPECT_EQ(Application::DisplayRefreshRate(), 60);  // unknown: the default stays

    Application::SetVSyncCount(1);
    Frames(1);
    const Engine::Window& shown = window.Platform().GetWindow();
    // The driver may refuse; then the loop paces itself.
    EXPECT_EQ(window.Platform().PacesFrames(), shown.SwapInterval() == 1);
    Application::SetVSyncCount(0);
    Frames(1);
    EXPECT_EQ(shown.SwapInterval(), 0);
    EXPECT_FALSE(window.Platform().PacesFrames());
}

TEST_F(WindowPlatformTest, ClosingTheWindowQuitsAfterTheFrame) {
    window.PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    // The limit of 100 frames only ends the run if the close goes unnoticed. A frame count of 1
    // shows that the frame which took the event was finished and no other began.
    Engine::Runtime::Get().Run(Engine::RunLimits{.maxFrames = 100});
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_EQ(Engine::Time::FrameCount(), 1u);
}

// The menu host a test stands in for the game controller with.
class FakeMenuHost final : public Quor::UI::IMenuHost {
public:
    Quor::Inventory* GetInventory() override { return inventory; }
    const Quor::Registries::ChapterRegistry* ChapterRegistry() override { return chapters; }
    void EnterMode(Quor::ModeType mode) override { entered.push_back(mode); }

    // Both pointers are borrowed: the test owns what they point to and must keep it alive while
    // the menu can ask for it.
    Quor::Inventory* inventory = nullptr;
    const Quor::Registries::ChapterRegistry* chapters = nullptr;
    std::vector<Quor::ModeType> entered;
};

TEST_F(WindowPlatformTest, AClickOnTheMenusModeButtonStartsTheChapter) {
    Engine::Content::SetRoot(QUOR_CONTENT_DIR);
    // The content root and the core content are set up before the scene is loaded further down.
    Quor::RegisterCoreContent(Engine::Content::Registry::Get());
    auto gameData = QuorTest::ParseSmallCatalogue();
    ASSERT_NE(gameData, nullptr);
    QuorTest::Services services(gameData);
    std::unique_ptr<Quor::Inventory> inventory = services.MakeInventory();
    Quor::GameApi::DataObjects::Inventories::InventoryModel record;
    record.energies = {std::make_shared<Quor::GameApi::DataObjects::EnergyResourceModel>(
        20, 20, Quor::GameApi::DataObjects::UtcClock::NowTicks())};
    inventory->PopulateUserData(record);
    FakeMenuHost host;
    host.inventory = inventory.get();
    host.chapters = services.chapters.get();
    // The host is registered by address and before the scene loads, so the menu finds it from its
    // first frame.
    Quor::UI::UseMenuHost(&host);

    ASSERT_EQ(Engine::SceneManager::LoadScene(1), Engine::LoadStatus::Ok);
    // The rectangle read below is taken after the scene has run two frames.
    Frames(2);
    Engine::UI::Button* play = Engine::UI::Button::FindByPath("MainMenu/Hub/PlayButton");
    ASSERT_NE(play, nullptr);
    const std::optional<Engine::UI::UiRect> rect = Engine::UI::PointerClicks::ScreenRectOf(play->GetGameObject());
    ASSERT_TRUE(rect);
    const glm::vec2 centre = rect->Center();
    // UI coordinates start at the bottom left and SDL's at the top left, so y is flipped: in a
    // window 960 high, a centre at y 300 is clicked at 660.
    const glm::ivec2 at(static_cast<int>(centre.x), window.Height() - static_cast<int>(centre.y));

    // A press beside the button and a release on it is no click.
    window.PushLeftButton(true, {5, 5});
    window.PushMouseMotion(at);
    window.PushLeftButton(false, at);
    // Waits as long as the real click below does, so a mode that started late would still be
    // caught.
    Frames(65);
    EXPECT_TRUE(host.entered.empty());

    // The pointer is moved onto the button first, and the press and the release then fall in
    // separate frames, as with a real click.
    window.PushMouseMotion(at);
    window.PushLeftButton(true, at);
    Frames(1);
    window.PushLeftButton(false, at);
    Frames(65);  // the button's delay before the mode starts
    // Exactly one entry, so one click enters the mode once.
    EXPECT_EQ(host.entered, std::vector<Quor::ModeType>{Quor::ModeType::Chapters});
    // The host is a local variable, so its address is withdrawn before it goes out of scope.
    Quor::UI::UseMenuHost(nullptr);
}

}  // namespace
