/*
 * Makes separately allocated counting objects and hands them out only through their abstract base,
 * so callers elsewhere cannot see which overrides run.
 */
#include "bare_tickers.h"

namespace BenchSupport {
namespace {

class PaddedTicker final : public BareTicker {
public:
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedUpdates; }

private:
    int updates = 0;
    int fixedUpdates = 0;
    // With 8-byte pointers and 4-byte ints, 64 - 8 - 8 leaves 48 bytes.
    char padding[kBareTickerSize - sizeof(void*) - 2 * sizeof(int)] = {};
};
static_assert(sizeof(PaddedTicker) == kBareTickerSize);

}  // namespace

std::vector<std::unique_ptr<BareTicker>> MakeBareTickers(int count) {
    std::vector<std::unique_ptr<BareTicker>> made;
    made.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) made.push_back(std::make_unique<PaddedTicker>());
    return made;
}

}  // namespace BenchSupport
