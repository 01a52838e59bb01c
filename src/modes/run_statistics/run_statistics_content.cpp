/*
 * Connects the run statistics to the live game without keeping any state of its own.
 * RunStatsSource turns the events of the hero and the enemies into plain handler calls, and
 * answers questions about kills, weapons and pause by asking GameplayController each time.
 * RegisterRunStatisticsContent installs the one source before it registers the component.
 */
#include "modes/run_statistics/run_statistics_content.h"

#include "combat/combat_damage.h"
#include "combat/health.h"
#include "combat/i_combat_enemy.h"
#include "engine/content/registry.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/i_enemy_reader.h"
#include "hero/player/player_controller.h"
#include "server/gear/player_weapon_item.h"
#include "services/analytics/gameplay_analytics.h"
#include "services/analytics/i_run_stats_source.h"

#include <utility>

namespace Quor {

namespace {

using Analytics::IRunStatsSource;

// Null when the reader has no combat view for the enemy, or the view has no health; callers check
// before use.
Combat::Health* EnemyHealth(AI::EnemyController& enemy) {
    Combat::ICombatEnemy* view = GameplayController::EnemyReader().CombatView(enemy);
    return view ? view->GetHealth() : nullptr;
}

// The run statistics read the hero through its own events and the enemies
// through the gameplay flow's enemy reader.
class RunStatsSource final : public IRunStatsSource {
public:
    std::vector<Engine::Subscription> WatchHero(PlayerController& hero, HeroHandlers handlers) const override {
        std::vector<Engine::Subscription> subscriptions;
        // A hero without health still gets the four weapon subscriptions; only damageTaken is
        // never called.
        if (Combat::Health* health = hero.GetHealth()) {
            subscriptions.push_back(health->HealthReduced.Subscribe(
                [taken = std::move(handlers.damageTaken)](const Combat::CombatDamageResult& result, Engine::Transform&) {
                    taken(result.GetTotalDamage());
                }));
        }
        // handlers was taken by value, so each callback can be moved out once into its
        // subscription.
        subscriptions.push_back(hero.SwappedToPrimaryWeapon.Subscribe(std::move(handlers.swappedToPrimary)));
        subscriptions.push_back(hero.SwappedToSecondaryWeapon.Subscribe(std::move(handlers.swappedToSecondary)));
        subscriptions.push_back(hero.FiredPrimaryWeapon.Subscribe(std::move(handlers.firedPrimary)));
        subscriptions.push_back(hero.FiredSecondaryWeapon.Subscribe(std::move(handlers.firedSecondary)));
        return subscriptions;
    }

    Engine::Subscription WatchEnemy(AI::EnemyController& enemy,
                                    std::function<void(bool fromPlayer, int totalDamage)> handler) const override {
        Combat::Health* health = EnemyHealth(enemy);
        // An enemy without health yields an empty subscription, and the handler is never called.
        if (!health) return {};
        return health->HealthReduced.Subscribe(
            [handler = std::move(handler)](const Combat::CombatDamageResult& result, Engine::Transform&) {
                handler(result.Source() == Combat::DamageSource::Player, result.GetTotalDamage());
            });
    }

    bool KilledByPlayer(AI::EnemyController& enemy) const override {
        const Combat::Health* health = EnemyHealth(enemy);
        // With no final blow recorded the kill is not credited to the player.
        return health && health->FinalBlow() && health->FinalBlow()->Source() == Combat::DamageSource::Player;
    }

    KillWeapon ActiveKillWeapon() const override {
        const GameplayController* gameplay = GameplayController::Instance();
        const PlayerController* hero = gameplay ? gameplay->Player() : nullptr;
        if (!hero || !hero->ActiveWeapon()) return KillWeapon::None;
        // The slots are compared by item id, primary first: with active id 7, primary 3 and
        // secondary 7 the answer is Secondary. If neither slot holds the active id, it is None.
        const std::int64_t active = hero->ActiveWeapon()->Id();
        if (hero->PrimaryWeapon() && hero->PrimaryWeapon()->Id() == active) return KillWeapon::Primary;
        if (hero->SecondaryWeapon() && hero->SecondaryWeapon()->Id() == active) return KillWeapon::Secondary;
        return KillWeapon::None;
    }

    bool IsGameplayPaused() const override {
        const GameplayController* gameplay = GameplayController::Instance();
        return gameplay && gameplay->IsPaused();
    }
};

}  // namespace

void RegisterRunStatisticsContent(Engine::Content::Registry& registry) {
    // Static because GameplayAnalytics is given its address, which must stay valid after this
    // call; a repeated call hands over the same object.
    static const RunStatsSource source;
    Analytics::GameplayAnalytics::UseSource(&source);
    registry.RegisterComponent<Analytics::GameplayAnalytics>("GameplayAnalytics");
}

}  // namespace Quor
