#include "ui_run/experience_ui.h"

#include "core/gameplay_events.h"
#include "core/quor_math.h"
#include "engine/runtime/time.h"
#include "gameplay/gameplay_controller.h"

#include <algorithm>
#include <cmath>

namespace Quor::UI {

void ExperienceUi::OnEnable() {
    enteredSubscription = GameplayController::EnteredState.Subscribe([this](GameplayState s) { OnEnteredState(s); });
    exitingSubscription = GameplayController::ExitingState.Subscribe([this](GameplayState s) { OnExitingState(s); });
    npcEndSubscription = GameplayEvents::NpcEncounterEnd.Subscribe([this](LevelPieces::NpcType) { UpdateExperience(); });
    forceSubscription = GameplayEvents::ForceXpUpdate.Subscribe([this] { UpdateExperience(); });
}

void ExperienceUi::OnDisable() {
    enteredSubscription.Reset();
    exitingSubscription.Reset();
    npcEndSubscription.Reset();
    forceSubscription.Reset();
}

void ExperienceUi::Start() { gameplayController = GameplayController::Instance(); }

GameplayController* ExperienceUi::Controller() const {
    if (GameplayController* controller = gameplayController.Get()) return controller;
    return GameplayController::Instance();
}

void ExperienceUi::OnExitingState(GameplayState state) {
    if (state != GameplayState::Setup) return;
    GameplayController* controller = Controller();
    if (!controller) return;
    currentXp = static_cast<float>(controller->CurrentExperience());
    currentLevel = controller->PlayerLevel();
    const int cost = controller->LevelUpCost();
    SetFillAmount(cost > 0 ? currentXp / static_cast<float>(cost) : 0.0f);
}

void ExperienceUi::OnEnteredState(GameplayState state) {
    if (state == GameplayState::PostCombat && !maxLevel) UpdateExperience();
}

void ExperienceUi::UpdateExperience() {
    GameplayController* controller = Controller();
    if (maxLevel || !controller) return;
    GameplayEvents::XpUpdateStarted();
    newXp = controller->CurrentExperience();
    newLevel = controller->PlayerLevel();
    gainXp = true;
    gainXpSpeed = static_cast<float>(newXp - Utils::QuorMath::RoundToInt(currentXp)) / GainXpTime;
    if (currentLevel < newLevel) {
        // The bar runs past the end of the old level.
        newXp += controller->LevelUpCost();
        gainXpSpeed = static_cast<float>(newXp) / GainXpTime;
    }
}

void ExperienceUi::Update() {
    GameplayController* controller = Controller();
    if (!gainXp || maxLevel || !controller) return;
    const int cost = controller->LevelUpCost();
    if (cost <= 0) return;  // no level costs nothing: nothing to animate against
    currentXp += gainXpSpeed * static_cast<float>(Engine::Time::DeltaTime());
    float ratio = currentXp / static_cast<float>(cost);
    if (ratio >= 1.0f) {
        currentXp = 0.0f;
        newXp -= cost;
    }
    if (currentXp >= static_cast<float>(newXp)) {
        currentXp = static_cast<float>(newXp);
        currentLevel = newLevel;
        gainXp = false;
        GameplayEvents::XpUpdateFinished();
        ratio = static_cast<float>(newXp) / static_cast<float>(cost);
    }
    SetFillAmount(ratio - std::floor(ratio));
    if (currentLevel >= controller->MaxPlayerLevel()) SetMaxLevel();
}

void ExperienceUi::SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void ExperienceUi::SetMaxLevel() {
    maxLevel = true;
    SetFillAmount(1.0f);
}

}  // namespace Quor::UI
