// The global popup on the real templates: its buttons in order, each running
// its callback then closing the popup once; the close button; the picture;
// the warning form; missing references.

#include "engine/log/capture_sink.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "ui/framework/global_popup.h"

#include "ui_root_fixture.h"

#include <gtest/gtest.h>

namespace Quor::UI {
namespace {

using Engine::Log::Level;

class GlobalPopupTest : public Testing::UiRootFixture {
protected:
    Engine::GameObject& Child(GlobalPopup& popup, const char* path) {
        return popup.GetTransform().Find(path)->GetGameObject();
    }
    const std::string& TextOf(GlobalPopup& popup, const char* path) {
        return Child(popup, path).GetComponent<Engine::UI::TextLabel>()->Text();
    }
};

TEST_F(GlobalPopupTest, ButtonsFollowTheirDescriptionsAndEachRunsItsCallbackThenClosesOnce) {
    // A press closes the popup, so each button needs a popup of its own: the loop opens one per
    // pass and presses the first button, then the second.
    for (std::size_t pressed = 0; pressed < 2; ++pressed) {
        SCOPED_TRACE(pressed);
        // Declared before the popup because both callbacks and the Closing handler hold a
        // reference to it; sharing one list is what makes their order visible.
        std::vector<std::string> calls;
        GlobalPopup* popup = ui->SpawnGlobalPopup(
            "Header", "Body",
            {{"Keep", ButtonColor::Green, [&] { calls.push_back("keep"); }},
             {"Drop", ButtonColor::Red, [&] { calls.push_back("drop"); }}},
            "", false);
        ASSERT_NE(popup, nullptr);
        Engine::Subscription closing = popup->Closing.Subscribe([&] { calls.push_back("closing"); });
        EXPECT_EQ(TextOf(*popup, "Panel/Header"), "Header");
        const std::vector<GlobalPopupButton*> buttons = popup->ButtonObjects();
        ASSERT_EQ(buttons.size(), 2u);
        Engine::Transform& group = Child(*popup, "Panel/Buttons").GetTransform();
        ASSERT_EQ(group.ChildCount(), 2u);
        // The names tell which template each button was copied from, so they check colour and
        // order together: green for "Keep" first, red for "Drop" second.
        EXPECT_EQ(group.GetChild(0)->GetGameObject().Name(), "GreenButton(Clone)");
        EXPECT_EQ(group.GetChild(1)->GetGameObject().Name(), "RedButton(Clone)");
        EXPECT_EQ(buttons[0]->Text(), "Keep");
        EXPECT_EQ(buttons[1]->Text(), "Drop");
        EXPECT_FALSE(Child(*popup, "Panel/Close").ActiveSelf());
        EXPECT_EQ(ui->ActivePopupCount(), 1u);

        buttons[pressed]->Button()->Click();
        buttons[pressed]->Button()->Click();  // a second tap before the popup is gone
        // Comparing the full list covers three rules at once. With pressed at 0 it must be exactly
        // keep, closing: the callback runs before the close, the other button stays silent and the
        // second click adds nothing.
        EXPECT_EQ(calls, (std::vector<std::string>{pressed == 0 ? "keep" : "drop", "closing"}));
        EXPECT_TRUE(popup->IsClosed());
        EXPECT_EQ(ui->ActivePopupCount(), 0u);
        Frames(1);
    }
}

TEST_F(GlobalPopupTest, ACallbackThatClosesEveryPopupStillClosesThisOneOnce) {
    int closings = 0;
    // The callback closes this popup itself while PressButton is still running and has its own
    // close to do. The later close has to notice the earlier one, or closings would reach 2.
    GlobalPopup* popup = ui->SpawnGlobalPopupWarning("Lost", "Try again",
                                                     PopupButtonConfig{"Retry", ButtonColor::Green, [&] { ui->CloseAllPopups(); }},
                                                     false);
    ASSERT_NE(popup, nullptr);
    Engine::Subscription closing = popup->Closing.Subscribe([&] { ++closings; });
    popup->PressButton(0);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(ui->ActivePopupCount(), 0u);
}

TEST_F(GlobalPopupTest, WithoutButtonsTheCloseButtonShowsAndClosesThePopup) {
    Engine::Log::CaptureSink sink;
    // Asks for neither a button nor the close button, which would leave the player no way out. The
    // popup logs a warning and shows the close button although the last argument is false.
    GlobalPopup* popup = ui->SpawnGlobalPopup("Header", "Body", std::vector<PopupButtonConfig>{}, "", false);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(sink.Contains(Level::Warning, "Invalid configuration. Must have at least one button config or showCloseButton"));
    EXPECT_TRUE(popup->ShowsCloseButton());
    Engine::GameObject& close = Child(*popup, "Panel/Close");
    EXPECT_TRUE(close.ActiveSelf());
    close.GetComponent<Engine::UI::Button>()->Click();
    EXPECT_TRUE(popup->IsClosed());
    EXPECT_EQ(ui->ActivePopupCount(), 0u);
}

TEST_F(GlobalPopupTest, APictureMovesTheBodyBesideIt) {
    const struct {
        const char* picture;
        const char* shownBody;
        const char* hiddenBody;
    } cases[] = {{"", "Panel/Scroll/Body", "Panel/Scroll/BodyBesidePicture"},
                 {"textures/ui_warning", "Panel/Scroll/BodyBesidePicture", "Panel/Scroll/Body"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        // Nothing closes the first case's popup, so the second opens while that one is still
        // there; the checks go through the pointer returned here and do not mix the two.
        GlobalPopup* popup = ui->SpawnGlobalPopup("H", "The body", c.picture);
        ASSERT_NE(popup, nullptr);
        Engine::GameObject& picture = Child(*popup, "Panel/Scroll/Picture");
        EXPECT_EQ(picture.ActiveSelf(), *c.picture != '\0');
        if (*c.picture) {
            EXPECT_EQ(picture.GetComponent<Engine::UI::Image>()->Sprite(), c.picture);
        }
        EXPECT_TRUE(Child(*popup, c.shownBody).ActiveSelf());
        EXPECT_EQ(TextOf(*popup, c.shownBody), "The body");
        // Both body objects are in the template, so showing one has to switch the other off.
        EXPECT_FALSE(Child(*popup, c.hiddenBody).ActiveSelf());
        EXPECT_TRUE(popup->ShowsCloseButton());
    }
}

TEST_F(GlobalPopupTest, WarningsOpenOnTheNotificationLayerWithTheWarningPicture) {
    Engine::Log::CaptureSink sink;
    GlobalPopup* popup = ui->SpawnGlobalPopupWarning("Header", "Body");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetTransform().Parent()->GetGameObject().Name(), "NotificationLayer");
    EXPECT_EQ(Child(*popup, "Panel/Scroll/Picture").GetComponent<Engine::UI::Image>()->Sprite(), "textures/ui_warning");
    EXPECT_TRUE(sink.Contains(Level::Warning, "Popup \"Header\": Body"));
    EXPECT_EQ(sink.Count(Level::Error), 0u);
    // Every button colour has its template.
    for (ButtonColor color : {ButtonColor::Red, ButtonColor::Blue, ButtonColor::Green, ButtonColor::Teal})
        EXPECT_TRUE(*popup->GetButtonTemplate(color)) << static_cast<int>(color);
    // The loop above follows the returned pointer and then tests the entry it leads to. A value
    // without an entry, here 7, gives a null pointer instead, so a caller has to check the pointer
    // before following it.
    EXPECT_EQ(popup->GetButtonTemplate(static_cast<ButtonColor>(7)), nullptr);
}

TEST_F(GlobalPopupTest, MissingReferencesAreNamedInOrder) {
    Engine::Log::CaptureSink sink;
    // Adding the component is enough to raise the messages, with no popup spawned, so the sink has
    // to exist by then.
    Engine::GameObject::Create("Bare").AddComponent<GlobalPopup>();
    // Only errors are collected, in the order they were logged, so the comparison below fails on
    // an added, dropped or moved message alike.
    std::vector<std::string> errors;
    for (const auto& line : sink.Lines())
        if (line.level == Level::Error) errors.push_back(line.message);
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "redButtonTemplateRef is null", "greenButtonTemplateRef is null", "blueButtonTemplateRef is null",
                          "tealButtonTemplateRef is null", "buttonGroupTransform is null", "image is null",
                          "bodyTextNoImage is null", "bodyTextWithImage is null", "headerText is null", "closeButton is null",
                          "scrollRectTransform is null"}));
}

// Leaves out the UI root fixture, so the controller in the test is one made by hand with no popup
// template set on it.
class BareRootTest : public EngineTesting::EngineFixture {};

TEST_F(BareRootTest, WithoutTheGlobalPopupTemplateNothingOpens) {
    Engine::Log::CaptureSink sink;
    UiController& root = Engine::GameObject::Create("Root").AddComponent<UiController>();
    EXPECT_EQ(root.SpawnGlobalPopupWarning("Header", "Body"), nullptr);
    EXPECT_EQ(root.SpawnGlobalPopup("Header", "Body", ""), nullptr);
    EXPECT_TRUE(sink.Contains(Level::Error, "global popup template is not set"));
    // A refusal has to come before anything is counted or parented: a count or a child left here
    // would belong to a popup that no caller has a pointer to.
    EXPECT_EQ(root.ActivePopupCount(), 0u);
    EXPECT_EQ(root.GetTransform().ChildCount(), 0u);
}

}  // namespace
}  // namespace Quor::UI
