#pragma once
// The gun's content registration: the Weapon component of weapon templates.

namespace Engine::Content {
class Registry;
}

namespace Quor::Weapons {

void RegisterWeaponContent(Engine::Content::Registry& registry);

}  // namespace Quor::Weapons
