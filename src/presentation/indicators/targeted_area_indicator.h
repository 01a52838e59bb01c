#pragma once
// TargetedAreaIndicator: the floor marker of a landing point. Its image
// grows from nothing to its full size over the indicator's lifetime, and the
// object destroys itself when the lifetime is up. The growth is timed by the
// values the object has at creation (the template's); a lifetime set later
// moves only the moment of destruction.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace Engine {
class GameObject;
}

namespace Quor {

class TargetedAreaIndicator : public Engine::Component {
public:
    float LifeTimeSeconds() const { return lifeTimeSeconds; }
    void SetLifeTimeSeconds(float seconds) { lifeTimeSeconds = seconds; }
    float Size() const { return size; }
    void SetSize(float value) { size = value; }
    bool ExpandOverLife() const { return expandOverLife; }
    void SetExpandOverLife(bool value) { expandOverLife = value; }
    float Timer() const { return timer; }
    Engine::GameObject* Indicator() const { return indicator.Get(); }
    // For markers built in code, before the object wakes.
    void SetIndicator(Engine::GameObject& image) { indicator = Engine::Ref<Engine::GameObject>(&image); }
    // The growth is running.
    bool IsGrowing() const { return growing; }

    static void Describe(Engine::Content::TypeBuilder<TargetedAreaIndicator>& type);

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::GameObject> indicator;
    float lifeTimeSeconds = 1.0f;
    float size = 0.5f;
    bool expandOverLife = true;
    float timer = 0.0f;
    bool growing = false;
    float growTime = 0.0f;
    float growSize = 0.0f;
};

}  // namespace Quor
