#pragma once
// AbilityCardType: the category of a run ability's level-up card, which picks
// the card's frame. Authored by number in the ability configuration.

namespace Quor::Combat {

enum class AbilityCardType : int { None = 0, Offensive = 1, Defensive = 2, Weapon = 3 };

}  // namespace Quor::Combat
