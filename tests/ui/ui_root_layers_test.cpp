// The UI root's popup layers, screen shape, menu interface, connecting
// overlay and small helpers, on the real ui_root template.

#include "engine/content/content.h"
#include "engine/log/capture_sink.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/runtime/time.h"
#include "launch/game_controller.h"
#include "ui/framework/connecting_overlay.h"
#include "ui/framework/global_tab_button_type.h"
#include "ui/framework/menu_events.h"
#include "ui/framework/popup.h"

#include "ui_root_fixture.h"

#include <gtest/gtest.h>

namespace Quor::UI {
namespace {

using Engine::Log::Level;

class UiRootLayersTest : public Testing::UiRootFixture {
protected:
    // The false marks an ordinary popup, which goes to a popup layer; true would send it to the
    // notification layer.
    Engine::GameObject* OpenPlain() { return ui->SpawnPopup(PlainTemplate(), false); }
    static Engine::TemplateRef PlainTemplate() { return Engine::Content::LoadTemplate("templates/ui/popups/plain_popup"); }
    Engine::GameObject& Layer(const char* name) { return ui->GetTransform().Find(name)->GetGameObject(); }
    static int SortingOrder(const Engine::GameObject& layer) {
        return layer.GetComponent<Engine::UI::Canvas>()->SortingOrder();
    }
};

TEST_F(UiRootLayersTest, AFourthPopupGetsANewLayerAboveTheThirdAndAnyCloseRemovesIt) {
    Engine::GameObject* first = OpenPlain();
    OpenPlain();
    OpenPlain();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(&first->GetTransform().Parent()->GetGameObject(), &Layer("PopupLayer01"));
    Engine::GameObject* fourth = OpenPlain();
    ASSERT_NE(fourth, nullptr);
    Engine::GameObject& added = fourth->GetTransform().Parent()->GetGameObject();
    EXPECT_EQ(added.Name(), "PopupLayer04");
    // Sorting order and sibling index must both be one higher, so the new layer is above the third
    // in drawing order and in the hierarchy.
    EXPECT_EQ(SortingOrder(added), SortingOrder(Layer("PopupLayer03")) + 1);
    EXPECT_EQ(added.GetTransform().SiblingIndex(), Layer("PopupLayer03").GetTransform().SiblingIndex() + 1);
    EXPECT_EQ(ui->PopupLayers().size(), 4u);

    // Closing the first popup still takes the newest layer, and the fourth
    // popup with it, without its own callbacks.
    Engine::Ref<Engine::GameObject> fourthRef(*fourth);
    // The popup closed here is on PopupLayer01, but the layer taken away is the newest one,
    // PopupLayer04.
    ui->ClosePopup(*first);
    Frames(1);
    EXPECT_EQ(ui->PopupLayers().size(), 3u);
    // Checked through the Ref because the fourth popup was destroyed along with its layer, so the
    // raw pointer is no longer valid.
    EXPECT_FALSE(fourthRef);
    EXPECT_EQ(ui->GetTransform().Find("PopupLayer04"), nullptr);
    // Destroyed with its layer, the fourth stays listed until CloseAllPopups.
    EXPECT_EQ(ui->ActivePopupCount(), 3u);
    ui->CloseAllPopups();
    EXPECT_EQ(ui->ActivePopupCount(), 0u);
}

TEST_F(UiRootLayersTest, ExtraLayersAreNamedByTheirCountAndASecondCloseTrimsAgain) {
    std::vector<Engine::GameObject*> popups;
    // The first three popups fill the authored layers and the other seven each add one, which
    // makes ten.
    for (int i = 0; i < 10; ++i) popups.push_back(OpenPlain());
    std::vector<Engine::GameObject*> layers = ui->PopupLayers();
    ASSERT_EQ(layers.size(), 10u);
    EXPECT_EQ(layers[3]->Name(), "PopupLayer04");
    // The count is appended to a fixed "PopupLayer0" without padding to a width, so the tenth
    // layer gets three digits.
    EXPECT_EQ(layers[9]->Name(), "PopupLayer010");
    // Index 2 is the last authored layer and index 9 the seventh extra one, each extra layer
    // sorting one above the layer before it.
    EXPECT_EQ(SortingOrder(*layers[9]), SortingOrder(*layers[2]) + 7);

    IPopup& first = *popups[0]->GetComponent<IPopup>();
    // Closes through the interface overload, while the calls below use the game object overload;
    // both must trim a layer.
    ui->ClosePopup(first);
    EXPECT_EQ(ui->PopupLayers().size(), 9u);
    // Nothing left to remove the second time, but one more layer goes.
    ui->ClosePopup(*popups[1]);
    ui->ClosePopup(*popups[1]);
    // Each of the two calls took a layer, 9 to 8 to 7, although the second found no popup to
    // remove.
    EXPECT_EQ(ui->PopupLayers().size(), 7u);
    Frames(1);
    ui->CloseAllPopups();
    // The trimming stops at the three authored layers, however many popups were closed.
    EXPECT_EQ(ui->PopupLayers().size(), 3u);
    EXPECT_EQ(ui->ActivePopupCount(), 0u);
}

TEST_F(UiRootLayersTest, ExtraLayersSurviveAStateChangeAndTheAuthoredOnesAreEmptied) {
    for (int i = 0; i < 4; ++i) OpenPlain();
    // Index 3 is the first layer that is not authored in the template.
    Engine::GameObject& extra = *ui->PopupLayers()[3];
    GameController::GameStateChanged.Raise(GameController::GameState::InLevel);
    Frames(1);
    // The extra layer keeps its popup through the state change, while the authored layer below
    // loses its own.
    EXPECT_EQ(extra.GetTransform().ChildCount(), 1u);
    EXPECT_EQ(Layer("PopupLayer01").GetTransform().ChildCount(), 0u);
    EXPECT_EQ(ui->ActivePopupCount(), 4u);  // destroyed, still listed
    // A freed authored layer is taken before a new one is made.
    Engine::GameObject* next = OpenPlain();
    EXPECT_EQ(&next->GetTransform().Parent()->GetGameObject(), &Layer("PopupLayer01"));
}

TEST_F(UiRootLayersTest, SpawnPopupPutsWarningsOnTheNotificationLayerAndRefusesANullTemplate) {
    Engine::GameObject* warning = ui->SpawnPopup(PlainTemplate(), true);
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(&warning->GetTransform().Parent()->GetGameObject(), &Layer("NotificationLayer"));
    // The shorthand must give the same parent as SpawnPopup with the warning flag.
    EXPECT_EQ(ui->SpawnNotificationPopup(PlainTemplate())->GetTransform().Parent(), warning->GetTransform().Parent());
    // Popups on the notification layer are counted as active like the others.
    EXPECT_EQ(ui->ActivePopupCount(), 2u);

    Engine::Log::CaptureSink sink;
    EXPECT_EQ(ui->SpawnPopup(Engine::TemplateRef{}, false), nullptr);
    EXPECT_EQ(sink.Count(Level::Error), 1u);
    // A template without a popup opens nothing and leaves no copy behind.
    EXPECT_EQ(ui->SpawnPopup(Engine::Content::LoadTemplate("templates/ui/popup_layer"), false), nullptr);
    // The rejected copy is destroyed with the frame, so the child count is read only after it.
    Frames(1);
    EXPECT_EQ(ui->ActivePopupCount(), 2u);
    EXPECT_EQ(Layer("PopupLayer01").GetTransform().ChildCount(), 0u);
}

TEST_F(UiRootLayersTest, ThePlainPopupClosesThroughTheRoot) {
    Engine::GameObject* object = OpenPlain();
    Engine::Ref<Engine::GameObject> ref(*object);
    // The popup closes itself; the controller must drop it from its list and destroy its object.
    object->GetComponent<Popup>()->Close();
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ui->ActivePopupCount(), 0u);
    Engine::Log::CaptureSink sink;
    // A layer is not a popup, so nothing is closed and the warning names the object that was
    // passed.
    ui->ClosePopup(Layer("HudLayer"));
    EXPECT_TRUE(sink.Contains(Level::Warning, "HudLayer"));
}

// A root made for each screen size; the headless screen is reset after each test.
class UiRootShapeTest : public Testing::UiRootFixture {
protected:
    // Left empty on purpose: the screen size has to be known before the root is made, so each test
    // calls Make instead.
    void SetUp() override {}
    void Make(int width, int height) {
        screenWidth = width;
        screenHeight = height;
        // The size fields are set first because the base SetUp reads them, after its engine reset
        // and before it creates the root.
        Testing::UiRootFixture::SetUp();
    }
};

// The aspect is width / height, compared with 0.562 in two ways. 1080 / 1920 = 0.5625 is above it,
// so height is matched and padding removed; 1080 / 2340 = 0.46 is below, so neither happens. At
// exactly 0.562 only the padding goes: height matching needs a larger ratio, padding removal an
// equal or larger one.
TEST_F(UiRootShapeTest, TheAspectDecidesHeightMatchingAndPadding) {
    const struct {
        int width, height;
        bool matchHeight, removePadding;
    } cases[] = {
        {1080, 1920, true, true},    // 0.5625, wider than 0.562
        {1080, 2340, false, false},  // tall phone
        {562, 1000, false, true},    // exactly the reference ratio
        {1536, 2048, true, true},    // tablet
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // Takes down the root of the previous pass before the next one is made. The last root is
        // left to the test's own TearDown.
        TearDown();
        Make(c.width, c.height);
        EXPECT_EQ(ui->MatchHeight(), c.matchHeight);
        EXPECT_EQ(ui->RemovePadding(), c.removePadding);
        auto* scaler = ui->GetTransform().Find("ScreenLayer")->GetGameObject().GetComponent<Engine::UI::CanvasScaler>();
        EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), c.matchHeight ? 1.0f : 0.5f);
        // The copy of a popup loses its vertical padding only with removePadding.
        Engine::GameObject* popup = ui->SpawnPopup(Engine::Content::LoadTemplate("templates/ui/popups/plain_popup"), false);
        auto* rect = popup->GetComponent<Engine::UI::RectTransform>();
        // The horizontal padding stays at -80 for each screen shape.
        EXPECT_FLOAT_EQ(rect->SizeDelta().x, -80.0f);
        // Without padding removal the authored values remain, -120 in height and 40 in position.
        // With it both become 0, since clearing the height alone would leave the popup shifted.
        EXPECT_FLOAT_EQ(rect->SizeDelta().y, c.removePadding ? 0.0f : -120.0f);
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, c.removePadding ? 0.0f : 40.0f);
        // A fourth layer matches the height as the authored ones do.
        for (int i = 0; i < 3; ++i) ui->SpawnPopup(Engine::Content::LoadTemplate("templates/ui/popups/plain_popup"), false);
        // One popup from above and three from the loop make four, so index 3 is the layer created
        // at run time.
        auto* extraScaler = ui->PopupLayers()[3]->GetComponent<Engine::UI::CanvasScaler>();
        EXPECT_FLOAT_EQ(extraScaler->MatchWidthOrHeight(), c.matchHeight ? 1.0f : 0.5f);
    }
}

