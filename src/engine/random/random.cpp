#include "engine/random/random.h"

#include "engine/runtime/runtime.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <random>

namespace Engine {
namespace {

// The presentation stream's seed: the run's seed, moved off the gameplay
// stream's so the two never draw in step.
std::uint32_t PresentationSeed(std::uint32_t seed) { return seed ^ 0x9e3779b9u; }

struct RandomState {
    std::mt19937 generator{Random::kDefaultSeed};
    std::mt19937 presentation{PresentationSeed(Random::kDefaultSeed)};
    std::deque<double> script;

    RandomState() {
        Runtime::Get().AddResetHook("engine.random", [] {
            Random::ClearScript();
            Random::InitState(Random::kDefaultSeed);
        });
    }
};

// Inlined into every draw: only the first call takes the out-of-line set-up.
[[gnu::always_inline]] inline RandomState& State() {
    static RandomState state;
    return state;
}

bool TakeScripted(RandomState& state, double& value) {
    if (state.script.empty()) return false;
    value = state.script.front();
    state.script.pop_front();
    return true;
}

// 24 random bits (a float's precision) as a float in [0, 1], both ends included.
float UnitFloat(std::mt19937& generator) {
    constexpr float kScale = 1.0f / static_cast<float>((1u << 24) - 1u);
    return static_cast<float>(generator() >> 8) * kScale;
}

// Lemire's multiply-and-reject: uniform over [min, max) without a division on the common path.
int UniformInt(std::mt19937& generator, int min, int max) {
    if (max <= min) return min;
    const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    std::uint64_t product = static_cast<std::uint64_t>(generator()) * span;
    if (static_cast<std::uint32_t>(product) < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (static_cast<std::uint32_t>(product) < threshold) product = static_cast<std::uint64_t>(generator()) * span;
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(product >> 32));
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    State().generator.seed(seed);
    State().presentation.seed(PresentationSeed(seed));
}

float Random::Range(float min, float max) {
    RandomState& state = State();
    if (double scripted; TakeScripted(state, scripted)) return static_cast<float>(scripted);
    if (max < min) std::swap(min, max);
    return std::clamp(min + (max - min) * UnitFloat(state.generator), min, max);
}

int Random::Range(int min, int max) {
    RandomState& state = State();
    if (double scripted; TakeScripted(state, scripted)) return static_cast<int>(scripted);
    return UniformInt(state.generator, min, max);
}

int Random::PresentationRange(int min, int max) { return UniformInt(State().presentation, min, max); }

float Random::Value() { return Range(0.0f, 1.0f); }

void Random::Script(std::vector<double> draws) {
    auto& script = State().script;
    script.insert(script.end(), draws.begin(), draws.end());
}

void Random::ClearScript() { State().script.clear(); }

std::size_t Random::ScriptedLeft() { return State().script.size(); }

}  // namespace Engine
