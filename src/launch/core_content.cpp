/*
 * Registers the game's component and asset types with the content registry, installs the adapters
 * that let lower layers reach the running GameController, and starts the game by loading the first
 * scene. The adapters keep no state and look the controller up on each call, so they may be
 * installed before one exists. StartGame ties it together in a fixed order: types and adapters,
 * then the startup options, then the scene whose objects use both.
 */
#include "launch/core_content.h"

#include "ui/framework/ui_framework_content.h"

#include "launch/game_controller.h"
#include "abilities/offering/ability_offering_content.h"
#include "abilities/offering/ability_offering_source.h"
#include "gameplay/gameplay_controller.h"
#include "launch/build_config.h"
#include "launch/build_variant.h"
#include "launch/game_launcher.h"
#include "launch/game_registries.h"
#include "launch/game_server_info.h"
#include "launch/lower_layer_links.h"
#include "launch/startup_options.h"
#include "gameplay/chapter_ability_unlock_data.h"
#include "modes/modes_content.h"
#include "core/pool_manager.h"
#include "modes/run_statistics/run_statistics_content.h"
#include "enemies/enemies_content.h"
#include "enemies/machines/behaviour_content.h"
#include "engine/content/registry.h"
#include "engine/physics/physics_content.h"
#include "enemies/enemy_controller.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "abilities/kinds/ability_kinds.h"
#include "combat/combatant.h"
#include "combat/hero_content.h"
#include "hero/input/hero_input_content.h"
#include "hero/player/hero_player_content.h"
#include "hero/player/player_controller.h"
#include "hero/player/player_loadout.h"
#include "levels/camera/camera_content.h"
#include "levels/levels_content.h"
#include "rooms/decor/decor_content.h"
#include "rooms/hazards/hazards_content.h"
#include "rooms/npcs/npcs_content.h"
#include "rooms/room_pieces/room_pieces_content.h"
#include "rooms/spawning/enemy_registry_source.h"
#include "rooms/spawning/spawning_content.h"
#include "rooms/waves/waves_content.h"
#include "rooms/pickups/pickups_content.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/audio_data/audio_data_content.h"
#include "presentation/tween/tween_content.h"
#include "presentation/visual/visual_content.h"
#include "server/equipment/equipment_list_asset.h"
#include "server/registries/display_list_assets.h"
#include "server/registries/entity_list_assets.h"
#include "server/registries/gear_list_assets.h"
#include "server/inventory/inventory.h"
#include "server/talents/talent_controller.h"
#include "services/services_content.h"
#include "ui/framework/loading_screen.h"
#include "ui/framework/revive_popup.h"
#include "ui/framework/ui_controller.h"
#include "ui/menus/menus_content.h"
#include "ui_run/gameplay_ui.h"
#include "ui_run/ui_run_content.h"
#include "weapons/colliders/colliders_content.h"
#include "curses/curses_content.h"
#include "ui_run/indicators/indicators_content.h"
#include "weapons/kinds/i_hero_motion.h"
#include "weapons/kinds/kinds_content.h"
#include "weapons/launcher/launcher.h"
#include "weapons/projectiles/projectiles_content.h"
#include "weapons/ultimate/ultimate.h"
#include "weapons/weapon/weapon_content.h"

