/*
 * Binds the run UI's component classes to the string names under which the content registry knows
 * them.
 */
#include "ui_run/angel_menu.h"
#include "ui_run/devil_menu.h"
#include "ui_run/gizmet_menu.h"
#include "ui_run/prize_wheel_section.h"
#include "ui_run/ui_run_content.h"

#include "engine/content/registry.h"
#include "ui_run/ability_select_card.h"
#include "ui_run/chapter_result_screen.h"
#include "ui_run/double_hp_bar.h"
#include "ui_run/experience_ui.h"
#include "ui_run/gameplay_transition_button.h"
#include "ui_run/gameplay_ui.h"
#include "ui_run/hud.h"
#include "ui_run/level_up_slot_screen.h"
#include "ui_run/results_info_animator.h"
#include "ui_run/slot_machine.h"
#include "ui_run/weapon_buttons_controller.h"
#include "ui_run/world_object_tracker.h"

namespace Quor::UI {

// The names are written out by hand and do not follow the C++ types: renaming a class leaves its
// key as it was, and changing a key affects whatever looks the component up by the old one. A new
// run UI component needs its own line here to be known to the registry through this function.
void RegisterRunUiContent(Engine::Content::Registry& registry) {
    registry.RegisterComponent<GameplayUi>("GameplayUi");
    registry.RegisterComponent<DoubleHpBar>("DoubleHpBar");
    registry.RegisterComponent<WorldObjectTracker>("WorldObjectTracker");
    registry.RegisterComponent<LevelUpSlotScreen>("LevelUpSlotScreen");
    registry.RegisterComponent<SlotMachine>("SlotMachine");
    registry.RegisterComponent<AbilitySelectCard>("AbilitySelectCard");
    registry.RegisterComponent<ResultsInfoAnimator>("ResultsInfoAnimator");
    registry.RegisterComponent<ChapterResultScreen>("ChapterResultScreen");
    registry.RegisterComponent<GameplayTransitionButton>("GameplayTransitionButton");
    registry.RegisterComponent<Hud>("Hud");
    registry.RegisterComponent<ExperienceUi>("ExperienceUi");
    registry.RegisterComponent<WeaponButtonsController>("WeaponButtonsController");
    // The encounter types are registered without their namespace, so their keys share one flat set
    // with those above and must differ from them.
    registry.RegisterComponent<NpcEncounters::AngelMenu>("AngelMenu");
    registry.RegisterComponent<NpcEncounters::DevilMenu>("DevilMenu");
    registry.RegisterComponent<NpcEncounters::GizmetMenu>("GizmetMenu");
    registry.RegisterComponent<NpcEncounters::PrizeWheelSection>("PrizeWheelSection");
}

}  // namespace Quor::UI
