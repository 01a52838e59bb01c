// The revive offer of the UI root: opened on a free popup layer, answered
// once by the player or by its real-time timeout, and declined at once when
// it cannot be shown.

#include "ui/framework/revive_popup.h"

#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "launch/core_content.h"
#include "ui/framework/ui_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quor::UI {
namespace {

class RevivePopupTest : public EngineTesting::EngineFixture {
protected:
    // Two content roots are used in turn. The UI root is loaded from QUOR_CONTENT_DIR, and only
    // then does the root move to QUOR_UI_TEST_DATA, so a template loaded inside a test is looked
    // up in the test data. Switching earlier would look for ui_root in the wrong place.
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
        RegisterCoreContent(Engine::Content::Registry::Get());
        ui = Engine::Instantiate(Engine::Content::LoadTemplate("templates/ui/ui_root"))->GetComponent<UiController>();
        ASSERT_NE(ui, nullptr);
        // The offers below open the authored popup of the UI root.
        Engine::Content::SetRoot(QUOR_UI_TEST_DATA);
    }
    // Opens the offer on the first popup layer; every answer is appended to answers.
    RevivePopup& Open() {
        // The lambda captures this, so the fixture must outlive the offer. The checks below expect
        // this to be the only open popup, so a test that calls Open again has to close the earlier
        // offer first.
        ui->AddRevivePopup([this](bool revive) { answers.push_back(revive); });
        EXPECT_EQ(ui->ActivePopupCount(), 1u);
        Engine::Transform* layer = ui->GetTransform().Find("PopupLayer01");
        EXPECT_NE(layer, nullptr);
        EXPECT_EQ(layer->ChildCount(), 1u);
        RevivePopup* popup = layer->GetChild(0)->GetGameObject().GetComponent<RevivePopup>();
        EXPECT_NE(popup, nullptr);
        return *popup;
    }

    UiController* ui = nullptr;
    std::vector<bool> answers;
};

TEST_F(RevivePopupTest, TheAnswerReachesTheCallbackOnceAndClosesTheOffer) {
    struct Case {
        const char* name;
        // A member function pointer lets one test body press either button.
        void (RevivePopup::*answer)();
        bool expected;
    };
    for (const Case& c : {Case{"confirmed", &RevivePopup::ConfirmRevive, true},
                          Case{"declined", &RevivePopup::DeclineRevive, false}}) {
        SCOPED_TRACE(c.name);
        answers.clear();
        RevivePopup& popup = Open();
        (popup.*c.answer)();
        (popup.*c.answer)();  // a second press answers nothing more
        // For the confirmed case this is the opposite answer, so a popup that forgot it was
        // already answered would append false after true.
        popup.DeclineRevive();
        // The braces build a one-element list, so this checks the value and also that there was
        // just one answer.
        EXPECT_EQ(answers, std::vector<bool>{c.expected});
        EXPECT_EQ(ui->ActivePopupCount(), 0u);
        // The closed popup's object leaves PopupLayer01 with the frame. Without it the next pass
        // could find two children there and fail inside Open.
        Frames(1);
    }
}

TEST_F(RevivePopupTest, TheTimeoutDeclinesAfterFiveSecondsOfRealTimeWhilePaused) {
    // At scale 0 game time stands still, so an offer timed on game time would never run out here.
    Engine::Time::SetTimeScale(0.0);
    RevivePopup& popup = Open();
    EXPECT_TRUE(popup.TimerRunning());
    Frames(290);  // 4.83 s
    EXPECT_TRUE(answers.empty());
    // 290 + 20 frames at 60 Hz make 5.17 s, just past the limit, so the timeout is pinned between
    // 4.83 s and 5.17 s.
    Frames(20);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(ui->ActivePopupCount(), 0u);
    // Another 6.67 s is longer than a whole timeout, so a timer that kept running or started again
    // would add a second answer.
    Frames(400);
    EXPECT_EQ(answers.size(), 1u);
    Engine::Time::SetTimeScale(1.0);
}

