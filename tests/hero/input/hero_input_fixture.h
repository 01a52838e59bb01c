#pragma once
// Fixture of the hero input tests: the engine on a manual clock with 0.02 s
// physics steps, the content root at content/, the input types registered,
// a log capture and a gameplay controller to move through the states.

#include "engine/content/content_root.h"
#include "engine/content/registry.h"
#include "engine/engine_fixture.h"
#include "engine/input/scripted_input.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/runtime/time.h"
#include "gameplay/gameplay_controller.h"
#include "hero/input/hero_input_content.h"

#include <memory>

namespace HeroInputTesting {

using Engine::Input::ScriptedInput;

class HeroInputFixture : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Time::SetFixedDeltaTime(0.02);
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
        Quor::RegisterHeroInputContent(Engine::Content::Registry::Get());
        sink = std::make_unique<Engine::Log::CaptureSink>();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        sink.reset();
    }
    Quor::GameplayController& Controller() {
        if (!controller)
            controller = &Engine::GameObject::Create("GameplayController").AddComponent<Quor::GameplayController>();
        return *controller;
    }
    // One frame of one physics step.
    void Frame() { Frames(1, 0.02); }
    std::size_t LogCount(std::string_view text) const {
        std::size_t count = 0;
        for (const auto& line : sink->Lines())
            if (line.message.find(text) != std::string::npos) ++count;
        return count;
    }

    Quor::GameplayController* controller = nullptr;
    std::unique_ptr<Engine::Log::CaptureSink> sink;
};

}  // namespace HeroInputTesting
