// The health bar: the top bar jumps to the health's share and the trailing
// bar runs down behind it, never lagging a rise; the number shows the points;
// a hidden hit changes nothing; several healths average and sum; a lone
// health's death takes its bar; the bar floats over its health's object, laid
// out in its canvas's units under a canvas.

#include "ui_run/double_hp_bar.h"

#include "combat/combat_fixture.h"
#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "ui_run/ui_run_content.h"
#include "ui_run/world_object_tracker.h"

#include <gtest/gtest.h>

namespace {

using CombatTesting::CombatFixture;
using Quor::Combat::Health;
using Quor::UI::DoubleHpBar;

// Each test starts with one bar built from the authored template, with pointers to its two images
// and its number. The tests make healths, hit them, step frames and read those pointers back. The
// bar has no health until a test calls Initialize.
class DoubleHpBarTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        Engine::Content::Registry& registry = Engine::Content::Registry::Get();
        // The component kinds are registered before the template is loaded and built, since the
        // template is made of them.
        Engine::UI::RegisterUiContent(registry);
        Engine::UI::RegisterImageContent(registry);
        Engine::UI::RegisterTextLabelContent(registry);
        Quor::UI::RegisterRunUiContent(registry);
        Engine::GameObject& made = Engine::Instantiate(*Engine::Content::LoadTemplate("ui_run/enemy_hp_bar"));
        // The Ref turns false once the bar is destroyed, which the death tests rely on. The raw
        // pointers below don't, so they must not be read after the bar has gone.
        barObject = made.GetRef();
        bar = made.GetComponent<DoubleHpBar>();
        // The template has to keep these three paths: Find gives null for a missing child, and its
        // result is used here straight away.
        top = Find("HpBars/Top")->GetComponent<Engine::UI::Image>();
        mid = Find("HpBars/Trail")->GetComponent<Engine::UI::Image>();
        number = Find("HpBars/Number")->GetComponent<Engine::UI::TextLabel>();
    }
    // Walks down from the bar one path segment at a time, and gives null as soon as a segment has
    // no matching child. Inactive children are found too, so a hidden group can still be looked
    // up. Among siblings of the same name the last one wins.
    Engine::GameObject* Find(const std::string& path) {
        Engine::Transform* at = &barObject->GetTransform();
        std::size_t start = 0;
        while (at && start <= path.size()) {
            // For "HpBars/Top" the first end is 6, giving "HpBars" and a start of 7. No further
            // slash is found, so the end is cut to the length 10, giving "Top". The start becomes
            // 11, past the length, and the loop stops.
            const std::size_t end = std::min(path.find('/', start), path.size());
            const std::string name = path.substr(start, end - start);
            Engine::Transform* next = nullptr;
            for (std::size_t i = 0; i < at->ChildCount(); ++i)
                if (at->GetChild(i)->GetGameObject().Name() == name) next = at->GetChild(i);
            at = next;
            start = end + 1;
        }
        return at ? &at->GetGameObject() : nullptr;
    }
    Health& MakeHealth(int maxHealth, const std::string& name = "Enemy") {
        Quor::Combat::HealthData data;
        data.maxHealth = maxHealth;
        return MakeTarget(data, name);
    }

    Engine::Ref<Engine::GameObject> barObject;
    DoubleHpBar* bar = nullptr;
    Engine::UI::Image* top = nullptr;
    Engine::UI::Image* mid = nullptr;
    Engine::UI::TextLabel* number = nullptr;
};

