#pragma once
// Plain objects with two virtual hooks, the floor the frame loop is measured
// against. Only bare_tickers.cpp sees the concrete type.

#include <cstddef>
#include <memory>
#include <vector>

namespace BenchSupport {

class BareTicker {
public:
    virtual ~BareTicker() = default;
    virtual void Update() = 0;
    virtual void FixedUpdate() = 0;
};

// Bytes of one bare ticker: the size of a component with two counters.
inline constexpr std::size_t kBareTickerSize = 64;

// `count` objects allocated one by one.
std::vector<std::unique_ptr<BareTicker>> MakeBareTickers(int count);

}  // namespace BenchSupport
