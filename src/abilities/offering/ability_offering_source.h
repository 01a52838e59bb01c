#pragma once
// IAbilityOfferingSource: what the ability offering reads of the game around
// the run: the selected chapter, the chapter list and the equipped weapons.
// The application controller that holds them sits above the run, so it
// installs an implementation; tests install their own.

#include <memory>
#include <optional>
#include <vector>

namespace Quor::Weapons {
class PlayerWeaponItem;
}

namespace Quor {

class IAbilityOfferingSource {
public:
    virtual ~IAbilityOfferingSource() = default;
    // The selected chapter's id; none while no chapter is selected.
    virtual std::optional<int> SelectedChapterId() const = 0;
    // The ids of the game's chapters, in catalogue order.
    virtual std::vector<int> ChapterIds() const = 0;
    // The weapons in the player's weapon slots.
    virtual std::vector<std::shared_ptr<Weapons::PlayerWeaponItem>> EquippedWeapons() const = 0;

    // The installed source, or nullptr. The source must outlive its use;
    // Runtime::Reset uninstalls it.
    static const IAbilityOfferingSource* Installed();
    static void Install(const IAbilityOfferingSource* source);
};

}  // namespace Quor
