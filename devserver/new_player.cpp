#include "devserver/new_player.h"

#include "devserver/catalogue.h"
#include "devserver/player_levels.h"
#include "devserver/player_record.h"
#include "devserver/time_format.h"

#include "engine/log/log.h"

#include <nlohmann/json.hpp>

namespace Quor::DevServer {

namespace {

constexpr int kPrimaryWeaponType = 1;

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

}  // namespace

PlayerRecord CreateNewPlayer(const Catalogue& catalogue, std::int64_t now, const std::string& analyticsId) {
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
    if (const nlohmann::json* bundle = StarterBundle(catalogue))
        player.Grant(catalogue, ListMember(*bundle, "resources"), now);

    if (const auto weapon = catalogue.DefaultPrimaryWeapon()) {
        // The starter bundle may already hold one; grant the default only when it does not.
        std::int64_t uid = OwnedPrimaryWeapon(catalogue, player, *weapon);
        if (uid == 0) {
            const nlohmann::json granted =
                player.Grant(catalogue, nlohmann::json::array({{{"rid", *weapon}, {"tier", 1}, {"level", 1}}}), now);
            if (!granted.empty()) uid = IntMember(granted[0], "uid");
        }
        const auto slot = catalogue.SlotOfGearType(kPrimaryWeaponType);
        if (uid != 0 && slot) player.SetSlot(*slot, uid);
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
