#pragma once
// ICurse: one active curse. Its tier is its strength; setting the tier
// applies the difference to every live enemy.

#include "curses/curse_type.h"

#include <string>

namespace Quor::Combat {
class Combatant;
}

namespace Quor::Combat::Curses {

class ICurse {
public:
    virtual ~ICurse() = default;
    // Called once when the curse is first gained (its tier already 1).
    virtual void Apply() = 0;
    // Called once its last tier is removed.
    virtual void Remove() = 0;
    // Gives a fighter that spawned while the curse is active its present strength.
    virtual void ApplyToNewCombatant(Combatant& combatant) = 0;
    virtual int Tier() const = 0;
    virtual void SetTier(int tier) = 0;
    virtual std::string Name() const = 0;
    virtual std::string Description() const = 0;
    virtual CurseType Type() const = 0;
};

}  // namespace Quor::Combat::Curses
