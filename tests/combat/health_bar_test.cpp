// The bar a Health makes for itself under the UI root's enemy health canvas,
// and what it passes to the bar afterwards.

#include "combat_fixture.h"

#include "combat/i_health_bar.h"
#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "launch/core_content.h"
#include "ui/framework/ui_controller.h"

#include <gtest/gtest.h>

namespace CombatTesting {
namespace {

class TestHealthBar : public Engine::Component, public Quor::UI::IHealthBar {
public:
    void Initialize(Health& health) override {
        bound = &health;
        ++initializations;
    }
    void SetAlpha(float value) override { alpha = value; }
    static void Describe(Engine::Content::TypeBuilder<TestHealthBar>&) {}

    Health* bound = nullptr;
    int initializations = 0;
    // Starts at full, so a reading of 0.25 can only have come through SetAlpha().
    float alpha = 1.0f;
};

class HealthBarTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        Quor::RegisterCoreContent(Engine::Content::Registry::Get());
        // Registered before any template is loaded, since the prop's bar is built with this
        // component.
        Engine::Content::Registry::Get().RegisterComponent<TestHealthBar>("TestHealthBar");
        Engine::Content::SetRoot(QUOR_COMBAT_TEST_DATA);
    }
    // Returns before any frame has run; the bar does not exist until the caller runs one.
    Health& Spawn(const char* path) {
        Engine::GameObject* object = Engine::Instantiate(Engine::Content::LoadTemplate(path));
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<Health>();
    }
    // Call it only once the ui_root template is instantiated, because the controller instance is
    // used without a check.
    Engine::GameObject* Canvas() const { return Quor::UI::UiController::Instance()->EnemyHpCanvas(); }
};

TEST_F(HealthBarTest, WithoutUiRootThereIsNoBar) {
    Health& health = Spawn("templates/props/barred_target");
    Frames(1);
    // The maximum of 40 shows that set-up ran to its end, so the absent bar comes from the absent
    // UI root.
    EXPECT_EQ(health.MaxHealth(), 40);
    EXPECT_EQ(health.HealthBarObject(), nullptr);
}

TEST_F(HealthBarTest, BarGoesUnderTheEnemyCanvasBoundToItsHealth) {
    ASSERT_NE(Engine::Instantiate(Engine::Content::LoadTemplate("templates/ui/ui_root")), nullptr);
    ASSERT_NE(Canvas(), nullptr);
    Health& health = Spawn("templates/props/barred_target");
    Frames(1);
    Engine::GameObject* bar = health.HealthBarObject();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(&bar->GetTransform().Parent()->GetGameObject(), Canvas());
    auto* healthBar = bar->GetComponent<TestHealthBar>();
    ASSERT_NE(healthBar, nullptr);
    // The bar must be bound to this very Health, not just to some Health.
    EXPECT_EQ(healthBar->bound, &health);
    health.SetBarAlpha(0.25f);
    EXPECT_FLOAT_EQ(healthBar->alpha, 0.25f);
    // The bar is shown and hidden with its Health.
    health.SetEnabled(false);
    EXPECT_FALSE(bar->ActiveSelf());
    health.SetEnabled(true);
    EXPECT_TRUE(bar->ActiveSelf());
    // A revive makes a new bar.
    health.TakeDamage(100, DamageSource::Player);
    health.Revive();
    EXPECT_EQ(health.CurrentHealth(), 40);
    ASSERT_NE(health.HealthBarObject(), nullptr);
    // The old pointer is used only for its address here. The new bar has to be bound again, which
    // the next check covers.
    EXPECT_NE(health.HealthBarObject(), bar);
    EXPECT_EQ(health.HealthBarObject()->GetComponent<TestHealthBar>()->bound, &health);
}

TEST_F(HealthBarTest, BossBarWithoutHudMakesNoBar) {
    ASSERT_NE(Engine::Instantiate(Engine::Content::LoadTemplate("templates/ui/ui_root")), nullptr);
    Health& health = Spawn("templates/props/boss_target");
    Frames(1);
    EXPECT_EQ(health.HealthBarObject(), nullptr);
    // A boss bar with no place to go must not fall back to the ordinary enemy canvas.
    EXPECT_EQ(Canvas()->GetTransform().ChildCount(), 0u);
}

}  // namespace
}  // namespace CombatTesting