TEST_F(UiRootLayersTest, TheMenuStateCopiesTheThreeMenuTemplatesOnTheirLayers) {
    Engine::Log::CaptureSink sink;
    // Entering the menu twice shows that the old interface is replaced: a second copy on top of
    // the first would give a child count of 2.
    for (int entry = 0; entry < 2; ++entry) {
        GameController::GameStateChanged.Raise(GameController::GameState::InMenu);
        Frames(1);
        EXPECT_EQ(Layer("ScreenLayer").GetTransform().ChildCount(), 1u);
        EXPECT_EQ(Layer("TabNavigationLayer").GetTransform().ChildCount(), 1u);
        EXPECT_EQ(Layer("TopBarLayer").GetTransform().ChildCount(), 1u);
    }
    // The sink covers both entries, so a missing menu template or an unhandled state would show up
    // here.
    EXPECT_EQ(sink.Count(Level::Error), 0u);
    EXPECT_EQ(sink.Count(Level::Warning), 0u);
    GameController::GameStateChanged.Raise(GameController::GameState::InLevel);
    Frames(1);
    EXPECT_EQ(Layer("ScreenLayer").GetTransform().ChildCount(), 0u);
}

TEST_F(UiRootLayersTest, ASecondConnectingOverlayIsRefusedSoTheFirstCanBeRemoved) {
    ui->AddConnectingOverlay(0.5f);
    ConnectingOverlay* first = ui->ActiveConnectingOverlay();
    ASSERT_NE(first, nullptr);
    Engine::Log::CaptureSink sink;
    // Were this one accepted, the controller would track the new overlay and could no longer
    // remove the first, which would stay on screen.
    ui->AddConnectingOverlay(0.0f);
    EXPECT_TRUE(sink.Contains(Level::Warning, "already shown"));
    EXPECT_EQ(ui->ActiveConnectingOverlay(), first);
    EXPECT_EQ(Layer("OverlayLayer").GetTransform().ChildCount(), 1u);
    ui->AddErrorOverlay();  // nothing while one is tracked
    EXPECT_EQ(Layer("OverlayLayer").GetTransform().ChildCount(), 1u);

    ui->RemoveConnectingOverlay();
    // The removed overlay leaves the layer with the frame.
    Frames(1);
    EXPECT_EQ(Layer("OverlayLayer").GetTransform().ChildCount(), 0u);
    EXPECT_FALSE(ui->ConnectingOverlayShown());
    ui->RemoveConnectingOverlay();  // a second remove finds nothing

    // Now that nothing is tracked, the call that did nothing above creates an overlay.
    ui->AddErrorOverlay();
    ASSERT_NE(ui->ActiveConnectingOverlay(), nullptr);
    EXPECT_TRUE(ui->ActiveConnectingOverlay()->IsErrorOverlay());
    EXPECT_STREQ(ui->ActiveConnectingOverlay()->IdleClip(), "ErrorOverlayLoop");
}

