// The character's current model and the model swap.

#include "core/pool_manager.h"
#include "engine/anim/animator.h"
#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "presentation/visual/visual_components.h"
#include "presentation/visual/visual_content.h"
#include "presentation/visual/visual_controller.h"

#include "engine/content/test_content.h"

#include <gtest/gtest.h>

namespace {

using Engine::GameObject;
using Engine::Log::Level;
using Quor::VisualComponents;
using Quor::VisualController;

// Checks the controller that holds a character's current model and replaces it on request. The
// fixture writes a boss with a default model, a second model, a template without visuals and an
// effect; tests spawn the boss, call DoSwap with loaded templates and look at the model, the
// animation, the log and the swap event. A good swap makes the new model current before it raises
// the event, and the old one is gone after the next frame. A failed swap logs an error and leaves
// the model in place.
class VisualControllerTest : public ContentTesting::ScratchContentFixture {
protected:
    void SetUp() override {
        ScratchContentFixture::SetUp();
        // The templates below name component types that this call registers, so it has to come
        // before they are loaded.
        Quor::RegisterPresentationVisualContent(Engine::Content::Registry::Get());
        Quor::Utils::PoolManager::Instance();
        // The model's animator path is "PhaseOne" although it stands on that very child, because
        // paths start at the template's root, here the boss.
        Write("templates/boss.json", R"({"name": "Boss", "components": [
            {"type": "VisualController", "defaultVisualComponents": {"object": "PhaseOne"}}],
            "children": [{"name": "PhaseOne", "components": [{"type": "Animator"},
                {"type": "VisualComponents", "animator": {"object": "PhaseOne"}}]}]})");
        Write("templates/phase_two.json", R"({"name": "PhaseTwo", "components": [{"type": "Animator"},
            {"type": "VisualComponents", "animator": {"object": "."},
             "visualComponentReference": [{"key": "Muzzle", "value": {"object": "Muzzle"}}]}],
            "children": [{"name": "Muzzle"}]})");
        // Has no VisualComponents, so a swap to it must fail.
        Write("templates/no_visuals.json", R"({"name": "Plain"})");
        Write("templates/swap_fx.json", R"({"name": "SwapFx"})");
    }
    GameObject& SpawnBoss() {
        GameObject& boss = Engine::Instantiate(*Engine::Content::LoadTemplate("templates/boss"));
        // Away from the origin, so that an effect left at its default position would be told apart
        // from one placed at the boss.
        boss.GetTransform().SetPosition({3, 0, 4});
        return boss;
    }
};

TEST_F(VisualControllerTest, TheDefaultModelIsCurrentUntilASwap) {
    GameObject& boss = SpawnBoss();
    auto* controller = boss.GetComponent<VisualController>();
    ASSERT_NE(controller, nullptr);
    VisualComponents* current = controller->GetVisualComponents();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->GetGameObject().Name(), "PhaseOne");
}

TEST_F(VisualControllerTest, AMissingDefaultModelIsLoggedAndGivesNoModel) {
    // The message comes while the component is being added, so the sink is opened first.
    Engine::Log::CaptureSink sink;
    auto& controller = GameObject::Create("Grunt").AddComponent<VisualController>();
    EXPECT_TRUE(sink.Contains(Level::Error, "Grunt is missing a default visual component object."));
    EXPECT_EQ(controller.GetVisualComponents(), nullptr);
}

TEST_F(VisualControllerTest, ASwapContinuesTheAnimationReplacesTheModelAndAnnouncesIt) {
    GameObject& boss = SpawnBoss();
    auto* controller = boss.GetComponent<VisualController>();
    // A reference and not a plain pointer, since it can still be tested after the model is
    // destroyed.
    Engine::Ref<GameObject> oldModel = controller->GetVisualComponents()->GetGameObject().GetRef();
    // Puts the old model at 30 percent of a named state, the two values that the new animator must
    // take over.
    controller->GetVisualComponents()->GetAnimator()->Play("Walk", 0, 0.3f);

    int swaps = 0;
    std::string seenByHandler;
    // The handler asks the controller for its model during the event, which shows what a listener
    // would see at that moment. The subscription is kept until the test ends, so the second swap
    // is counted too.
    Engine::Subscription subscription = controller->VisualComponentsSwap.Subscribe([&] {
        ++swaps;
        seenByHandler = controller->GetVisualComponents()->GetGameObject().Name();
    });
    Engine::Log::CaptureSink sink;
    ASSERT_TRUE(controller->DoSwap(Engine::Content::LoadTemplate("templates/phase_two"),
                                   Engine::Content::LoadTemplate("templates/swap_fx")));
    EXPECT_EQ(swaps, 1);
    EXPECT_EQ(seenByHandler, "PhaseTwo(Clone)");

    VisualComponents* current = controller->GetVisualComponents();
    EXPECT_EQ(current->GetTransform().Parent(), &boss.GetTransform());
    // Read before any frame runs, so the time must still be the 0.3 carried over from the old
    // animator.
    const Engine::AnimatorStateInfo state = current->GetAnimator()->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(state.IsName("Walk"));
    EXPECT_FLOAT_EQ(state.normalizedTime, 0.3f);
    Engine::Transform* muzzle = nullptr;
    EXPECT_TRUE(current->TryGetReference("Muzzle", muzzle));

    GameObject* fx = GameObject::Find("SwapFx(Clone)");
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->GetTransform().Position(), glm::vec3(3, 0, 4));
    // The old model is removed only at the end of a frame, so one has to pass before its reference
    // turns false.
    Frames(1);
    EXPECT_FALSE(oldModel);  // destroyed at the end of the frame
    EXPECT_EQ(sink.Count(Level::Error), 0u);

    // A second swap replaces the swapped-in model in turn.
    Engine::Ref<GameObject> secondModel = current->GetGameObject().GetRef();
    // The effect is optional: with null in its place the swap still succeeds.
    ASSERT_TRUE(controller->DoSwap(Engine::Content::LoadTemplate("templates/phase_two"), nullptr));
    Frames(1);
    EXPECT_FALSE(secondModel);
    EXPECT_NE(controller->GetVisualComponents(), nullptr);
    EXPECT_EQ(swaps, 2);
}

TEST_F(VisualControllerTest, AFailedSwapIsLoggedKeepsTheModelAndAnnouncesNothing) {
    GameObject& boss = SpawnBoss();
    auto* controller = boss.GetComponent<VisualController>();
    // A plain pointer is enough, as the model is expected to stay and only its address is
    // compared.
    VisualComponents* before = controller->GetVisualComponents();
    int swaps = 0;
    Engine::Subscription subscription = controller->VisualComponentsSwap.Subscribe([&] { ++swaps; });
    Engine::Log::CaptureSink sink;
    // Two ways to fail: no template at all, and a template whose object carries no visuals. Each
    // logs one error.
    EXPECT_FALSE(controller->DoSwap(nullptr, nullptr));
    EXPECT_FALSE(controller->DoSwap(Engine::Content::LoadTemplate("templates/no_visuals"), nullptr));
    EXPECT_EQ(sink.Count(Level::Error), 2u);
    EXPECT_TRUE(sink.Contains(Level::Error, "Exception when performing Mesh Swap."));
    EXPECT_EQ(controller->GetVisualComponents(), before);
    EXPECT_EQ(swaps, 0);
    // A model marked for destruction would go at the end of this frame, so the second comparison
    // shows that the failed swaps did not mark it.
    Frames(1);
    EXPECT_EQ(controller->GetVisualComponents(), before);
}

}  // namespace
