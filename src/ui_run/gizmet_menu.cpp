/*
 * Runs the prize wheel from layout to payout. Start picks the two abilities on offer, builds the
 * shuffled sections and draws the winning index, so a spin only reveals a result already settled.
 * Spin hands that index to SpinWheel, whose tween calls WheelUpdate as the wheel turns and
 * OnSpinComplete at the end; the latter grants the prize and starts the closing delay. The flags
 * spun and won keep the spin and the prize to one each. Section i lies at -60 * i degrees, and the
 * angle arithmetic rests on that.
 */
#include "ui_run/gizmet_menu.h"

#include "abilities/offering/ability_selector.h"
#include "combat/combat_ability_data.h"
#include "combat/health.h"
#include "engine/content/instantiate.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/random/random.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/npc_config.h"
#include "hero/player/player_controller.h"
#include "presentation/effects/default_sfx.h"
#include "presentation/localization/localizer.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <string>

namespace Quor::UI::NpcEncounters {

namespace {
// The z angle of a rotation about z only, in degrees.
float ZAngle(const glm::quat& rotation) {
    // A turn by t about z has z = sin(t/2) and w = cos(t/2), hence the doubling. The result can
    // lie outside [0, 360): z = w = -0.707 gives -270, the same turn as 90, so WheelAngle wraps
    // it.
    return glm::degrees(2.0f * std::atan2(rotation.z, rotation.w));
}
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input: -30 stays -30 and becomes 330 here.
    if (wrapped < 0.0f) wrapped += 360.0f;
    // A tiny negative such as -0.000001 plus 360 rounds to exactly 360 in float, which would break
    // the half-open range.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}
}  // namespace

void GizmetMenu::Awake() {
    if (numberOfSections <= 0) {
        // A section angle of 360 / 0 would turn the wheel to no angle at all.
        Engine::Log::Error("GizmetMenu {0}: numberOfSections is {1}; the wheel turns by its {2} sections instead",
                           GetGameObject().Name(), numberOfSections, SectionCount);
        numberOfSections = SectionCount;
    }
    // The handler holds a Ref and checks it, so a click that arrives once the menu is gone does
    // nothing.
    if (Engine::UI::Button* button = spinButton.Get())
        spinClick = button->OnClick.Subscribe([self = Engine::Ref<GizmetMenu>(this)] {
            if (GizmetMenu* menu = self.Get()) menu->Spin();
        });
}

void GizmetMenu::OnDestroy() { spinClick.Reset(); }

void GizmetMenu::Start() {
    PauseGameplay();
    // The abilities must be chosen before BuildWheel, which asks for their sprites. Without a
    // controller or selector both stay None.
    AbilitySelector* selector = gc ? gc->GetAbilitySelector() : nullptr;
    minorAbility = selector ? selector->GetValidMinorGizmetAbility() : Combat::CombatAbilityType::None;
    majorAbility = selector ? selector->GetValidMajorGizmetAbility() : Combat::CombatAbilityType::None;
    BuildWheel();
    // The prize is fixed here, before any spin.
    targetIndex = Engine::Random::Range(0, static_cast<int>(prizeWheelSections.size()));
    BeginAnimationSequence(introSfx);
}

// Draws outcomes from a shrinking list, so each appears exactly once in random order. The cast
// relies on the enum values running from 0 to SectionCount - 1. Minor experience fills two of the
// six sections, so it is twice as likely as any other prize.
void GizmetMenu::BuildWheel() {
    std::vector<GizmetWheelOutcomes> outcomes;
    for (int i = 0; i < SectionCount; ++i) outcomes.push_back(static_cast<GizmetWheelOutcomes>(i));
    // The sections sit under the wheel, or under the menu when it has none.
    Engine::GameObject* wheelObject = wheel.Get();
    Engine::Transform& holder = wheelObject ? wheelObject->GetTransform() : GetTransform();
    int made = 0;
    while (!outcomes.empty()) {
        const int pick = Engine::Random::Range(0, static_cast<int>(outcomes.size()));
        const GizmetWheelOutcomes outcome = outcomes[static_cast<std::size_t>(pick)];
        outcomes.erase(outcomes.begin() + pick);
        Engine::GameObject* copy = Engine::Instantiate(wheelSectionRef, &holder);
        PrizeWheelSection* section = copy ? copy->GetComponent<PrizeWheelSection>() : nullptr;
        // A template that lacks the component still serves: its copy is given one.
        if (!section && copy) section = &copy->AddComponent<PrizeWheelSection>();
        if (!section) {
            // Without a section template the wheel still holds every outcome.
            Engine::GameObject& plain = Engine::GameObject::Create("PrizeWheelSection");
            plain.GetTransform().SetParent(&holder, false);
            section = &plain.AddComponent<PrizeWheelSection>();
        }
        section->Init(outcome, GetSpriteForOutcome(outcome));
        // Always six 60-degree sections, whatever numberOfSections says.
        section->GetTransform().SetLocalRotation(
            glm::angleAxis(glm::radians(-SectionLayoutDegrees * static_cast<float>(made)), glm::vec3(0.0f, 0.0f, 1.0f)));
        // The position in this list equals the section's place on the wheel: entry 2 lies at -120
        // degrees. Targeting and highlighting both use the index this way, so the list must not be
        // reordered.
        prizeWheelSections.emplace_back(section);
        ++made;
    }
}

// The ability sprites depend on the choices made in Start; without ability data they are empty.
Registries::SpriteRef GizmetMenu::GetSpriteForOutcome(GizmetWheelOutcomes outcome) const {
    const Combat::CombatAbilityData* data = Combat::CombatAbilityData::Instance();
    switch (outcome) {
        case GizmetWheelOutcomes::MinorXp1:
        case GizmetWheelOutcomes::MinorXp2: return minorXpSprite;
        case GizmetWheelOutcomes::MajorXp: return majorXpSprite;
        case GizmetWheelOutcomes::Heal: return healSprite;
        case GizmetWheelOutcomes::MinorAbility: return data ? data->GetSprite(minorAbility) : Registries::SpriteRef();
        case GizmetWheelOutcomes::MajorAbility: return data ? data->GetSprite(majorAbility) : Registries::SpriteRef();
    }
    return {};
}

float GizmetMenu::WheelAngle() const {
    const Engine::GameObject* target = wheel.Get();
    return target ? Wrap360(ZAngle(target->GetTransform().LocalRotation())) : 0.0f;
}

void GizmetMenu::Spin() {
    // The flag guards direct calls too, since disabling the button below stops only clicks.
    if (spun) return;  // the wheel spins once
    spun = true;
    SpinWheel(targetIndex, spinDuration, completeRevolutions, easingType, reverseSpin);
    PlaySfx(onSpinSfx);
    if (Engine::UI::Button* button = spinButton.Get()) button->SetInteractable(false);
}

// Computes one signed relative turn that ends at the target angle from wherever the wheel stands,
// then leaves the motion to a tween. The menu's numberOfSections must not be zero here; Awake sees
// to that.
void GizmetMenu::SpinWheel(int targetSection, float duration, int totalRotations, Engine::Ease ease, bool reverse) {
    const float a = WheelAngle();
    degreesPerSection = 360.0f / static_cast<float>(numberOfSections);
    const float target = degreesPerSection * static_cast<float>(targetSection);
    // Either way the wheel ends at target, modulo 360. From a = 0 with section 2 of 6, target is
    // 120: forward gives 480, reverse gives -240, and both leave the wheel at 120, which cancels
    // that section's -120.
    const float extra = reverse ? -a - (360.0f - target) : 360.0f - a + target;
    if (Engine::GameObject* overlay = staticOverlayHighlightParent.Get())
        Engine::Tweens::PunchRotationZ(*overlay, overlayPunchAmount, duration, overlayPunchVibrateAmount,
                                       overlayPunchElasticity, {.unscaledTime = true});
    // Whole turns do not change the resting angle. With 4 rotations the example becomes 480 + 1440
    // = 1920 forward or -240 - 1440 = -1680 in reverse.
    lastSpinDegrees = extra + static_cast<float>(totalRotations) * (reverse ? -360.0f : 360.0f);
    Engine::GameObject* target_ = wheel.Get();
    if (!target_) {
        OnSpinComplete();  // nothing to turn: the prize still comes
        return;
    }
    // The tween runs on the wheel object, so its callbacks reach the menu through a checked Ref
    // instead of a bare this.
    Engine::Ref<GizmetMenu> self(this);
    Engine::Tweens::LocalRotateZBy(*target_, lastSpinDegrees, duration,
                                   {.ease = ease,
                                    .onComplete = [self] { if (GizmetMenu* menu = self.Get()) menu->OnSpinComplete(); },
                                    .unscaledTime = true,
                                    .onUpdate = [self] { if (GizmetMenu* menu = self.Get()) menu->WheelUpdate(); }});
}

void GizmetMenu::WheelUpdate() {
    // Half a section is added so that the index changes midway between two sections. With
    // 60-degree sections, an angle of 350 gives 20 and index 0, while 95 gives 125 and index 2.
    const float x = std::fmod(WheelAngle() + 360.0f + degreesPerSection * 0.5f, 360.0f);
    const int index = static_cast<int>(x / degreesPerSection);
    // The sound plays once per section entered, not once per frame. activeIndex starts at -1, so
    // the first update sounds as well.
    if (index == activeIndex) return;
    activeIndex = index;
    PlaySfx(onHighlightSfx);
}

void GizmetMenu::OnSpinComplete() {
    // SpinWheel is public and may be run again, but the prize is granted once.
    if (won) return;
    won = true;
    // An index outside the list leaves section null: no prize or effect follows, yet the menu
    // still closes after its delay.
    PrizeWheelSection* section = targetIndex >= 0 && targetIndex < static_cast<int>(prizeWheelSections.size())
                                     ? prizeWheelSections[static_cast<std::size_t>(targetIndex)].Get()
                                     : nullptr;
    if (section) GrantPrize(section->WheelOutcome());
    if (onWinEffect && section) Engine::Instantiate(onWinEffect, &section->GetTransform());
    PlaySfx(onWinPrizeSfx);
    if (Engine::GameObject* highlight = staticOverlayHighlight.Get()) highlight->SetActive(true);
    StartRoutine(CloseAfterDelay());
}

void GizmetMenu::GrantPrize(GizmetWheelOutcomes outcome) {
    using Localization::Localizer;
    const NpcConfig& config = Config();
    const Combat::CombatAbilityData* data = Combat::CombatAbilityData::Instance();
    std::string text;
    switch (outcome) {
        case GizmetWheelOutcomes::MinorXp1:
        case GizmetWheelOutcomes::MinorXp2:
            // The win text is set even when there is no controller, hero or health to receive the
            // prize.
            if (gc) gc->AddNormalizedXp(config.gizmetMinorXpNormalized);
            text = Localizer::GetLocalizedString("ui_npc_wheel_onMinorXp");
            break;
        case GizmetWheelOutcomes::MajorXp:
            if (gc) gc->AddNormalizedXp(config.gizmetMajorXpNormalized);
            text = Localizer::GetLocalizedString("ui_npc_wheel_onMajorXp");
            break;
        case GizmetWheelOutcomes::MinorAbility:
        case GizmetWheelOutcomes::MajorAbility: {
            const bool minor = outcome == GizmetWheelOutcomes::MinorAbility;
            // These are the same stored choices that supplied the section's sprite, so the wheel
            // shows the ability it grants.
            const Combat::CombatAbilityType ability = minor ? minorAbility : majorAbility;
            if (PlayerController* hero = Hero()) hero->GainAbility(ability);
            text = Localizer::GetLocalizedString(minor ? "ui_npc_wheel_onMinorAbility" : "ui_npc_wheel_onMajorAbility",
                                                 data ? data->GetDisplayName(ability) : std::string());
            break;
        }
        case GizmetWheelOutcomes::Heal:
            if (Combat::Health* health = HeroHealth()) health->NormalizedHeal(config.gizmetNormalizedHealValue, true);
            text = Localizer::GetLocalizedString("ui_npc_wheel_onHealText");
            break;
    }
    if (Engine::UI::TextLabel* label = onWinText.Get()) label->SetText(std::move(text));
}

Engine::Routine GizmetMenu::CloseAfterDelay() {
    // Real time, because the menu pauses the game in Start.
    co_await Engine::RealSeconds{closeDelay};
    Close();
}

void GizmetMenu::Describe(Engine::Content::TypeBuilder<GizmetMenu>& type) {
    // Only settings and object references are described; the chosen abilities, the target index
    // and the spin flags belong to one showing of the menu and are set at run time.
    type.Field("wheelSectionRef", &GizmetMenu::wheelSectionRef)
        .Field("healSprite", &GizmetMenu::healSprite)
        .Field("minorXpSprite", &GizmetMenu::minorXpSprite)
        .Field("majorXpSprite", &GizmetMenu::majorXpSprite)
        .Field("completeRevolutions", &GizmetMenu::completeRevolutions)
        .Field("spinDuration", &GizmetMenu::spinDuration)
        .Field("easingType", &GizmetMenu::easingType)
        .Field("reverseSpin", &GizmetMenu::reverseSpin)
        .Field("numberOfSections", &GizmetMenu::numberOfSections)
        .Field("closeDelay", &GizmetMenu::closeDelay)
        .Field("onWinEffect", &GizmetMenu::onWinEffect)
        .Field("wheel", &GizmetMenu::wheel)
        .Field("spinButton", &GizmetMenu::spinButton)
        .Field("onWinText", &GizmetMenu::onWinText)
        .Field("onHighlightSfx", &GizmetMenu::onHighlightSfx)
        .Field("onSpinSfx", &GizmetMenu::onSpinSfx)
        .Field("onWinPrizeSfx", &GizmetMenu::onWinPrizeSfx)
        .Field("introSfx", &GizmetMenu::introSfx)
        .Field("staticOverlayHighlight", &GizmetMenu::staticOverlayHighlight)
        .Field("staticOverlayHighlightParent", &GizmetMenu::staticOverlayHighlightParent)
        .Field("overlayPunchAmount", &GizmetMenu::overlayPunchAmount)
        .Field("overlayPunchVibrateAmount", &GizmetMenu::overlayPunchVibrateAmount)
        .Field("overlayPunchElasticity", &GizmetMenu::overlayPunchElasticity);
}

}  // namespace Quor::UI::NpcEncounters
