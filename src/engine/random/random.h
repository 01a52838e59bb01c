#pragma once
// Random: the one source of random draws for the game. It is seedable, so a
// run can be replayed, and scriptable, so a test can decide exactly what the
// next draws give. Runtime::Reset clears a script and restores the default seed.

#include <cstdint>
#include <vector>

namespace Engine {

class Random {
public:
    // Restarts both streams (gameplay and presentation) from seed; the same
    // seed gives the same draws.
    static void InitState(std::uint32_t seed);
    // A float in [min, max], both ends included; the ends may come in either order.
    static float Range(float min, float max);
    // An int in [min, max), the upper end excluded; min when the range is empty (max <= min).
    static int Range(int min, int max);
    // A float in [0, 1], both ends included.
    static float Value();

    // The presentation stream: cosmetic picks (which clip of several a sound
    // plays) draw here, so however many of them a frame makes, the gameplay
    // draws stay the same. An int in [min, max), min when the range is empty;
    // scripts never reach it.
    static int PresentationRange(int min, int max);

    // Tests: the next draws give these values, in order, whatever their range
    // (an int draw takes the value's integer part); then the generator resumes.
    static void Script(std::vector<double> draws);
    // Drops what is left of a script.
    static void ClearScript();
    // Draws a script still holds.
    static std::size_t ScriptedLeft();

    static constexpr std::uint32_t kDefaultSeed = 0x51ed5eedu;
};

}  // namespace Engine