TEST_F(UiRootLayersTest, TheConnectingOverlayStaysTransparentForItsDelayOfGameTime) {
    ui->AddConnectingOverlay(0.5f);
    ConnectingOverlay& overlay = *ui->ActiveConnectingOverlay();
    auto alpha = [&](const char* child) {
        return overlay.GetTransform().Find(child)->GetGameObject().GetComponent<Engine::UI::CanvasGroup>()->Alpha();
    };
    EXPECT_FLOAT_EQ(alpha("Header"), 0.0f);
    EXPECT_FLOAT_EQ(alpha("Panel"), 0.0f);
    Frames(27);  // 0.45 s
    EXPECT_FALSE(overlay.HasAppeared());
    EXPECT_FLOAT_EQ(alpha("Panel"), 0.0f);
    // 60 frames at scale 0 add no game time, so the delay stays at 0.45 s of its 0.5 s.
    Engine::Time::SetTimeScale(0.0f);
    Frames(60);
    EXPECT_FALSE(overlay.HasAppeared());
    Engine::Time::SetTimeScale(1.0f);
    // 0.45 s + 6 frames (0.1 s) = 0.55 s, past the delay. Only the time before and after the pause
    // counts.
    Frames(6);
    EXPECT_TRUE(overlay.HasAppeared());
    EXPECT_FLOAT_EQ(alpha("Header"), 1.0f);
}

