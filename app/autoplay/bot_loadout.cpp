// The bot's loadout: it swaps to the secondary weapon through the HUD's swap
// button when an enemy stands within that weapon's reach of the standing
// hero (the hero swaps back by itself after the shot), sets the ultimate off
// through the HUD's ultimate button once it is charged and an enemy is about,
// and traces, once a room each, a swap to the secondary weapon, a launcher
// shot (the launcher fires on its own timer) and an ultimate that started.

#include "autoplay_bot.h"

#include "combat/i_combat_enemy.h"
#include "engine/object/transform.h"
#include "engine/ui/button.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_state.h"
#include "hero/player/player_controller.h"
#include "launch/game_controller.h"
#include "server/equipment/gear_types.h"
#include "server/equipment/i_equippable.h"
#include "server/gear/player_weapon_item.h"
#include "server/inventory/inventory.h"
#include "weapons/launcher/launcher.h"
#include "weapons/weapon/weapon.h"

#include <fmt/core.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace QuorApp::Autoplay {
namespace {

constexpr const char* kSwapButtonPath = "WeaponButtons/SwapGroup";
constexpr const char* kUltimateButtonPath = "WeaponButtons/UltimateButton";
// The secondary is taken up for an enemy this far inside its range, so the
// enemy is still in reach once the swap is done.
constexpr float kSecondaryReachShare = 0.8f;
// A launcher's timer that rose by more than this since the last frame was restarted by a shot.
constexpr float kLauncherRestart = 1e-3f;

// How far a hero meant to fall keeps from the nearest enemy: without a
// launcher close by, with one just beyond its reach.
constexpr float kLoiterDistanceBare = 2.0f;
constexpr float kBeyondLauncher = 1.0f;

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

bool SameItem(const std::shared_ptr<Quor::Weapons::PlayerWeaponItem>& a,
              const std::shared_ptr<Quor::Weapons::PlayerWeaponItem>& b) {
    return a && b && a->Id() == b->Id();
}

float NearestEnemyDistance(const Quor::GameplayController& gameplay, glm::vec3 at) {
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < gameplay.CombatEnemyCount(); ++i)
        if (Quor::Combat::ICombatEnemy* enemy = gameplay.CombatEnemyAt(i))
            best = std::min(best, glm::length(Flat(enemy->CombatPosition() - at)));
    return best;
}

}  // namespace

bool AutoplayBot::FirstInRoom(int& tracedRoom) const {
    const int key = runsEnded * 1000 + room;
    if (tracedRoom == key) return false;
    tracedRoom = key;
    return true;
}

float AutoplayBot::LoiterDistance(const Quor::PlayerController& hero) const {
    // The launcher fires by itself at enemies in its reach, so a hero meant
    // to fall keeps just beyond it, where the enemies' shots still land.
    const Quor::Weapons::Launchers::Launcher* launcher = hero.GetLauncher();
    return std::max(kLoiterDistanceBare, launcher ? launcher->Range() + kBeyondLauncher : 0.0f);
}

void AutoplayBot::UseLoadout() {
    Quor::GameplayController* gameplay = Quor::GameplayController::Instance();
    Quor::PlayerController* hero = gameplay ? gameplay->Player() : nullptr;
    if (!hero || hero->IsDead()) {
        tracedLauncher = nullptr;
        return;
    }
    TraceLoadout(*hero);
    if (gameplay->CurrentState() != Quor::GameplayState::InCombat || FallingHere()) return;
    if (hero->IsIntro() || hero->IsOutro()) return;
    const float nearest = NearestEnemyDistance(*gameplay, hero->GetTransform().Position());
    if (nearest == std::numeric_limits<float>::max()) return;
    // Charged: the ultimate goes off while there is someone to use it on.
    if (!hero->UltimateActive() && hero->UltimateMaxCharge() > 0 &&
        hero->UltimateCharge() >= hero->UltimateMaxCharge())
        Engine::UI::Button::ClickPath(kUltimateButtonPath);
    SwapForCloseEnemy(*hero, nearest);
}

void AutoplayBot::SwapForCloseEnemy(Quor::PlayerController& hero, float nearest) {
    // Only a hero that stands (and so fires) swaps, with the primary in hand.
    if (fingerDown || hero.IsSwappingWeapon() || hero.IsChainsaw() || hero.IsFenwoKill()) return;
    if (!SameItem(hero.ActiveWeapon(), hero.PrimaryWeapon())) return;
    const Quor::Weapons::Weapon* secondary = hero.SecondaryWeaponInstance();
    if (!secondary || !secondary->ReadyToFire() || nearest > secondary->Range() * kSecondaryReachShare) return;
    Engine::UI::Button::ClickPath(kSwapButtonPath);
}

std::string AutoplayBot::WornGear() {
    Quor::GameController* game = Quor::GameController::Instance();
    const Quor::Inventory* inventory = game ? game->GetInventory() : nullptr;
    using Quor::Equipment::GearSlotType;
    std::string worn;
    for (const auto& [slot, name] : {std::pair{GearSlotType::PrimaryWeapon, "primary"},
                                     std::pair{GearSlotType::SecondaryWeapon, "secondary"},
                                     std::pair{GearSlotType::Launcher, "launcher"},
                                     std::pair{GearSlotType::Ultimate, "ultimate"}}) {
        const auto gear = inventory ? inventory->GetEquippedGear(slot) : nullptr;
        worn += fmt::format("{0}{1} {2}", worn.empty() ? "" : ", ", name, gear ? gear->Tag() : "none");
    }
    return worn;
}

void AutoplayBot::TraceLoadout(const Quor::PlayerController& hero) {
    if (loadoutTracedRun != runsEnded) {
        loadoutTracedRun = runsEnded;
        trace.push_back("loadout: " + WornGear());
    }
    const bool secondaryInHand = SameItem(hero.ActiveWeapon(), hero.SecondaryWeapon());
    if (secondaryInHand && !secondaryWasInHand && FirstInRoom(swapTracedRoom))
        trace.push_back(fmt::format("room {0}: swapped to the secondary weapon", room));
    secondaryWasInHand = secondaryInHand;

    Quor::Weapons::Launchers::Launcher* launcher = hero.GetLauncher();
    if (launcher && launcher == tracedLauncher.Get() && launcher->AttackTimer() > launcherTimer + kLauncherRestart &&
        FirstInRoom(launcherTracedRoom))
        trace.push_back(fmt::format("room {0}: launcher fired", room));
    tracedLauncher = launcher;
    launcherTimer = launcher ? launcher->AttackTimer() : 0.0f;

    const bool ultimateActive = hero.UltimateActive();
    if (ultimateActive && !ultimateWasActive && FirstInRoom(ultimateTracedRoom))
        trace.push_back(fmt::format("room {0}: ultimate started", room));
    ultimateWasActive = ultimateActive;
}

}  // namespace QuorApp::Autoplay
