#pragma once
// Screen: the size and density of what the game draws to, in drawable
// pixels. Headless it is a 1080 x 1920 portrait phone unless a test or the
// command line sets it; with a window it is the window's drawable size,
// updated as the window changes. Every change is also queued to the input
// system as a ScreenEvent, so the devices see it in the next input phase.

#include <glm/vec2.hpp>

#include <optional>

namespace Engine {

// A rectangle of the screen in pixels, origin bottom left.
struct ScreenRect {
    glm::vec2 position{0.0f};
    glm::vec2 size{0.0f};
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

class Screen {
public:
    static constexpr int kHeadlessWidth = 1080;
    static constexpr int kHeadlessHeight = 1920;

    static int Width();
    static int Height();
    static glm::vec2 Size();
    // Dots per inch; 0 when the platform does not know.
    static float Dpi();

    // A new size (each side at least 0) and density; the same values again
    // change and queue nothing.
    static void Set(int width, int height, float dpi);

    // The part of the screen clear of notches and rounded corners: the
    // whole screen unless the platform (or a test) set one; a set area is
    // kept inside the screen as it is now.
    static ScreenRect SafeArea();
    // Sets the safe area, or (nothing) goes back to the whole screen.
    static void SetSafeArea(std::optional<ScreenRect> area);

    // Back to the headless default (reset hook).
    static void Reset();
};

}  // namespace Engine
