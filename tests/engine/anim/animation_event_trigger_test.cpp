// The event player's integer arguments and its clips a trigger starts: one
// pass per set trigger (used up as it starts), again from 0 when set anew,
// and a receiver of names only still hears the name.

#include "engine/anim/animation_events.h"
#include "engine/anim/animator.h"
#include "engine/engine_fixture.h"
#include "engine/object/game_object.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class ArgumentReceiver : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    void OnAnimationEvent(const std::string& function) override { heard.emplace_back(function, -1); }
    void OnAnimationEvent(const std::string& function, int intParameter) override {
        heard.emplace_back(function, intParameter);
    }
    std::vector<std::pair<std::string, int>> heard;
};

class NameReceiver : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    void OnAnimationEvent(const std::string& function) override { heard.push_back(function); }
    std::vector<std::string> heard;
};

class AnimationEventTriggerTest : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto& object = Engine::GameObject::Create("Model");
        animator = &object.AddComponent<Engine::Animator>();
        auto& player = object.AddComponent<Engine::AnimationEventPlayer>();
        Engine::AnimationEventClip clip;
        clip.state = "Sweep";
        clip.length = 0.5f;
        clip.loop = true;  // a triggered clip still plays one pass
        clip.onTrigger = "Sweep";
        clip.events = {{0.1f, "FireProjectile", 3}, {0.3f, "FireProjectile", 4}};
        player.AddClip(std::move(clip));
        withArgument = &object.AddComponent<ArgumentReceiver>();
        namesOnly = &object.AddComponent<NameReceiver>();
    }
    void Run(double seconds) { Frames(static_cast<int>(seconds / 0.02 + 0.5), 0.02); }

    Engine::Animator* animator = nullptr;
    ArgumentReceiver* withArgument = nullptr;
    NameReceiver* namesOnly = nullptr;
};

using Heard = std::vector<std::pair<std::string, int>>;

TEST_F(AnimationEventTriggerTest, ASetTriggerPlaysTheClipOnceWithItsArguments) {
    Run(0.2);
    EXPECT_TRUE(withArgument->heard.empty());  // nothing before the trigger
    animator->SetTrigger("Sweep");
    Run(1.5);
    EXPECT_EQ(withArgument->heard, (Heard{{"FireProjectile", 3}, {"FireProjectile", 4}}));
    EXPECT_FALSE(animator->IsTriggerSet("Sweep"));  // used up
    EXPECT_EQ(namesOnly->heard, (std::vector<std::string>{"FireProjectile", "FireProjectile"}));
}

TEST_F(AnimationEventTriggerTest, SetAgainItPlaysAgainFromTheStartEvenMidPass) {
    animator->SetTrigger("Sweep");
    Run(0.2);  // past the first event
    animator->SetTrigger("Sweep");
    Run(1.0);
    EXPECT_EQ(withArgument->heard, (Heard{{"FireProjectile", 3}, {"FireProjectile", 3}, {"FireProjectile", 4}}));
}

}  // namespace
