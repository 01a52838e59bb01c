// Jump pads: the throw to the landing point relative to the pad, the
// cooldown with its resting look, strangers ignored, the missing offset, and
// the authored pad taking a hero that walks onto it.

#include "room_pieces_fixture.h"

#include "engine/object/transform.h"
#include "engine/render/material.h"
#include "hero/player/player_controller.h"
#include "rooms/room_pieces/jump_pad.h"
#include "weapons/colliders/collision_trigger_delegator.h"

namespace RoomPiecesTesting {
namespace {

using Quor::LevelPieces::JumpPad;

class JumpPadTest : public RoomPiecesFixture {
protected:
    // The authored pad (landing 8 ahead, cooldown 2, flight 1 s) on an open
    // spot of the arena, away from the hero.
    JumpPad& AuthoredPad() {
        Engine::GameObject& pad = Copy("pieces/jump_pad", {11.0f, 0.0f, 2.0f});
        Frames(1, 0.02);
        return *pad.GetComponent<JumpPad>();
    }
    static void Touch(JumpPad& pad, Engine::Collider& other) {
        pad.GetComponent<Quor::Combat::CollisionTriggerDelegator>()->OnTriggerEnter(other);
    }
};

TEST_F(JumpPadTest, ThrowsTheHeroToItsLandingPointThenIgnoresItForTheCooldown) {
    JumpPad& pad = AuthoredPad();
    ASSERT_NE(pad.ShownMaterial(), nullptr);
    EXPECT_EQ(pad.ShownMaterial(), pad.ActiveMaterial());
    Touch(pad, HeroCollider());
    EXPECT_TRUE(hero->IsJumping());
    EXPECT_FALSE(pad.IsActive());
    EXPECT_EQ(pad.ShownMaterial(), pad.DeactiveMaterial());
    RunFor(1.1);
    EXPECT_FALSE(hero->IsJumping());
    EXPECT_NEAR(hero->GetTransform().Position().x, 11.0f, 1e-3f);
    EXPECT_NEAR(hero->GetTransform().Position().z, 10.0f, 1e-3f);

    struct Case {
        double at;  // seconds after the first launch
        bool launches;
    };
    // The resting pad ignores the hero until 2 s have passed, then takes it again.
    const Case cases[] = {{1.5, false}, {1.9, false}, {2.1, true}};
    double now = 1.1;
    for (const Case& c : cases) {
        RunFor(c.at - now);
        now = c.at;
        EXPECT_EQ(pad.IsActive(), c.launches) << "at " << c.at;
        EXPECT_EQ(pad.ShownMaterial(), c.launches ? pad.ActiveMaterial() : pad.DeactiveMaterial()) << "at " << c.at;
        hero->SnapPlayer({11.0f, 0.0f, 2.0f});
        Touch(pad, HeroCollider());
        EXPECT_EQ(hero->IsJumping(), c.launches) << "at " << c.at;
        EXPECT_EQ(pad.ShownMaterial(), pad.DeactiveMaterial()) << "at " << c.at;
    }
    // The copies are the pad's own: the authored materials stay untouched.
    EXPECT_NE(pad.ActiveMaterial(), Engine::Content::LoadAsset<Engine::Material>("materials/pad_ready").get());
}

TEST_F(JumpPadTest, AStrangerIsIgnoredAndAPadWithoutLandingOffsetSaysSo) {
    JumpPad& pad = AuthoredPad();
    Touch(pad, Stranger());
    EXPECT_TRUE(pad.IsActive());
    EXPECT_FALSE(hero->IsJumping());

    auto& bare = Engine::GameObject::Create("BarePad");
    bare.AddComponent<Quor::Combat::CollisionTriggerDelegator>();
    bare.AddComponent<JumpPad>();
    EXPECT_TRUE(Logged(Engine::Log::Level::Error, "Landing zone offset has not been set on BarePad"));
}

TEST_F(JumpPadTest, TheAuthoredPadThrowsAHeroWalkingOntoIt) {
    Copy("pieces/jump_pad", hero->GetTransform().Position() + glm::vec3(0.0f, 0.0f, 1.0f));
    hero->SnapPlayer(hero->GetTransform().Position() + glm::vec3(0.0f, 0.0f, 1.0f));
    bool jumped = false;
    for (int i = 0; i < 10 && !jumped; ++i) {
        Frames(1, Engine::Time::FixedDeltaTime());
        jumped = hero->IsJumping();
    }
    EXPECT_TRUE(jumped);
}

}  // namespace
}  // namespace RoomPiecesTesting
