#pragma once
// BuffIconAnimator: the small icon the curse controller shows over an enemy
// that a curse strengthens. It follows its enemy and removes itself after
// lifeDuration seconds of game time, or in the frame its enemy is gone.

#include "engine/content/color.h"
#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"

namespace Engine {
class Transform;
}

namespace Quor::UI {

class BuffIconAnimator : public Engine::Component {
public:
    // Starts following the target (the enemy's transform) and counting down.
    void Animate(Engine::Transform& target);

    bool Animating() const { return animating; }
    float LifeDuration() const { return lifeDuration; }
    Engine::GameObject* Target() const { return target.Get(); }

    static void Describe(Engine::Content::TypeBuilder<BuffIconAnimator>& type);

protected:
    void Awake() override;
    void Update() override;

private:
    void Follow();

    Engine::Ref<Engine::GameObject> icon;
    Engine::Ref<Engine::GameObject> outline;
    float glowDuration = 0.1f;
    float lifeDuration = 1.0f;
    float scaleDuration = 0.2f;
    Engine::Color glowColor{0.0f, 0.0f, 0.0f, 1.0f};
    Engine::Ref<Engine::GameObject> target;
    bool animating = false;
};

// Registers BuffIconAnimator.
void RegisterBuffIconContent(Engine::Content::Registry& registry);

}  // namespace Quor::UI
