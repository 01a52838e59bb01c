#pragma once
// LevelUpSlotScreen: the level-up ability choice (and, in its starting
// form, the starting-ability choice at the start of a chapter). It pauses
// the gameplay flow on its first frame, opens on unscaled time (background,
// banner, slot machine), lets the slot machine spin and offer three cards,
// and once one is picked shrinks away and tells the flow: a level-up raises
// GameplayEvents::FinishLevelUp, the starting form calls
// GameplayController::SelectAbilityFinished; then the flow resumes.
//
// There is no way to close it without a pick.

#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "gameplay/combat_ability_type.h"
#include "presentation/audio/sfx_config.h"
#include "ui/framework/i_popup.h"

#include <string>
#include <vector>

namespace Quor::UI {

class SlotMachine;

class LevelUpSlotScreen : public Engine::Component, public IPopup {
public:
    static constexpr float BackgroundOpenDuration = 0.25f;
    static constexpr float BannerOpenDuration = 0.1f;
    static constexpr float SlotMachineOpenDuration = 0.1f;
    static constexpr float BackgroundCloseDuration = 0.12f;

    void UpdateTooltip(const std::string& name, const std::string& description);
    // Shows or hides the shared tooltip, only once the spin has completed.
    void ShowTooltip(bool show);
    void SetSpinComplete() { spinCompleted = true; }
    // The closing after a pick; DoDestroy when the background has shrunk.
    void DelayedDestroy(Combat::CombatAbilityType type);
    void DoDestroy();

    void Close() override;
    void Destroy() override;
    Engine::Component& PopupComponent() override { return *this; }

    bool IsStartingAbility() const { return isStartingAbility; }
    bool SpinCompleted() const { return spinCompleted; }
    bool Closing() const { return closing; }
    SlotMachine* GetSlotMachine() const;
    const std::string& BannerText() const { return bannerText; }
    const std::string& TooltipName() const { return tooltipNameText; }
    const std::string& TooltipDescription() const { return tooltipDescriptionText; }
    bool TooltipShown() const;
    // Level-up screens open now, this one included (live objects only).
    static int OpenCount();

    static void Describe(Engine::Content::TypeBuilder<LevelUpSlotScreen>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BeginAnimationSequence();
    void OnBackgroundOpened();
    void PlaySfx(const Audio::SfxConfig& sfx);

    Engine::Ref<Engine::GameObject> banner;
    Engine::Ref<Engine::GameObject> backgroundRect;
    Engine::Ref<Engine::GameObject> slotMachineRect;
    Engine::Ref<SlotMachine> slotMachine;
    Audio::SfxConfig levelUpSfx;
    float slotMachineScale = 1.5f;
    bool isStartingAbility = false;
    Audio::SfxConfig startingAbilitySfx;
    Engine::Ref<Engine::GameObject> tooltipParent;
    std::string tooltipNameText;
    std::string tooltipDescriptionText;
    bool oldUi = true;
    bool spinCompleted = false;

    std::string bannerText;
    bool closing = false;
    bool closed = false;
    bool finished = false;
    bool counted = false;
    Engine::Subscription pickSubscription;
    Engine::Subscription spinSubscription;
};

}  // namespace Quor::UI
