// The hero's two weapons: their instances copied for the run, the weapon in
// hand with its indicator and reload animation, and the two-phase swap.

#include "hero/player/player_controller.h"

#include "gameplay/gameplay_controller.h"
#include "engine/content/instantiate.h"
#include "engine/content/content.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/routine/routine.h"
#include "combat/combatant.h"
#include "hero/player/hero_weapon_link.h"
#include "hero/player/i_overheat_bar.h"
#include "hero/player/player_loadout.h"
#include "presentation/visual/visual_components.h"
#include "presentation/visual/visual_controller.h"
#include "server/equipment/gear_types.h"
#include "server/inventory/inventory.h"
#include "server/gear/player_weapon_item.h"
#include "ui/framework/i_hud.h"
#include "ui/framework/ui_controller.h"
#include "weapons/weapon/weapon.h"

namespace Quor {

using Equipment::GearSlotType;

namespace {

// Reads the inventory afresh on each call and keeps no state. A missing loadout, a missing
// inventory and an item of another class in the slot all end as nullptr, because a failed
// dynamic_pointer_cast gives null, so callers need one check.
std::shared_ptr<Weapons::PlayerWeaponItem> EquippedWeapon(GearSlotType slot) {
    IPlayerLoadout* loadout = IPlayerLoadout::Installed();
    Inventory* inventory = loadout ? loadout->CurrentInventory() : nullptr;
    if (!inventory) return nullptr;
    return std::dynamic_pointer_cast<Weapons::PlayerWeaponItem>(inventory->GetEquippedGear(slot));
}

// Compares ids, not pointers, so two objects with one id count as the same weapon. Null equals
// nothing, not even null: with nothing in hand, neither slot matches.
bool SameItem(const std::shared_ptr<Weapons::PlayerWeaponItem>& a, const std::shared_ptr<Weapons::PlayerWeaponItem>& b) {
    return a && b && a->Id() == b->Id();
}

}  // namespace

// The weapon in hand is stored as an item, and its instance is looked up through the slot that
// holds that item, so replacing a slot's instance leaves no second pointer to keep in step.
// Callers must expect null.
Weapons::Weapon* PlayerController::ActiveInstance() const {
    if (SameItem(activeWeapon, primaryWeapon)) return primaryWeaponInstance.Get();
    if (SameItem(activeWeapon, secondaryWeapon)) return secondaryWeaponInstance.Get();
    return nullptr;
}

// Asks the inventory rather than the copied instances, so both slots must be filled at the moment
// of the swap.
bool PlayerController::CanSwapWeapons() const {
    return EquippedWeapon(GearSlotType::PrimaryWeapon) && EquippedWeapon(GearSlotType::SecondaryWeapon);
}

void PlayerController::TakeStartingGear() {
    std::shared_ptr<Weapons::PlayerWeaponItem> primary = EquippedWeapon(GearSlotType::PrimaryWeapon);
    if (!primary) {
        // Nothing to fire with: the hero walks unarmed and never touches a weapon.
        Engine::Log::Error("No primary weapon equipped for " + Name() + "; the hero is unarmed");
    }
    // Both slots are filled before a weapon is taken in hand, since SetActiveWeapon needs the
    // instance that SetPrimaryWeapon creates.
    SetPrimaryWeapon(primary);
    SetSecondaryWeapon(EquippedWeapon(GearSlotType::SecondaryWeapon));
    // The launcher comes with the launchers themselves.
    if (!primary) return;
    SetActiveWeapon(primary, primaryWeaponInstance.Get());
    Engine::Log::Info("Hero takes up its primary weapon {0}", primary->Tag());
}

Weapons::Weapon* PlayerController::InstantiateWeapon(const std::shared_ptr<Weapons::PlayerWeaponItem>& item) {
    if (!item) return nullptr;
    const std::string& path = item->Definition().weapon().templatePath;
    Engine::TemplateRef weaponTemplate = Engine::Content::LoadTemplate(path);
    if (!weaponTemplate) {
        Engine::Log::Error("No weapon template {0} for {1}", path, Name());
        return nullptr;
    }
    Engine::GameObject& copy = Engine::Instantiate(*weaponTemplate, &GetTransform());
    auto* weapon = copy.GetComponentInChildren<Weapons::Weapon>(true);
    if (!weapon) {
        Engine::Log::Error("The weapon template {0} has no Weapon", path);
        // The copy already exists under the hero here, so a bare return would leave it behind.
        Engine::Destroy(copy);
        return nullptr;
    }
    if (Combat::Combatant* fighter = combatant.Get()) weapon->Initialize(*fighter);
    HeroWeapon::ApplyPlayerWeaponValues(*weapon, *item);
    Engine::Transform* socket = gunSocket ? &gunSocket->GetTransform() : nullptr;
    copy.GetTransform().SetParent(socket, false);
    // Position and rotation are relative to the parent, so they are reset only after SetParent;
    // quat(1, 0, 0, 0) puts w first and is the identity.
    copy.GetTransform().SetLocalPosition(glm::vec3(0.0f));
    copy.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    return weapon;
}

void PlayerController::SetPrimaryWeapon(std::shared_ptr<Weapons::PlayerWeaponItem> item) {
    bool wasInHand = false;
    if (primaryWeapon) {
        Weapons::Weapon* old = primaryWeaponInstance.Get();
        // Settled before primaryWeapon is overwritten below: afterwards activeWeapon would be
        // compared with the new item, and a replaced weapon would no longer count as in hand.
        wasInHand = SameItem(activeWeapon, primaryWeapon);
        if (old) {
            if (wasInHand) old->Deactivate();
            Engine::Destroy(old->GetGameObject());
        }
    }
    primaryWeapon = std::move(item);
    primaryWeaponInstance = InstantiateWeapon(primaryWeapon);
    // The hand follows the slot: activeWeapon still names the old item until this call. An empty
    // new item skips it.
    if (wasInHand && primaryWeapon) SetActiveWeapon(primaryWeapon, primaryWeaponInstance.Get());
}

void PlayerController::SetSecondaryWeapon(std::shared_ptr<Weapons::PlayerWeaponItem> item) {
    bool wasInHand = false;
    if (secondaryWeapon) {
        Weapons::Weapon* old = secondaryWeaponInstance.Get();
        wasInHand = SameItem(activeWeapon, secondaryWeapon);
        if (old) {
            if (wasInHand) old->Deactivate();
            Engine::Destroy(old->GetGameObject());
        }
    }
    secondaryWeapon = std::move(item);
    secondaryWeaponInstance = InstantiateWeapon(secondaryWeapon);
    if (Weapons::Weapon* stowed = secondaryWeaponInstance.Get()) {
        if (Combat::Combatant* fighter = combatant.Get()) fighter->SetStowedWeapon(*stowed);
        // A replacement for the weapon in hand stays visible, because SetActiveWeapon takes it up
        // below; any other waits hidden for a swap.
        if (!wasInHand) HeroWeapon::Hide(*stowed);
    }
    if (wasInHand && secondaryWeapon) SetActiveWeapon(secondaryWeapon, secondaryWeaponInstance.Get());
}

void PlayerController::SetActiveWeapon(std::shared_ptr<Weapons::PlayerWeaponItem> item, Weapons::Weapon* instance) {
    // The item changes even without an instance; indicators, animation and layers then stay as the
    // previous weapon left them.
    activeWeapon = std::move(item);
    if (!instance) return;
    if (Combat::Combatant* fighter = combatant.Get()) fighter->SetCurrentWeapon(*instance);
    Engine::GameObject* bar = overheatIndicator.Get();
    // The reload ring and the overheat bar exclude each other, so each branch switches one on and
    // the other off. Without a bar, currentIndicator becomes null for an overheating weapon.
    if (HeroWeapon::CanOverheat(*instance)) {
        if (Engine::GameObject* ring = reloadIndicator.Get()) ring->SetActive(false);
        if (bar) {
            bar->SetActive(true);
            if (auto* gauge = bar->GetComponent<IOverheatBar>()) gauge->SetOverheat(*instance);
        }
        currentIndicator = bar;
    } else {
        if (Engine::GameObject* ring = reloadIndicator.Get()) ring->SetActive(true);
        if (bar) bar->SetActive(false);
        currentIndicator = reloadIndicator;
    }
    // The incoming weapon may be reloading while the outgoing one was not, or the reverse.
    // isReloadAnimation mirrors the animator's flag, so SetBool runs only when the two differ.
    bool reloading = HeroWeapon::IsReloading(*instance);
    if (!reloading && isReloadAnimation) {
        animation.SetBool("Reloading", false);
        isReloadAnimation = false;
    } else if (reloading && !isReloadAnimation) {
        animation.SetBool("Reloading", true);
        isReloadAnimation = true;
    }
    VisualComponents* visuals = Visuals();
    if (auto* layers = visuals ? visuals->GetAnimationLayerController() : nullptr) layers->SetLayer(instance->AnimationLayers());
    HeroWeapon::Show(*instance);
}

void PlayerController::UpdateReloadAnimation() {
    Weapons::Weapon* weapon = ActiveInstance();
    if (!weapon) return;
    float f = HeroWeapon::ShotCooldownPercent(*weapon);
    float e = HeroWeapon::ReloadAnimationEndTiming(*weapon);
    bool reloading = HeroWeapon::IsReloading(*weapon);
    // The animation may end before the reload does. With e at 0.8, a reloading weapon starts it at
    // f = 0.5 and stops it at f = 0.9; at exactly 0.8 neither branch runs and the flag keeps its
    // value.
    if (reloading && f < e && !isReloadAnimation) {
        animation.SetBool("Reloading", true);
        isReloadAnimation = true;
    } else if ((!reloading || f > e) && isReloadAnimation) {
        animation.SetBool("Reloading", false);
        isReloadAnimation = false;
    }
}

void PlayerController::SwapWeapon() {
    if (IsPaused() || weaponState != WeaponState::Ready || !CanSwapWeapons()) return;
    UI::UiController* ui = UI::UiController::Instance();
    UI::IHud* hud = ui ? ui->Hud() : nullptr;
    if (UI::IWeaponButtons* buttons = hud ? hud->WeaponButtons() : nullptr) buttons->OnSwap();
    // Whatever is in hand, if it is not the primary the swap leads to the primary. The event is
    // raised before the routine starts, so listeners still see the old weapon as active.
    if (SameItem(activeWeapon, primaryWeapon)) {
        SwappedToSecondaryWeapon.Raise();
        StartRoutine(SwapRoutine(secondaryWeapon, secondaryWeaponInstance, primaryWeaponInstance));
    } else {
        SwappedToPrimaryWeapon.Raise();
        StartRoutine(SwapRoutine(primaryWeapon, primaryWeaponInstance, secondaryWeaponInstance));
    }
}

// Items and references are taken by value so that they live in the coroutine across its waits. The
// instances are resolved again after each wait, since they can be destroyed meanwhile.
Engine::Routine PlayerController::SwapRoutine(std::shared_ptr<Weapons::PlayerWeaponItem> newItem,
                                              Engine::Ref<Weapons::Weapon> newInstance,
                                              Engine::Ref<Weapons::Weapon> oldInstance) {
    float stowTime = oldInstance ? HeroWeapon::StowTime(*oldInstance) : 0.0f;
    float equipTime = newInstance ? HeroWeapon::EquipTime(*newInstance) : 0.0f;
    float total = stowTime + equipTime;
    // No division by zero: an instant swap has no animation speed.
    animation.SetFloat("SwapWeaponSpeed", total > 0.0f ? SwapWeaponAnimationLength / total : 0.0f);
    animation.SetTrigger("SwapWeapon");
    animation.SetBool("ShootToggle", false);
    // Any state but Ready makes SwapWeapon return, so no second swap starts until the last line
    // restores it.
    weaponState = WeaponState::Stowing;
    co_await Engine::Seconds{stowTime};
    if (Weapons::Weapon* old = oldInstance.Get()) {
        HeroWeapon::OnStowed(*old);
        HeroWeapon::Hide(*old);
    }
    weaponState = WeaponState::Equipping;
    co_await Engine::Seconds{equipTime};
    // The new weapon becomes the active one only now, so during both waits ActiveInstance still
    // answers with the old one.
    SetActiveWeapon(newItem, newInstance.Get());
    if (Weapons::Weapon* fresh = newInstance.Get()) HeroWeapon::OnEquipped(*fresh);
    weaponState = WeaponState::Ready;
}

Engine::Routine PlayerController::SwapBackRoutine(float delay) {
    co_await Engine::Seconds{delay};
    // Checked after the delay: a hero who has already changed back, or is in the middle of a swap,
    // is left alone.
    if (SameItem(activeWeapon, secondaryWeapon) && weaponState == WeaponState::Ready) SwapWeapon();
}

void PlayerController::HideGun() {
    if (Weapons::Weapon* weapon = ActiveInstance()) HeroWeapon::Hide(*weapon);
}

void PlayerController::ShowGun() {
    if (Weapons::Weapon* weapon = ActiveInstance()) HeroWeapon::Show(*weapon);
}

}  // namespace Quor
