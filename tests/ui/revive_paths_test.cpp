// The revive offer's paid paths: the gem revive and the advert revive
// through the server, their refusals, the waiting state that stops the
// timer, and the buttons' click path.

#include "launch/recording_queue.h"

#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/runtime/time.h"
#include "engine/ui/button.h"
#include "launch/core_content.h"
#include "server/api/methods/chapter_mode_api.h"
#include "server/data/resource_models.h"
#include "ui/framework/global_text_callout.h"
#include "ui/framework/i_revive_services.h"
#include "ui/framework/revive_popup.h"
#include "ui/framework/ui_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Quor::UI {
namespace {

using GameApi::ResponseCode;
using GameApi::Methods::ChapterModeApi;
using Cost = GameApi::DataObjects::CurrencyResourceModel;

// EndAd puts this id into the advert's token, and the tests expect it back from the request body
// and the cancelled list. It is compared as text, so it must be written just as Guid's ToString
// prints it.
constexpr const char* kToken = "0f8fad5b-d9cb-469f-a165-70867728950e";

// Stands in for the purse, the price and the adverts. Tests set the plain fields to choose the
// answers and read the recorded calls afterwards. An advert does not end by itself: ShowReviveAd
// keeps the callback until the test calls EndAd, which lets a test look at the waiting state in
// between.
class FakeReviveServices final : public IReviveServices {
public:
    GameApi::IRequestHandler* RequestHandler() override { return queue; }
    std::shared_ptr<const Cost> ReviveCost() override { return cost; }
    bool CanPay(const Cost&) override { return canPay; }
    // Only records the amount; canPay does not change, so a test that wants an empty purse sets it
    // itself.
    void Pay(const Cost& paid) override { payments.push_back(paid.amount); }
    bool ReviveAdAvailable() override { return adAvailable; }
    void ShowReviveAd(ShowCallback callback) override {
        ++adsShown;
        pendingAd = std::move(callback);
    }
    void CancelToken(const GameApi::DataObjects::Ads::AdRewardToken& token) override { cancelled.push_back(token.id); }
    // Ends the advert that is showing.
    void EndAd(Ads::AdShowResult result, bool withToken = true) {
        Ads::AdData data;
        data.adId = static_cast<int>(Ads::AdId::Revive);
        if (withToken) data.adToken = GameApi::DataObjects::Ads::AdRewardToken{kToken, 1, 0, 0};
        // Taken out before the call, so a callback that shows another advert does not overwrite
        // the one being run.
        ShowCallback callback = std::move(pendingAd);
        ASSERT_TRUE(callback);
        callback(result, data);
    }

    // Not owned; the fixture points it at its own queue in SetUp.
    LaunchTesting::RecordingQueue* queue = nullptr;
    std::shared_ptr<const Cost> cost = std::make_shared<Cost>(3, 30);
    bool canPay = true;
    bool adAvailable = true;
    std::vector<std::int64_t> payments;
    int adsShown = 0;
    ShowCallback pendingAd;
    std::vector<std::string> cancelled;
};

// Opens the offer on the real UI root with the fake services behind it. Requests stop in queue
// until a test succeeds or fails them, and answers collects every result the offer hands to its
// caller, so a double answer shows up as a second entry.
class RevivePathsTest : public EngineTesting::EngineFixture {
protected:
    // The text of the callout on screen; empty without one.
    static std::string CalloutText() {
        GlobalTextCallout* callout = Engine::FindObjectOfType<GlobalTextCallout>();
        return callout ? callout->Text() : std::string{};
    }
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
        RegisterCoreContent(Engine::Content::Registry::Get());
        ui = Engine::Instantiate(Engine::Content::LoadTemplate("templates/ui/ui_root"))->GetComponent<UiController>();
        ASSERT_NE(ui, nullptr);
        services.queue = &queue;
        // Registers a pointer to a member, so TearDown has to clear it before the fixture is
        // destroyed.
        UseReviveServices(&services);
    }
    void TearDown() override {
        UseReviveServices(nullptr);
        // Some tests freeze the game; the scale is set back so that it does not leak out of them.
        Engine::Time::SetTimeScale(1.0);
        EngineFixture::TearDown();
    }
    // AddRevivePopup's result is not used here, so the popup is found as the only child of its
    // layer. A test that opens several offers therefore has to close each one and run a frame
    // before the next. The checks are EXPECT because ASSERT does not work in a function that
    // returns a value.
    RevivePopup& Open() {
        ui->AddRevivePopup([this](bool revive) { answers.push_back(revive); });
        Engine::Transform* layer = ui->GetTransform().Find("PopupLayer01");
        EXPECT_NE(layer, nullptr);
        EXPECT_EQ(layer->ChildCount(), 1u);
        return *layer->GetChild(0)->GetGameObject().GetComponent<RevivePopup>();
    }
    // Null if the child is missing or has no Button.
    Engine::UI::Button* ButtonOf(RevivePopup& popup, const char* name) {
        Engine::Transform* child = popup.GetTransform().Find(name);
        return child ? child->GetGameObject().GetComponent<Engine::UI::Button>() : nullptr;
    }

