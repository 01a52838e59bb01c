/*
 * Decides once, in Start, which of two exit objects is active. A lone exit is activated whatever
 * the condition says, and with none nothing happens. The choice reads the gameplay controller at
 * that moment, so SetExits has to come before it and a later change of mode does not alter the
 * result.
 */
#include "rooms/room_pieces/level_exit_point.h"

#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "gameplay/gameplay_controller.h"
#include "rooms/room_pieces/level_exit.h"

namespace Quor::LevelPieces {

void LevelExitPoint::Start() {
    LevelExit* main = defaultExit.Get();
    LevelExit* alternative = alternativeExit.Get();
    if (!main && !alternative) return;
    if (!main || !alternative) {
        (main ? main : alternative)->GetGameObject().SetActive(true);
        return;
    }
    // The point's own object is left on, as switching it off would deactivate the point during its
    // own Start. The chosen exit is activated last, so it ends up active even when both refs name
    // the same one.
    for (LevelExit* exit : {main, alternative})
        if (&exit->GetGameObject() != &GetGameObject()) exit->GetGameObject().SetActive(false);
    (UseAlternative() ? alternative : main)->GetGameObject().SetActive(true);
}

void LevelExitPoint::SetExits(LevelExit* main, LevelExit* alternative, Condition condition) {
    defaultExit = main;
    alternativeExit = alternative;
    alternateCondition = condition;
}

bool LevelExitPoint::UseAlternative() const {
    if (alternateCondition != Condition::IsLastLevel) return false;
    const GameplayController* gameplay = GameplayController::Instance();
    // Without a controller or a current mode this is false, so the default exit shows.
    return gameplay && gameplay->CurrentGameMode() && !gameplay->HasNextLevel();
}

void LevelExitPoint::Describe(Engine::Content::TypeBuilder<LevelExitPoint>& type) {
    type.Field("defaultExit", &LevelExitPoint::defaultExit)
        .Field("alternativeExit", &LevelExitPoint::alternativeExit)
        .Field("alternateCondition", &LevelExitPoint::alternateCondition);
}

}  // namespace Quor::LevelPieces