TEST_F(DoubleHpBarTest, TheTopBarJumpsAndTheTrailRunsDownBehindItButRisesAtOnce) {
    ASSERT_TRUE(bar && top && mid && number);
    // The sink isn't cleared after SetUp, so errors logged while the bar was loaded and built
    // count here as well.
    EXPECT_EQ(sink->Count(Engine::Log::Level::Error), 0u);
    Health& health = MakeHealth(200);
    bar->Initialize(health);
    // Read before any frame has run: Initialize itself has to write the number.
    EXPECT_EQ(number->Text(), "200");
    health.TakeDamage(50, Quor::Combat::DamageSource::Player);
    // 150 of 200 points puts the top bar at 0.75, while the trail has lost only 0.15 * 0.25 =
    // 0.0375 and stands at 0.9625.
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(top->FillAmount(), 0.75f);
    EXPECT_NEAR(mid->FillAmount(), 1.0f - 0.15f * 0.25f, 1e-5f) << "0.15 of the bar a second";
    EXPECT_EQ(number->Text(), "150");
    // Two more seconds would let the trail fall by 0.3, but only 0.2125 is left down to the top
    // bar, so this reaches the stop.
    Frames(8, 0.25);
    EXPECT_FLOAT_EQ(mid->FillAmount(), 0.75f) << "it stops at the top bar";
    // 150 + 40 = 190 points, a share of 0.95. At the trail's falling speed 0.1 s would cover just
    // 0.015, so reaching 0.95 in this frame takes a jump.
    health.Heal(40);
    Frames(1, 0.1);
    EXPECT_FLOAT_EQ(top->FillAmount(), 0.95f);
    EXPECT_FLOAT_EQ(mid->FillAmount(), 0.95f) << "a rise is followed at once";
    EXPECT_EQ(number->Text(), "190");
}

TEST_F(DoubleHpBarTest, AHitOfNothingOrHiddenChangesNothing) {
    Health& health = MakeHealth(100);
    bar->Initialize(health);
    Frames(1);
    Quor::Combat::CombatDamageResult nothing(0, 0, Quor::Combat::DamageModifier::None, Quor::Combat::DamageSource::Player);
    // The event is raised by hand with zero damage, so the bar's own handler meets the empty
    // result whatever TakeDamage does with such a hit.
    health.HealthReduced.Raise(nothing, health.GetTransform());
    Quor::Combat::CombatDamage hidden(30, Quor::Combat::DamageType::None, Quor::Combat::DamageSource::Player,
                                      Quor::Combat::DamageModifier::HideEffect, 0, 0);
    health.TakeDamage(hidden);
    Frames(1);
    // A shown hit of 30 would read 70 with a fill of 0.7, so these values tell a hidden hit from a
    // shown one.
    EXPECT_EQ(number->Text(), "100");
    EXPECT_FLOAT_EQ(top->FillAmount(), 1.0f);
}

TEST_F(DoubleHpBarTest, TwoHealthsAverageTheirSharesAndOneDeathLeavesTheBar) {
    Health& first = MakeHealth(100, "BossA");
    Health& second = MakeHealth(300, "BossB");
    bar->Initialize(first);
    bar->AddHealthToHealthBar(second);
    EXPECT_EQ(bar->NumberOfHealth(), 2);
    second.TakeDamage(150, Quor::Combat::DamageSource::Player);
    Frames(1);
    // Each health weighs the same whatever its size: shares of 1 and 0.5 give 0.75, where 250 of
    // 400 points would give 0.625.
    EXPECT_FLOAT_EQ(bar->HealthValue(), (1.0f + 0.5f) / 2.0f);
    EXPECT_EQ(number->Text(), "250") << "the points are summed";
    first.TakeDamage(100, Quor::Combat::DamageSource::Player);
    Frames(2);
    EXPECT_TRUE(barObject) << "a shared bar outlives its first health";
    EXPECT_TRUE(Find("HpBars")->ActiveSelf());
}

TEST_F(DoubleHpBarTest, ALoneHealthsDepletionHidesTheGroupAndItsDeathTakesTheBar) {
    Health& health = MakeHealth(100);
    bar->Initialize(health);
    health.TakeDamage(100, Quor::Combat::DamageSource::Player);
    // Checked before any frame runs: the group is hidden within the TakeDamage call, while the bar
    // object is checked for removal only after two frames.
    EXPECT_FALSE(Find("HpBars")->ActiveSelf());
    Frames(2);
    EXPECT_FALSE(barObject);
}

