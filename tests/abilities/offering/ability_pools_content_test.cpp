// The authored ability offering and power-ups: every pool of the chapters'
// ability lists has real entries once the weapon filter has run, weapon rows
// are the kinds that need a weapon and some weapon accepts each, the chainsaw
// is never offered, and each power-up is laid out in some chapter room.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

nlohmann::json Read(const std::string& relative) {
    std::ifstream in(fs::path(QUOR_CONTENT_DIR) / relative);
    EXPECT_TRUE(in) << relative;
    return in ? nlohmann::json::parse(in) : nlohmann::json::object();
}

const char* const kPools[] = {"starterAbilityWeight", "levelUpWeight", "devilWeight",
                              "angelWeight",          "gizmetMinorWeight", "gizmetMajorWeight"};
constexpr int kChainsaw = 74;

// Ability kind -> whether its authored row needs a weapon.
std::map<int, bool> NeedsWeapon() {
    std::map<int, bool> needs;
    const nlohmann::json config = Read("combat/ability_config.json");
    for (const auto& row : config["abilityData"])
        needs[row["type"].get<int>()] = row.value("requiredWeaponType", 0) != 0;
    return needs;
}

// Every kind some player weapon accepts.
std::set<int> AcceptedByAWeapon() {
    std::set<int> accepted;
    for (const auto& entry : fs::directory_iterator(fs::path(QUOR_CONTENT_DIR) / "weapons")) {
        if (entry.path().extension() != ".json") continue;
        std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
            if (node.is_object()) {
                for (const auto& [key, value] : node.items()) {
                    if (key == "compatibleAbilities")
                        for (const auto& kind : value) accepted.insert(kind.get<int>());
                    else walk(value);
                }
            } else if (node.is_array()) {
                for (const auto& value : node) walk(value);
            }
        };
        walk(Read("weapons/" + entry.path().filename().string()));
    }
    return accepted;
}

TEST(AbilityPoolsContentTest, EveryChaptersPoolsHoldRealEntriesAndTheChainsawNone) {
    const auto needs = NeedsWeapon();
    const auto accepted = AcceptedByAWeapon();
    const auto chapters = Read("gameplay/chapter_ability_unlocks.json")["unlockedAbilities"];
    ASSERT_FALSE(chapters.empty());
    for (const auto& chapter : chapters) {
        std::map<std::string, int> entries;
        for (const auto& row : chapter["chapterAbilities"]) {
            const int kind = row["ability"].get<int>();
            ASSERT_TRUE(needs.count(kind)) << "kind " << kind << " has no ability row";
            EXPECT_EQ(row["isWeaponAbility"].get<bool>(), needs.at(kind)) << "kind " << kind;
            // A weapon row no weapon accepts never survives the filter.
            const bool offered = !needs.at(kind) || accepted.count(kind);
            EXPECT_TRUE(offered) << "kind " << kind << " is accepted by no weapon";
            for (const char* pool : kPools) {
                if (kind == kChainsaw) {
                    EXPECT_LE(row[pool].get<int>(), 0) << pool;
                }
                if (offered && row[pool].get<int>() > 0) ++entries[pool];
            }
        }
    }
    // The first chapter alone fills every pool with a choice.
    for (const char* pool : kPools) {
        int count = 0;
        for (const auto& row : chapters[0]["chapterAbilities"])
            if (row[pool].get<int>() > 0 && !needs.at(row["ability"].get<int>())) ++count;
        EXPECT_GE(count, 2) << pool << ": too few abilities offered whatever the weapon";
    }
}

// The power-up kinds a template lays out, through its children.
void PowerupsOf(const std::string& templateName, std::set<int>& kinds) {
    const auto asset = Read(templateName + ".json");
    for (const auto& component : asset.value("components", nlohmann::json::array()))
        if (component["type"] == "PowerupPickup") kinds.insert(component["abilityType"].get<int>());
    for (const auto& child : asset.value("children", nlohmann::json::array()))
        if (child.contains("template")) PowerupsOf(child["template"].get<std::string>(), kinds);
}

TEST(AbilityPoolsContentTest, EachPowerupIsLaidOutByASpawnerInAChapterRoom) {
    std::set<int> laidOut;
    for (const char* chapter : {"earth", "moon"}) {
        for (const auto& entry : fs::directory_iterator(fs::path(QUOR_CONTENT_DIR) / "levels" / chapter)) {
            const auto room = Read(std::string("levels/") + chapter + "/" + entry.path().filename().string());
            for (const auto& piece : room.value("pieces", nlohmann::json::array())) {
                if (!piece.contains("prefab") || !piece["prefab"].contains("template")) continue;
                const auto pieceTemplate = Read(piece["prefab"]["template"].get<std::string>() + ".json");
                for (const auto& component : pieceTemplate.value("components", nlohmann::json::array()))
                    if (component["type"] == "GameplayStateSpawner")
                        PowerupsOf(component["prefab"]["template"].get<std::string>(), laidOut);
            }
        }
    }
    for (const int kind : {9, 10, 11, 12}) EXPECT_TRUE(laidOut.count(kind)) << "power-up kind " << kind;
}

}  // namespace
