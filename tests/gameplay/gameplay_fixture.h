#pragma once
// A level scene with a GameplayController and a TestGameMode, on the engine's
// manual clock, with the content of the in-run areas above the flow (the
// enemies, the curses) registered. Records every state change as "-Old" /
// "+New".

#include "core/gameplay_events.h"
#include "curses/curses_content.h"
#include "enemies/enemies_content.h"
#include "engine/content/registry.h"
#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/runtime/time.h"
#include "gameplay/test_game_mode.h"

#include <string>
#include <vector>

namespace QuorTesting {

class GameplayFixture : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Quor::AI::RegisterEnemiesContent(Engine::Content::Registry::Get());
        Quor::Combat::Curses::RegisterCursesContent(Engine::Content::Registry::Get());
        Engine::GameObject& root = Engine::GameObject::Create("GameplayController");
        controller = &root.AddComponent<Quor::GameplayController>();
        mode = &Engine::GameObject::Create("TestMode").AddComponent<TestGameMode>();
        exiting = Quor::GameplayController::ExitingState.Subscribe(
            [this](Quor::GameplayState s) { log.push_back("-" + std::string(Quor::GameplayStateName(s))); });
        entered = Quor::GameplayController::EnteredState.Subscribe(
            [this](Quor::GameplayState s) { log.push_back("+" + std::string(Quor::GameplayStateName(s))); });
    }
    void TearDown() override {
        exiting.Reset();
        entered.Reset();
        EngineFixture::TearDown();
    }

    // Init with the test mode supplied, then the run starts in Setup.
    void StartRun() {
        controller->UseGameMode(*mode);
        controller->Init(Quor::ModeType::Testbed);
        controller->ChangeState(Quor::GameplayState::Setup);
    }
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    Engine::Log::CaptureSink sink;
    Quor::GameplayController* controller = nullptr;
    TestGameMode* mode = nullptr;
    std::vector<std::string> log;
    Engine::Subscription exiting;
    Engine::Subscription entered;
};

}  // namespace QuorTesting
