#pragma once
// PlayerIndicator: the base of the small gauges that lie flat on the floor
// under a fighter. It holds its object at a fixed height above the floor
// and at the world's orientation whatever the fighter does, and turns its
// canvas to face down so the gauge reads from above. The canvas is a child
// object: the gauges show and hide it, never their own object, so they keep
// running while hidden.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace Engine {
class GameObject;
}

namespace Quor::Combat {

class PlayerIndicator : public Engine::Component {
public:
    Engine::GameObject* Canvas() const { return canvas.Get(); }
    float Height() const { return height; }

    static void Describe(Engine::Content::TypeBuilder<PlayerIndicator>& type);

protected:
    void Awake() override { DoAwake(); }
    void Update() override { DoUpdate(); }
    // After the fighter has moved and turned in its own update.
    void LateUpdate() override;

    // At creation: the gauge goes to its height above the floor.
    virtual void DoAwake();
    // The per-frame step: the canvas faces down and the gauge keeps the
    // world's forward direction. Derived gauges call it from their own.
    virtual void DoUpdate();

    // Shows or hides the canvas; nothing without one.
    void ShowCanvas(bool shown);

    Engine::Ref<Engine::GameObject> canvas;
    float height = 0.2f;

private:
    void KeepHeight();
};

}  // namespace Quor::Combat
