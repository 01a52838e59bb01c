#pragma once
// ContactDamage: sits on an enemy's attack volume and hits the hero once per
// touch with the damage of the enemy's weapon chosen by attack tag. Staying
// inside does nothing more; leaving arms it again.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/interface_ref.h"
#include "engine/object/ref.h"

#include <string>

namespace Quor::Weapons {
class Weapon;
}

namespace Quor::Combat {

class ICombatEnemy;

class ContactDamage : public Engine::Component {
public:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    const std::string& AttackTag() const { return attackTag; }
    void SetAttackTag(std::string tag) { attackTag = std::move(tag); }
    // The enemy weapon whose damage a touch deals; nullptr when the tag
    // matched none (logged when the component started).
    Weapons::Weapon* GetWeapon() const;
    bool CanDamagePlayer() const { return canDamagePlayer; }

    static void Describe(Engine::Content::TypeBuilder<ContactDamage>& type);

protected:
    void Awake() override;
    void Start() override;

private:
    Weapons::Weapon* FindWeapon() const;

    std::string attackTag = "default";
    Engine::InterfaceRef<ICombatEnemy> enemyController;
    Engine::Ref<Weapons::Weapon> weapon;
    bool canDamagePlayer = true;
};

}  // namespace Quor::Combat
