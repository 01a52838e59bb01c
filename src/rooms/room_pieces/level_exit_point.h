#pragma once
// LevelExitPoint: chooses which of two exit pieces a room shows; with the
// IsLastLevel condition the alternative exit shows in the chapter's last
// room (the mode reports no next level) and the default one elsewhere.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "hero/player/player_controller.h"

namespace Quor::LevelPieces {

class LevelExit;

class LevelExitPoint : public Engine::Component {
public:
    enum class Condition : int { None = 0, IsLastLevel = 1 };
    // The kind of outro the hero plays.
    using LevelExitStyle = PlayerController::LevelExitStyle;

    LevelExit* DefaultExit() const { return defaultExit.Get(); }
    LevelExit* AlternativeExit() const { return alternativeExit.Get(); }
    Condition AlternateCondition() const { return alternateCondition; }
    // For exit points made in code, before their first frame.
    void SetExits(LevelExit* main, LevelExit* alternative, Condition condition);

    static void Describe(Engine::Content::TypeBuilder<LevelExitPoint>& type);

protected:
    void Start() override;

private:
    // The condition holds: IsLastLevel in a run whose mode has no next room.
    bool UseAlternative() const;

    Engine::Ref<LevelExit> defaultExit;
    Engine::Ref<LevelExit> alternativeExit;
    Condition alternateCondition = Condition::None;
};

}  // namespace Quor::LevelPieces
