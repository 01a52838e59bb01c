#include "devserver/new_player.h"

#include "devserver/catalogue.h"
#include "devserver/player_levels.h"
#include "devserver/player_record.h"
#include "devserver/server_options.h"
#include "devserver/time_format.h"

#include "engine/log/log.h"

#include <nlohmann/json.hpp>

namespace Quor::DevServer {

namespace {

constexpr int kPrimaryWeaponType = 1;

// Puts each granted gear item whose gear type has a slot into that slot; a
// later item of the same type takes the slot over.
void EquipGranted(const Catalogue& catalogue, PlayerRecord& player, const nlohmann::json& granted) {
    for (const auto& item : granted) {
        const std::int64_t uid = IntMember(item, "uid");
        if (uid == 0) continue;  // currencies and energies carry no uid
        const int gearType = catalogue.GearType(static_cast<int>(IntMember(item, "rid")));
        if (gearType == 0) continue;
        if (const auto slot = catalogue.SlotOfGearType(gearType)) player.SetSlot(*slot, uid);
    }
}

// The asked-for gear, granted and equipped over the bundle's for its slot.
// An id that is no gear of the slot's type is logged and left out.
void EquipLoadout(const Catalogue& catalogue, PlayerRecord& player, const std::vector<StarterGear>& loadout,
                  std::int64_t now) {
    for (const StarterGear& gear : loadout) {
        if (catalogue.GearType(gear.rid) != gear.gearType || !catalogue.SlotOfGearType(gear.gearType)) {
            Engine::Log::Error("Starting gear {0} is no gear of type {1}: left out", gear.rid, gear.gearType);
            continue;
        }
        const nlohmann::json granted =
            player.Grant(catalogue, nlohmann::json::array({{{"rid", gear.rid}, {"tier", 1}, {"level", 1}}}), now);
        EquipGranted(catalogue, player, granted);
    }
}

const nlohmann::json* StarterBundle(const Catalogue& catalogue) {
    const std::int64_t bundleId = IntMember(catalogue.Section("server_properties"), "starter_bundle", -1);
    if (bundleId < 0) return nullptr;
    for (const auto& bundle : ListMember(catalogue.Json(), "bundles"))
        if (IntMember(bundle, "id", -2) == bundleId) return &bundle;
    Engine::Log::Warning("Starter bundle {0} is not in the catalogue", bundleId);
    return nullptr;
}

// The uid of an owned primary weapon, the preferred id first; 0 when none is owned.
std::int64_t OwnedPrimaryWeapon(const Catalogue& catalogue, const PlayerRecord& player, int preferredId) {
    std::int64_t first = 0;
    for (const auto& weapon : ListMember(player.Json().at("inventory"), "weapons")) {
        const int rid = static_cast<int>(IntMember(weapon, "rid"));
        if (catalogue.GearType(rid) != kPrimaryWeaponType) continue;
        if (rid == preferredId) return IntMember(weapon, "uid");
        if (first == 0) first = IntMember(weapon, "uid");
    }
    return first;
}

// The uid in the slot, 0 when it is empty.
std::int64_t EquippedIn(const PlayerRecord& player, int slotId) {
    for (const auto& slot : ListMember(player.Json().at("inventory"), "slots"))
        if (IntMember(slot, "id") == slotId) return IntMember(slot, "item");
    return 0;
}

}  // namespace

PlayerRecord CreateNewPlayer(const Catalogue& catalogue, std::int64_t now, const std::string& analyticsId,
                             const std::vector<StarterGear>& loadout) {
    const nlohmann::json empty = nlohmann::json::array();
    nlohmann::json record = {
        {"vosk", {{"zanit", ""}, {"analytics_id", analyticsId}}},
        {"legal",
         {{"tos_version", 0}, {"pp_version", 0}, {"eula_version", 0},
          {"allow_personalization", false}, {"allow_sharing", false}}},
        {"inventory",
         {{"currencies", empty}, {"weapons", empty}, {"equipment", empty}, {"launchers", empty},
          {"slots", empty}, {"energies", empty}, {"ultimates", empty}}},
        {"chapter_progression", {{"chapters", empty}}},
        {"talent_progression", {{"talents", empty}}},
        {"tutorial_progression", 0},
        {"player", {{"level", LevelDataFor(catalogue, 1)}}},
    };
    PlayerRecord player(record, 1);

    for (const auto& currency : ListMember(catalogue.Json(), "currencies"))
        player.AddCurrency(static_cast<int>(IntMember(currency, "id")), 0);
    // The new player is ready to play: what the bundle brings is worn.
    if (const nlohmann::json* bundle = StarterBundle(catalogue))
        EquipGranted(catalogue, player, player.Grant(catalogue, ListMember(*bundle, "resources"), now));
    EquipLoadout(catalogue, player, loadout, now);

    const auto primarySlot = catalogue.SlotOfGearType(kPrimaryWeaponType);
    if (primarySlot && EquippedIn(player, *primarySlot) != 0) {
        // The bundle or the loadout armed the player.
    } else if (const auto weapon = catalogue.DefaultPrimaryWeapon()) {
        // An owned primary weapon is worn; the default is granted only when none is owned.
        std::int64_t uid = OwnedPrimaryWeapon(catalogue, player, *weapon);
        if (uid == 0) {
            const nlohmann::json granted =
                player.Grant(catalogue, nlohmann::json::array({{{"rid", *weapon}, {"tier", 1}, {"level", 1}}}), now);
            if (!granted.empty()) uid = IntMember(granted[0], "uid");
        }
        if (uid != 0 && primarySlot) player.SetSlot(*primarySlot, uid);
    } else {
        Engine::Log::Warning("Catalogue has no primary weapon: new players start unarmed");
    }

    if (const auto energy = catalogue.StartEnergy()) {
        auto& energies = player.Json()["inventory"]["energies"];
        bool held = false;
        for (const auto& entry : energies) held = held || IntMember(entry, "rid") == energy->id;
        if (!held) energies.push_back({{"rid", energy->id}, {"amount", energy->cap}, {"regen_epoch", UnixSecondsToTicks(now)}});
    } else {
        Engine::Log::Warning("Catalogue names no start-chapter energy");
    }
    return player;
}

}  // namespace Quor::DevServer
