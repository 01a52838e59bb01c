#pragma once
// DoubleHpBar: the health bar of a damageable object: a top bar that jumps
// to the health's new share, a trailing bar that runs down behind it (never
// lagging a rise), a background, and the health's points as a number. One
// bar may show several healths at once (the bosses of a room): the shares
// are averaged and the points summed. A bar that shows one health hides its
// health group when that health is depleted and goes with it when it dies.
// With a WorldObjectTracker on its object it floats over its health's object.
//
// Armor, the flash overlays, the scale pop and the floating numbers are not
// shown yet.

#include "combat/i_health_bar.h"
#include "engine/content/color.h"
#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

#include <vector>

namespace Engine::UI {
class Image;
class TextLabel;
}  // namespace Engine::UI

namespace Quor::UI {

class DoubleHpBar : public Engine::Component, public IHealthBar {
public:
    void Initialize(Combat::Health& health) override;
    void SetAlpha(float alpha) override;
    // Shows one more health on this bar (all bosses of a room share one).
    void AddHealthToHealthBar(Combat::Health& health);

    float HealthValue() const { return healthValue; }
    int NumberOfHealth() const { return numberOfHealth; }
    float Alpha() const { return alpha; }

    static void Describe(Engine::Content::TypeBuilder<DoubleHpBar>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // One health shown, and its subscriptions while the bar listens.
    struct HealthReference {
        Engine::Ref<Combat::Health> health;
        std::vector<Engine::Subscription> listeners;
        bool Listening() const { return !listeners.empty(); }
    };

    void RegisterHealthListeners();
    void UnregisterHealthListeners();
    void Listen(HealthReference& reference);
    void AnimateHealthChange();
    void ShowHealthPoints();
    void OnHealthDepleted();
    void OnDying();
    void TrackNewest();

    Engine::Ref<Engine::UI::Image> topHpBar;
    Engine::Ref<Engine::UI::Image> midHpBar;
    Engine::Ref<Engine::UI::Image> backgroundBar;
    Engine::Color topHealthBarColor{1.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color midBarColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color backgroundColor{0.5f, 0.5f, 0.5f, 1.0f};
    float healthValue = 1.0f;
    // Fill share a second that the trailing bar falls.
    float midBarSpeed = 0.15f;
    Engine::Ref<Engine::UI::TextLabel> displayText;
    Engine::Ref<Engine::GameObject> hpBars;
    std::vector<HealthReference> health;
    int numberOfHealth = 0;
    bool isHidden = false;
    float alpha = 1.0f;
};

}  // namespace Quor::UI
