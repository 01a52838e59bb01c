#pragma once
// LootRandom: the generators of the chapter's loot. Each distribution and
// each room hand-out makes a fresh std::mt19937 seeded from the clock, so
// the loot of a room differs from run to run. A seed source can be installed
// instead (tests, the seeded bot), so a run's loot repeats; it is removed
// when the runtime resets.

#include <cstdint>
#include <functional>
#include <random>

namespace Quor {

class LootRandom {
public:
    using SeedSource = std::function<std::uint32_t()>;

    // A fresh generator: its seed comes from the installed source, else the clock.
    static std::mt19937 NewGenerator();
    // Installs the source every new generator takes its seed from; an empty one
    // goes back to the clock.
    static void UseSeedSource(SeedSource source);

    // A double in [0, 1).
    static double NextDouble(std::mt19937& random);
    // A float in [min, max].
    static float Range(std::mt19937& random, float min, float max);
    // An int in [min, max); min when the range is empty.
    static int NextInt(std::mt19937& random, int min, int max);
};

}  // namespace Quor
