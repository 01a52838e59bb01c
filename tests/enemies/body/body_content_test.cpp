// The body's components as an enemy template authors them.

#include "enemies/body/body_content.h"
#include "enemies/body/overlap_avoidance.h"
#include "enemies/body/rigidbody_mover.h"
#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/content/test_content.h"
#include "engine/object/game_object.h"
#include "engine/physics/physics_content.h"
#include "engine/physics/rigidbody.h"
#include "presentation/tween/tween_content.h"

#include <gtest/gtest.h>

namespace {

// Registers the component types for physics, tweens and the enemy body, so that a template's type
// names can be resolved, then follows one template from JSON text to loaded template to scene
// object. The result is read back from the parts of a single copy.
class BodyContent : public ContentTesting::ScratchContentFixture {
protected:
    void SetUp() override {
        ScratchContentFixture::SetUp();
        auto& registry = Engine::Content::Registry::Get();
        Engine::RegisterPhysicsContent(registry);
        Quor::Tween::RegisterPresentationTweenContent(registry);
        Quor::AI::RegisterEnemyBodyContent(registry);
    }
};

TEST_F(BodyContent, AnAuthoredBodyAndSeparationReferToTheCopysOwnParts) {
    Write("templates/flyer.json", R"({"name": "Flyer", "components": [
        {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
        {"type": "Tweener"},
        {"type": "RigidbodyMover", "body": {"object": "."}, "isAffectedByKnockback": false, "canFly": true},
        {"type": "OverlapAvoidance", "bodyMover": {"object": "."}, "overlapSeparationLayerMask": 768,
         "overlapRadius": 1.5}]})");
    auto flyer = Engine::Content::LoadTemplate("templates/flyer");
    ASSERT_TRUE(flyer);
    // With a first copy already in the scene, a reference in the second that still led to the
    // template or to the first copy would fail the pointer checks below.
    Engine::Instantiate(*flyer);
    Engine::GameObject& copy = Engine::Instantiate(*flyer);
    auto* mover = copy.GetComponent<Quor::AI::RigidbodyMover>();
    auto* avoidance = copy.GetComponent<Quor::AI::OverlapAvoidance>();
    ASSERT_NE(mover, nullptr);
    ASSERT_NE(avoidance, nullptr);
    EXPECT_EQ(mover->Body(), copy.GetComponent<Engine::Rigidbody>());
    EXPECT_FALSE(mover->IsAffectedByKnockback());
    EXPECT_TRUE(mover->CanFly());
    EXPECT_EQ(avoidance->BodyMover(), mover);
    // 768 is 256 + 512, that is bits 8 and 9.
    EXPECT_EQ(avoidance->OverlapSeparationLayerMask(), 768);
    EXPECT_FLOAT_EQ(avoidance->OverlapRadius(), 1.5f);
    // The masks a knockback stops at leave out the enemies and the hero (and, flying, walls and pits).
    EXPECT_EQ(mover->GroundMask() & ((1 << 8) | (1 << 9) | (1 << 11)), 0);
    // Passes as soon as one of these four bits is set, whereas the check above needs its three
    // bits all clear.
    EXPECT_NE(mover->GroundMask() & ((1 << 10) | (1 << 12) | (1 << 20) | (1 << 21)), 0);
    // Bit 20 is not among the bits cleared here, so if the ground mask has it, the flying mask has
    // it too.
    EXPECT_EQ(mover->FlyingMask(), mover->GroundMask() & ~((1 << 10) | (1 << 12) | (1 << 21)));
}

}  // namespace
