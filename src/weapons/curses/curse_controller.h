#pragma once
// CurseController: owns the curses that strengthen every enemy of a level in
// the infinite-waves mode. The gameplay controller makes one per level scene
// and hands it the mode; in infinite waves arriving curses are queued until
// the next wave starts. The curses themselves arrive with that mode.

#include "core/gameplay/i_curse_controller.h"
#include "engine/object/component.h"

namespace Quor {
class IGameMode;
}

namespace Quor::Combat::Curses {

class CurseController : public Engine::Component, public ICurseController {
public:
    // Remembers whether curses are queued (the infinite-waves mode).
    void Init(const IGameMode& gameMode) override;
    CurseController& Controller() override { return *this; }

    bool QueueCurses() const { return queueCurses; }
    bool Initialized() const { return initialized; }

private:
    bool queueCurses = false;
    bool initialized = false;
};

}  // namespace Quor::Combat::Curses
