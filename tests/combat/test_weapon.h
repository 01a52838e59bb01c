/*
 * Stands in for a real gun by recording calls instead of firing. Modifier changes go into a table
 * of its own and are read back from it, while activation and triggering leave traces that a test
 * can inspect afterwards. The public fields are both the test's controls and its results.
 */
#pragma once
// A gun for the fighter tests: its own attribute table read the way every
// attribute system reads it, and a record of what the fighter asked of it.

#include "combat/i_combatant_weapon.h"
#include "engine/object/component.h"
#include "server/attributes/attribute_table.h"

#include <string>
#include <vector>

namespace CombatTesting {

class TestWeapon : public Engine::Component, public Quor::Combat::ICombatantWeapon {
public:
    // Zero for any attribute, so what a test stores shows up only through the modifier getter.
    float GetCombatAttribute(Quor::Combat::CombatantAttributes) const override { return 0.0f; }
    float GetCombatAttributeModifier(Quor::Combat::CombatantAttributes attribute,
                                     Quor::Combat::CombatantAttributeModType modType) const override {
        return table.GetModifier(attribute, modType);
    }
    void IncreaseCombatAttribute(Quor::Combat::CombatantAttributes attribute,
                                 Quor::Combat::CombatantAttributeModType modType, float value) override {
        table.Increase(attribute, modType, value);
    }
    void DecreaseCombatAttribute(Quor::Combat::CombatantAttributes attribute,
                                 Quor::Combat::CombatantAttributeModType modType, float value) override {
        table.Decrease(attribute, modType, value);
    }
    void Activate() override { calls.push_back("Activate " + Name()); }
    void Deactivate() override { calls.push_back("Deactivate " + Name()); }
    bool ReadyToFire() const override { return ready; }
    // Keeps just the latest point and direction; the counter tells whether there were earlier
    // shots.
    void Trigger(glm::vec3 point, glm::vec3 forward) override {
        triggeredAt = point;
        triggeredAlong = forward;
        ++triggers;
    }

    Quor::Weapons::PlayerWeaponType GetPlayerWeaponType() const override { return weaponType; }

    Quor::Combat::AttributeTable table;
    Quor::Weapons::PlayerWeaponType weaponType = Quor::Weapons::PlayerWeaponType::None;
    // The list belongs to the test and must outlive the weapon. Several weapons can share one,
    // which then shows the order of their switches by name.
    std::vector<std::string>& calls;
    bool ready = true;
    int triggers = 0;
    glm::vec3 triggeredAt{0.0f};
    glm::vec3 triggeredAlong{0.0f};

    explicit TestWeapon(std::vector<std::string>& calls) : calls(calls) {}
};

}  // namespace CombatTesting
