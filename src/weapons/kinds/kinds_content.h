#pragma once

#include "engine/content/content_fwd.h"

namespace Quor::Weapons {

// The weapon kinds and the grenade landing marker, by their content names.
void RegisterWeaponKindsContent(Engine::Content::Registry& registry);

}  // namespace Quor::Weapons
