#pragma once
// The combat gauges as the game authors them: the enemies' fixture (content,
// gameplay controller, optional hero, Spawn), the hero's ring copied from its
// template, guns of a chosen rate, and a stand-in for a hero in a finisher.

#include "enemies/enemy_fixture.h"

#include "engine/content/instantiate.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "engine/ui/image.h"
#include "ui_run/indicators/fenwo_kill_timer_indicator.h"
#include "ui_run/indicators/reload_indicator.h"
#include "weapons/colliders/i_finisher_target.h"
#include "weapons/weapon/weapon.h"

#include <gtest/gtest.h>

namespace IndicatorTesting {

using EnemyTesting::EnemyController;
using EnemyTesting::Level;
using Quor::Combat::CombatantAttributeModType;
using Quor::Combat::CombatantAttributes;
using Quor::Combat::FenwoKillTimerIndicator;
using Quor::Combat::ReloadIndicator;
using Quor::Weapons::Weapon;

// A fighter whose finisher state the test sets: the hero's own flag is set
// by the finisher moves, which are built elsewhere.
class FinisherStandIn : public Engine::Component, public Quor::Combat::IFinisherTarget {
public:
    bool IsFenwoKill() const override { return inFinisher; }
    bool inFinisher = false;
};

class IndicatorFixture : public EnemyTesting::EnemyFixture {
protected:
    // The authored ring, copied under `parent` (a root of its own when null).
    static ReloadIndicator& Ring(Engine::Transform* parent = nullptr) {
        Engine::GameObject* copy = Engine::Instantiate(Engine::Content::LoadTemplate("hero/reload_indicator"), parent);
        EXPECT_NE(copy, nullptr);
        auto* ring = copy ? copy->GetComponent<ReloadIndicator>() : nullptr;
        EXPECT_NE(ring, nullptr);
        return *ring;
    }
    // A gun firing once every `secondsPerAttack`, made the fighter's current one.
    Weapon& GiveGun(Quor::Combat::Combatant& fighter, float secondsPerAttack) {
        auto& gun = Engine::GameObject::Create("Gun").AddComponent<Weapon>();
        gun.Initialize(fighter);
        gun.IncreaseCombatAttribute(CombatantAttributes::AttackSpeed, CombatantAttributeModType::Flat,
                                    1.0f / secondsPerAttack);
        fighter.SetCurrentWeapon(gun);
        Frames(2);  // the gun's totals reach its owner after the frame
        EXPECT_NEAR(gun.TimePerAttack(), secondsPerAttack, 1e-4f);
        return gun;
    }
    // Physics-step-sized frames: the guns' timers count physics steps.
    void Steps(int count) { Frames(count, Engine::Time::FixedDeltaTime()); }

    static float Alpha(const Engine::Ref<Engine::UI::Image>& image) { return image->GetColor().a; }
};

}  // namespace IndicatorTesting
