#pragma once
// The testbed scene as an empty arena for benchmarks: the runtime on the
// caller's manual clock, the core content registered, scene 4 stepped until
// its fight starts, and the testbed's own dummies gone, so a benchmark
// places exactly the enemies it measures.

namespace Engine {
class ManualClock;
}
namespace Quor {
class GameplayController;
class PlayerController;
}
namespace benchmark {
class State;
}

namespace QuorBench {

// The gameplay controller with its hero in combat, or nullptr when the
// testbed did not get there (the benchmark should skip with an error).
Quor::GameplayController* EnterEmptyTestbed(Engine::ManualClock& clock);

// The hero of the empty testbed, or nullptr after skipping the benchmark
// with the error "the testbed did not reach combat".
Quor::PlayerController* HeroInEmptyTestbed(benchmark::State& state, Engine::ManualClock& clock);

}  // namespace QuorBench
