// The headless animator: typed parameters by hashed name, layer weights, and
// the state each layer plays or fades to.

#include "engine/anim/anim_content.h"
#include "engine/anim/animator.h"
#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"

#include "engine/content/test_content.h"

#include <gtest/gtest.h>

namespace {

using Engine::Animator;
using Engine::GameObject;
using Engine::Log::Level;

class AnimatorTest : public EngineTesting::EngineFixture {
protected:
    // Without layers SetLayers is not called, and the animator keeps the single base layer it
    // starts with, which the last test of this file checks.
    Animator& MakeAnimator(std::vector<Engine::AnimatorLayerDesc> layers = {}) {
        Animator& animator = GameObject::Create("Model").AddComponent<Animator>();
        if (!layers.empty()) animator.SetLayers(std::move(layers));
        return animator;
    }
};

TEST_F(AnimatorTest, HashesAreStableAndTellNamesApart) {
    // The literal and the std::string have to give the same number, or a parameter set through one
    // would not be found through the other.
    EXPECT_EQ(Animator::StringToHash("Run"), Animator::StringToHash(std::string("Run")));
    EXPECT_NE(Animator::StringToHash("Run"), Animator::StringToHash("run"));
    EXPECT_NE(Animator::StringToHash("Shoot"), Animator::StringToHash("ShootToggle"));
    // FNV-1a of "a": a fixed value, so hashes kept in statics match across runs.
    EXPECT_EQ(Animator::StringToHash("a"), static_cast<int>(0xe40c292cu));
}

TEST_F(AnimatorTest, ParametersReadBackByNameOrHashAndDefaultWhenNeverSet) {
    Animator& animator = MakeAnimator();
    // Reading a parameter that was never set gives false or 0, so callers need not declare it
    // first.
    EXPECT_FALSE(animator.GetBool("Run"));
    EXPECT_EQ(animator.GetFloat("SwapWeaponSpeed"), 0.0f);
    EXPECT_EQ(animator.GetInteger("SlashSelection"), 0);
    animator.SetBool("Run", true);
    // Set by hash and read by name below, while "Run" goes the other way round: both reach the
    // same parameter.
    animator.SetFloat(Animator::StringToHash("SwapWeaponSpeed"), 1.0f);
    animator.SetInteger("SlashSelection", 2);
    EXPECT_TRUE(animator.GetBool(Animator::StringToHash("Run")));
    EXPECT_EQ(animator.GetFloat("SwapWeaponSpeed"), 1.0f);
    EXPECT_EQ(animator.GetInteger("SlashSelection"), 2);
    animator.SetBool("Run", false);
    EXPECT_FALSE(animator.GetBool("Run"));
}

TEST_F(AnimatorTest, ATriggerStaysSetUntilResetAndASecondSetChangesNothing) {
    Animator& animator = MakeAnimator();
    EXPECT_FALSE(animator.IsTriggerSet("Shoot"));
    animator.SetTrigger("Shoot");
    // A trigger is a flag and not a count: after two sets, the one reset below clears it.
    animator.SetTrigger("Shoot");
    EXPECT_TRUE(animator.IsTriggerSet("Shoot"));
    animator.ResetTrigger("Shoot");
    EXPECT_FALSE(animator.IsTriggerSet("Shoot"));
    // Reset clears the flag but keeps the parameter, which still has its type.
    EXPECT_EQ(animator.ParameterType(Animator::StringToHash("Shoot")), Engine::AnimatorParameterType::Trigger);
}

TEST_F(AnimatorTest, AParameterKeepsItsFirstTypeAndAnotherTypeIsRefusedWithAWarning) {
    Animator& animator = MakeAnimator();
    animator.SetBool("Run", true);
    Engine::Log::CaptureSink sink;
    animator.SetFloat("Run", 3.0f);
    EXPECT_TRUE(sink.Contains(Level::Warning, "is a Bool, not a Float"));
    // The refused 3 is not stored, and reading a Bool as a float gives 0 and not 1 for true.
    EXPECT_EQ(animator.GetFloat("Run"), 0.0f);
    EXPECT_TRUE(animator.GetBool("Run"));
}

TEST_F(AnimatorTest, ATriggerSetAsABoolIsSetOrResetWithoutAWarningAndStaysATrigger) {
    Animator& animator = MakeAnimator();
    Engine::Log::CaptureSink sink;
    // The second round would fail if SetBool had turned the parameter into a Bool, since
    // SetTrigger would then be refused.
    for (int round = 0; round < 2; ++round) {  // raised and dropped again, as a hiding ambusher does each time
        animator.SetTrigger("Reveal");
        EXPECT_TRUE(animator.IsTriggerSet("Reveal"));
        animator.SetBool("Reveal", false);
        EXPECT_FALSE(animator.IsTriggerSet("Reveal"));
    }
    animator.SetBool("Reveal", true);
    EXPECT_TRUE(animator.IsTriggerSet("Reveal"));
    EXPECT_EQ(animator.ParameterType(Animator::StringToHash("Reveal")), Engine::AnimatorParameterType::Trigger);
    // Must come before the "Run" calls: the sink keeps gathering, and the refusal they cause
    // contains "not a" as well.
    EXPECT_FALSE(sink.Contains(Level::Warning, "not a"));
    // A bool stays a bool: a trigger call on it is still refused.
    animator.SetBool("Run", true);
    animator.SetTrigger("Run");
    EXPECT_TRUE(sink.Contains(Level::Warning, "is a Bool, not a Trigger"));
}

TEST_F(AnimatorTest, LayerWeightsAreKeptAndABadIndexIsLogged) {
    // Each layer is a name, a default weight and a default state. Base is given 0 to show that the
    // first layer's weight reads 1 regardless.
    Animator& animator = MakeAnimator({{"Base", 0.0f, ""}, {"Pistol", 0.0f, ""}, {"Rifle", 0.5f, ""}});
    EXPECT_EQ(animator.LayerCount(), 3);
    EXPECT_EQ(animator.GetLayerWeight(0), 1.0f);  // the base layer always counts
    EXPECT_EQ(animator.GetLayerWeight(2), 0.5f);
    animator.SetLayerWeight(1, 1.0f);
    EXPECT_EQ(animator.GetLayerWeight(1), 1.0f);
    EXPECT_EQ(animator.GetLayerIndex("Rifle"), 2);
    // -1 means no such layer. Passing it on as an index is logged as an error by SetLayerWeight,
    // though Play takes it for the base layer.
    EXPECT_EQ(animator.GetLayerIndex("Shotgun"), -1);
    EXPECT_EQ(animator.GetLayerName(1), "Pistol");

    Engine::Log::CaptureSink sink;
    // 3 is the first index past the three layers. With -1 and the read of layer 7 that makes three
    // bad calls and three errors, so reading reports a bad index as well as writing, and gives 0.
    animator.SetLayerWeight(3, 1.0f);
    animator.SetLayerWeight(-1, 1.0f);
    EXPECT_EQ(animator.GetLayerWeight(7), 0.0f);
    EXPECT_EQ(sink.Count(Level::Error), 3u);
}

TEST_F(AnimatorTest, CrossFadeKeepsTheSourceStateCurrentUntilTheNextPlay) {
    Animator& animator = MakeAnimator({{"Base", 1.0f, "Idle"}, {"Upper", 0.0f, ""}});
    // The default state is current as soon as the layers are set, with no Play and no frame.
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FALSE(animator.IsInTransition(0));

    // A duration of 0.2 on layer 0, entering Reload at 0.4 of its length. No frame runs in this
    // test, so the transition reads back just as it was asked for.
    animator.CrossFade("Reload", 0.2f, 0, 0.4f);
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("Reload"));
    const Engine::AnimatorTransitionInfo fade = animator.GetAnimatorTransitionInfo(0);
    EXPECT_EQ(fade.targetStateHash, Animator::StringToHash("Reload"));
    EXPECT_FLOAT_EQ(fade.normalizedDuration, 0.2f);
    EXPECT_FLOAT_EQ(fade.targetNormalizedTime, 0.4f);
    EXPECT_FALSE(animator.IsInTransition(1));  // layers are separate