namespace Quor {

namespace {

// The hero takes its gear, persistent attributes and skin from the running game controller.
class GameControllerLoadout final : public IPlayerLoadout {
public:
    // This is where the hero's weapon code gets its inventory: EquippedWeapon reads the gear slots
    // through it. Null, for want of a controller or an inventory, makes the slots look empty and
    // leaves the hero unarmed.
    Inventory* CurrentInventory() override {
        GameController* game = GameController::Instance();
        return game ? game->GetInventory() : nullptr;
    }
    // Hands out the address of the controller's own attributes, so changes made through the
    // pointer reach the controller and it must not be kept beyond the controller's life.
    BrakkAttributes* HeroAttributes() override {
        GameController* game = GameController::Instance();
        return game ? &game->GetBrakkAttributes() : nullptr;
    }
    LocalConfig* Settings() override {
        GameController* game = GameController::Instance();
        return game ? &game->GetLocalConfig() : nullptr;
    }
};

// The run's ability offering reads the selected chapter, the chapter list and
// the equipped weapons of the running game controller.
class GameControllerAbilityOffering final : public IAbilityOfferingSource {
public:
    std::optional<int> SelectedChapterId() const override {
        const GameController* game = GameController::Instance();
        const auto* chapter = game ? game->SelectedChapter().get() : nullptr;
        // No selection is reported as an empty optional, so that no chapter id has to serve as a
        // marker for it.
        if (!chapter) return std::nullopt;
        return chapter->id;
    }
    std::vector<int> ChapterIds() const override {
        std::vector<int> ids;
        // Null entries are skipped, so the result can be shorter than the chapter list, and
        // positions in the two need not agree.
        if (const GameController* game = GameController::Instance())
            for (const auto& chapter : game->Chapters())
                if (chapter) ids.push_back(chapter->id);
        return ids;
    }
    std::vector<std::shared_ptr<Weapons::PlayerWeaponItem>> EquippedWeapons() const override {
        const GameController* game = GameController::Instance();
        const Inventory* inventory = game ? game->GetInventory() : nullptr;
        // A missing controller or inventory looks the same as an inventory without weapons: an
        // empty list.
        return inventory ? inventory->EquippedWeapons() : std::vector<std::shared_ptr<Weapons::PlayerWeaponItem>>{};
    }
};

// The chain gun spins down while its owner's hero controller walks.
class HeroControllerMotion final : public Weapons::IHeroMotion {
public:
    // Goes from the combatant to its game object and looks for a PlayerController there. An owner
    // without one counts as standing still.
    bool IsMoving(const Combat::Combatant& owner) const override {
        const auto* hero = owner.GetGameObject().GetComponent<PlayerController>();
        return hero && hero->IsMoving();
    }
};

// Spawners find the enemies of the current launch's registries.
class GameControllerEnemies final : public LevelPieces::IEnemyRegistrySource {
public:
    // Const because it only looks up. Null means that there is no controller or that it has no
    // registries at the moment, so a spawner cannot rely on an answer at any time.
    const Registries::EnemyRegistry* CurrentEnemyRegistry() const override {
        GameController* game = GameController::Instance();
        const GameRegistries* registries = game ? game->GetRegistries() : nullptr;
        return registries ? &registries->Enemies() : nullptr;
    }
};

}  // namespace

// Has to run before any scene or asset that uses these types is loaded. The families of content
// register themselves through their own functions; the types named one by one further down are
// added here directly.
void RegisterCoreContent(Engine::Content::Registry& registry) {
    LinkLowerLayersToGameController();
    Engine::RegisterPhysicsContent(registry);
    RegisterPresentationVisualContent(registry);
    Tween::RegisterPresentationTweenContent(registry);
    RegisterServicesContent(registry);
    AI::RegisterEnemiesContent(registry);
    AI::RegisterEnemyBehaviourContent(registry);
    Combat::Curses::RegisterCursesContent(registry);
    Combat::RegisterProjectilesContent(registry);
    Combat::RegisterCollidersContent(registry);
    RegisterLevelsContent(registry);
    RegisterCameraContent(registry);
    RegisterSpawningContent(registry);
    RegisterRoomPiecesContent(registry);
    RegisterWavesContent(registry);
    RegisterHazardsContent(registry);
    RegisterDecorContent(registry);
    RegisterNpcsContent(registry);
    RegisterPickupsContent(registry);
    // The installed pointer is used long after this function returns, so the object is static and
    // lives until the program ends.
    static GameControllerEnemies enemies;
    // A source installed earlier is kept, which lets another one take this place if it is
    // installed before this call. The same check guards the other three adapters below.
    if (!LevelPieces::IEnemyRegistrySource::Installed()) LevelPieces::IEnemyRegistrySource::Install(&enemies);
    RegisterHeroContent(registry);
    RegisterHeroInputContent(registry);
    RegisterHeroPlayerContent(registry);
    Combat::RegisterAbilityKinds();
    Weapons::RegisterWeaponContent(registry);
    Weapons::RegisterWeaponKindsContent(registry);
    // Created on the first pass through this line, even when another implementation is installed
    // already; it then simply stays unused.
    static HeroControllerMotion heroMotion;
    if (!Weapons::IHeroMotion::Installed()) Weapons::IHeroMotion::Install(&heroMotion);
    Weapons::Launchers::RegisterLauncherContent(registry);
    Weapons::Ultimates::RegisterUltimateContent(registry);
    Combat::RegisterCombatIndicatorsContent(registry);
    RegisterModesContent(registry);
    Engine::UI::RegisterUiContent(registry);
    UI::RegisterMenusContent(registry);
    static GameControllerLoadout loadout;
    // Must be in place before a hero takes its starting gear, because without a loadout
    // EquippedWeapon finds nothing in either slot.
    if (!IPlayerLoadout::Installed()) IPlayerLoadout::Install(&loadout);
    static GameControllerAbilityOffering abilityOffering;
    if (!IAbilityOfferingSource::Installed()) IAbilityOfferingSource::Install(&abilityOffering);
    RegisterAbilityOfferingContent();
    RegisterRunStatisticsContent(registry);
    registry.RegisterAsset<Talents::TalentConfig>("TalentConfig");
    // The text is the name under which content refers to the type. It is independent of the C++
    // name, so renaming a class here does not require a change to authored files, while changing
    // the text does.
    registry.RegisterComponent<GameLauncher>("GameLauncher");
    registry.RegisterComponent<GameController>("GameController");
    registry.RegisterComponent<BuildConfig>("BuildConfig");
    registry.RegisterComponent<GameplayController>("GameplayController");
    registry.RegisterComponent<AI::EnemyController>("EnemyController");
    registry.RegisterAsset<ChapterAbilityUnlockData>("ChapterAbilityUnlockData");
    registry.RegisterComponent<Utils::PoolManager>("PoolManager");
    registry.RegisterComponent<Audio::SoundManager>("SoundManager");
    Audio::RegisterAudioDataContent(registry);
    UI::RegisterUiFrameworkContent(registry);
    registry.RegisterComponent<UI::GameplayUi>("GameplayUi");
    UI::RegisterRunUiContent(registry);
    // Needed by LoadBuildVariant, which asks the asset cache for this kind when the command line
    // names a variant. A variant refers to its server through a GameServerInfo, hence the
    // registration next to it.
    registry.RegisterAsset<BuildVariant>("BuildVariant");
    registry.RegisterAsset<GameServerInfo>("GameServerInfo");
    registry.RegisterAsset<Registries::PlayerWeaponListAsset>("PlayerWeaponListAsset");
    registry.RegisterAsset<Registries::EquipmentListAsset>("EquipmentListAsset");
    registry.RegisterAsset<Registries::LauncherListAsset>("LauncherListAsset");
    registry.RegisterAsset<Registries::UltimateListAsset>("UltimateListAsset");
    registry.RegisterAsset<Registries::EnemyListAsset>("EnemyListAsset");
    registry.RegisterAsset<Registries::CurrencyListAsset>("CurrencyListAsset");
    registry.RegisterAsset<Registries::EnergyListAsset>("EnergyListAsset");
    registry.RegisterAsset<Registries::RarityListAsset>("RarityListAsset");
    registry.RegisterAsset<Registries::AttributeListAsset>("AttributeListAsset");
    registry.RegisterAsset<Registries::ChapterListAsset>("ChapterListAsset");
}

bool StartGame(const StartupOptions& options) {
    RegisterCoreContent(Engine::Content::Registry::Get());
    // Comes before the scene load because BuildConfig reads the options once, on its first read,
    // and caches the result; options applied later would not reach it.
    ApplyStartupOptions(options);
    // Only Failed counts as failure: any other status, even one that is not yet a finished load,
    // returns true.
    return Engine::SceneManager::LoadScene(0) != Engine::LoadStatus::Failed;
}

}  // namespace Quor
