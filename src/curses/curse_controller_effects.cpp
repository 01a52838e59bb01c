// The curse controller's presentation: the buff icon and strike over a
// strengthened enemy, the curse strike at the hero.

#include "curses/buff_icon/buff_icon_animator.h"
#include "curses/curse_controller.h"
#include "engine/content/instantiate.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "gameplay/gameplay_controller.h"

namespace Quor::Combat::Curses {

void CurseController::ApplyBuffStrikeEffects(Engine::Transform& target) {
    DisplayBuffIcon(target);
    ApplyBuffStrike(target);
}

void CurseController::DisplayBuffIcon(Engine::Transform& target) {
    if (!buffIconPrefab) return;
    // The icon lives on the in-run interface's canvas; a mode without that
    // interface (infinite waves loads none) shows no icon.
    GameplayController* gameplay = GameplayController::Instance();
    Engine::GameObject* canvas = gameplay ? gameplay->EnemyHpCanvas() : nullptr;
    if (!canvas) return;
    Engine::GameObject* icon = Engine::Instantiate(buffIconPrefab, &canvas->GetTransform());
    if (!icon) return;
    if (auto* animator = icon->GetComponent<UI::BuffIconAnimator>()) animator->Animate(target);
}

void CurseController::ApplyBuffStrike(Engine::Transform& target) {
    if (!buffStrikeVfx) return;
    Engine::Instantiate(buffStrikeVfx, target.Position(), glm::quat(1, 0, 0, 0));
}

void CurseController::ApplyCurseStrikeEffect() {
    if (!curseStrikeVfx) return;
    GameplayController* gameplay = GameplayController::Instance();
    Engine::GameObject* hero = gameplay ? gameplay->PlayerObject() : nullptr;
    if (!hero) return;
    Engine::Instantiate(curseStrikeVfx, hero->GetTransform().Position(), glm::quat(1, 0, 0, 0));
}

}  // namespace Quor::Combat::Curses
