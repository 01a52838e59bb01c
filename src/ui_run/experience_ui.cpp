/*
 * Runs the experience bar from the amount shown to the controller's and announces the start and
 * end of each run. Leaving Setup loads the values without animation; later triggers call
 * UpdateExperience, which sets a target and a speed that Update works off frame by frame. Amounts
 * count from the start of the level the bar is in, so a level gained adds a level's cost to the
 * target and Update takes it off when the bar wraps. Once maxLevel is set, no run starts or moves.
 */
#include "ui_run/experience_ui.h"

#include "core/gameplay_events.h"
#include "core/quor_math.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "presentation/localization/localizer.h"
#include "engine/runtime/time.h"
#include "gameplay/gameplay_controller.h"

#include <algorithm>
#include <cmath>

namespace Quor::UI {

// Missing widgets are logged, not fatal: each later use tests them, and the runs and their events
// go on without them.
void ExperienceUi::Awake() {
    if (!fillImage) Engine::Log::Error("Fill image not set on {0}", Name());
    if (!levelText) Engine::Log::Error("Level text not set on {0}", Name());
}

// The callbacks hold a bare this, so OnDisable has to drop all four.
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

// Falls back to the current instance, which also covers a state event that arrives before Start
// has stored the controller.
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
    ShowLevel(currentLevel);
    const int cost = controller->LevelUpCost();
    // The bar jumps straight to its share, so 45 of a cost of 180 shows 0.25; a cost of 0 shows an
    // empty bar instead of dividing by it.
    SetFillAmount(cost > 0 ? currentXp / static_cast<float>(cost) : 0.0f);
}

void ExperienceUi::OnEnteredState(GameplayState state) {
    if (state == GameplayState::PostCombat && !maxLevel) UpdateExperience();
}

void ExperienceUi::UpdateExperience() {
    GameplayController* controller = Controller();
    if (maxLevel || !controller) return;
    // Sent after the checks above, so a bar on its last level announces no run.
    GameplayEvents::XpUpdateStarted();
    newXp = controller->CurrentExperience();
    newLevel = controller->PlayerLevel();
    gainXp = true;
    // Speed is the distance over GainXpTime: from 20 to 80 it is 60 / GainXpTime. With nothing
    // gained the speed is 0 and Update ends the run on its first step, so the start still gets its
    // finish.
    gainXpSpeed = static_cast<float>(newXp - std::int64_t{Utils::QuorMath::RoundToInt(currentXp)}) / GainXpTime;
    // With 80 of 100 shown and 30 held on the next level, the target becomes 130. The bar passes
    // 100, wraps to 0 with the target cut to 30, and runs on to 30.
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
        // The bar wraps. A frame normally runs past one level's end at most;
        // experience many levels' costs deep (a resumed run can hold it) drops
        // every level the frame ran past, so the run still lands in its time.
        const std::int64_t levelsPassed =
            std::max<std::int64_t>(1, std::min<std::int64_t>(static_cast<std::int64_t>(ratio), newXp / cost));
        // Bar and target drop together, so they stay on one scale. With a cost of 100, a target of
        // 1250 and a bar at 340, the ratio is 3.4: three levels go and the target becomes 950.
        currentXp = 0.0f;
        newXp -= levelsPassed * cost;
    }
    // Lands exactly on the target, whatever the last step overshot. The level changes here and not
    // at the wrap, so the label keeps the old level until the run ends; the ratio is redone for
    // the snapped amount.
    if (currentXp >= static_cast<float>(newXp)) {
        currentXp = static_cast<float>(newXp);
        currentLevel = newLevel;
        gainXp = false;
        GameplayEvents::XpUpdateFinished();
        ratio = static_cast<float>(newXp) / static_cast<float>(cost);
    }
    // Keeps the fraction alone: 1.04 shows as 0.04 of the next level.
    SetFillAmount(ratio - std::floor(ratio));
    if (currentLevel >= controller->MaxPlayerLevel()) {
        if (Engine::UI::TextLabel* text = levelText.Get())
            text->SetText(Localization::Localizer::GetLocalizedString("ui_inGame_maxLevel"));
        // Must follow the fill above, which it replaces with a full bar.
        SetMaxLevel();
        // A bar already on the last level when its run began (a resumed run)
        // stops moving here: it still ends the run, which the flow waits for.
        if (gainXp) {
            gainXp = false;
            GameplayEvents::XpUpdateFinished();
        }
    } else {
        ShowLevel(currentLevel);
    }
}

void ExperienceUi::ShowLevel(int level) {
    if (Engine::UI::TextLabel* text = levelText.Get())
        text->SetText(Localization::Localizer::GetLocalizedString("ui_inGame_level", level));
}

void ExperienceUi::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
    if (Engine::UI::Image* image = fillImage.Get()) image->SetFillAmount(fillAmount);
}

// One-way: nothing here clears the flag, and both UpdateExperience and Update return early once it
// is set.
void ExperienceUi::SetMaxLevel() {
    maxLevel = true;
    SetFillAmount(1.0f);
}

void ExperienceUi::Describe(Engine::Content::TypeBuilder<ExperienceUi>& type) {
    type.Field("fillImage", &ExperienceUi::fillImage).Field("levelText", &ExperienceUi::levelText);
}

}  // namespace Quor::UI