TEST(MenuEventsTest, RaisesReachListenersInOrderUntilTheyUnsubscribe) {
    std::vector<std::string> heard;
    {
        // Each listener stays subscribed as long as its Subscription lives, so the end of this
        // block removes those that are left.
        Engine::Subscription a = MenuEvents::GlobalTabButtonPress.Subscribe([&](int i) { heard.push_back("a" + std::to_string(i)); });
        Engine::Subscription b = MenuEvents::GlobalTabButtonPress.Subscribe([&](int i) { heard.push_back("b" + std::to_string(i)); });
        Engine::Subscription lock = MenuEvents::LockGlobalTabButtons.Subscribe([&](bool l) { heard.push_back(l ? "locked" : "free"); });
        Engine::Subscription snap = MenuEvents::SnapToMenu.Subscribe([&](int h, int v) { heard.push_back(std::to_string(h) + "," + std::to_string(v)); });
        // Talents reaches the listeners as the number 3, hence "a3" and "b3" below, in the order
        // of subscription.
        UiController::NavigateToMenu(GlobalTabButtonType::Talents);
        MenuEvents::GlobalTabButtonsLocked(true);
        MenuEvents::SnapToMenuTab(2, 1);
        // Ends one subscription early, so the press of tab 0 is heard by the second listener
        // alone, as "b0".
        a.Reset();
        MenuEvents::GlobalTabButtonPressed(0);
    }
    MenuEvents::GlobalTabButtonPressed(4);  // nobody listens: nothing happens
    // Raising without a listener, or with a null item as in the next call, must do nothing
    // harmful.
    MenuEvents::OpenLobbyScreen();
    MenuEvents::InventoryGearSelected(nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"a3", "b3", "locked", "2,1", "b0"}));
}

TEST(MenuEventsTest, AListenerMayUnsubscribeAnotherDuringARaise) {
    int second = 0;
    // Declared before the first listener so that its lambda can capture it by reference, and
    // filled only afterwards. The listener that unsubscribes is therefore called before its
    // target.
    Engine::Subscription b;
    Engine::Subscription a = MenuEvents::BrakkSkinSwap.Subscribe([&](bool) { b.Reset(); });
    b = MenuEvents::BrakkSkinSwap.Subscribe([&](bool) { ++second; });
    MenuEvents::BrakkSkinSwapped(true);
    MenuEvents::BrakkSkinSwapped(false);
    // The target was removed while the first raise was under way, so it must be left out of that
    // raise as well as the second.
    EXPECT_EQ(second, 0);
    // Clears the events of the group while the first Subscription is still alive; that one is
    // destroyed at the end of the test, when its listener is already gone.
    MenuEvents::Group.ClearAll();
    EXPECT_TRUE(MenuEvents::BrakkSkinSwap.Empty());
}

}  // namespace
}  // namespace Quor::UI
