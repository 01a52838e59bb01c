// Switching animator layers by name.

#include "engine/anim/animator.h"
#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "presentation/visual/animation_layer_controller.h"

#include <gtest/gtest.h>

namespace {

using Quor::Animation::AnimationLayerController;

// Checks how layer names become weights on an animator. The fixture builds a model with four
// layers and gives the controller a table from three names to indices; the tests call SetLayer
// with lists of names and read the result through Weights. A call sets named layers to 1 and the
// other listed ones to 0, and the current index changes only when a name matches. The animator has
// to be added before the controller, which logs an error at once if it finds none.
class AnimationLayerControllerTest : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::GameObject& model = Engine::GameObject::Create("HeroModel");
        animator = &model.AddComponent<Engine::Animator>();
        // The last layer starts at 0.7, so a weight of 1 or 0 there must have been written by the
        // controller.
        animator->SetLayers({{"Base", 1, ""}, {"Pistol", 0, ""}, {"Rifle", 0, ""}, {"Chainsaw", 0.7f, ""}});
        layers = &model.AddComponent<AnimationLayerController>();
        layers->SetAnimationLayers({{"Pistol", 1}, {"Rifle", 2}, {"Chainsaw", 3}});
    }
    // In table order: Pistol, Rifle, Chainsaw. The base layer is left out because the table does
    // not list it.
    std::vector<float> Weights() const {
        return {animator->GetLayerWeight(1), animator->GetLayerWeight(2), animator->GetLayerWeight(3)};
    }
    Engine::Animator* animator = nullptr;
    AnimationLayerController* layers = nullptr;
};

TEST_F(AnimationLayerControllerTest, TwoNamesGiveBothLayersWeightOneAndTheLaterBecomesCurrent) {
    layers->SetLayer({"Rifle", "Chainsaw"});
    EXPECT_EQ(Weights(), (std::vector<float>{0, 1, 1}));
    EXPECT_EQ(layers->CurrentLayerIndex(), 3);
    EXPECT_EQ(animator->GetLayerWeight(0), 1.0f);  // unlisted layers are left alone
}

TEST_F(AnimationLayerControllerTest, ANewSetResetsTheOthersAndUnknownNamesAreIgnored) {
    layers->SetLayer({"Rifle", "Chainsaw"});
    Engine::Log::CaptureSink sink;
    layers->SetLayer({"Pistol", "Flamethrower"});
    EXPECT_EQ(Weights(), (std::vector<float>{1, 0, 0}));
    EXPECT_EQ(layers->CurrentLayerIndex(), 1);
    EXPECT_EQ(sink.Lines().size(), 0u);
    layers->SetLayer({"Flamethrower"});
    // A list without a single known name still clears the listed weights, although the current
    // index is kept.
    EXPECT_EQ(Weights(), (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(layers->CurrentLayerIndex(), 1);  // nothing matched: the current layer stays
    layers->ResetLayers();
    EXPECT_EQ(Weights(), (std::vector<float>{0, 0, 0}));
}

TEST(AnimationLayerControllerAlone, WithoutAnAnimatorItLogsOnceAndStaysInert) {
    // There is no fixture here, so the test clears the runtime itself, before and after.
    Engine::Runtime::Get().Reset();
    Engine::Log::CaptureSink sink;
    // The sink is already open because the error comes while the component is being added.
    auto& layers = Engine::GameObject::Create("Bare").AddComponent<AnimationLayerController>();
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "No Animator found for the AnimationLayerController on Bare"));
    layers.SetAnimationLayers({{"Rifle", 1}});
    layers.SetLayer({"Rifle"});
    // Still the one line from adding it: the two calls above return without another message.
    EXPECT_EQ(sink.Lines().size(), 1u);
    Engine::Runtime::Get().Reset();
}

}  // namespace
