// The shipped rooms' small pieces as a run meets them: every world text names
// a key of the English tables (a missing one shows an empty text and logs an
// error in the run), every room with traps has the one button that arms them
// (otherwise they log "No trap button could be found in the level" and never
// fire), the weapon-switch tutorial holds the swap-button trigger, and each
// kind of connected wall stands in some room with connectors to switch.

#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/content/template.h"
#include "engine/engine_fixture.h"
#include "engine/object/game_object.h"
#include "launch/core_content.h"
#include "levels/level_asset.h"
#include "rooms/decor/connected_piece.h"
#include "rooms/decor/weapon_swap_button_trigger.h"
#include "rooms/decor/world_text.h"
#include "rooms/hazards/trap.h"
#include "rooms/hazards/trap_button.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace HazardsTesting {
namespace {

namespace fs = std::filesystem;

std::set<std::string> EnglishKeys() {
    std::set<std::string> keys;
    for (const auto& entry : fs::directory_iterator(fs::path(QUOR_CONTENT_DIR) / "Resources/Localization/EN")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const nlohmann::json table = nlohmann::json::parse(text.str());
        for (const auto& item : table.items()) keys.insert(item.key());
    }
    return keys;
}

// Content paths of the room assets under levels/ (the buckets and lists aside).
std::vector<std::string> ShippedRooms() {
    std::vector<std::string> rooms;
    const fs::path root = fs::path(QUOR_CONTENT_DIR) / "levels";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json" || entry.path().parent_path() == root) continue;
        if (entry.path().stem() == "bucket") continue;
        rooms.push_back("levels/" + fs::relative(entry.path(), root).replace_extension().generic_string());
    }
    return rooms;
}

class ShippedPieces : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
        Quor::RegisterCoreContent(Engine::Content::Registry::Get());
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Engine::Content::ClearCache();
    }
    static std::shared_ptr<Quor::Levels::LevelAsset> Room(const std::string& path) {
        return std::dynamic_pointer_cast<Quor::Levels::LevelAsset>(Engine::Content::LoadAsset<Engine::DataAsset>(path));
    }
    // Whether the piece's template carries a component of type T.
    template <class T>
    static bool Carries(const Engine::TemplateRef& piece) {
        if (!piece) return false;
        Engine::GameObject* copy = Engine::Instantiate(piece);
        const bool found = copy && copy->GetComponentInChildren<T>() != nullptr;
        if (copy) Engine::DestroyImmediate(*copy);
        return found;
    }
    // The connection type of the piece's ConnectedPiece when it has one and
    // at least one connector, else -1.
    static int ConnectedType(const Engine::TemplateRef& piece) {
        using Quor::LevelPieces::ConnectedPiece;
        if (!piece) return -1;
        Engine::GameObject* copy = Engine::Instantiate(piece);
        const ConnectedPiece* wall = copy ? copy->GetComponent<ConnectedPiece>() : nullptr;
        const bool connects = wall && (wall->ForwardConnector() || wall->RightConnector() || wall->BackConnector() ||
                                       wall->LeftConnector());
        const int type = connects ? static_cast<int>(wall->Type()) : -1;
        if (copy) Engine::DestroyImmediate(*copy);
        return type;
    }
};

TEST_F(ShippedPieces, WorldTextsTrapsTheSwapTriggerAndConnectedWallsStandAsARunNeedsThem) {
    const std::set<std::string> keys = EnglishKeys();
    const std::vector<std::string> rooms = ShippedRooms();
    ASSERT_GE(rooms.size(), 10u);
    int texts = 0;
    int trapRooms = 0;
    bool swapTriggerInTutorial = false;
    std::set<int> connectedTypes;
    std::map<Engine::TemplateRef, int> typeOf;  // instantiated once per template
    for (const std::string& path : rooms) {
        auto room = Room(path);
        ASSERT_NE(room, nullptr) << path;
        int traps = 0;
        int buttons = 0;
        for (const Quor::Levels::PieceInstance& piece : room->pieces) {
            if (auto text = std::dynamic_pointer_cast<Quor::LevelPieces::WorldTextData>(piece.config)) {
                ++texts;
                EXPECT_FALSE(text->locKey.empty()) << path;
                EXPECT_TRUE(keys.contains(text->locKey)) << text->locKey << " in " << path;
            }
            if (!typeOf.contains(piece.prefab)) typeOf[piece.prefab] = ConnectedType(piece.prefab);
            if (typeOf[piece.prefab] >= 0) connectedTypes.insert(typeOf[piece.prefab]);
            traps += Carries<Quor::LevelPieces::Trap>(piece.prefab) ? 1 : 0;
            buttons += Carries<Quor::LevelPieces::TrapButton>(piece.prefab) ? 1 : 0;
            if (path == "levels/tutorial/weapon_switch_1" &&
                Carries<Quor::LevelPieces::WeaponSwapButtonTrigger>(piece.prefab))
                swapTriggerInTutorial = true;
        }
        if (traps > 0) {
            ++trapRooms;
            EXPECT_EQ(buttons, 1) << path << " has " << traps << " traps";
        }
    }
    EXPECT_GE(texts, 3);
    EXPECT_GE(trapRooms, 1);
    EXPECT_TRUE(swapTriggerInTutorial);
    EXPECT_EQ(connectedTypes, (std::set<int>{0, 1, 2}));  // Subtractive, Additive, SubtractiveDelete
}

}  // namespace
}  // namespace HazardsTesting
