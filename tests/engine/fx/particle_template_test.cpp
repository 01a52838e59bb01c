// What a particle system's template says without making a copy (its start
// lifetime) and the authored start speed a copy takes.

#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/content/template.h"
#include "engine/engine_fixture.h"
#include "engine/fx/fx_content.h"
#include "engine/fx/particle_system.h"
#include "engine/object/game_object.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

using Engine::ParticleSystem;

// Gives each test a content root of its own in the temporary directory, so templates are loaded
// from real files through the ordinary path.
class ParticleTemplateTest : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::RegisterFxContent(Engine::Content::Registry::Get());
        // The old root is read before the new one is set, so that TearDown can put it back.
        previousRoot = Engine::Content::Root();
        // The random number keeps test processes running side by side out of each other's
        // directory.
        root = std::filesystem::temp_directory_path() / ("quor-fx-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(root / "fx");
        Engine::Content::SetRoot(root);
    }
    void TearDown() override {
        // The world is reset while the root still points at this test's files. The old root then
        // returns before the directory is removed, so the root never names a deleted one.
        EngineFixture::TearDown();
        Engine::Content::SetRoot(previousRoot);
        std::filesystem::remove_all(root);
    }
    Engine::TemplateRef Write(const std::string& name, const std::string& json) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is loaded. The load path leaves out the extension: flame is written as flame.json and
        // loaded as fx/flame.
        std::ofstream(root / "fx" / (name + ".json")) << json;
        return Engine::Content::LoadTemplate("fx/" + name);
    }

    std::filesystem::path root;
    std::filesystem::path previousRoot;
};

TEST_F(ParticleTemplateTest, TheRootsStartLifetimeIsReadWithoutACopy) {
    // The child's lifetime of 2 differs from the root's 0.4, so the result shows which of them was
    // read.
    auto flame = Write("flame", R"({ "name": "Flame", "components": [
        { "type": "ParticleSystem", "startLifetime": 0.4, "startSpeed": 7, "looping": true } ],
        "children": [ { "name": "Inner", "components": [ { "type": "ParticleSystem", "startLifetime": 2 } ] } ] })");
    ASSERT_TRUE(flame);
    EXPECT_EQ(flame->ContentErrors(), 0);
    ASSERT_TRUE(ParticleSystem::AuthoredStartLifetime(*flame).has_value());
    EXPECT_FLOAT_EQ(*ParticleSystem::AuthoredStartLifetime(*flame), 0.4f);
    // The first copy is made only now, after the lifetime has been read from the template.
    auto* copy = Engine::Instantiate(flame);
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->GetComponent<ParticleSystem>()->StartSpeed(), 7.0f);
    EXPECT_TRUE(copy->GetComponent<ParticleSystem>()->IsEmitting());
}

TEST_F(ParticleTemplateTest, ARootWithoutAParticleSystemHasNoStartLifetime) {
    // A particle system sits on the child alone; its lifetime of 2 must not be reported as the
    // root's.
    auto bare = Write("bare", R"({ "name": "Bare", "components": [],
        "children": [ { "name": "Inner", "components": [ { "type": "ParticleSystem", "startLifetime": 2 } ] } ] })");
    ASSERT_TRUE(bare);
    EXPECT_FALSE(ParticleSystem::AuthoredStartLifetime(*bare).has_value());
}

TEST_F(ParticleTemplateTest, StoppingALoopingEmitterKeepsItsParticlesForTheirLifetime) {
    auto& object = Engine::GameObject::Create("Fx");
    auto& system = object.AddComponent<ParticleSystem>();
    system.SetLooping(true);
    system.SetStartLifetime(0.3f);
    system.Play();
    Frames(10, 0.1);
    system.Stop();
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_TRUE(system.IsPlaying());
    // 0.2 seconds after Stop the last particles still have part of their 0.3 left; two more frames
    // reach 0.4 and the play is over.
    Frames(2, 0.1);
    EXPECT_TRUE(system.IsPlaying());
    Frames(2, 0.1);
    EXPECT_FALSE(system.IsPlaying());
}

}  // namespace
