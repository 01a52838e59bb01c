#pragma once
// IGameplayUiRoot: the in-run interface root as the UI root sees it. The
// in-run interface (ui_run) sits above the UI framework, so the UI root finds
// its root in the HUD it copies by this interface and keeps it as a
// InterfaceRef to the typed root the interface hands over.

namespace Engine {
class GameObject;
}

namespace Quor::UI {

class GameplayUi;

class IGameplayUiRoot {
public:
    virtual ~IGameplayUiRoot() = default;
    // The in-run interface root itself (the component implementing this).
    virtual GameplayUi& Root() = 0;
    // The canvas enemy health bars go under, or nullptr.
    virtual Engine::GameObject* EnemyHpCanvas() const = 0;
};

}  // namespace Quor::UI