    UiController* ui = nullptr;
    LaunchTesting::RecordingQueue queue;
    FakeReviveServices services;
    std::vector<bool> answers;
};

// The gem revive needs both a price and enough gems: in the last row canPay is true, yet without a
// cost the button is off. The advert depends on its availability alone.
TEST_F(RevivePathsTest, TheOfferShowsTheCostAndSetsItsButtonsFromPurseAndAdverts) {
    struct Case {
        const char* name;
        bool canPay, adAvailable, withCost;
        bool gem, ad;
    };
    for (const Case& c : {Case{"both", true, true, true, true, true}, Case{"too few gems", false, true, true, false, true},
                          Case{"no advert left", true, false, true, true, false},
                          Case{"no cost in the catalogue", true, true, false, false, true}}) {
        SCOPED_TRACE(c.name);
        services.canPay = c.canPay;
        services.adAvailable = c.adAvailable;
        services.cost = c.withCost ? std::make_shared<Cost>(3, 30) : nullptr;
        RevivePopup& popup = Open();
        EXPECT_EQ(popup.GemReviveInteractable(), c.gem);
        EXPECT_EQ(popup.AdReviveShown(), c.ad);
        ASSERT_NE(ButtonOf(popup, "GemReviveButton"), nullptr);
        // The real button must agree with what the popup reports. An unaffordable gem button stays
        // visible but cannot be clicked, while an unavailable advert button is hidden.
        EXPECT_EQ(ButtonOf(popup, "GemReviveButton")->Clickable(), c.gem);
        EXPECT_EQ(ButtonOf(popup, "AdReviveButton")->GetGameObject().ActiveSelf(), c.ad);
        if (c.withCost) {
            EXPECT_NE(popup.GemReviveText().find("30"), std::string::npos);
        }
        EXPECT_EQ(popup.HeaderText(), "Revive?");
        EXPECT_EQ(popup.TimerText(), "5");
        // Closes the offer so that the next row finds an empty layer.
        popup.DeclineRevive();
        Frames(1);
    }
}

TEST_F(RevivePathsTest, AGemReviveWaitsForTheServerWithTheTimerStoppedThenPaysAndRevivesOnce) {
    // The offer appears while the game is frozen, so its timer must not depend on the game's time
    // scale.
    Engine::Time::SetTimeScale(0.0);
    RevivePopup& popup = Open();
    ASSERT_TRUE(ButtonOf(popup, "GemReviveButton")->Click());
    ButtonOf(popup, "GemReviveButton")->Click();  // a second press while waiting sends nothing
    popup.TryAdRevive();                           // nor does the other revive
    EXPECT_EQ(queue.Addresses(), std::vector<std::string>{"game/chapters/revive"});
    EXPECT_EQ(services.adsShown, 0);
    EXPECT_TRUE(popup.ProcessingRevive());
    EXPECT_TRUE(ui->ConnectingOverlayShown());
    Frames(400);  // longer than the offer: the timer stands still while waiting
    // Neither an answer nor a timeout may come before the server replies.
    EXPECT_TRUE(answers.empty());
    queue.SucceedLast<ChapterModeApi::ReviveResponse>();
    // The single entry also shows that the earlier extra presses did not queue a second revive.
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(services.payments, std::vector<std::int64_t>{30});
    EXPECT_FALSE(ui->ConnectingOverlayShown());
    EXPECT_EQ(ui->ActivePopupCount(), 0u);
}

