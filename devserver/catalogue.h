#pragma once
// The game catalogue the server hands out and plays by: the file's exact
// bytes for the download, and typed look-ups for the endpoints' rules.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Quor::DevServer {

// Resource categories of the catalogue's "resources" list.
enum class ResourceCategory { Unknown = 0, Currency = 1, Weapon = 2, Equipment = 3, Launcher = 4, Energy = 5, Ultimate = 6 };

struct EnergyRules {
    int id = 0;
    int cap = 0;
    int regenMinutes = 0;
};

class Catalogue {
public:
    Catalogue();
    ~Catalogue();
    Catalogue(Catalogue&&) noexcept;
    Catalogue& operator=(Catalogue&&) noexcept;

    // Reads and checks the file; false (with a logged error) when it is missing or not a catalogue.
    bool LoadFile(const std::string& path);
    bool LoadText(std::string text);

    const std::string& Text() const { return text; }
    const nlohmann::json& Json() const;
    // A top-level record or list, or an empty value when absent.
    const nlohmann::json& Section(const char* key) const;

    ResourceCategory Category(int rid) const;
    // The GearType ("slot") of a gear definition; 0 when rid is not gear.
    int GearType(int rid) const;
    // The GearType of an inventory slot id, or nothing when the catalogue has no such slot.
    std::optional<int> SlotType(int slotId) const;
    std::optional<int> SlotOfGearType(int gearType) const;
    // Weapon 4 when it is a primary weapon, else the first primary weapon.
    std::optional<int> DefaultPrimaryWeapon() const;
    // The energy a chapter start costs, whose cap and period apply to every energy.
    std::optional<EnergyRules> StartEnergy() const;
    // The currency the account level is paid in (player_level.level_cost_id).
    int LevelCostCurrency() const;

private:
    std::string text;
    std::unique_ptr<nlohmann::json> json;
};

// Safe reads of authored records: a missing or mistyped member gives the fallback.
std::int64_t IntMember(const nlohmann::json& record, const char* key, std::int64_t fallback = 0);
const nlohmann::json& ListMember(const nlohmann::json& record, const char* key);

}  // namespace Quor::DevServer
