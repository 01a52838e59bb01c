/*
 * Holds the catalogue twice, as the text it was loaded from and as a parsed JSON tree, and answers
 * look-ups by searching the tree on each call. LoadFile passes the file's bytes to LoadText, which
 * replaces both copies only once its checks have passed. The look-ups read records through
 * IntMember and ListMember, so a malformed entry yields a fallback and does not throw. References
 * to the tree are valid only until the next successful load.
 */
#include "devserver/catalogue.h"

#include "engine/log/log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Quor::DevServer {

namespace {

// A static object, so the reference handed out stays valid. It is a JSON null, which IntMember and
// ListMember treat as a record without members.
const nlohmann::json& EmptyValue() {
    static const nlohmann::json empty;
    return empty;
}

const nlohmann::json& EmptyList() {
    // An array and not null, so callers can loop over the result without a check and simply make
    // no passes.
    static const nlohmann::json empty = nlohmann::json::array();
    return empty;
}

constexpr const char* kGearLists[] = {"weapons", "equipment", "launchers", "ultimates"};

}  // namespace

std::int64_t IntMember(const nlohmann::json& record, const char* key, std::int64_t fallback) {
    if (!record.is_object()) return fallback;
    const auto it = record.find(key);
    // Only stored integers count; 5.0 or "5" gives the fallback.
    if (it == record.end() || !it->is_number_integer()) return fallback;
    return it->get<std::int64_t>();
}

const nlohmann::json& ListMember(const nlohmann::json& record, const char* key) {
    if (!record.is_object()) return EmptyList();
    const auto it = record.find(key);
    if (it == record.end() || !it->is_array()) return EmptyList();
    return *it;
}

// The tree exists from the start as a JSON null, so look-ups work before any load and find
// nothing.
Catalogue::Catalogue() : json(std::make_unique<nlohmann::json>()) {}
// Defined here and not in the header, where the JSON type is only forward-declared and unique_ptr
// could not delete it. A moved-from catalogue has no tree, so it needs a new one assigned before
// any look-up.
Catalogue::~Catalogue() = default;
Catalogue::Catalogue(Catalogue&&) noexcept = default;
Catalogue& Catalogue::operator=(Catalogue&&) noexcept = default;

bool Catalogue::LoadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Engine::Log::Error("Cannot read the catalogue file '{0}'", path);
        return false;
    }
    std::ostringstream content;
    content << file.rdbuf();
    if (!LoadText(content.str())) {
        Engine::Log::Error("The catalogue file '{0}' is not a valid catalogue", path);
        return false;
    }
    return true;
}

bool Catalogue::LoadText(std::string newText) {
    // With exceptions turned off, a syntax error comes back as a discarded value.
    auto parsed = nlohmann::json::parse(newText, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Engine::Log::Error("Catalogue is not a JSON object");
        return false;
    }
    for (const char* required : {"resources", "entities"}) {
        // The contains test must come first: operator[] on a missing key would insert a null into
        // the tree.
        if (!parsed.contains(required) || !parsed[required].is_array()) {
            Engine::Log::Error("Catalogue lacks the list '{0}'", required);
            return false;
        }
    }
    if (!parsed.contains("inventory")) Engine::Log::Warning("Catalogue has no inventory slots");
    // Text and tree change together and only after the checks, so a failed load leaves the earlier
    // catalogue in use.
    text = std::move(newText);
    *json = std::move(parsed);
    return true;
}

const nlohmann::json& Catalogue::Json() const { return *json; }

const nlohmann::json& Catalogue::Section(const char* key) const {
    const auto it = json->find(key);
    return it == json->end() ? EmptyValue() : *it;
}

ResourceCategory Catalogue::Category(int rid) const {
    int category = 0;
    for (const auto& resource : ListMember(*json, "resources"))  // a later entry replaces an earlier one
        if (IntMember(resource, "id", -1) == rid) category = static_cast<int>(IntMember(resource, "category"));
    // A missing category reads as 0 and, like 7 or -1, becomes Unknown, so the cast below only
    // meets values the enum names.
    if (category < 1 || category > 6) return ResourceCategory::Unknown;
    return static_cast<ResourceCategory>(category);
}

int Catalogue::GearType(int rid) const {
    // The first match in list order wins, unlike in Category. Gear without a slot gives 0, the
    // same as no match.
    for (const char* list : kGearLists)
        for (const auto& gear : ListMember(*json, list))
            if (IntMember(gear, "id", -1) == rid) return static_cast<int>(IntMember(gear, "slot"));
    return 0;
}

std::optional<int> Catalogue::SlotType(int slotId) const {
    for (const auto& slot : ListMember(Section("inventory"), "slots"))
        if (IntMember(slot, "id", -1) == slotId) return static_cast<int>(IntMember(slot, "type"));
    return std::nullopt;
}

std::optional<int> Catalogue::SlotOfGearType(int gearType) const {
    // The fallback of -1 keeps a slot without a type from matching type 0.
    for (const auto& slot : ListMember(Section("inventory"), "slots"))
        if (IntMember(slot, "type", -1) == gearType) return static_cast<int>(IntMember(slot, "id"));
    return std::nullopt;
}

std::optional<int> Catalogue::DefaultPrimaryWeapon() const {
    constexpr int kPrimaryWeaponType = 1;
    constexpr int kPreferredWeapon = 4;
    std::optional<int> first;
    for (const auto& weapon : ListMember(*json, "weapons")) {
        // With primary weapons 7, 4 and 9 the result is 4; with 7 and 9 it is 7. A weapon without
        // a slot reads as 0 and is skipped.
        if (IntMember(weapon, "slot") != kPrimaryWeaponType) continue;
        const int id = static_cast<int>(IntMember(weapon, "id"));
        if (id == kPreferredWeapon) return id;
        if (!first) first = id;
    }
    return first;
}

std::optional<EnergyRules> Catalogue::StartEnergy() const {
    const auto& chapterMode = Section("chapter_mode");
    const std::int64_t energyId = IntMember(chapterMode, "energy_cost_id", -1);
    for (const auto& energy : ListMember(*json, "energies")) {
        // The two fallbacks differ on purpose: if both were -1, a missing energy_cost_id would
        // match an energy without an id.
        if (IntMember(energy, "id", -2) != energyId) continue;
        return EnergyRules{static_cast<int>(energyId), static_cast<int>(IntMember(energy, "regen_cap")),
                           static_cast<int>(IntMember(energy, "regen_minutes"))};
    }
    return std::nullopt;
}

int Catalogue::LevelCostCurrency() const {
    // The fallback of 2 also applies when the whole player_level section is absent.
    return static_cast<int>(IntMember(Section("player_level"), "level_cost_id", 2));
}

}  // namespace Quor::DevServer
