#pragma once
// ICurseController: the level's curse controller as the gameplay flow sees it.
// The flow makes one per level scene and hands it the mode, but the curses
// (curses/) sit above the flow, so the controller is found on its object by
// this interface and kept as a InterfaceRef to the typed controller it hands
// over.

namespace Quor::Combat::Curses {
class CurseController;
}

namespace Quor {

class IGameMode;

class ICurseController {
public:
    virtual ~ICurseController() = default;
    // Called once, right after the flow made the controller.
    virtual void Init(const IGameMode& gameMode) = 0;
    // The curse controller itself (the component implementing this).
    virtual Combat::Curses::CurseController& Controller() = 0;
};

}  // namespace Quor
