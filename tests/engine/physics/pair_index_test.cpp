// The contact tracker's pair index: every key stored is found with its
// place, keys never stored (0 included) are not, growth keeps what was
// stored, and a cleared index forgets everything yet takes new keys.

#include "engine/physics/pair_index.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace Engine {
namespace {

// Pair keys as the tracker makes them: the higher collider index above the lower.
std::uint64_t PairKey(std::uint32_t low, std::uint32_t high) { return (std::uint64_t{high} << 32) | low; }

TEST(PairIndex, FindsEveryStoredPairThroughGrowthAndClears) {
    PairIndex index;
    EXPECT_FALSE(index.Contains(0));
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::uint64_t> keys;
        // Pairs sharing a collider and keys a stride apart, so slots collide.
        for (std::uint32_t i = 0; i < 500; ++i) keys.push_back(PairKey(i, 7 + round));
        for (std::uint32_t i = 0; i < 200; ++i) keys.push_back(PairKey(0, 1000 + i * 64));
        for (std::size_t i = 0; i < keys.size(); ++i) index.Insert(keys[i], i);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::size_t* place = index.Find(keys[i]);
            ASSERT_NE(place, nullptr) << keys[i];
            EXPECT_EQ(*place, i);
        }
        EXPECT_FALSE(index.Contains(0));
        EXPECT_FALSE(index.Contains(PairKey(501, 7 + round)));
        index.Clear();
        for (std::uint64_t key : keys) EXPECT_FALSE(index.Contains(key));
    }
}

TEST(PairIndex, KeyZeroIsAKeyLikeAnyOther) {
    PairIndex index;
    index.Insert(0, 5);
    ASSERT_NE(index.Find(0), nullptr);
    EXPECT_EQ(*index.Find(0), 5u);
    index.Clear();
    EXPECT_EQ(index.Find(0), nullptr);
}

}  // namespace
}  // namespace Engine
