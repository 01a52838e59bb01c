/*
 * Turns a list of healths into one fill share and one number. Health events recompute healthValue
 * and the number; Update then copies healthValue to the top bar each frame and lets the middle bar
 * trail it. The subscriptions sit in the list entries and are held while the bar is enabled:
 * OnEnable adds them, OnDisable clears them, and a health given to a disabled bar waits for
 * OnEnable.
 */
#include "ui_run/double_hp_bar.h"

#include "combat/combat_damage.h"
#include "combat/health.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/runtime/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "ui_run/world_object_tracker.h"

#include <algorithm>
#include <string>

namespace Quor::UI {

namespace {

// The colour is a copy, so the configured one stays as it was and repeated alpha changes do not
// pile up. A colour alpha of 0.8 with a bar alpha of 0.5 is drawn at 0.4, however often it is set.
void Paint(Engine::UI::Image* image, Engine::Color color, float alpha) {
    if (!image) return;
    color.a *= alpha;
    image->SetColor(color);
}

}  // namespace

// Puts the configured colours on the images, which otherwise would wait for the first SetAlpha
// from outside.
void DoubleHpBar::Awake() { SetAlpha(alpha); }

void DoubleHpBar::OnEnable() { RegisterHealthListeners(); }

void DoubleHpBar::OnDisable() { UnregisterHealthListeners(); }

void DoubleHpBar::SetAlpha(float value) {
    alpha = value;
    Paint(topHpBar.Get(), topHealthBarColor, alpha);
    Paint(midHpBar.Get(), midBarColor, alpha);
    Paint(backgroundBar.Get(), backgroundColor, alpha);
}

// Starts over with this one health: earlier entries and their subscriptions are dropped, so the
// bar no longer answers to them. The entry must be in the list before TrackNewest, which reads the
// last one.
void DoubleHpBar::Initialize(Combat::Health& value) {
    UnregisterHealthListeners();
    health.clear();
    health.push_back(HealthReference{Engine::Ref<Combat::Health>(value), {}});
    numberOfHealth = 1;
    TrackNewest();
    healthValue = value.NormalizedHealth();
    if (Engine::UI::TextLabel* text = displayText.Get()) text->SetText(std::to_string(value.CurrentHealth()));
    if (IsActiveAndEnabled()) RegisterHealthListeners();
}

void DoubleHpBar::AddHealthToHealthBar(Combat::Health& value) {
    health.push_back(HealthReference{Engine::Ref<Combat::Health>(value), {}});
    ++numberOfHealth;
    TrackNewest();
    AnimateHealthChange();
    if (Engine::UI::TextLabel* text = displayText.Get()) text->SetText(std::to_string(value.CurrentHealth()));
    if (IsActiveAndEnabled()) RegisterHealthListeners();
}

// Needs a list that is not empty, as it reads back(). On a shared bar the tracker follows the
// health added last.
void DoubleHpBar::TrackNewest() {
    if (auto* tracker = GetComponent<WorldObjectTracker>())
        if (Combat::Health* newest = health.back().health.Get()) tracker->Initialize(&newest->GetGameObject());
}

// Entries that already listen are skipped, so adding a health subscribes just the new one and no
// event is answered twice.
void DoubleHpBar::RegisterHealthListeners() {
    for (HealthReference& reference : health)
        if (!reference.Listening()) Listen(reference);
}

void DoubleHpBar::UnregisterHealthListeners() {
    for (HealthReference& reference : health) reference.listeners.clear();
}

// The callbacks hold a bare this, so the subscriptions must not outlive the bar; keeping them in
// the bar's own entry ties them to it. An entry whose health is gone gets none.
void DoubleHpBar::Listen(HealthReference& reference) {
    Combat::Health* target = reference.health.Get();
    if (!target) return;
    auto& listeners = reference.listeners;
    // A hit that deals nothing or hides its effect does not refresh the bar. Its loss still shows
    // with the next refresh, which reads the healths afresh instead of adding up changes.
    listeners.push_back(target->HealthReduced.Subscribe([this](const Combat::CombatDamageResult& result, Engine::Transform&) {
        if (result.GetTotalDamage() <= 0 || Combat::HasFlag(result.Modifiers(), Combat::DamageModifier::HideEffect))
            return;
        AnimateHealthChange();
    }));
    listeners.push_back(target->HealthIncreased.Subscribe([this](const Combat::HealthIncreasedEventArgs& args) {
        if (args.hideFx) return;
        // A heal brings back a group that an earlier depletion switched off.
        if (Engine::GameObject* group = hpBars.Get(); group && !group->ActiveSelf()) group->SetActive(true);
        AnimateHealthChange();
    }));
    // A new maximum can move the share even when the points stay the same.
    listeners.push_back(target->MaxHealthIncreased.Subscribe([this](int, Engine::Transform&) { AnimateHealthChange(); }));
    listeners.push_back(target->MaxHealthReduced.Subscribe([this](int, Engine::Transform&) { AnimateHealthChange(); }));
    listeners.push_back(target->HealthDepleted.Subscribe([this](Combat::Health&) { OnHealthDepleted(); }));
    listeners.push_back(target->Dying.Subscribe([this](Combat::Health&) { OnDying(); }));
}

// Averages the shares without weighing them by points: 100 of 100 and 500 of 1000 give (1.0 + 0.5)
// / 2 = 0.75, not 600 of 1100. When no health is left the last value stays, which also avoids a
// division by zero.
void DoubleHpBar::AnimateHealthChange() {
    float shares = 0.0f;
    int counted = 0;
    for (const HealthReference& reference : health)
        if (const Combat::Health* shown = reference.health.Get()) {
            shares += shown->NormalizedHealth();
            ++counted;
        }
    if (counted > 0) healthValue = shares / static_cast<float>(counted);
    ShowHealthPoints();
}

void DoubleHpBar::ShowHealthPoints() {
    Engine::UI::TextLabel* text = displayText.Get();
    if (!text) return;
    int points = 0;
    for (const HealthReference& reference : health)
        if (const Combat::Health* shown = reference.health.Get()) points += shown->CurrentHealth();
    text->SetText(std::to_string(points));
}

void DoubleHpBar::OnHealthDepleted() {
    if (numberOfHealth > 1) return;  // a shared bar stays while another health stands
    if (Engine::GameObject* group = hpBars.Get()) group->SetActive(false);
}

void DoubleHpBar::OnDying() {
    if (numberOfHealth > 1) return;
    // Takes the whole object with it, not just this component.
    Engine::Destroy(GetGameObject());
}

void DoubleHpBar::Update() {
    // Entries whose health object is gone leave here with their subscriptions, so the next average
    // and sum count the rest.
    std::erase_if(health, [](const HealthReference& reference) { return !reference.health; });
    Engine::UI::Image* top = topHpBar.Get();
    if (top) top->SetFillAmount(healthValue);
    if (Engine::UI::Image* mid = midHpBar.Get()) {
        const float shown = top ? top->FillAmount() : healthValue;
        // The trailing bar falls at a fixed speed, not in a fixed time: at 0.15 a second, a drop
        // from 1.0 to 0.7 takes two seconds. The max below stops it at the top bar.
        const float falling = mid->FillAmount() - midBarSpeed * static_cast<float>(Engine::Time::DeltaTime());
        // The trailing bar runs down to the top bar and rises with it at once.
        mid->SetFillAmount(mid->FillAmount() > shown ? std::max(falling, shown) : shown);
    }
    for (const HealthReference& reference : health) {
        const Combat::Health* shown = reference.health.Get();
        // Acts on a change of the hidden flag alone; setting the group every frame would undo what
        // a depletion or a heal did to it.
        if (!shown || shown->IsHidden() == isHidden) continue;
        isHidden = shown->IsHidden();
        if (Engine::GameObject* group = hpBars.Get()) group->SetActive(!isHidden);
    }
}

void DoubleHpBar::Describe(Engine::Content::TypeBuilder<DoubleHpBar>& type) {
    type.Field("topHpBar", &DoubleHpBar::topHpBar)
        .Field("midHpBar", &DoubleHpBar::midHpBar)
        .Field("backgroundBar", &DoubleHpBar::backgroundBar)
        .Field("topHealthBarColor", &DoubleHpBar::topHealthBarColor)
        .Field("midBarColor", &DoubleHpBar::midBarColor)
        .Field("backgroundColor", &DoubleHpBar::backgroundColor)
        .Field("midBarSpeed", &DoubleHpBar::midBarSpeed)
        .Field("displayText", &DoubleHpBar::displayText)
        .Field("hpBars", &DoubleHpBar::hpBars);
}

}  // namespace Quor::UI