    // Play drops the pending fade at once: Run becomes current and Reload is never reached.
    animator.Play("Run", -1, 0.25f);  // -1: the base layer
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_EQ(animator.CurrentState(0), Animator::StringToHash("Run"));
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
    // A state hash of 0 stands for no next state, so check IsInTransition or the hash before
    // trusting this info.
    EXPECT_EQ(animator.GetNextAnimatorStateInfo(0).shortNameHash, 0);
}

TEST_F(AnimatorTest, PlayWithoutATimeKeepsItForTheSameStateAndStartsANewOneAtZero) {
    Animator& animator = MakeAnimator();
    animator.Play("Run", 0, 0.6f);
    // Naming the state that already plays, without a time, leaves it at 0.6, so calling Play every
    // frame does not restart it. Another state, as below, begins at 0.
    animator.Play("Run");
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6f);
    animator.Play("Idle");
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    Engine::Log::CaptureSink sink;
    // This animator has only its base layer, so index 4 is out of range and gets logged.
    animator.Play("Idle", 4);
    EXPECT_TRUE(sink.Contains(Level::Error, "invalid layer index 4"));
}

class AnimatorContent : public ContentTesting::ScratchContentFixture {
protected:
    void SetUp() override {
        ScratchContentFixture::SetUp();
        // Without this the registry would not know the component type "Animator" that the template
        // names.
        Engine::RegisterAnimContent(Engine::Content::Registry::Get());
    }
};

TEST_F(AnimatorContent, AuthoredLayersGiveNamesWeightsAndDefaultStates) {
    // The first layer leaves out its weight and the second its default state; leaving them out is
    // no error, as the count at the end shows.
    Write("templates/hero_model.json", R"({"name": "HeroModel", "components": [{"type": "Animator", "layers": [
        {"name": "Base Layer", "defaultState": "Idle"},
        {"name": "Rifle", "defaultWeight": 0.5}]}]})");
    Engine::Log::CaptureSink sink;
    auto model = Engine::Content::LoadTemplate("templates/hero_model");
    ASSERT_TRUE(model);
    Animator* animator = Engine::Instantiate(*model).GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->LayerCount(), 2);
    EXPECT_EQ(animator->GetLayerWeight(0), 1.0f);
    EXPECT_EQ(animator->GetLayerWeight(1), 0.5f);
    EXPECT_EQ(animator->GetLayerIndex("Rifle"), 1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(sink.Count(Level::Error), 0u);
}

TEST_F(AnimatorContent, AnAnimatorWithoutLayersHasOneBaseLayer) {
    // Made in code with no SetLayers call, so the layer comes from the component itself and not
    // from content.
    Animator& animator = GameObject::Create("Plain").AddComponent<Animator>();
    EXPECT_EQ(animator.LayerCount(), 1);
    EXPECT_EQ(animator.GetLayerWeight(0), 1.0f);
}

}  // namespace
