#pragma once
// ShakeEventListener: turns the world-shake notifications into a decaying
// noise offset, reported after each frame through an authored event (the
// content binds it to GameplayCamera.OnShake). A shake pushes the offset
// along three noise curves, fading to nothing over its duration, each axis
// held within maxShakeDistance; its end reports a zero offset. A new shake
// replaces the one running, starting from the offset it reached. Its noise
// seeds come from the presentation stream, so shakes never move gameplay
// draws.

#include "engine/content/authored_event.h"
#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "levels/camera/shake_state.h"

#include <glm/vec3.hpp>

namespace Quor {

using OnShakeEvent = Engine::AuthoredEvent<glm::vec3, ShakeState>;

class ShakeEventListener : public Engine::Component {
public:
    // Starts a shake of duration seconds; the handler of GameplayEvents::OnShakeWorld.
    void Shake(float duration, float intensity, float speed);
    // Ends the shake at once, as its end would.
    void StopShake();

    OnShakeEvent& OnShake() { return onShake; }
    ShakeState State() const { return state; }
    glm::vec3 CumulativeShake() const { return cumulativeShake; }
    glm::vec3 ShakeSeed() const { return shakeSeed; }
    void SetMaxShakeDistance(glm::vec3 value) { maxShakeDistance = value; }

    static void Describe(Engine::Content::TypeBuilder<ShakeEventListener>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void EndShake();

    glm::vec3 maxShakeDistance{3.0f};
    OnShakeEvent onShake;
    glm::vec3 shakeSeed{0.0f};
    float shakeTime = 0.0f;
    float shakeIntensity = 0.0f;
    float shakeSpeed = 1.0f;
    float shakeTimer = 0.0f;
    glm::vec3 cumulativeShake{0.0f};
    ShakeState state = ShakeState::None;
    Engine::Subscription shakeWorld;
};

}  // namespace Quor
