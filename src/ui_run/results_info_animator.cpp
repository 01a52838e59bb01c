/*
 * Fills a summary panel once, in Awake, and builds the tween sequence that later reveals it. Awake
 * takes its values from the running game mode and gameplay controller, writes them into the labels
 * and then calls InitializeSequence, which queues the fixed parts before the loot. Each loot model
 * passes through AppendLootIcon, which copies the template, has FillLootIcon look up its picture
 * and queues its growth. The row is laid out last, since centring needs the final number of icons.
 * Nothing here reads the mode again, so later changes in experience or loot do not reach the
 * panel.
 */
#include "ui_run/results_info_animator.h"

#include "engine/content/instantiate.h"
#include "engine/content/template.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/i_game_mode.h"
#include "modes/chapter/chapter_mode.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"
#include "presentation/localization/localizer.h"
#include "server/data/resource_models.h"
#include "server/equipment/equipment_base.h"
#include "server/registries/currency_registry.h"
#include "server/registries/equipment_registry.h"
#include "server/registries/player_weapon_registry.h"
#include "ui/framework/loot_icon.h"
#include "ui/framework/shown_text.h"
#include "ui_run/i_loot_display_source.h"

#include <fmt/format.h>

namespace Quor::UI {

using GameApi::DataObjects::CurrencyResourceModel;
using GameApi::DataObjects::EnergyResourceModel;
using GameApi::DataObjects::EquipmentResourceModel;
using GameApi::DataObjects::LauncherResourceModel;
using GameApi::DataObjects::ResourceModel;
using GameApi::DataObjects::UltimateResourceModel;
using GameApi::DataObjects::WeaponResourceModel;

namespace {

// Accepts null, so callers can pass an unbound reference's Get() directly.
void Shrink(Engine::GameObject* object) {
    if (object) object->GetTransform().SetLocalScale(glm::vec3(0.0f));
}

// The kind of a loot model as its log lines name it.
const char* LootKindName(const ResourceModel& loot) {
    // Covers only kinds that FillLootIcon has no branch for; it is used in that method's final
    // warning.
    if (dynamic_cast<const LauncherResourceModel*>(&loot)) return "launcher";
    if (dynamic_cast<const UltimateResourceModel*>(&loot)) return "ultimate";
    if (dynamic_cast<const EnergyResourceModel*>(&loot)) return "energy";
    return "unknown";
}

// Null outside a level, when there is no gameplay controller, and also when the controller has no
// mode.
IGameMode* CurrentMode() {
    GameplayController* gameplay = GameplayController::Instance();
    return gameplay ? gameplay->CurrentGameMode() : nullptr;
}

}  // namespace

void ResultsInfoAnimator::Awake() {
    // Must exist before InitializeSequence appends to it. It starts paused, so the shrunken parts
    // stay hidden until the reveal is played, and the link ties it to this panel's object.
    sequence = Engine::TweenSequence::Create({.link = &GetGameObject(), .unscaledTime = true, .paused = true});
    if (Engine::GameObject* text = roomReachedText.Get()) Shrink(text);
    else Engine::Log::Warning("Reference for roomReachedText is null");
    IGameMode* mode = CurrentMode();
    // Only a chapter run replaces the number; in other modes the authored roomNumber is what
    // ShowText writes below.
    if (roomNumText && mode && mode->ModeType() == ModeType::Chapters) {
        if (ChapterMode* chapter = ChapterMode::Current()) roomNumber = fmt::format("{}", chapter->CurrentStage());
    }
    if (Engine::GameObject* icon = roomNumIcon.Get()) Shrink(icon);
    else Engine::Log::Warning("RoomNum reference is null!");
    if (Engine::GameObject* text = xpAcquiredText.Get()) {
        GameplayController* gameplay = GameplayController::Instance();
        // Without a controller the text is still made, with 0 experience.
        xpAcquired = Localization::Localizer::GetLocalizedString("ui_resultInfo_xpGainedText",
                                                                 gameplay ? gameplay->CurrentExperience() : 0);
        Shrink(text);
    } else {
        Engine::Log::Warning("Reference for xpAcquiredText is null");
    }
    if (Engine::GameObject* text = lootAcquiredText.Get()) {
        lootAcquired = LootAcquiredCaption;
        Shrink(text);
    } else {
        Engine::Log::Warning("Reference for lootAcquiredText is null");
    }
    Shrink(resultsDisplayBox.Get());
    // The captions are written only now, after the room number, experience and loot strings have
    // their final values.
    ShowText(roomReachedText.Get(), roomReachedCaption);
    ShowText(roomNumText.Get(), roomNumber);
    ShowText(xpAcquiredText.Get(), xpAcquired);
    ShowText(lootAcquiredText.Get(), lootAcquired);
    // Comes after the shrinking above, so each fixed part grows from scale 0 to 1.
    InitializeSequence();
}

void ResultsInfoAnimator::SetChapterProgressText(std::string text) {
    // The string is stored as well as shown: if this runs before Awake, Awake writes the stored
    // caption again instead of an authored one.
    roomReachedCaption = std::move(text);
    ShowText(roomReachedText.Get(), roomReachedCaption);
}

// Copies handed out by GetSequence may outlive the panel, so the tween is ended here explicitly.
void ResultsInfoAnimator::OnDestroy() { sequence.Kill(); }

void ResultsInfoAnimator::InitializeSequence() {
    // The box comes first and the parts follow in the order of the list below. With all five
    // objects bound, the fixed part takes 5 * 0.35 = 1.75 seconds, and two loot icons bring it to
    // 2.45. A missing object adds no step, so the later ones start earlier.
    if (Engine::GameObject* box = resultsDisplayBox.Get())
        sequence.AppendScale(*box, glm::vec3(1.0f), ScalingDuration, Engine::Ease::InCubic);
    else Engine::Log::Info("Results display box reference is null");
    for (const auto* part : {&roomReachedText, &roomNumIcon, &xpAcquiredText, &lootAcquiredText})
        if (Engine::GameObject* object = part->Get())
            sequence.AppendScale(*object, glm::vec3(1.0f), ScalingDuration, Engine::Ease::InCubic);
    IGameMode* mode = CurrentMode();
    // Without a mode there is no loot to ask for; the sequence still reveals the fixed parts.
    if (!mode) return;
    for (const auto& loot : mode->GetCurrentLoot())
        if (loot) AppendLootIcon(*loot);
    LayOutLootIcons();
}

// The icons stand in one row centred on the loot group, a gap apart.
void ResultsInfoAnimator::LayOutLootIcons() {
    // Icons that are gone or lack a RectTransform are left out, so they leave no hole in the row.
    std::vector<Engine::UI::RectTransform*> rects;
    for (const auto& ref : lootIcons)
        if (LootIcon* icon = ref.Get())
            if (auto* rect = icon->GetGameObject().GetComponent<Engine::UI::RectTransform>()) rects.push_back(rect);
    // Also guards the size() - 1 below, which would wrap around for an empty list.
    if (rects.empty()) return;
    // The first icon's width stands for all, as they are copies of one template. With a width of
    // 100 the step is 120: three icons stand at -120, 0 and 120, two at -60 and 60. Only x is
    // changed.
    const float step = rects.front()->SizeDelta().x + LootIconGap;
    float x = -step * static_cast<float>(rects.size() - 1) / 2.0f;
    for (Engine::UI::RectTransform* rect : rects) {
        rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
        x += step;
    }
}

void ResultsInfoAnimator::AppendLootIcon(const ResourceModel& loot) {
    Engine::GameObject* group = lootGroup.Get();
    if (!lootIconTemplate || !group) {
        Engine::Log::Warning("The results panel {0} has no loot icon template or group; loot {1} is not shown",
                             GetGameObject().Name(), loot.rid);
        return;
    }
    Engine::GameObject& copy = Engine::Instantiate(*lootIconTemplate, &group->GetTransform());
    // Shrunk at once, so the copy does not show at full size before its turn in the sequence.
    Shrink(&copy);
    // A copy without a LootIcon component still grows in the sequence, but LayOutLootIcons does
    // not place it and LootIcons() does not return it.
    if (LootIcon* icon = copy.GetComponent<LootIcon>()) {
        FillLootIcon(*icon, loot);
        lootIcons.emplace_back(icon);
    }
    // The callback runs later, from the sequence, so it holds a Ref and checks it instead of
    // keeping a raw pointer to the panel.
    Engine::Ref<ResultsInfoAnimator> self(this);
    sequence.AppendScale(copy, glm::vec3(1.0f), ScalingDuration, Engine::Ease::InQuint, [self] {
        ResultsInfoAnimator* panel = self.Get();
        if (!panel) return;
        // Counted before the sound check, so the number rises even where no sound is authored.
        ++panel->lootSoundsPlayed;
        if (panel->lootIconSpawnSfx.IsSet())
            Audio::SoundManager::Instance().PlaySfx(&panel->lootIconSpawnSfx, panel->GetGameObject());
    });
}

// The model's dynamic type picks the registry and loot.rid the entry in it. Where a lookup fails,
// Init is not called: the icon keeps what the template authored and still takes its place in the
// row.
void ResultsInfoAnimator::FillLootIcon(LootIcon& icon, const ResourceModel& loot) const {
    ILootDisplaySource* source = CurrentLootDisplaySource();
    if (dynamic_cast<const WeaponResourceModel*>(&loot)) {
        const Registries::PlayerWeaponRegistry* weapons = source ? source->Weapons() : nullptr;
        auto weapon = weapons ? weapons->GetWeapon(loot.rid) : nullptr;
        if (!weapon) {
            Engine::Log::Warning("No weapon with rid {0} for the loot icon of {1}", loot.rid, GetGameObject().Name());
            return;
        }
        icon.Init(Localization::Localizer::GetLocalizedString(weapon->weapon().weaponName), weapon->itemVisuals.icon, {});
        return;
    }
    if (dynamic_cast<const EquipmentResourceModel*>(&loot)) {
        const Registries::EquipmentRegistry* equipment = source ? source->Equipment() : nullptr;
        auto piece = equipment ? equipment->GetEquipment(loot.rid) : nullptr;
        if (!piece) {
            Engine::Log::Warning("No equipment with rid {0} for the loot icon of {1}", loot.rid, GetGameObject().Name());
            return;
        }
        // Passes the icon's own label back in, so only the picture changes.
        icon.Init(icon.Label(), piece->Sprite(), {});
        return;
    }
    if (const auto* currency = dynamic_cast<const CurrencyResourceModel*>(&loot)) {
        // Without its display record the currency keeps the authored picture.
        const Registries::CurrencyRegistry* currencies = source ? source->Currencies() : nullptr;
        auto display = currencies ? currencies->GetCurrencyDisplayData(loot.rid) : nullptr;
        // An amount of 25 reads "x25".
        icon.Init(fmt::format("x{}", currency->amount), display ? display->visuals.icon : icon.Icon(), {});
        return;
    }
    Engine::Log::Warning("Unhandled loot type {0} with rid {1} on {2}", LootKindName(loot), loot.rid,
                         GetGameObject().Name());
}

// Built anew on each call, skipping icons that have since been destroyed.
std::vector<LootIcon*> ResultsInfoAnimator::LootIcons() const {
    std::vector<LootIcon*> icons;
    for (const auto& ref : lootIcons)
        if (LootIcon* icon = ref.Get()) icons.push_back(icon);
    return icons;
}

void ResultsInfoAnimator::Describe(Engine::Content::TypeBuilder<ResultsInfoAnimator>& type) {
    type.Field("resultsDisplayBox", &ResultsInfoAnimator::resultsDisplayBox)
        .Field("roomReachedText", &ResultsInfoAnimator::roomReachedText)
        .Field("roomNumIcon", &ResultsInfoAnimator::roomNumIcon)
        .Field("roomNumText", &ResultsInfoAnimator::roomNumText)
        .Field("xpAcquiredText", &ResultsInfoAnimator::xpAcquiredText)
        .Field("lootAcquiredText", &ResultsInfoAnimator::lootAcquiredText)
        .Field("lootGroup", &ResultsInfoAnimator::lootGroup)
        .Field("lootIconTemplate", &ResultsInfoAnimator::lootIconTemplate)
        .Field("lootIconSpawnSfx", &ResultsInfoAnimator::lootIconSpawnSfx)
        .Field("roomReachedCaption", &ResultsInfoAnimator::roomReachedCaption)
        .Field("roomNumber", &ResultsInfoAnimator::roomNumber);
}

}  // namespace Quor::UI
