// The gameplay flow and the UI root: Init loads the in-run interface for
// the mode and keeps its GameplayUi; leaving the level, by the exit or by an
// abort, closes every open popup.

#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/object/transform.h"
#include "gameplay/gameplay_fixture.h"
#include "launch/core_content.h"
#include "ui/framework/i_popup.h"
#include "ui/framework/ui_controller.h"
#include "ui_run/gameplay_ui.h"

#include <gtest/gtest.h>

namespace QuorTesting {
namespace {

using Quor::ModeType;
using Quor::UI::UiController;

// A popup that counts its closings in the fixture and takes itself off the controller's list.
class CountedPopup : public Engine::Component, public Quor::UI::IPopup {
public:
    // Points to a counter outside the popup, so the count can still be read after the popup is
    // gone. Close uses it unchecked, so it must be set before the popup can be closed.
    int* closes = nullptr;
    void Close() override {
        ++*closes;
        // Without this the popup would stay on the list and ActivePopupCount would not fall. When
        // the controller closes several popups, its list changes during that work.
        UiController::Instance()->ClosePopup(*this);
    }
    void Destroy() override { Engine::Destroy(GetGameObject()); }
    Engine::Component& PopupComponent() override { return *this; }
};

class GameplayUiLoadTest : public GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        // The root and the registered content have to be in place before the ui_root template is
        // loaded and instantiated.
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
        Quor::RegisterCoreContent(Engine::Content::Registry::Get());
        ui = Engine::Instantiate(Engine::Content::LoadTemplate("templates/ui/ui_root"))->GetComponent<UiController>();
        ASSERT_NE(ui, nullptr);
    }
    // Opens popups under the UI root that share one counter, so closes gives the total over all of
    // them.
    void OpenPopups(int count) {
        for (int i = 0; i < count; ++i) {
            auto& popup = Engine::GameObject::Create("Popup", &ui->GetTransform()).AddComponent<CountedPopup>();
            popup.closes = &closes;
            ui->RegisterPopup(popup);
        }
    }
    Engine::Transform& HudLayer() { return *ui->GetTransform().Find("HudLayer"); }

    UiController* ui = nullptr;
    int closes = 0;
};

// The controller and the UI root must hand out the same GameplayUi, and the loaded object must sit
// directly under the HUD layer.
TEST_F(GameplayUiLoadTest, InitLoadsTheInRunInterfaceUnderTheHudLayer) {
    StartRun();  // a Testbed run
    Quor::UI::GameplayUi* loaded = ui->GameplayUi();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(controller->GameplayUi(), loaded);
    EXPECT_EQ(ui->HudLoaderInstance()->GetTransform().Parent(), &HudLayer());
}

// Both getters must turn to null once the interface is destroyed, instead of handing out a pointer
// to a dead object.
TEST_F(GameplayUiLoadTest, TheInRunInterfaceReadsAsGoneOnceItIsDestroyed) {
    StartRun();
    ASSERT_NE(controller->GameplayUi(), nullptr);
    Engine::Destroy(*ui->HudLoaderInstance());
    // Gives the destruction a frame to go through before the getters are asked.
    Frames(1);
    EXPECT_EQ(ui->GameplayUi(), nullptr);
    EXPECT_EQ(controller->GameplayUi(), nullptr);
}

TEST_F(GameplayUiLoadTest, OnlyTheModesWithAnInRunInterfaceLoadOne) {
    struct Case {
        ModeType type;
        bool loads;
        bool warns;
    };
    // None and InfiniteWavesPvp load nothing and stay silent; the value 5, which the loader does
    // not handle, loads nothing and warns.
    const Case cases[] = {{ModeType::None, false, false},     {ModeType::Chapters, true, false},
                          {ModeType::Testbed, true, false},   {ModeType::InfiniteWavesPvp, false, false},
                          {ModeType::Gauntlet, true, false},  {static_cast<ModeType>(5), false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Interfaces from earlier cases may still be under the layer, so only the growth in this
        // pass is compared.
        const std::size_t before = HudLayer().ChildCount();
        // Drops the log of the pass before, so a warning found below belongs to this mode type.
        sink.Clear();
        ui->LoadGamePlayUi(c.type);
        EXPECT_EQ(HudLayer().ChildCount() - before, c.loads ? 1u : 0u);
        EXPECT_EQ(sink.Contains(Engine::Log::Level::Warning, "Unhandled game mode type"), c.warns);
    }
}

// The popups are closed within the abort call itself; no frame runs before the check.
TEST_F(GameplayUiLoadTest, AnAbortClosesThePopupsOfTheRun) {
    StartRun();
    Frames(1);
    OpenPopups(3);
    controller->AbortGameMode();
    EXPECT_EQ(closes, 3);
    EXPECT_EQ(ui->ActivePopupCount(), 0u);
}

TEST_F(GameplayUiLoadTest, TheExitClosesThePopupsAtTeardown) {
    // Keeps the mode from starting state changes of its own, so only the exit routine moves the
    // state.
    mode->autoAdvance = false;
    StartRun();
    Frames(1);
    OpenPopups(2);
    controller->StartGameplayTransition(Quor::GameplayTransition::ExitToMenu);
    // The transition only starts the exit. The popups stay open until Teardown is reached two
    // frames later.
    EXPECT_EQ(closes, 0);
    Frames(2);  // the exit routine: LevelDestruction, a frame, Teardown
    EXPECT_EQ(controller->CurrentState(), Quor::GameplayState::Teardown);
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(ui->ActivePopupCount(), 0u);
}

}  // namespace
}  // namespace QuorTesting
