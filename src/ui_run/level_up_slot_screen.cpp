/*
 * Runs the ability choice as a chain of tweens and events. Enabling subscribes to the slot
 * machine, collapses the parts to zero scale and starts the opening; the background's completed
 * tween starts the spin, a pick starts the shrinking, and the end of that reports to the game flow
 * and closes the screen. Callbacks hold a Ref and check it, so they do nothing once the screen is
 * gone. A file-wide count of open screens decides whether closing one may resume the game.
 */
#include "ui_run/level_up_slot_screen.h"

#include "core/gameplay_events.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/tween/tween.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_transition.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"
#include "presentation/localization/localizer.h"
#include "ui/framework/ui_controller.h"
#include "ui_run/slot_machine.h"

#include <utility>

namespace Quor::UI {

namespace {

// Raised in Awake and lowered once per screen, in Close or OnDestroy, whichever comes first; the
// counted flag prevents a second decrement.
int openScreens = 0;

// Tweens on unscaled time, so the screen still animates when the game's time scale is zero. With
// no target, onComplete runs at once, before this function returns.
void ScaleTo(Engine::GameObject* target, float scale, float duration, Engine::Ease ease,
             std::function<void()> onComplete = {}) {
    if (!target) {
        if (onComplete) onComplete();  // a missing piece must not hold the screen
        return;
    }
    Engine::Tweens::ScaleTo(*target, glm::vec3(scale), duration,
                            {.ease = ease, .onComplete = std::move(onComplete), .unscaledTime = true});
}

}  // namespace

int LevelUpSlotScreen::OpenCount() { return openScreens; }

SlotMachine* LevelUpSlotScreen::GetSlotMachine() const { return slotMachine.Get(); }

void LevelUpSlotScreen::Awake() {
    if (banner) bannerText = Localization::Localizer::GetLocalizedString("ui_levelUp_selectAbility");
    else Engine::Log::Warning("Lvl Text Ref is null!");
    if (!backgroundRect) Engine::Log::Warning("backgroundRect Ref is null!");
    if (!slotMachine) Engine::Log::Warning("slotMachine Ref is null!");
    // The tooltip starts hidden and ShowTooltip ignores requests until the spin is complete.
    if (Engine::GameObject* tooltip = tooltipParent.Get()) tooltip->SetActive(false);
    ++openScreens;
    counted = true;
}

// Covers a screen destroyed without going through Close; after Close the flag is already false and
// the count stays put.
void LevelUpSlotScreen::OnDestroy() {
    if (counted) --openScreens;
    counted = false;
}

// Subscriptions are made before Init and the opening animation, so no pick or spin event from them
// is missed. Enabling the screen again replays the whole opening from zero scale.
void LevelUpSlotScreen::OnEnable() {
    SlotMachine* machine = slotMachine.Get();
    if (machine) {
        // This machine's pick only: another screen open at the same time keeps its own choice.
        pickSubscription = machine->AbilitySelected.Subscribe(
            [self = Engine::Ref<LevelUpSlotScreen>(this)](Combat::CombatAbilityType type) {
                if (LevelUpSlotScreen* screen = self.Get()) screen->DelayedDestroy(type);
            });
    }
    // SpinFinished is shared by all machines, so the handler checks that this screen's own machine
    // is done before it unlocks the tooltip.
    spinSubscription = SlotMachine::SpinFinished.Subscribe([self = Engine::Ref<LevelUpSlotScreen>(this)] {
        LevelUpSlotScreen* screen = self.Get();
        SlotMachine* spun = screen ? screen->slotMachine.Get() : nullptr;
        if (spun && spun->Done()) screen->SetSpinComplete();
    });
    for (Engine::GameObject* part : {banner.Get(), backgroundRect.Get(), slotMachineRect.Get()})
        if (part) part->GetTransform().SetLocalScale(glm::vec3(0.0f));
    if (machine) {
        Engine::Ref<LevelUpSlotScreen> self(this);
        // The machine gets plain callbacks for the tooltip text and visibility, so it needs no
        // access to the screen's type.
        machine->Init(
            [self](const std::string& name, const std::string& description) {
                if (LevelUpSlotScreen* screen = self.Get()) screen->UpdateTooltip(name, description);
            },
            [self](bool show) {
                if (LevelUpSlotScreen* screen = self.Get()) screen->ShowTooltip(show);
            });
        BeginAnimationSequence();
    }
}

void LevelUpSlotScreen::OnDisable() {
    pickSubscription.Reset();
    spinSubscription.Reset();
}

// Both forms pause the game, but only the level-up form raises StartLevelUp; the starting form
// just plays its own sound. DoDestroy makes the same split when it reports the end.
void LevelUpSlotScreen::Start() {
    if (GameplayController* gameplay = GameplayController::Instance())
        gameplay->StartGameplayTransition(GameplayTransition::ToPaused);
    if (isStartingAbility) PlaySfx(startingAbilitySfx);
    else GameplayEvents::StartLevelUp();
}

// The three tweens start together. The background takes 0.25 against 0.1 for the banner and the
// machine, so the spin hung on its completion begins when the others are at full size.
void LevelUpSlotScreen::BeginAnimationSequence() {
    Engine::Ref<LevelUpSlotScreen> self(this);
    ScaleTo(backgroundRect.Get(), 1.0f, BackgroundOpenDuration, Engine::Ease::InCirc, [self] {
        if (LevelUpSlotScreen* screen = self.Get()) screen->OnBackgroundOpened();
    });
    ScaleTo(banner.Get(), 1.0f, BannerOpenDuration, Engine::Ease::InBounce);
    ScaleTo(slotMachineRect.Get(), slotMachineScale, SlotMachineOpenDuration, Engine::Ease::InCubic);
}

void LevelUpSlotScreen::OnBackgroundOpened() {
    PlaySfx(levelUpSfx);
    if (SlotMachine* machine = slotMachine.Get()) machine->StartSpinning();
}

void LevelUpSlotScreen::PlaySfx(const Audio::SfxConfig& sfx) {
    if (sfx.IsSet()) Audio::SoundManager::Instance().PlaySfx(&sfx, GetGameObject());
}

// Only stores the text; visibility is handled separately, so the text can be updated while the
// tooltip is hidden.
void LevelUpSlotScreen::UpdateTooltip(const std::string& name, const std::string& description) {
    tooltipNameText = name;
    tooltipDescriptionText = description;
}

void LevelUpSlotScreen::ShowTooltip(bool show) {
    // This drops hide requests as well as show requests, which does no harm as Awake has already
    // hidden the tooltip.
    if (!spinCompleted) return;
    if (Engine::GameObject* tooltip = tooltipParent.Get()) tooltip->SetActive(show);
}

bool LevelUpSlotScreen::TooltipShown() const {
    Engine::GameObject* tooltip = tooltipParent.Get();
    return tooltip && tooltip->ActiveSelf();
}

void LevelUpSlotScreen::DelayedDestroy(Combat::CombatAbilityType) {
    // Only the first pick starts the closing; a later one would otherwise start a second set of
    // tweens.
    if (closing) return;
    closing = true;
    Engine::Ref<LevelUpSlotScreen> self(this);
    // The background closes in 0.12 and the other parts in 0.1, so its completion marks the end of
    // the whole animation and carries DoDestroy.
    ScaleTo(backgroundRect.Get(), 0.0f, BackgroundCloseDuration, Engine::Ease::InCirc, [self] {
        if (LevelUpSlotScreen* screen = self.Get()) screen->DoDestroy();
    });
    ScaleTo(banner.Get(), 0.0f, BannerOpenDuration, Engine::Ease::InBounce);
    ScaleTo(slotMachineRect.Get(), 0.0f, SlotMachineOpenDuration, Engine::Ease::InCubic);
}

// Reports the result first, then resumes the game, then closes. The count is read before Close
// lowers it, so it still includes this screen: with two open, the first sees 2 and leaves the game
// paused, and the second sees 1 and resumes it.
void LevelUpSlotScreen::DoDestroy() {
    if (finished) return;
    finished = true;
    GameplayController* gameplay = GameplayController::Instance();
    if (isStartingAbility) {
        if (gameplay) gameplay->SelectAbilityFinished();
    } else {
        GameplayEvents::FinishLevelUp();
    }
    // Another choice still open keeps the game paused until it closes too.
    if (gameplay && openScreens <= 1) gameplay->StartGameplayTransition(GameplayTransition::ToActive);
    Close();
}

// Closes without reporting a result or resuming the game; DoDestroy does both before it calls
// this. The closed flag is set first, so a call coming back in through ClosePopup would return at
// once.
void LevelUpSlotScreen::Close() {
    if (closed) return;
    closed = true;
    if (counted) {
        --openScreens;  // gone from now on, even before the object is
        counted = false;
    }
    // With oldUi set the screen only destroys its object and does not involve the UI controller.
    if (oldUi) {
        Destroy();
        return;
    }
    if (UiController* ui = UiController::Instance()) ui->ClosePopup(*this);
    Destroy();  // also when the root did not list it
}

void LevelUpSlotScreen::Destroy() { Engine::Destroy(GetGameObject()); }

void LevelUpSlotScreen::Describe(Engine::Content::TypeBuilder<LevelUpSlotScreen>& type) {
    type.Field("banner", &LevelUpSlotScreen::banner)
        .Field("backgroundRect", &LevelUpSlotScreen::backgroundRect)
        .Field("slotMachineRect", &LevelUpSlotScreen::slotMachineRect)
        .Field("slotMachine", &LevelUpSlotScreen::slotMachine)
        .Field("levelUpSfx", &LevelUpSlotScreen::levelUpSfx)
        .Field("slotMachineScale", &LevelUpSlotScreen::slotMachineScale)
        .Field("isStartingAbility", &LevelUpSlotScreen::isStartingAbility)
        .Field("startingAbilitySfx", &LevelUpSlotScreen::startingAbilitySfx)
        .Field("tooltipParent", &LevelUpSlotScreen::tooltipParent)
        .Field("oldUi", &LevelUpSlotScreen::oldUi);
}

}  // namespace Quor::UI
