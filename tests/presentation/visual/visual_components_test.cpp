// Named model parts: lookups, their messages, duplicates and authored tables.

#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "presentation/visual/visual_components.h"
#include "presentation/visual/visual_content.h"

#include "engine/content/test_content.h"

#include <gtest/gtest.h>

namespace {

using Engine::GameObject;
using Engine::Log::Level;
using Quor::VisualComponents;

// Checks the table that maps keys to parts of a model, filled by code in some tests and from a
// JSON template in the last. TryGetReference fills an out parameter with an object or its
// transform and returns whether it succeeded; a failed lookup sets the parameter to null and logs
// an error. Duplicates are reported when the table is set, missing parts when they are looked up,
// so a test opens its log sink before the call whose messages it wants.
class VisualComponentsTest : public ContentTesting::ScratchContentFixture {
protected:
    void SetUp() override {
        ScratchContentFixture::SetUp();
        // Needed before a template naming these component types can be loaded.
        Quor::RegisterPresentationVisualContent(Engine::Content::Registry::Get());
    }
};

TEST_F(VisualComponentsTest, APresentKeyGivesItsObjectSilentlyAndAnAbsentOneLogsEachTime) {
    GameObject& model = GameObject::Create("GruntModel");
    GameObject& muzzle = GameObject::Create("MuzzlePoint", &model.GetTransform());
    auto& visuals = model.AddComponent<VisualComponents>();
    // The table takes references that can tell when their object is destroyed, not plain pointers.
    visuals.SetReferences({{"Muzzle", muzzle.GetRef()}});

    Engine::Log::CaptureSink sink;
    GameObject* object = nullptr;
    Engine::Transform* transform = nullptr;
    EXPECT_TRUE(visuals.TryGetReference("Muzzle", object));
    EXPECT_EQ(object, &muzzle);
    // The type of the out parameter picks the overload: the same key gives the object or its
    // transform.
    EXPECT_TRUE(visuals.TryGetReference("Muzzle", transform));
    EXPECT_EQ(transform, &muzzle.GetTransform());
    EXPECT_EQ(sink.Lines().size(), 0u);

    EXPECT_FALSE(visuals.TryGetReference("WeaponRotator", object));
    // The variable still held the muzzle from the lookup above, so null here shows that a failure
    // clears it.
    EXPECT_EQ(object, nullptr);
    EXPECT_FALSE(visuals.TryGetReference("WeaponRotator", transform));
    EXPECT_EQ(transform, nullptr);
    // One error for each of the two failed lookups. The assert also guards the index into the
    // lines below.
    ASSERT_EQ(sink.Count(Level::Error), 2u);
    EXPECT_EQ(sink.Lines()[0].message, "No reference with tag WeaponRotator on GruntModel");
}

TEST_F(VisualComponentsTest, ADuplicateKeyIsLoggedAndTheFirstEntryWins) {
    GameObject& model = GameObject::Create("Model");
    GameObject& left = GameObject::Create("Left", &model.GetTransform());
    GameObject& right = GameObject::Create("Right", &model.GetTransform());
    auto& visuals = model.AddComponent<VisualComponents>();
    // Opened before the table is set, because that is when a duplicate key is noticed.
    Engine::Log::CaptureSink sink;
    visuals.SetReferences({{"Muzzle", left.GetRef()}, {"Muzzle", right.GetRef()}});
    EXPECT_TRUE(sink.Contains(Level::Error, "Object with key Muzzle already in use on Model"));
    GameObject* found = nullptr;
    ASSERT_TRUE(visuals.TryGetReference("Muzzle", found));
    EXPECT_EQ(found, &left);
}

TEST_F(VisualComponentsTest, ADestroyedPartCountsAsMissing) {
    GameObject& model = GameObject::Create("Model");
    GameObject& blade = GameObject::Create("Blade", &model.GetTransform());
    auto& visuals = model.AddComponent<VisualComponents>();
    visuals.SetReferences({{"VexaBlade", blade.GetRef()}});
    // Destroyed at once and not at the end of the frame, so the reference is already dead when it
    // is looked up.
    Engine::DestroyImmediate(blade);
    Engine::Log::CaptureSink sink;
    // Starts as a valid pointer, so that null afterwards must come from the failed lookup.
    GameObject* found = &model;
    EXPECT_FALSE(visuals.TryGetReference("VexaBlade", found));
    EXPECT_EQ(found, nullptr);
    EXPECT_TRUE(sink.Contains(Level::Error, "No reference with tag VexaBlade on Model"));
}

TEST_F(VisualComponentsTest, AnAuthoredModelBuildsItsTableAndPartsInTheCopy) {
    // An object is named by its path from the template's root: "." is the root itself and
    // "Hand/Socket" a grandchild. The blade is reached in two ways, through its own field and
    // through a key in the table.
    Write("templates/hero_model.json", R"({"name": "HeroModel", "components": [
        {"type": "Animator"},
        {"type": "AnimationLayerController", "animationLayers": [{"layerName": "Rifle", "layerIndex": 1}]},
        {"type": "BrakkVisualComponents", "animator": {"object": "."},
         "animationLayerController": {"object": "."}, "vexaBlade": {"object": "Blade"},
         "visualComponentReference": [{"key": "GunSocket", "value": {"object": "Hand/Socket"}},
                                      {"key": "Blade", "value": {"object": "Blade"}}]}],
        "children": [{"name": "Hand", "children": [{"name": "Socket"}]}, {"name": "Blade"}]})");
    Engine::Log::CaptureSink sink;
    auto modelTemplate = Engine::Content::LoadTemplate("templates/hero_model");
    ASSERT_TRUE(modelTemplate);
    GameObject& first = Engine::Instantiate(*modelTemplate);
    // Two copies are made and the second is checked, because references left pointing at the
    // template or at an earlier copy would go unnoticed with one.
    GameObject& second = Engine::Instantiate(*modelTemplate);
    auto* visuals = second.GetComponent<Quor::BrakkVisualComponents>();
    ASSERT_NE(visuals, nullptr);
    // Both "." references must lead to the second copy's own components.
    EXPECT_EQ(visuals->GetAnimator(), second.GetComponent<Engine::Animator>());
    EXPECT_EQ(visuals->GetAnimationLayerController(), second.GetComponent<Quor::Animation::AnimationLayerController>());
    Engine::Transform* socket = nullptr;
    ASSERT_TRUE(visuals->TryGetReference("GunSocket", socket));
    EXPECT_EQ(socket, second.GetTransform().Find("Hand/Socket"));  // the copy's own part, not the first copy's
    EXPECT_NE(socket, first.GetTransform().Find("Hand/Socket"));
    ASSERT_NE(visuals->VexaBlade(), nullptr);
    EXPECT_EQ(visuals->VexaBlade()->Name(), "Blade");
    EXPECT_EQ(sink.Count(Level::Error), 0u);
}

}  // namespace
