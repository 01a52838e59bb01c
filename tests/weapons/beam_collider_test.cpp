// An enemy beam: its hit goes to the hero through any collider tagged
// "Player" and carries the owner's id (0 without one); its impact effect
// follows the beam's end on a wall and is destroyed when the beam stops.

#include "collider_fixture.h"

#include "engine/content/instantiate.h"
#include "weapons/colliders/beam_combat_collider.h"

namespace ColliderTesting {
namespace {

// Drives beams made from one template through fixture scenes, checking the damage they deal and
// the wall effect they show. MakeBeam places a beam in the world, under an owner if one is given.
// The damage tests then let physics steps produce the hit, while the effect tests hand the beam a
// hit info and call its start, update and stop methods directly.
class BeamTest : public ColliderFixture {
protected:
    BeamCombatCollider& MakeBeam(glm::vec3 at, Engine::Transform* parent = nullptr) {
        Engine::GameObject* object = Engine::Instantiate(Template("beam"), parent);
        // Set after parenting and in world space, so an owner at z -3 does not shift the beam from
        // the requested spot.
        object->GetTransform().SetPosition(at);
        return *object->GetComponent<BeamCombatCollider>();
    }
};

TEST_F(BeamTest, AChildColliderTaggedPlayerWithoutAFighterStillDamagesTheHero) {
    // The hero stands 20 units behind the beam and the limb 2 in front, so the loss has to come
    // through the limb.
    Combatant& hero = MakeHero({0, 0, -20}, 1000);
    auto& limb = Engine::GameObject::Create("Limb");
    limb.SetTag("Player");
    limb.GetTransform().SetPosition({0, 0, 2});
    limb.AddComponent<Engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    AddBody(limb);
    Combatant& owner = MakeFighter("Owner", {0, 0, -3}, CombatLayerType::Enemy, 7);
    MakeBeam({0, 0, 0}, &owner.GetTransform());
    Steps(1);
    EXPECT_EQ(Lost(hero), 30);
    EXPECT_EQ(hero.GetHealth()->CurrentHealth(), 970);
    Steps(5);
    EXPECT_EQ(Lost(hero), 30);  // one hit per entry
}

TEST_F(BeamTest, TheHitCarriesTheOwnersIdOrZeroWithoutOne) {
    Combatant& owner = MakeFighter("Owner", {0, 0, -3}, CombatLayerType::Enemy, 7);
    for (const bool owned : {true, false}) {
        Combatant& victim = MakeBodyFighter("Victim", {0, 0, 2}, 5, 10);
        Steps(1);  // the victim's health takes its values
        BeamCombatCollider& beam = MakeBeam({0, 0, 0}, owned ? &owner.GetTransform() : nullptr);
        Steps(1);
        // A final blow exists only if the single hit kills, so the victim's health must stay below
        // the beam's damage (30 in the test above).
        const auto& blow = victim.GetHealth()->FinalBlow();
        ASSERT_TRUE(blow.has_value()) << owned;
        EXPECT_EQ(blow->EntityId(), owned ? 7 : 0);
        EXPECT_EQ(blow->EffectType(), DamageType::PhysicalDamage);  // no melee flag on a beam
        // Both go at once, before the next pass: a leftover beam under the owner could hit the new
        // victim with id 7 where 0 is expected.
        Engine::DestroyImmediate(victim.GetGameObject());
        Engine::DestroyImmediate(beam.GetGameObject());
    }
}

TEST_F(BeamTest, TheWallEffectFollowsTheBeamsEndAndIsDestroyedWhenItStops) {
    BeamCombatCollider& beam = MakeBeam({0, 0, -10});
    beam.StopBeamImpactEffects();  // never started: nothing to destroy
    EXPECT_EQ(beam.PlayingWallFx(), nullptr);

    Engine::GameObject& wall = MakeWall({0, 1, 5}, {4, 2, 1});
    auto* wallCollider = wall.GetComponent<Engine::Collider>();
    // The wall is 1 deep around z 5, so its near face lies at 5 - 0.5 = 4.5, with the normal
    // pointing back at the beam.
    beam.SetHitInfo({.collider = wallCollider, .hitPoint = {0, 0.5f, 4.5f}, .hitNormal = {0, 0, -1}});
    beam.StartBeamImpactEffects();
    // A Ref empties when its object is destroyed, which the check after the stop relies on; an
    // object merely deactivated would still be held.
    Engine::Ref<Engine::GameObject> effect(beam.PlayingWallFx());
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->GetTransform().Parent(), &wall.GetTransform());
    EXPECT_NEAR(glm::length(effect->GetTransform().Position() - glm::vec3(0, 0.5f, 4.5f)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(effect->GetTransform().Forward() - glm::vec3(0, 0, -1)), 0.0f, 1e-4f);
    beam.StartBeamImpactEffects();  // a second start keeps the running effect
    EXPECT_EQ(beam.PlayingWallFx(), effect.Get());

    // The new point and normal need not match the wall's real faces, since the update takes both
    // from the hit info.
    beam.SetHitInfo({.collider = wallCollider, .hitPoint = {1, 0.5f, 4.5f}, .hitNormal = {-1, 0, 0}});
    beam.UpdateBeamImpactEffects();
    EXPECT_NEAR(glm::length(effect->GetTransform().Position() - glm::vec3(1, 0.5f, 4.5f)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(effect->GetTransform().Forward() - glm::vec3(-1, 0, 0)), 0.0f, 1e-4f);

    beam.StopBeamImpactEffects();
    EXPECT_EQ(beam.PlayingWallFx(), nullptr);
    // Destruction is deferred, so a frame has to pass before the Ref reads empty.
    Frames(1);
    EXPECT_FALSE(effect);  // destroyed, not handed back
    EXPECT_EQ(beam.PlayingEnergyBarrierFx(), nullptr);
}

TEST_F(BeamTest, AHitInfoWhoseColliderWentIsEmptyAndStartsNothing) {
    BeamCombatCollider& beam = MakeBeam({0, 0, -10});
    Engine::GameObject& wall = MakeWall({0, 1, 5}, {4, 2, 1});
    beam.SetHitInfo({.collider = wall.GetComponent<Engine::Collider>(), .hitPoint = {0, 0.5f, 4.5f}});
    // Immediate destruction leaves the stored hit info naming a collider that is already gone when
    // it is next read.
    Engine::DestroyImmediate(wall);
    EXPECT_EQ(beam.HitInfo().collider, nullptr);
    beam.StartBeamImpactEffects();
    EXPECT_EQ(beam.PlayingWallFx(), nullptr);
}

}  // namespace
}  // namespace ColliderTesting
