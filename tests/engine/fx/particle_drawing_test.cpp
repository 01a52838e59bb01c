// Particles, trails and lines as a camera draws them: simulated only while a
// backend draws, from their own generator; emission by rate, curve and
// bursts; shapes; gravity; colour and size over life; camera-facing quads
// and strips batched by material.

#include "engine/anim/animation_curve.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/particle_system_renderer.h"
#include "engine/fx/trail_renderer.h"
#include "engine/object/game_object.h"
#include "engine/random/random.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/render_system.h"

#include "engine/engine_fixture.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <memory>

namespace {

using Engine::GameObject;
using Engine::ParticleShape;
using Engine::ParticleSystem;

// Tests start without a backend, so particles stay unsimulated until StartDrawing is called. The
// world itself is reset by the base fixture.
class ParticleDrawingTest : public EngineTesting::EngineFixture {
protected:
    void TearDown() override {
        // The render system was given a pointer to a member of this fixture. It is taken back
        // before the fixture goes, or later frames would draw through a dead object.
        Engine::RenderSystem::Use(nullptr);
        EngineFixture::TearDown();
    }
    // A camera high above looking down, and the headless backend drawing.
    void StartDrawing() {
        // With the view straight down, geometry that faces the camera lies flat in x and z, which
        // is what the quad and strip checks measure.
        GameObject& rig = GameObject::Create("Camera");
        rig.GetTransform().SetPosition({0, 50, 0});
        rig.GetTransform().SetEulerAngles({90, 0, 0});
        rig.AddComponent<Engine::Camera>().SetOrthographic(true);
        Engine::RenderSystem::Use(&backend);
    }
    // An emitter that lives long and emits nothing unless told.
    ParticleSystem& Emitter(const char* name = "Effect") {
        GameObject& object = GameObject::Create(name);
        // Activation starts the play, so the object stays inactive until its settings are in
        // place. A test may still change them after this returns, as long as it does so before the
        // first frame.
        object.SetActive(false);
        auto& system = object.AddComponent<ParticleSystem>();
        object.AddComponent<Engine::ParticleSystemRenderer>();
        system.SetDuration(10.0f);
        // A lifetime of 100 seconds outlasts the tests that leave it alone, so there the number of
        // particles equals the number emitted.
        system.SetStartLifetime(100.0f);
        system.SetEmissionRateOverTime(0.0f);
        system.SetShape({ParticleShape::Kind::None});
        object.SetActive(true);
        return system;
    }
    // Valid only after StartDrawing and at least one frame, since it dereferences the last list
    // drawn. Ask again after further frames instead of keeping an old reference.
    const Engine::DrawList& Last() const { return *backend.LastList(); }

