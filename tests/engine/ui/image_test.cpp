// The world-space image's state: its fill share kept within bounds and its
// opacity set apart from its colour.

#include "engine/engine_fixture.h"
#include "engine/object/game_object.h"
#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Engine::UI::Image;
using ImageTest = EngineTesting::EngineFixture;

// Bounds are checked at both ends and beyond, with infinity and NaN included.
TEST_F(ImageTest, FillAmountStaysWithinZeroAndOne) {
    Image& image = Engine::GameObject::Create("Ring").AddComponent<Image>();
    EXPECT_FLOAT_EQ(image.FillAmount(), 1.0f);
    struct Case {
        float set;
        float read;
    };
    for (const Case c : {Case{0.25f, 0.25f}, Case{0.0f, 0.0f}, Case{1.0f, 1.0f}, Case{-0.5f, 0.0f}, Case{1.7f, 1.0f},
                         Case{std::numeric_limits<float>::infinity(), 1.0f},
                         Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
        // Starting from 0.5 shows that the setter acted: a NaN that was simply ignored would read
        // back 0.5, not the 0 expected.
        image.SetFillAmount(0.5f);
        image.SetFillAmount(c.set);
        EXPECT_FLOAT_EQ(image.FillAmount(), c.read) << c.set;
    }
}

TEST_F(ImageTest, AlphaChangesOnlyTheOpacity) {
    Image& image = Engine::GameObject::Create("Ring").AddComponent<Image>();
    image.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    image.SetAlpha(0.8f);
    EXPECT_EQ(image.GetColor(), (Engine::Color{0.2f, 0.4f, 0.6f, 0.8f}));
    image.SetAlpha(0.8f);  // again: nothing else moves
    // A setter that multiplied would pass the first check, since 1 x 0.8 is 0.8, but would read
    // 0.8 x 0.8 = 0.64 here.
    EXPECT_EQ(image.GetColor(), (Engine::Color{0.2f, 0.4f, 0.6f, 0.8f}));
}

}  // namespace
