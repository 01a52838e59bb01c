// The ok/cancel popup, the purchase confirmation and the message popup on
// their real templates.

#include "engine/log/capture_sink.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "ui/framework/ok_cancel_popup.h"

#include "ui_root_fixture.h"

#include <gtest/gtest.h>

namespace Quor::UI {
namespace {

using Engine::Log::Level;

// Both callbacks made by Open append to calls, so this one vector shows which callback ran, how
// often and in what order. The base fixture supplies ui, the controller that opens and counts the
// popups.
class OkCancelPopupTest : public Testing::UiRootFixture {
protected:
    // Goes through the button's own Click instead of a popup method, so the template's wiring from
    // button to handler is tested too. The name must be a child of Panel that carries a Button, as
    // neither lookup is checked.
    static void Tap(OkCancelPopup& popup, const char* button) {
        popup.GetTransform().Find(std::string("Panel/") + button)->GetGameObject().GetComponent<Engine::UI::Button>()->Click();
    }
    static std::string TextOf(Engine::Component& popup, const char* path) {
        return popup.GetTransform().Find(path)->GetGameObject().GetComponent<Engine::UI::TextLabel>()->Text();
    }
    std::vector<std::string> calls;
    OkCancelPopup* Open() {
        return ui->AddOkCancelPopup("Sell?", "For 10 gold", [this] { calls.push_back("ok"); },
                                    [this] { calls.push_back("cancel"); });
    }
};

// Each row compares the whole calls vector, so a wrong, missing or repeated callback fails alike.
// In "ok then cancel" the late Cancel press must add nothing: {"ok"}, not {"ok", "cancel"}.
// Closing without an answer counts as cancel.
TEST_F(OkCancelPopupTest, EachWayOfLeavingCallsExactlyOneCallbackOnce) {
    const struct {
        const char* name;
        // Takes the controller as well as the popup, since closing from outside acts on the
        // controller.
        std::function<void(UiController&, OkCancelPopup&)> leave;
        const char* called;
    } cases[] = {
        {"ok twice", [](UiController&, OkCancelPopup& p) { Tap(p, "Ok"); Tap(p, "Ok"); }, "ok"},
        {"ok then cancel", [](UiController&, OkCancelPopup& p) { Tap(p, "Ok"); Tap(p, "Cancel"); }, "ok"},
        {"cancel", [](UiController&, OkCancelPopup& p) { Tap(p, "Cancel"); }, "cancel"},
        {"closed from outside", [](UiController& root, OkCancelPopup&) { root.CloseAllPopups(); }, "cancel"},
        {"closed twice", [](UiController&, OkCancelPopup& p) { p.Close(); p.Close(); }, "cancel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share calls; without this the second row would compare {"ok", "ok"} with
        // {"ok"}.
        calls.clear();
        OkCancelPopup* popup = Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(TextOf(*popup, "Panel/Header"), "Sell?");
        EXPECT_EQ(TextOf(*popup, "Panel/Message"), "For 10 gold");
        c.leave(*ui, *popup);
        EXPECT_EQ(calls, std::vector<std::string>{c.called});
        // Read before another frame runs, so a closed popup must leave the count at once.
        EXPECT_EQ(ui->ActivePopupCount(), 0u);
        Frames(1);
    }
}

// The ok callback re-enters the controller while the popup is still handling its press. Closing
// every popup normally answers an open one with cancel, so this popup must already count as
// answered by then.
TEST_F(OkCancelPopupTest, AnOkCallbackThatClosesEveryPopupIsNotFollowedByCancel) {
    OkCancelPopup* popup = ui->AddOkCancelPopup("Header", [&] { calls.push_back("ok"); ui->CloseAllPopups(); },
                                                [&] { calls.push_back("cancel"); });
    ASSERT_NE(popup, nullptr);
    Tap(*popup, "Ok");
    EXPECT_EQ(calls, std::vector<std::string>{"ok"});
    // This overload takes no message; the label must be empty and not keep some template text.
    EXPECT_EQ(TextOf(*popup, "Panel/Message"), "");
    EXPECT_EQ(ui->ActivePopupCount(), 0u);
}

TEST_F(OkCancelPopupTest, ThePurchaseConfirmationHasAnEmptyCancelWithoutCallback) {
    OkCancelPopup* popup = ui->AddPurchaseConfirmPopup("Buy", "100 gems", "Buy now", [&] { calls.push_back("buy"); });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(*popup, "Panel/Ok/Text"), "Buy now");
    EXPECT_EQ(TextOf(*popup, "Panel/Cancel/Text"), "");
    // With no cancel callback to run, the press still has to close the popup.
    Tap(*popup, "Cancel");
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(ui->ActivePopupCount(), 0u);
    // The longest form sets both captions. Its callbacks are empty and the popup is never
    // answered, as only the texts matter here.
    OkCancelPopup* custom = ui->AddOkCancelPopup("H", "M", "Yes", "No", {}, {});
    EXPECT_EQ(TextOf(*custom, "Panel/Ok/Text"), "Yes");
    EXPECT_EQ(TextOf(*custom, "Panel/Cancel/Text"), "No");
}

// Plain messages belong on PopupLayer01, errors and warnings on NotificationLayer. The popup's
// direct parent is compared, so a popup nested deeper in the right layer fails too.
TEST_F(OkCancelPopupTest, MessagePopupsOpenOnTheirLayers) {
    const struct {
        std::function<MessagePopup*(UiController&)> open;
        const char* layer;
    } cases[] = {{[](UiController& r) { return r.SpawnMessagePopup("T", "M"); }, "PopupLayer01"},
                 {[](UiController& r) { return r.SpawnErrorPopup("T", "M"); }, "NotificationLayer"},
                 {[](UiController& r) { return r.SpawnWarningPopup("T", "M"); }, "NotificationLayer"},
                 {[](UiController& r) { return r.SpawnPopup(std::string("T"), std::string("M"), false); }, "PopupLayer01"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer);
        MessagePopup* popup = c.open(*ui);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->GetTransform().Parent()->GetGameObject().Name(), c.layer);
        EXPECT_EQ(TextOf(*popup, "Panel/Title"), "T");
        EXPECT_EQ(TextOf(*popup, "Panel/Message"), "M");
        popup->Close();
        EXPECT_EQ(ui->ActivePopupCount(), 0u);
        Frames(1);
    }
}

// No frame runs here: adding OkCancelPopup is enough to log its errors, while the MessagePopup
// warnings are looked for after SetMessage. The sink is created first so that it is there when
// they are logged.
TEST_F(OkCancelPopupTest, MissingReferencesAreReported) {
    Engine::Log::CaptureSink sink;
    Engine::GameObject::Create("BareOkCancel").AddComponent<OkCancelPopup>();
    EXPECT_TRUE(sink.Contains(Level::Error, "Missing message text, assign in the inspector"));
    EXPECT_TRUE(sink.Contains(Level::Error, "Missing ok button, assign in the inspector"));
    EXPECT_TRUE(sink.Contains(Level::Error, "Missing cancel button, assign in the inspector"));
    Engine::GameObject::Create("BareMessage").AddComponent<MessagePopup>().SetMessage("T", "M");
    EXPECT_TRUE(sink.Contains(Level::Warning, "Title ref is null."));
    EXPECT_TRUE(sink.Contains(Level::Warning, "Message ref is null."));
}

}  // namespace
}  // namespace Quor::UI
