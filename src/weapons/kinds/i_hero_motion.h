#pragma once
// IHeroMotion: whether the hero that owns a weapon is walking under the
// stick. The chain gun spins down the moment its owner walks; the hero sits
// above the weapon kinds, so the application installs the answer at start-up
// and tests install their own. Without one nobody counts as moving.

namespace Quor::Combat {
class Combatant;
}

namespace Quor::Weapons {

class IHeroMotion {
public:
    virtual ~IHeroMotion() = default;
    // The owner's hero controller has its movement flag set.
    virtual bool IsMoving(const Combat::Combatant& owner) const = 0;

    // The installed source, or nullptr. The source must outlive its use; a
    // runtime reset forgets it.
    static const IHeroMotion* Installed();
    static void Install(const IHeroMotion* source);
    // The installed answer for the owner; false without a source.
    static bool OwnerIsMoving(const Combat::Combatant& owner);
};

}  // namespace Quor::Weapons
