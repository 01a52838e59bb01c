#include "modes/chapter/loot_random.h"

#include "engine/runtime/runtime.h"

#include <chrono>
#include <utility>

namespace Quor {

namespace {

LootRandom::SeedSource& Installed() {
    static LootRandom::SeedSource source;
    [[maybe_unused]] static const bool resets =
        (Engine::Runtime::Get().AddResetHook("LootRandom", [] { source = {}; }), true);
    return source;
}

std::uint32_t ClockSeed() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

}  // namespace

std::mt19937 LootRandom::NewGenerator() {
    const SeedSource& source = Installed();
    return std::mt19937(source ? source() : ClockSeed());
}

void LootRandom::UseSeedSource(SeedSource source) { Installed() = std::move(source); }

double LootRandom::NextDouble(std::mt19937& random) {
    // 53 random bits: every value is below 1, as the generator's contract asks.
    return std::generate_canonical<double, 53>(random) * (1.0 - 0x1p-53);
}

float LootRandom::Range(std::mt19937& random, float min, float max) {
    // Both ends can come out: the 32-bit draw is scaled by its own maximum.
    return min + static_cast<float>(static_cast<double>(random()) / static_cast<double>(std::mt19937::max())) * (max - min);
}

int LootRandom::NextInt(std::mt19937& random, int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(random);
}

}  // namespace Quor
