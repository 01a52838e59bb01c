// Reading control paths, parameter lists, the dead zone and the composite.

#include "engine/input/binding_logic.h"
#include "engine/input/control_path.h"
#include "engine/input/input_devices.h"
#include "engine/input/named_parameters.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Engine::Input;
using Kind = ControlPath::Kind;

// The defaults let a row state only what it needs. A malformed path gives just its text and false,
// since the loop skips the other fields for it. For a valid path the defaults are expectations
// too: the row for "<Pointer>/position" also asserts index 0 and an empty name.
struct PathCase {
    const char* path;
    bool valid;
    Kind kind = Kind::Key;
    int index = 0;
    const char* name = "";
};

TEST(ControlPathTest, ReadsEveryPathTheBindingsUse) {
    const PathCase cases[] = {
        {"<Touchscreen>/touch0", true, Kind::Touch, 0},
        {"<Touchscreen>/touch4", true, Kind::Touch, 4},
        {"<Touchscreen>/primaryTouch/tap", true, Kind::PrimaryTouchPress},
        {"<Touchscreen>/press", true, Kind::AnyTouchPress},
        {"<Mouse>/press", true, Kind::MouseButton, 0, "leftButton"},
        {"<Pointer>/position", true, Kind::PointerPosition},
        {"<Keyboard>/w", true, Kind::Key, 0, "w"},
        {"<Keyboard>/leftShift", true, Kind::Key, 0, "leftShift"},
        {"<Keyboard>/anyKey", true, Kind::AnyKey},
        {"<Gamepad>/leftStick", true, Kind::Stick, 0, "leftStick"},
        {"<Gamepad>/leftStick/up", true, Kind::StickPart, 0, "leftStick"},
        {"<Gamepad>/buttonNorth", true, Kind::Button, 0, "buttonNorth"},
        {"<Gamepad>/rightTrigger", true, Kind::Trigger, 0, "rightTrigger"},
        {"Keyboard/w", false},
        {"<Keyboard>", false},
        {"<Keyboard>/", false},
        {"<Joystick>/trigger", false},
        {"<Touchscreen>/touch", false},
        {"<Touchscreen>/touchA", false},
        {"<Gamepad>/leftStick/sideways", false},
        {"<Gamepad>/buttonUp", false},
        {"<Mouse>/scroll", false},
        {"<Keyboard>/w//", false},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.path);
        const auto parsed = ParseControlPath(c.path);
        // A mismatch ends the whole test here, so the lines below never dereference a result that
        // holds nothing. Rows after the failing one are then not tried.
        ASSERT_EQ(parsed.has_value(), c.valid);
        if (!c.valid) continue;
        EXPECT_EQ(parsed->kind, c.kind);
        EXPECT_EQ(parsed->index, c.index);
        EXPECT_EQ(parsed->name, c.name);
    }
}

// The stick rests at x 0.5 and y -0.8. Each named half gives a magnitude that is never negative:
// "down" turns -0.8 into 0.8, and "up", the other half of the same axis, reads 0. The paths "x"
// and "y" keep the sign.
TEST(ControlPathTest, StickPartsReadOneSignedHalfOfTheirAxis) {
    Devices devices;
    devices.Apply(GamepadStickEvent{"leftStick", {0.5f, -0.8f}}, 0.0);
    const std::pair<const char*, float> cases[] = {
        {"<Gamepad>/leftStick/up", 0.0f},   {"<Gamepad>/leftStick/down", 0.8f}, {"<Gamepad>/leftStick/left", 0.0f},
        {"<Gamepad>/leftStick/right", 0.5f}, {"<Gamepad>/leftStick/x", 0.5f},    {"<Gamepad>/leftStick/y", -0.8f},
    };
    for (const auto& [path, expected] : cases) {
        SCOPED_TRACE(path);
        EXPECT_FLOAT_EQ(ReadControl(*ParseControlPath(path), devices).scalar, expected);
    }
}

