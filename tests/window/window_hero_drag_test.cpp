// The hero in the testbed arena under a window (Xvfb under .ci/run): a left
// mouse drag pushed into SDL's queue moves it as a scripted finger drag
// does, and the mouse events SDL makes of a touch add no finger.

#include "window_fixture.h"

#include "hero/player/hero_fixture.h"

#include "engine/input/input_system.h"
#include "engine/input/scripted_input.h"
#include "engine/window/sdl/sdl_input_backend.h"

#include <SDL2/SDL_touch.h>

namespace {

class WindowHeroDragTest : public HeroTesting::ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        QUOR_OPEN_WINDOW_OR_SKIP(window);
    }
    void TearDown() override {
        window.Close();
        ArenaFixture::TearDown();
    }
    // A window point of a drawable point (the window is 540 x 960 on a plain display).
    glm::ivec2 WindowPoint(glm::vec2 drawable) const {
        return {static_cast<int>(drawable.x), window.Height() - static_cast<int>(drawable.y)};
    }
    // The body's displacement over `seconds` of a held drag.
    glm::vec3 MovedOver(double seconds) {
        const glm::vec3 start = Body();
        RunFor(seconds);
        return Body() - start;
    }
    const Engine::Input::Devices& Input() const { return Engine::Input::InputSystem::Get().GetDevices(); }

    WindowTesting::WindowPlatform window;
};

TEST_F(WindowHeroDragTest, ALeftDragMovesTheHeroAsAScriptedFingerDragDoes) {
    EnterArena();
    const glm::vec2 from(400, 300);
    const glm::vec2 pull(100, 0);

    Drag(pull);  // the scripted finger of the arena tests
    const glm::vec3 scripted = MovedOver(0.25);
    Lift();
    ASSERT_GT(scripted.x, 0.1f);
    RunFor(0.2);

    window.PushLeftButton(true, WindowPoint(from));
    RunFor(Engine::Time::FixedDeltaTime());
    window.PushMouseMotion(WindowPoint(from + pull));
    RunFor(Engine::Time::FixedDeltaTime());
    EXPECT_GE(Input().SlotOfTouch(Engine::Sdl::SdlInputBackend::kMouseTouchId), 0);
    const glm::vec3 dragged = MovedOver(0.25);
    EXPECT_NEAR(dragged.x, scripted.x, 1e-3f);
    EXPECT_NEAR(dragged.z, scripted.z, 1e-3f);

    window.PushLeftButton(false, WindowPoint(from + pull));
    RunFor(Engine::Time::FixedDeltaTime());
    EXPECT_FALSE(Input().AnyTouch());
    EXPECT_LT(glm::length(MovedOver(0.25)), 1e-4f);  // let go: the hero stops
}

TEST_F(WindowHeroDragTest, AMouseDragSdlMadeOfATouchAddsNoFinger) {
    EnterArena();
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.which = SDL_TOUCH_MOUSEID;
    press.button.x = 400;
    press.button.y = 600;
    window.Push(press);
    window.PushMouseMotion({500, 600}, SDL_TOUCH_MOUSEID);
    const glm::vec3 start = Body();
    RunFor(0.25);
    EXPECT_FALSE(Input().AnyTouch());
    EXPECT_FALSE(Input().MouseButton("leftButton"));
    EXPECT_LT(glm::length(Body() - start), 1e-4f);
}

}  // namespace
