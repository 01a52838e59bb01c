/*
 * Connects the level-up choice to the running game, with a replaceable implementation behind one
 * accessor. Calls go to the installed services if there are any, and otherwise to a built-in
 * object that looks up the gameplay controller on each call, so it holds no pointer to a run that
 * may end.
 */
#include "ui_run/i_level_up_choice_services.h"

#include "abilities/offering/ability_selector.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "gameplay/gameplay_controller.h"
#include "hero/player/player_controller.h"

namespace Quor::UI {

namespace {

// The run's selector and hero, reached through the level's gameplay controller.
class GameplayLevelUpChoice final : public ILevelUpChoiceServices {
public:
    std::vector<Combat::CombatAbilityType> GetLevelUpAbilitySet(int amount, bool uniqueSet) override {
        GameplayController* gameplay = GameplayController::Instance();
        AbilitySelector* selector = gameplay ? gameplay->GetAbilitySelector() : nullptr;
        // A missing controller and a missing selector end up here alike, and the caller gets an
        // empty list.
        if (!selector) {
            Engine::Log::Warning("No ability offering for the level-up choice");
            return {};
        }
        return selector->GetLevelUpAbilitySet(amount, uniqueSet);
    }
    void GainAbility(Combat::CombatAbilityType type) override {
        GameplayController* gameplay = GameplayController::Instance();
        PlayerController* hero = gameplay ? gameplay->Player() : nullptr;
        if (!hero) {
            Engine::Log::Warning("No hero to grant the picked ability {0}", static_cast<int>(type));
            return;
        }
        hero->GainAbility(type);
    }
};

// Not owned; null selects the built-in services.
ILevelUpChoiceServices* installed = nullptr;

}  // namespace

ILevelUpChoiceServices& CurrentLevelUpChoiceServices() {
    static GameplayLevelUpChoice game;
    return installed ? *installed : game;
}

void UseLevelUpChoiceServices(ILevelUpChoiceServices* services) {
    // The comma expression adds the hook and yields true, and a static initializer runs once, so
    // repeated installs do not add more hooks. The hook drops the installed pointer at a runtime
    // reset, so it does not carry over.
    static const bool hooked =
        (Engine::Runtime::Get().AddResetHook("ui_run.level_up_choice", [] { installed = nullptr; }), true);
    (void)hooked;
    installed = services;
}

}  // namespace Quor::UI
