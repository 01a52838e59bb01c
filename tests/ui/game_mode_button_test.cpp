// The hub's mode button: the start-energy check, its announcements, the
// delayed mode entry, and the button's click path as a bot presses it.

#include "server_fixture.h"

#include "core/mode_type.h"
#include "engine/content/content_root.h"
#include "engine/content/registry.h"
#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "launch/core_content.h"
#include "server/data/user_data.h"
#include "server/data/utc_clock.h"
#include "ui/menus/game_mode_button.h"
#include "ui/menus/i_menu_host.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Quor::UI {
namespace {

// Records the modes it is asked to enter and changes no scene, so a test can go on after the
// entry. The inventory and registry are borrowed pointers, null until the fixture fills them in.
class FakeMenuHost final : public IMenuHost {
public:
    Inventory* GetInventory() override { return inventory; }
    const Registries::ChapterRegistry* ChapterRegistry() override { return chapters; }
    void EnterMode(ModeType mode) override { entered.push_back(mode); }

    Inventory* inventory = nullptr;
    const Registries::ChapterRegistry* chapters = nullptr;
    std::vector<ModeType> entered;
};

class GameModeButtonTest : public EngineTesting::EngineFixture {
protected:
    // Each step rests on the one before: the catalogue feeds the services, these supply the
    // inventory and chapters, and the host is complete before UseMenuHost makes it visible to
    // buttons.
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
        RegisterCoreContent(Engine::Content::Registry::Get());
        gameData = QuorTest::ParseSmallCatalogue();
        ASSERT_NE(gameData, nullptr);
        services = std::make_unique<QuorTest::Services>(gameData);
        inventory = services->MakeInventory();
        host.inventory = inventory.get();
        host.chapters = services->chapters.get();
        UseMenuHost(&host);
        // Both events belong to the class and not to one button, so the lists collect the
        // announcements of every button in a test.
        insufficient = GameModeButton::InsufficientGameplayEnergy.Subscribe([this](int missing) { shortfalls.push_back(missing); });
        sufficient = GameModeButton::SufficientGameplayEnergy.Subscribe([this](std::int64_t change) { spends.push_back(change); });
    }
    // The host is a member reached through a plain pointer, so it is withdrawn before the engine
    // is torn down.
    void TearDown() override {
        UseMenuHost(nullptr);
        EngineFixture::TearDown();
    }
    // The small catalogue's start costs 5 of energy 20.
    void HoldEnergy(int amount) {
        // The record holds just the energy with id 20, the id the tests later read back with
        // GetResourceCount.
        GameApi::DataObjects::Inventories::InventoryModel record;
        record.energies = {std::make_shared<GameApi::DataObjects::EnergyResourceModel>(
            20, amount, GameApi::DataObjects::UtcClock::NowTicks())};
        inventory->PopulateUserData(record);
    }
    GameModeButton& MakeButton(ModeType target) {
        Engine::GameObject& object = Engine::GameObject::Create("PlayButton");
        // The plain button has to be on the object before the frame below, in which GameModeButton
        // picks it up. The target is set before that frame too.
        object.AddComponent<Engine::UI::Button>();
        GameModeButton& button = object.AddComponent<GameModeButton>();
        button.SetTargetGameMode(target);
        Frames(1);  // its first run takes the button
        return button;
    }

    std::shared_ptr<GameApi::DataObjects::GameData> gameData;
    std::unique_ptr<QuorTest::Services> services;
    std::unique_ptr<Inventory> inventory;
    FakeMenuHost host;
    std::vector<int> shortfalls;
    std::vector<std::int64_t> spends;
    // Declared after the lists their callbacks write to, so they are destroyed first and no
    // callback outlives its list.
    Engine::Subscription insufficient;
    Engine::Subscription sufficient;
};