TEST(NamedParametersTest, ReadsListsAndRefusesMalformedOnes) {
    const auto press = ParseNamedList("Press(behavior=2)");
    ASSERT_TRUE(press);
    ASSERT_EQ(press->size(), 1u);
    EXPECT_EQ(press->front().name, "Press");
    // The fallback passed to Get differs from the expected 2, so a lookup that missed the name
    // would fail here instead of passing by luck.
    EXPECT_FLOAT_EQ(press->front().Get("behavior", -1.0f), 2.0f);

    // Spaces beside a comma are dropped, so the second entry is named "MultiTap" without them. A
    // space inside a name, as in "Pr ess" below, is refused.
    const auto several = ParseNamedList("Tap(duration=0.2), MultiTap ,StickDeadzone(min=0.001,max=0.7)");
    ASSERT_TRUE(several);
    ASSERT_EQ(several->size(), 3u);
    EXPECT_FLOAT_EQ((*several)[0].Get("duration", 0.0f), 0.2f);
    EXPECT_EQ((*several)[1].name, "MultiTap");
    EXPECT_FLOAT_EQ((*several)[2].Get("min", 0.0f), 0.001f);
    EXPECT_FLOAT_EQ((*several)[2].Get("max", 0.0f), 0.7f);

    const auto flag = ParseNamedList("2DVector(normalize=false)");
    ASSERT_TRUE(flag);
    // Parameter values are read as floats, so the word false comes back as 0. The fallback of 1
    // shows that the value was really found.
    EXPECT_FLOAT_EQ(flag->front().Get("normalize", 1.0f), 0.0f);

    EXPECT_TRUE(ParseNamedList("")->empty());
    // The faults covered are a parenthesis without its partner, a parameter with no value or with
    // one that is no number, a space inside a name, and an empty entry beside a comma. The text
    // "nan" counts as no number, although common float parsers accept it.
    for (const char* bad : {"Press(behavior=2", "Press(behavior)", "Press(behavior=x)", "Press)", "Pr ess",
                            "Tap(duration=nan)", "Tap(,)", ",Tap"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseNamedList(bad));
    }
}

// The output length is (length - min) / (max - min), held between 0 and 1. For 0.3505 that is
// 0.3495 / 0.699 = 0.5; a length of exactly min gives 0 and one of max gives 1.
TEST(StickDeadzoneTest, RescalesTheLengthBetweenItsBoundsAndKeepsTheDirection) {
    const StickDeadzone deadzone{0.001f, 0.7f};
    const std::pair<float, float> cases[] = {
        {0.0f, 0.0f}, {0.0005f, 0.0f}, {0.001f, 0.0f}, {0.3505f, 0.5f}, {0.7f, 1.0f}, {1.0f, 1.0f}};
    for (const auto& [length, expected] : cases) {
        SCOPED_TRACE(length);
        const glm::vec2 direction = glm::normalize(glm::vec2(3.0f, -4.0f));
        const glm::vec2 out = deadzone.Apply(direction * length);
        EXPECT_NEAR(glm::length(out), expected, 1e-5f);
        // A zero vector has no direction, and normalising it would yield NaN, so the direction is
        // compared only where some length is left.
        if (expected > 0.0f) {
            EXPECT_NEAR(glm::dot(glm::normalize(out), direction), 1.0f, 1e-5f);
        }
    }
    // A band of zero width reads full past its edge instead of dividing by zero.
    const glm::vec2 narrow = StickDeadzone{0.5f, 0.5f}.Apply({0.6f, 0.0f});
    EXPECT_FLOAT_EQ(narrow.x, 1.0f);
}

TEST(Vector2CompositeTest, CombinesItsPartsAndNormalisesOnlyWhenAsked) {
    Devices devices;
    Vector2Composite composite;
    composite.up = ParseControlPath("<Keyboard>/w");
    composite.down = ParseControlPath("<Keyboard>/s");
    composite.left = ParseControlPath("<Keyboard>/a");
    composite.right = ParseControlPath("<Keyboard>/d");

    // With no key down the sum is the zero vector, which must be returned as it is: dividing it by
    // its own length would give NaN.
    composite.normalize = true;
    const InputValue rest = composite.Read(devices);
    EXPECT_EQ(rest.vector, glm::vec2(0.0f));
    EXPECT_FALSE(std::isnan(rest.vector.x));

    devices.Apply(KeyEvent{"w", true}, 0.0);
    devices.Apply(KeyEvent{"d", true}, 0.0);
    // Up and right add to (1, 1), whose length is the square root of 2, so each part becomes about
    // 0.7071, the square root of 0.5.
    EXPECT_NEAR(composite.Read(devices).vector.x, std::sqrt(0.5f), 1e-6f);
    composite.normalize = false;
    EXPECT_EQ(composite.Read(devices).vector, glm::vec2(1.0f, 1.0f));

    devices.Apply(KeyEvent{"a", true}, 0.0);  // left and right cancel
    // "w" and "d" are still held from above, so x is 1 - 1 = 0 while y stays 1.
    EXPECT_EQ(composite.Read(devices).vector, glm::vec2(0.0f, 1.0f));
}

}  // namespace
