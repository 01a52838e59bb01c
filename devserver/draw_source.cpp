#include "devserver/draw_source.h"

namespace Quor::DevServer {

// splitmix64: small, fast and the same sequence on every platform.
std::uint64_t DrawSource::Next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t DrawSource::Below(std::uint64_t bound) {
    if (bound == 0) return 0;
    // Values below this threshold would favour the low results; draw again.
    const std::uint64_t threshold = (0 - bound) % bound;
    for (;;) {
        const std::uint64_t value = Next();
        if (value >= threshold) return value % bound;
    }
}

std::int64_t DrawSource::NonNegative() { return static_cast<std::int64_t>(Next() >> 1); }

}  // namespace Quor::DevServer