    Engine::HeadlessRenderBackend backend;
};

TEST_F(ParticleDrawingTest, WithoutADrawingCameraNothingIsSimulatedOrDrawnFromTheGamesStreams) {
    ParticleSystem& system = Emitter();
    system.SetEmissionRateOverTime(100.0f);
    Engine::Random::InitState(7);
    // Notes the first presentation value that follows seed 7. The same seed is set again before
    // the frames, so the next draw after them matches only if the emitter took none; at 100 a
    // second, half a second would otherwise have emitted about 50 particles.
    const int expected = [] {
        Engine::Random::InitState(7);
        return Engine::Random::PresentationRange(0, 1000000);
    }();
    Engine::Random::InitState(7);
    Frames(30);
    // The emitter's timing runs on without a camera, so it counts as alive although it holds no
    // particles.
    EXPECT_TRUE(system.IsAlive());
    EXPECT_TRUE(system.Particles().empty());
    EXPECT_EQ(Engine::Random::PresentationRange(0, 1000000), expected) << "the presentation stream is untouched";
}

TEST_F(ParticleDrawingTest, RateAndBurstsEmitAndEachLoopBurstsAgain) {
    StartDrawing();
    ParticleSystem& steady = Emitter("Steady");
    steady.SetEmissionRateOverTime(20.0f);
    ParticleSystem& bursting = Emitter("Bursting");
    bursting.SetDuration(1.0f);
    bursting.SetLooping(true);
    bursting.SetBursts({{0.5f, 7}});
    Frames(30, 1.0 / 60.0);  // half a second: the burst is due at its end
    // 20 a second for half a second gives 10, with one particle of room for rounding at the frame
    // edges.
    EXPECT_NEAR(static_cast<float>(steady.Particles().size()), 10.0f, 1.0f);
    // Thirty summed frame lengths may land just short of or just past 0.5, so both no burst and a
    // full one pass here. Two frames later the burst must have happened.
    EXPECT_LE(bursting.Particles().size(), 7u);
    Frames(2, 1.0 / 60.0);
    EXPECT_EQ(bursting.Particles().size(), 7u);
    // Brings the total to 92 frames, about 1.53 seconds, just past the second cycle's burst at
    // 1.5.
    Frames(60, 1.0 / 60.0);
    EXPECT_EQ(bursting.Particles().size(), 14u) << "the next cycle bursts again";
    // A second emitter of the same default material joins the same draw.
    ASSERT_EQ(Last().draws.size(), 1u);
    // Each particle is a quad of two triangles, thus 6 indices. With about 30 steady particles and
    // 14 from bursts the draw holds some 264.
    EXPECT_EQ(Last().draws[0].indexCount, (steady.Particles().size() + 14u) * 6u);
}

TEST_F(ParticleDrawingTest, AnEmissionCurveAndALifetimeCurveFollowTheCycle) {
    StartDrawing();
    ParticleSystem& system = Emitter();
    system.SetDuration(2.0f);
    // No emission in the first half of the cycle, 60 a second in the second.
    system.SetEmissionRateCurve(Engine::AnimationCurve({{0.0f, 0.0f}, {0.499f, 0.0f}, {0.5f, 60.0f}, {1.0f, 60.0f}}));
    // The lifetime stays 3 across the whole cycle, replacing the 100 seconds the helper set.
    system.SetStartLifetimeCurve(Engine::AnimationCurve::Constant(0.0f, 1.0f, 3.0f));
    // Curve times are fractions of the 2 second cycle: 0.9 seconds is 0.45, still before the rate
    // rises at 0.5.
    Frames(54, 1.0 / 60.0);  // 0.9 s
    EXPECT_TRUE(system.Particles().empty());
    // The rate of 60 has now run from 1.0 to 1.5 seconds, which gives about 30 particles.
    Frames(36, 1.0 / 60.0);  // 1.5 s
    EXPECT_NEAR(static_cast<float>(system.Particles().size()), 30.0f, 2.0f);
    for (const Engine::Particle& particle : system.Particles()) EXPECT_FLOAT_EQ(particle.lifetime, 3.0f);
}

TEST_F(ParticleDrawingTest, SpentParticlesGoAndTheCapHolds) {
    StartDrawing();
    ParticleSystem& system = Emitter();
    system.SetStartLifetime(0.25f);
    system.SetEmissionRateOverTime(1000.0f);
    // 1000 a second living 0.25 seconds would settle near 250 particles, so the cap of 50 is what
    // decides the count.
    system.SetMaxParticles(50);
    Frames(60, 1.0 / 60.0);
    EXPECT_EQ(system.Particles().size(), 50u);
    for (const Engine::Particle& particle : system.Particles()) EXPECT_LT(particle.age, 0.25f);
    system.Stop();
    // Half a second is twice the lifetime, so the particles already in flight are gone as well.
    Frames(30, 1.0 / 60.0);
    EXPECT_TRUE(system.Particles().empty());
    EXPECT_FALSE(system.IsAlive()) << "the timing ends as it always did";
}

// One row of the shape test. The name becomes part of the test's name and must keep to letters,
// digits and underscores. The check is a plain function pointer, so the lambdas given for it
// cannot capture anything.
struct ShapeCase {
    const char* name;
    ParticleShape shape;
    // Whether a start position and direction fit the shape.
    bool (*fits)(glm::vec3 position, glm::vec3 direction);
};

class ParticleShapes : public ParticleDrawingTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ParticleShapes, ParticlesStartInsideTheirShapeHeadingItsWay) {
    StartDrawing();
    ParticleSystem& system = Emitter();
    system.SetShape(GetParam().shape);
    // A speed other than zero is needed because the direction is found by normalizing the
    // velocity.
    system.SetStartSpeed(1.0f);
    // The burst is due at time 0 and is set before the first frame, so that one frame emits all
    // 200.
    system.SetBursts({{0.0f, 200}});
    Frames(1, 1.0 / 60.0);
    ASSERT_EQ(system.Particles().size(), 200u);
    for (const Engine::Particle& particle : system.Particles()) {
        // Back to where it started: one frame of flight.
        const glm::vec3 direction = glm::normalize(particle.velocity);
        // Undoing the flight this way is right only while the velocity stays constant; gravity
        // would need another term.
        const glm::vec3 start = particle.position - particle.velocity * particle.age;
        EXPECT_TRUE(GetParam().fits(start, direction)) << start.x << " " << start.y << " " << start.z;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ParticleShapes,
    ::testing::Values(
        ShapeCase{"Cone", {ParticleShape::Kind::Cone, 30.0f, 2.0f},
                  [](glm::vec3 p, glm::vec3 d) {
                      // Starts lie on a disc of radius 2 at z = 0. A direction within 30 degrees
                      // of the z axis has a z part of at least cos 30, about 0.866.
                      return std::abs(p.z) < 1e-4f && glm::length(p) <= 2.0001f &&
                             d.z >= std::cos(glm::radians(30.0f)) - 1e-4f;
                  }},
        ShapeCase{"Sphere", {ParticleShape::Kind::Sphere, 25.0f, 1.5f},
                  [](glm::vec3 p, glm::vec3 d) {
                      // Heading outward means a positive dot product with the start position.
                      // Starts almost at the centre are let through, as rounding leaves their
                      // position no reliable direction.
                      return glm::length(p) <= 1.5001f && (glm::length(p) < 1e-3f || glm::dot(p, d) > 0.0f);
                  }},
        ShapeCase{"Box", {ParticleShape::Kind::Box, 25.0f, 1.0f, {2.0f, 4.0f, 6.0f}},
                  [](glm::vec3 p, glm::vec3 d) {
                      // The box sizes 2, 4 and 6 are full extents, so starts reach 1, 2 and 3
                      // either side of the centre.
                      return std::abs(p.x) <= 1.0001f && std::abs(p.y) <= 2.0001f && std::abs(p.z) <= 3.0001f &&
                             d == glm::vec3(0, 0, 1);
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticleDrawingTest, GravityColourAndSizeChangeOverLife) {
    StartDrawing();
    ParticleSystem& system = Emitter();
    system.SetStartLifetime(2.0f);
    system.SetStartSpeed(0.0f);
    system.SetGravityModifier(1.0f);
    system.SetStartColor({1, 0.5f, 1, 1});
    system.SetStartSize(2.0f);
    // The gradient multiplies the start colour. Halfway through life it is (0.5, 1, 1, 0.5), which
    // turns (1, 0.5, 1, 1) into (0.5, 0.5, 1, 0.5).
    system.SetColorOverLifetime({{0.0f, {1, 1, 1, 1}}, {1.0f, {0, 1, 1, 0}}});
    // The curve scales the start size, so a particle of size 2 has shrunk to 1 at half its life.
    system.SetSizeOverLifetime(Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
    system.SetBursts({{0.0f, 1}});
    Frames(60, 1.0 / 60.0);  // about a second: half its life
    ASSERT_EQ(system.Particles().size(), 1u);
    const Engine::Particle& particle = system.Particles().front();
    const float t = particle.age / particle.lifetime;
    EXPECT_NEAR(particle.velocity.y, -9.81f * particle.age, 0.05f);
    // Free fall for one second covers about 4.9 units; the looser bound leaves room for stepping
    // frame by frame.
    EXPECT_LT(particle.position.y, -4.0f);
    const glm::vec4 color = system.ColorOf(particle);
    EXPECT_NEAR(color.r, 1.0f - t, 1e-4f);
    EXPECT_NEAR(color.g, 0.5f, 1e-4f);
    EXPECT_NEAR(color.a, 1.0f - t, 1e-4f);
    EXPECT_NEAR(system.SizeOf(particle), 2.0f * (1.0f - t), 1e-3f);
    // Its quad faces the camera above: flat in x and z, as wide as its size.
    const Engine::DynamicGeometry& geometry = Last().geometry;
    ASSERT_EQ(geometry.vertices.size(), 4u);
    // Vertices 0 and 2 are opposite corners, so their distance in x is the full width of the quad.
    const glm::vec3 a = geometry.vertices[0].position, c = geometry.vertices[2].position;
    EXPECT_NEAR(a.y, c.y, 1e-4f);
    EXPECT_NEAR(std::abs(c.x - a.x), system.SizeOf(particle), 1e-3f);
    EXPECT_NEAR(geometry.vertices[0].color.r, color.r, 1e-4f);
}

TEST_F(ParticleDrawingTest, TrailsAndLinesAreStripsFacingTheCameraWithTheirWidthAndColour) {
    StartDrawing();
    GameObject& shot = GameObject::Create("Shot");
    auto& trail = shot.AddComponent<Engine::TrailRenderer>();
    trail.SetTime(10.0f);
    trail.SetStartWidth(0.5f);
    trail.SetEndWidth(0.5f);
    for (int i = 0; i < 5; ++i) {
        shot.GetTransform().SetPosition({0, 0, static_cast<float>(i)});
        Frames(1);
    }
    const Engine::DynamicGeometry& geometry = Last().geometry;
    // Laid along a straight line, the trail needs only its two ends.
    ASSERT_EQ(geometry.vertices.size(), 4u);
    // Vertices come in pairs, one pair for each remaining point with the oldest first: 0 and 1 at
    // z = 0, 2 and 3 at z = 4.
    EXPECT_NEAR(geometry.vertices[0].position.z, 0.0f, 1e-4f);
    EXPECT_NEAR(geometry.vertices[3].position.z, 4.0f, 1e-4f);
    for (std::size_t i = 0; i + 1 < geometry.vertices.size(); i += 2) {
        const glm::vec3 across = geometry.vertices[i + 1].position - geometry.vertices[i].position;
        EXPECT_NEAR(glm::length(across), 0.5f, 1e-4f);
        EXPECT_NEAR(across.y, 0.0f, 1e-4f) << "flat to the camera above";
        EXPECT_NEAR(across.z, 0.0f, 1e-4f) << "across the flight along z";
    }

    GameObject& beam = GameObject::Create("Beam");
    auto& line = beam.AddComponent<Engine::LineRenderer>();
    // The beam gets a material of its own, unlike the trail's, so the two cannot share a draw and
    // the frame must hold two.
    auto additive = std::make_shared<Engine::Material>();
    additive->SetRenderMode(Engine::Material::RenderMode::Additive);
    line.SetSharedMaterial(additive);
    line.SetPositions({{0, 0, 0}, {4, 0, 0}});
    line.SetWidthMultiplier(2.0f);
    line.SetStartColor({1, 0, 0, 1});
    line.SetEndColor({0, 0, 1, 1});
    Frames(1);
    ASSERT_EQ(Last().draws.size(), 2u);
    const Engine::MeshDraw& beamDraw = Last().draws[1];
    EXPECT_EQ(beamDraw.queue, Engine::RenderQueue::Additive);
    EXPECT_EQ(beamDraw.indexCount, 6u);
    const auto& v = Last().geometry.vertices;
    // Trail and beam share one vertex and one index list. The beam's first vertex is therefore
    // looked up through the draw's first index, while its end pair is simply the last two
    // vertices.
    const Engine::DynamicVertex& first = v[Last().geometry.indices[beamDraw.firstIndex]];
    EXPECT_NEAR(glm::length(v[v.size() - 1].position - v[v.size() - 2].position), 2.0f, 1e-4f);
    EXPECT_EQ(first.color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(v.back().color, glm::vec4(0, 0, 1, 1));
}

}  // namespace
