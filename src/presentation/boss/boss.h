#pragma once
// Boss: the component that makes an enemy a boss. Fighters read its presence
// (a boss is not vulnerable to the plasma overload); the intro sequence it
// runs comes with the boss presentation.

#include "engine/object/component.h"

namespace Quor {

class Boss : public Engine::Component {};

}  // namespace Quor
