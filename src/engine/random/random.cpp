#include "engine/random/random.h"

#include "engine/runtime/runtime.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <random>

namespace Engine {
namespace {

struct RandomState {
    std::mt19937 generator{Random::kDefaultSeed};
    std::deque<double> script;

    RandomState() {
        Runtime::Get().AddResetHook("engine.random", [] {
            Random::ClearScript();
            Random::InitState(Random::kDefaultSeed);
        });
    }
};

RandomState& State() {
    static RandomState state;
    return state;
}

bool TakeScripted(double& value) {
    auto& script = State().script;
    if (script.empty()) return false;
    value = script.front();
    script.pop_front();
    return true;
}

}  // namespace

void Random::InitState(std::uint32_t seed) { State().generator.seed(seed); }

float Random::Range(float min, float max) {
    if (double scripted; TakeScripted(scripted)) return static_cast<float>(scripted);
    if (max < min) std::swap(min, max);
    // uniform_real_distribution excludes its upper end; the next float up includes it.
    std::uniform_real_distribution<float> distribution(min, std::nextafter(max, HUGE_VALF));
    return std::min(distribution(State().generator), max);
}

int Random::Range(int min, int max) {
    if (double scripted; TakeScripted(scripted)) return static_cast<int>(scripted);
    if (max <= min) return min;
    std::uniform_int_distribution<int> distribution(min, max - 1);
    return distribution(State().generator);
}

float Random::Value() { return Range(0.0f, 1.0f); }

void Random::Script(std::vector<double> draws) {
    auto& script = State().script;
    script.insert(script.end(), draws.begin(), draws.end());
}

void Random::ClearScript() { State().script.clear(); }

std::size_t Random::ScriptedLeft() { return State().script.size(); }

}  // namespace Engine