TEST_F(DoubleHpBarTest, TheBarFloatsOverItsHealthsObjectAndFadesWithItsAlpha) {
    Engine::GameObject& cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject.SetTag(Engine::Camera::kMainCameraTag);
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetOrthographic(true);
    cameraObject.GetTransform().SetPosition({0, 20, 0});
    // The camera sits 20 above the floor and is pitched 90 degrees, so the view runs along the
    // world's vertical axis and a move in x or z shows on the screen.
    cameraObject.GetTransform().SetEulerAngles({90, 0, 0});
    // The tracker takes the main camera when it is made: a bar made now.
    Engine::GameObject& tracked = Engine::Instantiate(*Engine::Content::LoadTemplate("ui_run/enemy_hp_bar"));
    Health& health = MakeHealth(100);
    health.GetTransform().SetPosition({1, 0, 2});
    tracked.GetComponent<DoubleHpBar>()->Initialize(health);
    EXPECT_EQ(tracked.GetComponent<Quor::UI::WorldObjectTracker>()->Target(), &health.GetGameObject());
    Frames(1);
    // The aim point is 1.5 above the object, and the bar sits a further 20 pixels up the screen.
    // In this view the 1.5 runs along the line of sight, so it doesn't shift the expected x or y.
    const glm::vec3 expected = camera.WorldToScreenPoint(health.GetTransform().Position() + glm::vec3(0, 1.5f, 0));
    EXPECT_NEAR(tracked.GetTransform().Position().x, expected.x, 1e-3f);
    EXPECT_NEAR(tracked.GetTransform().Position().y, expected.y + 20.0f, 1e-3f);
    // Exactly zero: the depth of the screen point must not reach the bar's position.
    EXPECT_EQ(tracked.GetTransform().Position().z, 0.0f);

    // This is the bar from SetUp, which was never given a health, so SetAlpha has to work without
    // Initialize.
    bar->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(top->GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(top->GetColor().r, 0xE0 / 255.0f) << "the authored colour stays";
}

TEST_F(DoubleHpBarTest, UnderACanvasTheBarIsLaidOutOverItsHealthsObjectInTheCanvasUnits) {
    Engine::GameObject& cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject.SetTag(Engine::Camera::kMainCameraTag);
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.SetOrthographic(true);
    cameraObject.GetTransform().SetPosition({0, 20, 0});
    cameraObject.GetTransform().SetEulerAngles({90, 0, 0});
    Engine::GameObject& canvasObject = Engine::GameObject::Create("HudLayer");
    // At a scale of 0.5 a canvas unit covers half a pixel, so a position left in pixels would come
    // out at half the expected value.
    canvasObject.AddComponent<Engine::UI::Canvas>().SetScaleFactor(0.5f);
    Engine::GameObject& tracked =
        Engine::Instantiate(*Engine::Content::LoadTemplate("ui_run/enemy_hp_bar"), &canvasObject.GetTransform());
    Health& health = MakeHealth(100);
    health.GetTransform().SetPosition({3, 0, -2});
    tracked.GetComponent<DoubleHpBar>()->Initialize(health);
    Frames(1);
    const glm::vec3 screen = camera.WorldToScreenPoint(health.GetTransform().Position() + glm::vec3(0, 1.5f, 0));
    const glm::vec2 placed = tracked.GetComponent<Engine::UI::RectTransform>()->AnchoredPosition();
    // Anchored at the canvas's lower-left corner: the pixel (moved up 20) at half scale is twice as far.
    EXPECT_NEAR(placed.x, screen.x * 2.0f, 1e-2f);
    EXPECT_NEAR(placed.y, (screen.y + 20.0f) * 2.0f, 1e-2f);
    // This rectangle is in canvas units, so its centre is multiplied by 0.5 to get back to pixels.
    // Only x is compared, as y also carries the 20 pixel lift.
    const Engine::UI::UiRect rect = Engine::UI::RectTransform::CanvasRectOf(tracked);
    EXPECT_NEAR(rect.Center().x * 0.5f, screen.x, 1e-2f) << "its middle over the object on the screen";
}

}  // namespace