TEST_F(GameModeButtonTest, EnoughEnergyAnnouncesTheSpendAndEntersChaptersOneSecondLaterOnce) {
    HoldEnergy(5);
    GameModeButton& button = MakeButton(ModeType::Chapters);
    ASSERT_TRUE(Engine::UI::Button::ClickPath("PlayButton"));
    // The spend is announced as a change, so a cost of 5 arrives as -5, while a shortfall arrives
    // as a positive number.
    EXPECT_EQ(spends, std::vector<std::int64_t>{-5});
    EXPECT_FALSE(Engine::UI::Button::ClickPath("PlayButton"));  // off while entering
    // Calls the handler directly, past the switched-off button: the mode button itself must ignore
    // a second press, or there would be two spends and two entries.
    button.OnClick();
    Frames(55);  // 0.92 s
    EXPECT_TRUE(host.entered.empty());
    // 65 frames in all, or 1.08 s, just past the one-second delay that 55 frames had not reached.
    Frames(10);
    EXPECT_EQ(host.entered, std::vector<ModeType>{ModeType::Chapters});
    EXPECT_EQ(spends.size(), 1u);
    EXPECT_EQ(inventory->GetResourceCount(20), 5);  // the button spends nothing itself
    // Two more seconds would bring out a second entry left waiting by the repeated press.
    Frames(120);
    EXPECT_EQ(host.entered.size(), 1u);
}

TEST_F(GameModeButtonTest, OneEnergyShortTellsTheStoreTheShortfallAndStaysUsable) {
    HoldEnergy(4);
    MakeButton(ModeType::Chapters);
    EXPECT_TRUE(Engine::UI::Button::ClickPath("PlayButton"));
    // The cost of 5 less the 4 held leaves a shortfall of 1.
    EXPECT_EQ(shortfalls, std::vector<int>{1});
    EXPECT_TRUE(spends.empty());
    // Twice the entry delay, so an entry started in spite of the shortfall would have shown by
    // now.
    Frames(120);
    EXPECT_TRUE(host.entered.empty());
    // Unlike a successful start, a shortfall leaves the button on, and each press announces it
    // again.
    EXPECT_TRUE(Engine::UI::Button::ClickPath("PlayButton"));
    EXPECT_EQ(shortfalls, (std::vector<int>{1, 1}));
}

TEST_F(GameModeButtonTest, NoTargetWarnsAndOtherTargetsEnterAtOnceWithoutAnEnergyCheck) {
    Engine::Log::CaptureSink sink;
    GameModeButton& none = MakeButton(ModeType::None);
    none.OnClick();
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Warning, "Cannot change mode, Target Game Mode is not set"));
    EXPECT_TRUE(host.entered.empty());
    GameModeButton& waves = MakeButton(ModeType::InfiniteWavesPvp);
    // Pressed through its reference, because two objects named PlayButton now exist and a path
    // would not tell them apart.
    waves.OnClick();
    // No frame has passed since the click, so this entry has no delay. No energy was given in this
    // test either, and still nothing is announced.
    EXPECT_EQ(host.entered, std::vector<ModeType>{ModeType::InfiniteWavesPvp});
    EXPECT_TRUE(spends.empty() && shortfalls.empty());
}

TEST_F(GameModeButtonTest, TheMenuSceneAuthorsAPlayButtonABotCanPress) {
    HoldEnergy(20);
    ASSERT_EQ(Engine::SceneManager::LoadScene(1), Engine::LoadStatus::Ok);
    // The scene's buttons get their first frames here, as in MakeButton, before one is looked up
    // and pressed.
    Frames(2);
    Engine::UI::Button* play = Engine::UI::Button::FindByPath("MainMenu/Hub/PlayButton");
    ASSERT_NE(play, nullptr);
    ASSERT_NE(play->GetComponent<GameModeButton>(), nullptr);
    EXPECT_EQ(play->GetComponent<GameModeButton>()->TargetGameMode(), ModeType::Chapters);
    EXPECT_TRUE(Engine::UI::Button::ClickPath("MainMenu/Hub/PlayButton"));
    Frames(65);
    EXPECT_EQ(host.entered, std::vector<ModeType>{ModeType::Chapters});
    // The whole path has to match: neither an existing parent nor a button of the right name under
    // an unknown root is enough.
    EXPECT_EQ(Engine::UI::Button::FindByPath("MainMenu/Hub/NoSuchButton"), nullptr);
    EXPECT_EQ(Engine::UI::Button::FindByPath("NoSuchRoot/PlayButton"), nullptr);
}

}  // namespace
}  // namespace Quor::UI
