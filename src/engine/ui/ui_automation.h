#pragma once
// UiAutomation: a scripted player for the UI. Click and Drag press a finger
// of their own at the centre of the object's rectangle on the screen,
// through the scripted input, so hit testing decides what they reach, as it
// would for a player's finger (a popup over the button takes the tap). Only
// that finger is heard this way: other scripted fingers (the bot's stick)
// still reach no UI while pointer clicks are off, as headless.
//
// Paths are "Root/Child/Grandchild", Root the first active object of that
// name in the scene.

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class UiAutomation {
public:
    static constexpr std::int64_t kTouchId = 0x5549'0000;

    // The object at the path, or null.
    static GameObject* Find(std::string_view path);
    // The screen point a tap on the object lands on: its rectangle's centre;
    // nothing when it is not on a screen-space canvas or not active.
    static std::optional<glm::vec2> ScreenPointOf(const GameObject& object);

    // Queues a press and release at the object's point, heard in the next
    // input phase; false, with nothing queued, when the path names no
    // active object on the screen, or a drag is still under way.
    static bool Click(std::string_view path);
    // Presses at the object's point in the next input phase, moves by
    // delta (pixels) in `frames` steps over the frames after, and releases
    // with the last step; false, nothing queued, as for Click.
    static bool Drag(std::string_view path, glm::vec2 delta, int frames);
    // Whether a drag is still being played out.
    static bool Busy();

    // One line per object on the screen-space canvases, in drawing order:
    // path, active, rectangle in screen pixels, and where they apply the
    // text, interactable, fill amount and the alpha it is drawn with.
    static std::string Dump();

    // Ends a drag under way and stops hearing its finger (reset hook).
    static void Reset();
};

}  // namespace Engine::UI
