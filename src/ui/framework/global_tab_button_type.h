#pragma once
// The page index of the five menu tabs; None is no tab.

namespace Quor::UI {

enum class GlobalTabButtonType : int { None = -1, Shop = 0, Inventory = 1, Hub = 2, Talents = 3, Events = 4 };

}  // namespace Quor::UI
