/*
 * Turns a downloaded catalogue into the objects a launch plays on. They lean on one another,
 * talents on the inventory and the inventory on the registries, so the dependents are dropped
 * before the registries are replaced. The unlock model and the player's talents use the results,
 * so their steps belong after ApplyCatalogue.
 */
#include "launch/launch_data.h"

#include "launch/unlock_display_data.h"
#include "engine/content/content.h"
#include "engine/log/log.h"
#include "server/data/game_data.h"
#include "server/equipment/i_gear_inventory.h"
#include "server/inventory/inventory.h"
#include "server/registries/chapter_registry.h"
#include "server/data/user_data.h"
#include "server/talents/talent_controller.h"

#include <utility>

namespace Quor {

LaunchData::LaunchData() = default;
LaunchData::~LaunchData() = default;

bool LaunchData::ApplyCatalogue(std::string_view json, const GameListAssets& lists, InventoryServices services) {
    std::shared_ptr<GameApi::DataObjects::GameData> parsed = GameApi::DataObjects::GameData::ConstructFromJson(json);
    if (!parsed) {
        Engine::Log::Error("The downloaded catalogue could not be read");
        return false;
    }
    gameData = std::move(parsed);
    // The inventory reads the registries, so it goes first.
    talents.reset();
    inventory.reset();
    registries = std::make_unique<GameRegistries>(lists, *gameData);
    registries->FillInventoryServices(services);
    // Both pointers are copied out because services is moved into the inventory before the talent
    // controller needs them.
    BrakkAttributes* attributes = services.attributes;
    GameApi::IRequestHandler* requests = services.requests;
    inventory = std::make_unique<Inventory>(*gameData, std::move(services));
    inventory->AttachToFrameLoop();
    // Gear items and the hero attribute table read tiers and slots from it;
    // it stops being current when it is destroyed.
    Equipment::SetCurrentGearInventory(inventory.get());
    talents = std::make_unique<Talents::TalentController>(
        *gameData, Talents::TalentServices{talentData, attributes, inventory.get(), requests});

    chapters.clear();
    // Walks the catalogue to keep its order and skips a chapter the registry returns null for: ids
    // 1, 2, 3 without 2 give 1, 3.
    for (const auto& info : gameData->ChapterMode.chapters)
        if (auto chapter = registries->Chapters().GetChapter(info.id)) chapters.push_back(std::move(chapter));
    return true;
}

void LaunchData::BuildUnlockDisplayData(
    const std::vector<GameApi::DataObjects::Chapters::ChapterStats>& chapterStats) {
    unlockDisplayData = std::make_unique<UI::UnlockDisplayData>(chapters, chapterStats);
}

void LaunchData::InitTalents(const GameApi::DataObjects::UserData& userData) {
    if (!talentData) Engine::Log::Error("No talent table is authored; every talent reads 0");
    // Still runs without a talent table, but does nothing until a catalogue has been applied.
    if (talents) talents->Init(userData);
}

void LaunchData::SetAnalyticsId(const std::string& id) {
    if (!id.empty()) analyticsId = id;
}

}  // namespace Quor
