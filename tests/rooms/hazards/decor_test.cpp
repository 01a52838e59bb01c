// The small room pieces: connected walls joining their runs (by template,
// turned with the piece, turns wrapping into 0..3), random quarter turns made
// while the room is copied and before it is announced, world texts, and the
// weapon-swap button trigger.

#include "hazards_fixture.h"

#include "core/mode_type.h"
#include "engine/content/instantiate.h"
#include "engine/random/random.h"
#include "engine/ui/text_label.h"
#include "levels/piece_configs.h"
#include "rooms/decor/connected_piece.h"
#include "rooms/decor/random_grid_rotation.h"
#include "rooms/decor/weapon_swap_button_trigger.h"
#include "rooms/decor/world_text.h"
#include "ui/framework/ui_controller.h"
#include "ui_run/hud.h"
#include "ui_run/weapon_buttons_controller.h"

#include <glm/gtc/quaternion.hpp>

#include <array>

namespace HazardsTesting {
namespace {

using Quor::LevelPieces::ConnectedPiece;

// Shown (1), hidden (0) or deleted (-1), in the order forward, right, back, left.
std::array<int, 4> Connectors(const ConnectedPiece& piece) {
    // A deleted connector is a null pointer, so that is tested before its active flag. ActiveSelf
    // reads the connector's own flag and leaves out its parents.
    auto state = [](const Engine::GameObject* connector) { return connector ? (connector->ActiveSelf() ? 1 : 0) : -1; };
    return {state(piece.ForwardConnector()), state(piece.RightConnector()), state(piece.BackConnector()),
            state(piece.LeftConnector())};
}

class ConnectedPieceTest : public HazardsFixture {};

TEST_F(ConnectedPieceTest, QuarterTurnsWrapIntoZeroToThree) {
    struct Case {
        float yaw;
        int turns;
    };
    // The yaw is rounded to the nearest quarter, halves going away from zero, and then wrapped: 45
    // gives 1, -45 gives -1 and so 3, -135 gives -2 and so 2. At the top 359.9 rounds to 4 turns,
    // which wraps to 0.
    const Case cases[] = {{0.0f, 0},  {90.0f, 1},  {180.0f, 2}, {-180.0f, 2}, {-90.0f, 3}, {270.0f, 3},
                          {359.9f, 0}, {44.9f, 0}, {45.0f, 1},   {-45.0f, 3},  {-135.0f, 2}, {450.0f, 1}};
    for (const Case& c : cases) EXPECT_EQ(ConnectedPiece::QuarterTurns(c.yaw), c.turns) << "yaw " << c.yaw;
}

TEST_F(ConnectedPieceTest, NeighboursOfOneTemplateJoinByTheirConnectionType) {
    struct Case {
        std::string piece;
        std::array<int, 4> left;   // the piece at (2, 2)
        std::array<int, 4> right;  // its neighbour at (3, 2)
    };
    // The neighbours meet on the right side of the first piece and the left side of the second.
    // There the plain wall hides its connector, the additive one shows it and the last deletes it;
    // the other three sides keep the state of a piece standing alone.
    const Case cases[] = {
        {"connected_wall", {1, 0, 1, 1}, {1, 1, 1, 0}},
        {"connected_wall_additive", {0, 1, 0, 0}, {0, 0, 0, 1}},
        {"connected_wall_delete", {1, -1, 1, 1}, {1, 1, 1, -1}},
    };
    for (const Case& c : cases) {
        // The room of the previous case has to go before the next one is built.
        if (builder->BuiltLevel()) builder->DestroyLevel();
        Quor::Levels::Level& room = Build({{c.piece, {2, 2}}, {c.piece, {3, 2}}});
        EXPECT_EQ(Connectors(At<ConnectedPiece>(room, {2, 2})), c.left) << c.piece;
        EXPECT_EQ(Connectors(At<ConnectedPiece>(room, {3, 2})), c.right) << c.piece;
    }
}

TEST_F(ConnectedPieceTest, PiecesOfDifferentTemplatesNeverConnect) {
    Quor::Levels::Level& room = Build({{"connected_wall", {2, 2}}, {"connected_wall_additive", {3, 2}}});
    // Both pieces look as if they stood alone: the plain wall shows its four connectors, the
    // additive one hides them.
    EXPECT_EQ(Connectors(At<ConnectedPiece>(room, {2, 2})), (std::array<int, 4>{1, 1, 1, 1}));
    EXPECT_EQ(Connectors(At<ConnectedPiece>(room, {3, 2})), (std::array<int, 4>{0, 0, 0, 0}));
}

TEST_F(ConnectedPieceTest, PiecesAreTurnedWhileCopiedSoTheirConnectorsFaceTheTurnedSides) {
    // Placement order draws: the first piece a quarter turn, the second none.
    Engine::Random::Script({1, 0});
    Quor::Levels::Level& room = Build({{"connected_rubble", {2, 2}}, {"connected_rubble", {3, 2}}});
    const ConnectedPiece& turned = At<ConnectedPiece>(room, {2, 2});
    // The turn is checked first, since the connector results below depend on it.
    EXPECT_NEAR(turned.GetTransform().EulerAngles().y, 90.0f, 0.01f);
    // Its forward connector now faces +x, towards the neighbour.
    EXPECT_EQ(Connectors(turned), (std::array<int, 4>{1, 0, 0, 0}));
    // Not turned, so its left connector is the one facing the neighbour at -x.
    EXPECT_EQ(Connectors(At<ConnectedPiece>(room, {3, 2})), (std::array<int, 4>{0, 0, 0, 1}));
}

TEST_F(ConnectedPieceTest, AThreeQuarterTurnReadAsMinusNinetyFacesLeft) {
    // Draws go by placement order, so this time the second piece gets the three quarter turns.
    Engine::Random::Script({0, 3});
    Quor::Levels::Level& room = Build({{"connected_rubble", {2, 2}}, {"connected_rubble", {3, 2}}});
    const ConnectedPiece& turned = At<ConnectedPiece>(room, {3, 2});
    const float yaw = turned.GetTransform().EulerAngles().y;
    // The same rotation can be read back as -90 or as 270 degrees, and either is accepted.
    EXPECT_TRUE(std::abs(yaw + 90.0f) < 0.01f || std::abs(yaw - 270.0f) < 0.01f) << yaw;
    // Three turns: forward faces -x (the neighbour), right +z, back +x, left -z.
    EXPECT_EQ(Connectors(turned), (std::array<int, 4>{1, 0, 0, 0}));
    // Not turned, with its neighbour at +x, so the right connector shows.
    EXPECT_EQ(Connectors(At<ConnectedPiece>(room, {2, 2})), (std::array<int, 4>{0, 1, 0, 0}));
}

TEST_F(ConnectedPieceTest, LargerPiecesWarnAndAreNotTurned) {
    Engine::GameObject* wide = Engine::Instantiate(Engine::Content::LoadTemplate("pieces/wall_2x1"));
    const glm::quat before = wide->GetTransform().LocalRotation();
    // A draw is left waiting, so that taking one for a piece that is not turned would show in the
    // count below.
    Engine::Random::Script({2});
    wide->AddComponent<Quor::LevelPieces::RandomGridRotation>();
    EXPECT_TRUE(Logged(Engine::Log::Level::Warning, "Cannot randomly rotate a non-square LevelPiece"));
    EXPECT_EQ(wide->GetTransform().LocalRotation(), before);
    EXPECT_EQ(Engine::Random::ScriptedLeft(), 1u);  // nothing drawn
    // Drops the unused draw so that it is not handed to a later one.
    Engine::Random::ClearScript();
    wide->AddComponent<ConnectedPiece>();
    EXPECT_TRUE(Logged(Engine::Log::Level::Warning, "LevelPiece is 2x1. Only 1x1 is supported."));

    // A square one is turned by the draw.
    Engine::GameObject* square = Engine::Instantiate(Engine::Content::LoadTemplate("pieces/wall_1x1"));
    // The template may already carry a rotation, so the turn is measured against this one and not
    // against identity.
    const glm::quat unturned = square->GetTransform().LocalRotation();
    Engine::Random::Script({2});
    square->AddComponent<Quor::LevelPieces::RandomGridRotation>();
    // With after = before * turn, multiplying by the inverse of before leaves only the added turn.
    // A draw of 2 makes it 2 * 90 = 180 degrees.
    const glm::quat turn = glm::inverse(unturned) * square->GetTransform().LocalRotation();
    EXPECT_NEAR(glm::degrees(glm::angle(turn)), 180.0f, 0.01f);
    // A half turn about +y equals one about -y, so the sign of the axis is ignored.
    EXPECT_NEAR(std::abs(glm::axis(turn).y), 1.0f, 1e-4f);
}

class WorldTextTest : public HazardsFixture {
protected:
    static std::shared_ptr<Quor::LevelPieces::WorldTextData> Key(std::string key) {
        auto data = std::make_shared<Quor::LevelPieces::WorldTextData>();
        data->locKey = std::move(key);
        return data;
    }
    static std::string Shown(const Quor::Levels::Level& level, glm::ivec2 cell) {
        auto* text = level.GetPieceAtPosition<Quor::LevelPieces::WorldText>(cell.x, cell.y);
        // The marker for a missing piece or label differs from an empty text, so the two are not
        // confused in a failed check.
        return text && text->Text() ? text->Text()->Text() : "<none>";
    }
};

TEST_F(WorldTextTest, ShowsTheTextOfItsKeyOnceTheRoomIsConstructed) {
    Quor::Levels::Level& room = Build({{"world_text", {1, 1}, Key("level_worldText_mindTheSaw")},
                                       {"world_text", {2, 1}, Key("")},
                                       {"world_text", {3, 1}}});
    Step(2);
    EXPECT_EQ(Shown(room, {1, 1}), "Mind the saw");
    EXPECT_EQ(Shown(room, {2, 1}), "");
    EXPECT_TRUE(Logged(Engine::Log::Level::Warning, "StringKey is empty!"));
    // Without a record the text stays as it is.
    At<Quor::LevelPieces::WorldText>(room, {3, 1}).Text()->SetText("kept");
    // Raises the event again by hand, so the texts in the room handle it a second time: the one
    // without a record keeps what was set, the keyed one shows its text again.
    Quor::Levels::LevelBuilder::ConstructedLevel.Raise(builder->BuiltLevel());
    EXPECT_EQ(Shown(room, {3, 1}), "kept");
    EXPECT_EQ(Shown(room, {1, 1}), "Mind the saw");

    // A world text without its text component says so.
    auto& bare = Engine::GameObject::Create("BareText");
    // The record is given before the event is raised, so that the missing label is the only thing
    // lacking.
    bare.AddComponent<Quor::LevelPieces::WorldText>().ReceiveConfig(Key("level_worldText_mindTheSaw"));
    Quor::Levels::LevelBuilder::ConstructedLevel.Raise(builder->BuiltLevel());
    EXPECT_TRUE(Logged(Engine::Log::Level::Error, "The text component reference is missing on BareText"));
}

class WeaponSwapTriggerTest : public HazardsFixture {
protected:
    void SetUp() override {
        HazardsFixture::SetUp();
        // The root brings the UiController that the next line fetches, and the HUD exists only
        // after the game play UI is loaded. The order of these calls matters.
        Engine::Instantiate(Engine::Content::LoadTemplate("templates/ui/ui_root"));
        ui = Quor::UI::UiController::Instance();
        ASSERT_NE(ui, nullptr);
        ui->LoadGamePlayUi(Quor::ModeType::Testbed);
        ASSERT_NE(ui->Hud(), nullptr);
    }
    Engine::GameObject* SwapGroup() const {
        auto* hud = dynamic_cast<Quor::UI::Hud*>(ui->Hud());
        // Gives null when the HUD is of another type or has no weapon buttons, so tests assert on
        // it before using the group.
        return hud && hud->WeaponButtonsControllerOf() ? hud->WeaponButtonsControllerOf()->WeaponSwapGroup() : nullptr;
    }
    Quor::UI::UiController* ui = nullptr;
};

class TwoWeaponSwapTriggerTest : public WeaponSwapTriggerTest {
protected:
    // The one difference from the parent fixture.
    bool WithSecondaryWeapon() const override { return true; }
};

TEST_F(WeaponSwapTriggerTest, TheHeroWithOneWeaponReachingItLeavesTheSwapGroupHidden) {
    ASSERT_NE(SwapGroup(), nullptr);
    // Shown by hand first, so that finding it hidden afterwards is the trigger's work.
    SwapGroup()->SetActive(true);
    Quor::Levels::Level& room = Build({{"weapon_swap_trigger", {5, 5}}});
    Enter(At<Quor::LevelPieces::WeaponSwapButtonTrigger>(room, {5, 5}), HeroCollider());
    EXPECT_FALSE(SwapGroup()->ActiveSelf());
}

TEST_F(TwoWeaponSwapTriggerTest, TheHeroWithTwoWeaponsReachingItShowsTheSwapGroup) {
    ASSERT_NE(SwapGroup(), nullptr);
    EXPECT_FALSE(SwapGroup()->ActiveSelf());
    Quor::Levels::Level& room = Build({{"weapon_swap_trigger", {5, 5}}});
    // The buttons show the group once they find the hero with its two weapons;
    // hidden again, it is the trigger that shows it.
    EXPECT_TRUE(SwapGroup()->ActiveSelf());
    SwapGroup()->SetActive(false);
    auto& trigger = At<Quor::LevelPieces::WeaponSwapButtonTrigger>(room, {5, 5});
    auto& stranger = Engine::GameObject::Create("Stranger");
    // A collider whose object is tagged as an enemy must not make the trigger act; only the hero's
    // does.
    stranger.SetTag("Enemy");
    Enter(trigger, stranger.AddComponent<Engine::BoxCollider>());
    EXPECT_FALSE(SwapGroup()->ActiveSelf());
    Enter(trigger, HeroCollider());
    EXPECT_TRUE(SwapGroup()->ActiveSelf());
    // The room going asks again.
    SwapGroup()->SetActive(false);
    // Destroying the room takes the trigger with it, and on its way out the trigger shows the
    // group once more. The step lets the destruction finish.
    builder->DestroyLevel();
    Step(1);
    EXPECT_TRUE(SwapGroup()->ActiveSelf());
}

TEST_F(TwoWeaponSwapTriggerTest, ATriggerGoingAfterTheHudOrTheUiRootCallsNothing) {
    Quor::Levels::Level& room = Build({{"weapon_swap_trigger", {5, 5}}, {"weapon_swap_trigger", {6, 5}}});
    // A reference that turns null with the group, so it can be read after the HUD has gone.
    Engine::Ref<Engine::GameObject> group{*SwapGroup()};
    // The HUD goes first, alone, so the first trigger is destroyed while the UiController exists
    // but has no HUD.
    Engine::Destroy(*ui->HudLoaderInstance());
    Step(1);
    EXPECT_EQ(ui->Hud(), nullptr);
    Engine::Destroy(At<Quor::LevelPieces::WeaponSwapButtonTrigger>(room, {5, 5}).GetGameObject());
    Step(1);
    // Now the UiController goes too, and the second trigger leaves with the room when there is no
    // instance to ask.
    Engine::Destroy(ui->GetGameObject());
    Step(1);
    ASSERT_EQ(Quor::UI::UiController::Instance(), nullptr);
    builder->DestroyLevel();
    Step(1);
    EXPECT_EQ(group.Get(), nullptr);
}

}  // namespace
}  // namespace HazardsTesting
