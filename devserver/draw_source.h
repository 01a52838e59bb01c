#pragma once
// The stand-in's game draws: drop tables, daily pools and run seeds. Seedable,
// so a scripted session plays out the same way twice. Secrets (tokens,
// passwords) never come from here.

#include <cstdint>

namespace Quor::DevServer {

class DrawSource {
public:
    explicit DrawSource(std::uint64_t seed) : state(seed) {}

    // Uniform in [0, bound); 0 when bound is 0.
    std::uint64_t Below(std::uint64_t bound);
    // Uniform in [0, 2^63).
    std::int64_t NonNegative();

private:
    std::uint64_t Next();

    std::uint64_t state;
};

}  // namespace Quor::DevServer
