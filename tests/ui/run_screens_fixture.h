/*
 * Builds a level scene in which the in-run screens can be driven without real levels, enemies or
 * random offers. SetUp makes the UI root, installs the scripted choices, gives the controller its
 * mode and only then calls Init, after which the in-run interface can be read from the UI root.
 * Tests steer the scene through the public fields of the mode and the choices, and read from the
 * same two objects what the screens asked for, granted and reported. TearDown withdraws the
 * choices and restores the time scale, so that neither reaches the next test.
 */
#pragma once
// A level scene for the in-run screens: the UI root (so Init loads the in-run
// interface from the authored HUD template), a gameplay controller with a
// small mode whose type and loot a test sets, and level-up choice services
// that hand out scripted offers and record the grants.

#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/runtime/time.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/i_game_mode.h"
#include "launch/core_content.h"
#include "server/data/resource_models.h"
#include "ui/framework/ui_controller.h"
#include "ui_run/gameplay_ui.h"
#include "ui_run/i_level_up_choice_services.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace RunScreensTesting {

using Quor::Combat::CombatAbilityType;

// Has no level and no next level, and ignores enemies and experience. Only the two calls that
// report a finished selection and a finished level-up leave a trace, as counters.
class ScreensMode : public Engine::Component, public Quor::IGameMode {
public:
    // Read anew by each ModeType call, so a test may change it after SetUp. It is independent of
    // the type that the fixture passes to Init.
    Quor::ModeType type = Quor::ModeType::Chapters;
    std::vector<std::shared_ptr<Quor::GameApi::DataObjects::ResourceModel>> loot;
    int abilitiesSelected = 0;
    int postLevelUps = 0;

    Quor::ModeType ModeType() const override { return type; }
    Quor::Levels::Level* CurrentLevel() const override { return nullptr; }
    const Quor::Levels::LevelAsset* CurrentLevelAsset() const override { return nullptr; }
    float TotalScale() const override { return 1.0f; }
    int MaxPlayerLevel() const override { return 10; }
    int LevelUpCost() const override { return 100; }
    void Init(Quor::GameplayController&) override {}
    void TryGoToNextLevel() override {}
    bool HasNextLevel() const override { return false; }
    void IntroFinished() override {}
    void SelectAbilityFinished() override { ++abilitiesSelected; }
    void PostPlayerLevelUp() override { ++postLevelUps; }
    void PostGainedXp() override {}
    void EnemySpawned(Quor::AI::EnemyController*) override {}
    void EnemyDied(Quor::AI::EnemyController*) override {}
    // Returns a copy of the list, but its shared pointers still point to the same models: adding
    // to the result leaves loot alone, while editing a model changes it for both.
    std::vector<std::shared_ptr<Quor::GameApi::DataObjects::ResourceModel>> GetCurrentLoot() const override {
        return loot;
    }
};

// Offers: 3 asked → offered; 12 asked → twelve fillers of one kind per column.
class ScriptedChoices final : public Quor::UI::ILevelUpChoiceServices {
public:
    std::vector<CombatAbilityType> GetLevelUpAbilitySet(int amount, bool uniqueSet) override {
        // Each request is noted before it is answered, with the uniqueSet flag, which has no
        // effect on the answer.
        asked.emplace_back(amount, uniqueSet);
        // The list is returned as it stands, so a test that puts two entries in offered gets two
        // back although three were asked for.
        if (amount == 3) return offered;
        return std::vector<CombatAbilityType>(static_cast<std::size_t>(amount), CombatAbilityType::Haste);
    }
    void GainAbility(CombatAbilityType type) override {
        // The grant is recorded before onGrant runs, so the callback already finds it in granted.
        // An unset onGrant is skipped.
        granted.push_back(type);
        if (onGrant) onGrant();
    }

    std::vector<CombatAbilityType> offered{CombatAbilityType::DamageBoost, CombatAbilityType::RearShot,
                                           CombatAbilityType::ExtraLife};
    std::vector<std::pair<int, bool>> asked;
    std::vector<CombatAbilityType> granted;
    std::function<void()> onGrant;
};

class RunScreensFixture : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
        Quor::RegisterCoreContent(Engine::Content::Registry::Get());
        ui = Engine::Instantiate(Engine::Content::LoadTemplate("templates/ui/ui_root"))
                 ->GetComponent<Quor::UI::UiController>();
        ASSERT_NE(ui, nullptr);
        // Has to be in place before Init below, which loads the in-run interface.
        Quor::UI::UseLevelUpChoiceServices(&choices);
        controller = &Engine::GameObject::Create("GameplayController").AddComponent<Quor::GameplayController>();
        mode = &Engine::GameObject::Create("ScreensMode").AddComponent<ScreensMode>();
        // The controller gets the mode before Init, and the interface is fetched only after Init
        // has loaded it; before that there would be nothing to fetch.
        controller->UseGameMode(*mode);
        controller->Init(Quor::ModeType::Testbed);
        gameplayUi = ui->GameplayUi();
        ASSERT_NE(gameplayUi, nullptr);
    }
    void TearDown() override {
        // The services are held by pointer and choices is a member of this fixture, so the pointer
        // is withdrawn while choices still exists.
        Quor::UI::UseLevelUpChoiceServices(nullptr);
        // A test may end while the game is paused; a scale left at 0 would stop game time for
        // whatever runs next.
        Engine::Time::SetTimeScale(1.0);
        EngineFixture::TearDown();
    }
    // Real seconds of 60 Hz frames (whatever the time scale).
    void RunReal(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    Engine::Log::CaptureSink sink;
    ScriptedChoices choices;
    Quor::UI::UiController* ui = nullptr;
    Quor::GameplayController* controller = nullptr;
    ScreensMode* mode = nullptr;
    Quor::UI::GameplayUi* gameplayUi = nullptr;
};

}  // namespace RunScreensTesting
