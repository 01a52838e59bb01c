// The hero's launcher and ultimate: copied for the level from the templates
// of the equipped items and bound to the hero's fighter.

#include "hero/player/player_controller.h"

#include "combat/combatant.h"
#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "hero/player/player_loadout.h"
#include "presentation/visual/visual_components.h"
#include "presentation/visual/visual_controller.h"
#include "server/equipment/gear_types.h"
#include "server/gear/launcher_item.h"
#include "server/gear/ultimate_item.h"
#include "server/inventory/inventory.h"
#include "weapons/launcher/launcher.h"
#include "weapons/ultimate/ultimate.h"

namespace Quor {

using Equipment::GearSlotType;

namespace {

// The equipped item of a slot, reached through the installed loadout and its current inventory. A
// missing loadout, a missing inventory, an empty slot and an item that is not an Item all give
// nullptr, so callers need a single check.
template <class Item>
std::shared_ptr<Item> Equipped(GearSlotType slot) {
    IPlayerLoadout* loadout = IPlayerLoadout::Installed();
    Inventory* inventory = loadout ? loadout->CurrentInventory() : nullptr;
    return inventory ? std::dynamic_pointer_cast<Item>(inventory->GetEquippedGear(slot)) : nullptr;
}

// A copy of the gear's template under the parent and the component of type T on it, or nullptr.
template <class T>
T* CopyGear(const std::string& path, Engine::Transform* parent) {
    if (path.empty()) return nullptr;
    Engine::TemplateRef original = Engine::Content::LoadTemplate(path);
    if (!original) return nullptr;
    Engine::GameObject& copy = Engine::Instantiate(*original, parent);
    T* component = copy.GetComponentInChildren<T>(true);
    // Whether the template carries a T shows only after copying, so a copy without one is
    // destroyed here instead of staying under the parent with no one holding it.
    if (!component) Engine::Destroy(copy);
    return component;
}

}  // namespace

Weapons::Launchers::Launcher* PlayerController::GetLauncher() const { return launcher.Get(); }
Weapons::Ultimates::Ultimate* PlayerController::GetUltimate() const { return ultimate.Get(); }

Weapons::Launchers::PlayerLauncherType PlayerController::EquippedLauncherType() const {
    Weapons::Launchers::Launcher* held = launcher.Get();
    return held ? held->GetPlayerLauncherType() : Weapons::Launchers::PlayerLauncherType::None;
}

int PlayerController::UltimateCharge() const {
    Weapons::Ultimates::Ultimate* held = ultimate.Get();
    return held ? held->Charge() : 0;
}

int PlayerController::UltimateMaxCharge() const {
    Weapons::Ultimates::Ultimate* held = ultimate.Get();
    return held ? held->MaxCharge() : 0;
}

bool PlayerController::UltimateActive() const {
    Weapons::Ultimates::Ultimate* held = ultimate.Get();
    return held && held->UltimateActive();
}

bool PlayerController::ActivateUltimate() {
    Weapons::Ultimates::Ultimate* held = ultimate.Get();
    // Refuses until the charge has reached the maximum: with a maximum of 100, 99 returns false
    // and 100 activates. True therefore means that Activate was called.
    if (!held || held->Charge() < held->MaxCharge()) return false;
    held->Activate();
    return true;
}

// SetUpAttributes calls this once it has a fighter. If the item, the fighter or the template is
// missing, no ultimate is stored, and the charge accessors above then report 0.
void PlayerController::CreateUltimate() {
    auto item = Equipped<Weapons::Ultimates::UltimateItem>(GearSlotType::Ultimate);
    Combat::Combatant* fighter = combatant.Get();
    if (!item || !fighter) return;
    if (auto* copy = CopyGear<Weapons::Ultimates::Ultimate>(item->Definition().ultimate().templatePath, &GetTransform())) {
        // Binding comes before storing, so the accessors do not hand out a copy that still lacks
        // its fighter and item.
        copy->Initialize(*fighter, *item);
        ultimate = copy;
    }
}

void PlayerController::CreateLauncher() {
    auto item = Equipped<Weapons::Launchers::LauncherItem>(GearSlotType::Launcher);
    Combat::Combatant* fighter = combatant.Get();
    if (!item || !fighter) return;
    // FindLauncherSocket has to run before this for the launcher to hang on the tagged socket;
    // with no socket stored, the copy goes under the hero's own transform.
    Engine::Transform* socket = launcherSocket ? &launcherSocket->GetTransform() : &GetTransform();
    if (auto* copy = CopyGear<Weapons::Launchers::Launcher>(item->Definition().launcher().templatePath, socket)) {
        copy->Initialize(*fighter, *item);
        launcher = copy;
    }
}

void PlayerController::FindLauncherSocket() {
    VisualComponents* visuals = Visuals();
    // Missing visuals or an empty tag end the search silently, while a tag the visuals cannot
    // resolve is logged as an error. In these cases launcherSocket keeps the value it had.
    if (!visuals || equipmentLauncherSocketTag.empty()) return;
    Engine::GameObject* socket = nullptr;
    if (visuals->TryGetReference(equipmentLauncherSocketTag, socket) && socket) launcherSocket = socket;
    else Engine::Log::Error("No reference with tag " + equipmentLauncherSocketTag + " found on " + visuals->Name());
}

}  // namespace Quor