TEST_F(RevivePathsTest, ARefusedGemReviveTurnsTheGemButtonOffAndTheOfferGoesOn) {
    Engine::Time::SetTimeScale(0.0);
    RevivePopup& popup = Open();
    popup.TryGemRevive();
    // The server has the last word: the local purse said the gems were enough, and the reply still
    // refuses. Nothing is paid, and the server's message becomes the callout.
    queue.FailLast(ResponseCode::InsufficientResources, "Not enough gems");
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(queue.defaultFailures, 0);  // handled here, no network popup
    EXPECT_FALSE(popup.GemReviveInteractable());
    EXPECT_EQ(CalloutText(), "Not enough gems");
    EXPECT_TRUE(popup.TimerRunning());
    EXPECT_TRUE(services.payments.empty());
    EXPECT_FALSE(ButtonOf(popup, "GemReviveButton")->Click());
    // Calls past the disabled button, so the popup itself has to refuse; the one request sent is
    // still the first.
    popup.TryGemRevive();
    EXPECT_EQ(queue.sent.size(), 1u);
    // At 60 frames a second the five-second offer lasts 300 frames, and ten more leave a margin.
    Frames(310);  // the timer runs again and declines
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(RevivePathsTest, AFailedAdvertTurnsTheAdvertOffAndTheGemsCanStillRevive) {
    for (Ads::AdShowResult result : {Ads::AdShowResult::Failed, Ads::AdShowResult::Skipped}) {
        SCOPED_TRACE(static_cast<int>(result));
        // Both results run in one fixture, so the records of the first must not count for the
        // second.
        answers.clear();
        queue.sent.clear();
        RevivePopup& popup = Open();
        ASSERT_TRUE(ButtonOf(popup, "AdReviveButton")->Click());
        EXPECT_FALSE(popup.TimerRunning());
        services.EndAd(result);
        EXPECT_TRUE(answers.empty());
        EXPECT_FALSE(popup.AdReviveInteractable());
        EXPECT_TRUE(popup.TimerRunning());
        EXPECT_NE(CalloutText().find("advert could not be shown"), std::string::npos);
        // EndAd hands over a token even here, so the popup must go by the result and not by the
        // presence of a token.
        EXPECT_TRUE(queue.sent.empty());
        // The advert stays off for the rest of this offer, also when called directly.
        popup.TryAdRevive();
        EXPECT_FALSE(services.pendingAd);
        popup.TryGemRevive();
        EXPECT_EQ(queue.Addresses(), std::vector<std::string>{"game/chapters/revive"});
        queue.SucceedLast<ChapterModeApi::ReviveResponse>();
        EXPECT_EQ(answers, std::vector<bool>{true});
        Frames(1);
    }
}

// Once the advert was watched the player revives either way; the server's reply decides only
// whether the token is cancelled, hence an empty list when accepted and the token's id when
// refused.
TEST_F(RevivePathsTest, AWatchedAdvertRevivesWhetherTheServerAcceptsItsTokenOrNot) {
    struct Case {
        const char* name;
        bool accepted;
        std::vector<std::string> cancelled;
    };
    for (const Case& c : {Case{"accepted", true, {}}, Case{"refused", false, {kToken}}}) {
        SCOPED_TRACE(c.name);
        answers.clear();
        queue.sent.clear();
        services.cancelled.clear();
        RevivePopup& popup = Open();
        popup.TryAdRevive();
        services.EndAd(Ads::AdShowResult::Finished);
        ASSERT_EQ(queue.Addresses(), std::vector<std::string>{"game/chapters/ad-revive"});
        // The body must hold a Guid under this key; a token stored as another type is not what
        // this lookup asks for.
        const auto* token = queue.Body(0).GetValue<Engine::Guid>("token");
        ASSERT_NE(token, nullptr);
        EXPECT_EQ(token->ToString(), kToken);
        // The answer waits for the reply, even though either reply leads to a revive.
        EXPECT_TRUE(answers.empty());
        if (c.accepted) queue.SucceedLast<ChapterModeApi::ReviveResponse>();
        else queue.FailLast(ResponseCode::Expired);
        EXPECT_EQ(answers, std::vector<bool>{true});
        EXPECT_EQ(services.cancelled, c.cancelled);
        // The refusal is dealt with by the popup and does not reach the queue's default failure
        // handling.
        EXPECT_EQ(queue.defaultFailures, 0);
        EXPECT_TRUE(services.payments.empty());  // an advert costs no gems
        Frames(1);
    }
}

TEST_F(RevivePathsTest, TheRefuseButtonDeclinesOnceThroughItsClickPath) {
    RevivePopup& popup = Open();
    Engine::UI::Button* refuse = ButtonOf(popup, "RefuseReviveButton");
    ASSERT_NE(refuse, nullptr);
    EXPECT_TRUE(refuse->Click());
    // The popup has already closed in this same frame; the second press must not add another
    // false.
    refuse->Click();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(ui->ActivePopupCount(), 0u);
}

TEST_F(RevivePathsTest, WithoutServicesTheOfferCanOnlyBeDeclined) {
    // Undoes the registration made in SetUp before the popup reads it.
    UseReviveServices(nullptr);
    RevivePopup& popup = Open();
    EXPECT_FALSE(popup.GemReviveInteractable());
    EXPECT_FALSE(popup.AdReviveShown());
    // Called directly because no button offers them here. Without services they must do nothing,
    // and above all not stop the timer as a real attempt would.
    popup.TryGemRevive();
    popup.TryAdRevive();
    EXPECT_TRUE(queue.sent.empty());
    EXPECT_TRUE(popup.TimerRunning());
    popup.DeclineRevive();
    EXPECT_EQ(answers, std::vector<bool>{false});
}

}  // namespace
}  // namespace Quor::UI
