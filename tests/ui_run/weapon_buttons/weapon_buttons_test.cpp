// The HUD's weapon buttons with the authored rifle, shotgun and chainsaw
// ultimate in the testbed arena: the swap button swaps the hero's weapons and
// waits for the next weapon; the ultimate button is shown with an ultimate
// and sets it off only once it is charged.

#include "hero_fixture.h"

#include "authored_loadout.h"

#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/object/game_object.h"
#include "engine/input/scripted_input.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_clicks.h"
#include "server/gear/player_weapon_item.h"
#include "ui/framework/ui_controller.h"
#include "ui_run/hud.h"
#include "ui_run/weapon_buttons_controller.h"
#include "weapons/ultimate/ultimate.h"

#include <memory>

namespace HeroTesting {
namespace {

using Quor::Equipment::GearSlotType;
namespace DataObjects = Quor::GameApi::DataObjects;

class WeaponButtonsTest : public HeroFixture {
protected:
    // withUltimate: the chainsaw ultimate besides the two weapons.
    void Enter(bool withUltimate) {
        gear = std::make_unique<QuorTest::AuthoredLoadout>();
        gear->AddAndEquip<DataObjects::WeaponResourceModel>(4, 1, GearSlotType::PrimaryWeapon);
        gear->AddAndEquip<DataObjects::WeaponResourceModel>(5, 2, GearSlotType::SecondaryWeapon);
        if (withUltimate) gear->AddAndEquip<DataObjects::UltimateResourceModel>(50, 3, GearSlotType::Ultimate);
        Quor::IPlayerLoadout::Install(gear.get());
        ASSERT_NE(Engine::SceneManager::LoadScene(4), Engine::LoadStatus::Failed);
        for (int i = 0; i < 20 && !InCombat(); ++i) Step();
        ASSERT_TRUE(InCombat());
        hero = GameplayController::Instance()->Player();
        ASSERT_NE(hero, nullptr);
        Engine::Instantiate(Engine::Content::LoadTemplate("templates/ui/ui_root"));
        Quor::UI::UiController* ui = Quor::UI::UiController::Instance();
        ASSERT_NE(ui, nullptr);
        ui->LoadGamePlayUi(Quor::ModeType::Testbed);
        auto* hud = dynamic_cast<Quor::UI::Hud*>(ui->Hud());
        buttons = hud ? hud->WeaponButtonsControllerOf() : nullptr;
        ASSERT_NE(buttons, nullptr);
        Step();  // the buttons find the hero
    }
    void TearDown() override {
        HeroFixture::TearDown();
        gear.reset();
    }
    static bool InCombat() {
        GameplayController* gameplay = GameplayController::Instance();
        return gameplay && gameplay->CurrentState() == GameplayState::InCombat;
    }
    void Step() { Frames(1, Engine::Time::FixedDeltaTime()); }
    bool SecondaryInHand() const {
        return hero->ActiveWeapon() && hero->SecondaryWeapon() && hero->ActiveWeapon()->Id() == hero->SecondaryWeapon()->Id();
    }

    std::unique_ptr<QuorTest::AuthoredLoadout> gear;
    PlayerController* hero = nullptr;
    Quor::UI::WeaponButtonsController* buttons = nullptr;
};

TEST_F(WeaponButtonsTest, TheSwapButtonSwapsTheWeaponsAndWaitsForTheWeaponTakenUp) {
    Enter(false);
    ASSERT_NE(buttons->WeaponSwapGroup(), nullptr);
    EXPECT_TRUE(buttons->WeaponSwapGroup()->ActiveSelf());  // two weapons: shown without a trigger
    EXPECT_FALSE(buttons->UltimateButton()->GetGameObject().ActiveSelf());  // no ultimate equipped
    int toSecondary = 0;
    Engine::Subscription swapped = hero->SwappedToSecondaryWeapon.Subscribe([&toSecondary] { ++toSecondary; });

    Engine::UI::Button* swap = Engine::UI::Button::FindByPath("WeaponButtons/SwapGroup");
    ASSERT_EQ(swap, buttons->SwapButton());
    EXPECT_TRUE(swap->Click());
    EXPECT_EQ(toSecondary, 1);
    EXPECT_TRUE(hero->IsSwappingWeapon());
    EXPECT_FALSE(buttons->PrimaryEquipped());
    EXPECT_FALSE(swap->Click());  // a second press during the swap is not taken
    EXPECT_EQ(toSecondary, 1);

    for (int i = 0; i < 120 && hero->IsSwappingWeapon(); ++i) Step();
    EXPECT_TRUE(SecondaryInHand());
    EXPECT_TRUE(swap->Clickable());  // the weapon taken up frees the button
    EXPECT_TRUE(swap->Click());      // and back to the primary
    EXPECT_TRUE(buttons->PrimaryEquipped());
    EXPECT_EQ(toSecondary, 1);
}

// In a window the swap button is pressed by hand: a tap on the middle of
// its rectangle on the HUD's canvas swaps, as its click path does.
TEST_F(WeaponButtonsTest, TheSwapButtonIsPressedByHand) {
    Enter(false);
    Engine::UI::PointerClicks::Enable();
    int toSecondary = 0;
    Engine::Subscription swapped = hero->SwappedToSecondaryWeapon.Subscribe([&toSecondary] { ++toSecondary; });
    const std::optional<Engine::UI::UiRect> rect = Engine::UI::PointerClicks::ScreenRectOf(*buttons->WeaponSwapGroup());
    ASSERT_TRUE(rect);
    const std::optional<Engine::UI::PointerTarget> hit = Engine::UI::PointerClicks::HitTest(rect->Center());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->clickTarget.Get(), buttons->WeaponSwapGroup());
    Engine::Input::ScriptedInput::FingerDown(7, rect->Center());
    Step();
    Engine::Input::ScriptedInput::FingerUp(7);
    Step();
    EXPECT_EQ(toSecondary, 1);
    EXPECT_TRUE(hero->IsSwappingWeapon());
    Engine::UI::PointerClicks::Disable();
}

TEST_F(WeaponButtonsTest, TheUltimateButtonSetsTheUltimateOffOnlyWhenCharged) {
    Enter(true);
    Quor::Weapons::Ultimates::Ultimate* ultimate = hero->GetUltimate();
    ASSERT_NE(ultimate, nullptr);
    Engine::UI::Button* button = Engine::UI::Button::FindByPath("WeaponButtons/UltimateButton");
    ASSERT_EQ(button, buttons->UltimateButton());
    EXPECT_TRUE(button->GetGameObject().ActiveSelf());
    EXPECT_FALSE(button->Click());  // empty: not pressable
    ultimate->SetCharge(ultimate->MaxCharge() - 1);
    EXPECT_FALSE(button->Click());
    EXPECT_FALSE(hero->UltimateActive());

    ultimate->SetCharge(ultimate->MaxCharge());
    EXPECT_TRUE(button->Click());
    EXPECT_TRUE(hero->UltimateActive());
    EXPECT_TRUE(hero->IsChainsaw());
    EXPECT_FALSE(button->Click());  // used: waits for the next charge
}

}  // namespace
}  // namespace HeroTesting