// What the player reads: every text in its authored label, and the timer's
// seconds (rounded up) and ring counting down on real time.
TEST_F(RevivePopupTest, TheLabelsShowTheOfferAndTheTimerCountsDown) {
    Engine::Time::SetTimeScale(0.0);
    RevivePopup& popup = Open();
    const auto label = [&](const char* path) -> std::string {
        Engine::Transform* at = popup.GetTransform().Find(path);
        const auto* text = at ? at->GetGameObject().GetComponent<Engine::UI::TextLabel>() : nullptr;
        return text ? text->Text() : "<none>";
    };
    // Looks the ring up again on each call and gives null when it is missing, which is why the
    // test asserts on it once before reading FillAmount.
    const auto ring = [&] {
        Engine::Transform* at = popup.GetTransform().Find(RevivePopup::TimerRingPath);
        return at ? at->GetGameObject().GetComponent<Engine::UI::Image>() : nullptr;
    };
    ASSERT_NE(ring(), nullptr);
    EXPECT_FALSE(popup.HeaderText().empty());
    EXPECT_EQ(label(RevivePopup::HeaderLabelPath), popup.HeaderText());
    EXPECT_EQ(label(RevivePopup::BodyLabelPath), popup.BodyText());
    EXPECT_EQ(label(RevivePopup::GemReviveLabelPath), popup.GemReviveText());
    EXPECT_EQ(label(RevivePopup::AdReviveLabelPath), popup.AdReviveText());
    EXPECT_EQ(label(RevivePopup::TimerLabelPath), "5");
    EXPECT_FLOAT_EQ(ring()->FillAmount(), 1.0f);
    Frames(150);  // 2.5 s
    // Half of the 5 s is left: 2.5 rounds up to "3", while the ring shows the unrounded share, 2.5
    // / 5 = 0.5.
    EXPECT_EQ(label(RevivePopup::TimerLabelPath), "3");
    EXPECT_NEAR(ring()->FillAmount(), 0.5f, 0.01f);
}

// The callback reenters the controller while the popup is still handling ConfirmRevive. If
// CloseAllPopups then treated the popup as unanswered, its closing would count as a decline and
// the list would read true, false.
TEST_F(RevivePopupTest, ACallbackThatClosesEveryPopupAnswersOnce) {
    ui->AddRevivePopup([this](bool revive) {
        answers.push_back(revive);
        ui->CloseAllPopups();
    });
    Engine::Transform* layer = ui->GetTransform().Find("PopupLayer01");
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->ChildCount(), 1u);
    layer->GetChild(0)->GetGameObject().GetComponent<RevivePopup>()->ConfirmRevive();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(ui->ActivePopupCount(), 0u);
}

TEST_F(RevivePopupTest, WithoutAUsableTemplateTheOfferIsDeclinedAtOnce) {
    for (const char* path : {"", "templates/not_a_revive_popup"}) {
        SCOPED_TRACE(path);
        Engine::Log::CaptureSink sink;
        answers.clear();
        // An empty path passes a null template instead of loading one; the other path loads a
        // template that cannot serve as a revive popup. Both must end in the same decline and the
        // same error.
        ui->SetRevivePopupTemplate(*path ? Engine::Content::LoadTemplate(path) : nullptr);
        ui->AddRevivePopup([this](bool revive) { answers.push_back(revive); });
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_EQ(ui->ActivePopupCount(), 0u);
        EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "revive popup template"));
        // A copy that was made and then rejected is gone only after a frame, so the layer is
        // checked for leftovers after it.
        Frames(1);
        EXPECT_EQ(ui->GetTransform().Find("PopupLayer01")->ChildCount(), 0u);
    }
}

// Neither offer is answered, so the first still holds PopupLayer01 when the second one looks for a
// layer.
TEST_F(RevivePopupTest, EachOfferTakesTheNextFreePopupLayer) {
    ui->AddRevivePopup([](bool) {});
    ui->AddRevivePopup([](bool) {});
    for (const char* name : {"PopupLayer01", "PopupLayer02"}) {
        Engine::Transform* layer = ui->GetTransform().Find(name);
        ASSERT_NE(layer, nullptr) << name;
        EXPECT_EQ(layer->ChildCount(), 1u) << name;
    }
    EXPECT_EQ(ui->ActivePopupCount(), 2u);
}

}  // namespace
}  // namespace Quor::UI
