#pragma once
// A level scene for the curses: the enemies' shell content, a gameplay
// controller with a test mode whose type the test picks (infinite waves by
// default), the game's curse tuning installed as the game controller does,
// and helpers to spawn enemies, start and clear waves and record the
// controller's events. Icons need an in-run interface: UseInterface copies a
// UI root whose HUD has (or lacks) an enemy health canvas.

#include "curses/curse_config.h"
#include "curses/curse_controller.h"
#include "curses/curse_data_retriever.h"
#include "curses/i_curse.h"
#include "enemies/enemy_fixture.h"
#include "modes/infinite_waves/infinite_waves_pvp_mode.h"
#include "ui/framework/ui_controller.h"
#include "ui_run/gameplay_ui.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace CurseTesting {

using Quor::Combat::CombatantAttributeModType;
using Quor::Combat::CombatantAttributes;
using Quor::Combat::Curses::CurseConfig;
using Quor::Combat::Curses::CurseController;
using Quor::Combat::Curses::CurseDataRetriever;
using Quor::Combat::Curses::CurseType;
using Level = Engine::Log::Level;

class CurseMode : public EnemyTesting::ScaledMode {
public:
    Quor::ModeType modeType = Quor::ModeType::InfiniteWavesPvp;
    Quor::ModeType ModeType() const override { return modeType; }
};

inline constexpr const char* kUiRootJson = R"({"name": "UiRoot", "components": [
    {"type": "UiController", "hudLayer": {"object": "Hud"}, "hudLoaderTemplate": {"template": "testing/hud"}}],
  "children": [{"name": "Hud"}]})";
inline constexpr const char* kHudJson = R"({"name": "Hud", "components": [{"type": "GameplayUi"}],
  "children": [{"name": "EnemyHpCanvas"}]})";

struct Gain {
    CurseType type;
    std::string source;
    std::string sourceId;
};

class CurseFixture : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        content = std::make_unique<EnemyTesting::ContentWithShell>();
        std::ofstream(content->Root() / "testing" / "ui_root.json") << kUiRootJson;
        std::ofstream(content->Root() / "testing" / "hud.json") << kHudJson;
        Engine::Content::SetRoot(content->Root());
        Quor::RegisterCoreContent(Engine::Content::Registry::Get());
        static const EnemyTesting::NoReviveAccess access;
        Quor::GameplayController::UsePlayerAccess(&access);
        sink = std::make_unique<Engine::Log::CaptureSink>();
        config = std::make_shared<CurseConfig>();
        config->enemyHpIncrease = 0.5f;
        config->enemyDamageIncrease = 0.05f;
        config->enemyAttackSpeedIncrease = 0.07f;
        config->enemyMovementSpeedIncrease = 0.09f;
        gains = CurseController::CurseGained.Subscribe(
            [this](CurseType type, const std::string& source, const std::string& id) {
                gained.push_back({type, source, id});
            });
        removals = CurseController::CurseRemoved.Subscribe([this](CurseType type) { removed.push_back(type); });
    }
    void TearDown() override {
        gains.Reset();
        removals.Reset();
        EngineFixture::TearDown();
        retriever.reset();
        Engine::Content::ClearCache();
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
        content.reset();
        sink.reset();
    }

    // The level starts: the tuning installed, the controller made with a mode of the type.
    void StartLevel(Quor::ModeType type = Quor::ModeType::InfiniteWavesPvp) {
        retriever = std::make_unique<CurseDataRetriever>(config);
        CurseDataRetriever::Install(retriever.get());
        controller = &Engine::GameObject::Create("GameplayController").AddComponent<Quor::GameplayController>();
        mode = &Engine::GameObject::Create("Mode").AddComponent<CurseMode>();
        mode->autoAdvance = false;
        mode->modeType = type;
        mode->totalScale = 0.0f;  // enemies at their catalogue health
        controller->UseGameMode(*mode);
        controller->Init(Quor::ModeType::Testbed);
        room = std::make_unique<Quor::Levels::Level>(std::make_shared<Quor::Levels::LevelAsset>());
        mode->level = room.get();
        Frames(1);
    }
    CurseController& Curses() const { return *controller->CurseController(); }

    // An enemy of that maximum health, announced after its first frame.
    Quor::AI::EnemyController& Spawn(int maxHealth = 100, glm::vec3 position = {5, 0, 5}) {
        Quor::Registries::Enemy enemy{1000, Engine::Content::LoadTemplate(EnemyTesting::kShellEnemy),
                                      EnemyTesting::Record(maxHealth)};
        Engine::GameObject* copy = Engine::Instantiate(enemy.prefab, position, glm::quat(1, 0, 0, 0));
        auto* spawned = copy->GetComponent<Quor::AI::EnemyController>();
        spawned->Initialize(enemy);
        Frames(1);
        return *spawned;
    }
    static float Percent(const Quor::AI::EnemyController& enemy, CombatantAttributes attribute) {
        return enemy.GetCombatant()->GetCombatAttributeModifier(attribute, CombatantAttributeModType::Percent);
    }
    static int MaxHealth(const Quor::AI::EnemyController& enemy) { return enemy.GetHealth()->MaxHealth(); }

    // The UI root with its HUD loaded for the type; the HUD's enemy health
    // canvas handed to its interface when withCanvas. After StartLevel (the
    // level's Init would load a HUD of its own).
    Engine::GameObject* UseInterface(Quor::ModeType type, bool withCanvas) {
        Engine::Instantiate(Engine::Content::LoadTemplate("testing/ui_root"));
        auto* ui = Quor::UI::UiController::Instance();
        ui->LoadGamePlayUi(type);
        Quor::UI::GameplayUi* hud = ui->GameplayUi();
        if (!hud || !withCanvas) return nullptr;
        Engine::GameObject* canvas = hud->GetTransform().Find("EnemyHpCanvas")
                                         ? &hud->GetTransform().Find("EnemyHpCanvas")->GetGameObject()
                                         : nullptr;
        hud->SetEnemyHpCanvas(canvas);
        return canvas;
    }

    static void StartWave(int wave = 1) { Quor::InfiniteWavesPvpMode::InfiniteWaveStarted.Raise(wave); }
    static void ClearWave(int wave = 1) { Quor::InfiniteWavesPvpMode::InfiniteWaveCleared.Raise(wave); }
    bool Logged(Level level, std::string_view text) const { return sink->Contains(level, text); }

    std::unique_ptr<EnemyTesting::ContentWithShell> content;
    std::unique_ptr<Engine::Log::CaptureSink> sink;
    std::shared_ptr<CurseConfig> config;
    std::unique_ptr<CurseDataRetriever> retriever;
    Quor::GameplayController* controller = nullptr;
    CurseMode* mode = nullptr;
    std::unique_ptr<Quor::Levels::Level> room;
    std::vector<Gain> gained;
    std::vector<CurseType> removed;
    Engine::Subscription gains;
    Engine::Subscription removals;
};

}  // namespace CurseTesting
