#pragma once
// The calls the gameplay flow makes into the shared services of other areas
// (the UI root, the game controller's fades, the sound service, template
// copies), kept in one place so the controller reads as the flow alone.

#include "engine/object/interface_ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class Template;
using TemplateRef = std::shared_ptr<const Template>;
}  // namespace Engine
namespace Quor::UI {
class GameplayUi;
}
namespace Quor::Audio {
enum class SfxCategory : int;
}
namespace Quor {
class IScreenTransitions;
enum class ModeType : int;
}  // namespace Quor

namespace Quor::GameplayServices {

// Loads the in-run interface for the mode when the UI root exists.
void LoadGameplayUi(ModeType modeType);
// The in-run interface root the UI root holds; empty without one.
Engine::InterfaceRef<UI::GameplayUi> LoadedGameplayUi();
// The application controller's fades, set once when its content registers.
// The transitions must outlive their use.
void UseScreenTransitions(IScreenTransitions* transitions);
// Fades the screen to black / back; the callback runs at the end, or at once
// when no fade can run (no transitions set, or no game controller to fade).
void ScreenTransitionOut(std::function<void()> done);
void ScreenTransitionIn(std::function<void()> done);
// Generic, Enemy, Impact, Item, Level, Player, EnemyAttack, PlayerWeapon, in this order.
std::vector<Audio::SfxCategory> DefaultPausedSfxCategories();
// Pauses / resumes the sound effects playing in each category.
void PauseGameplaySfx(const std::vector<Audio::SfxCategory>& categories);
void UnpauseGameplaySfx(const std::vector<Audio::SfxCategory>& categories);
// A copy of an authored template in the current scene, or nullptr.
Engine::GameObject* CopyTemplate(const Engine::TemplateRef& original);
// Closes every open popup of the UI root, when it exists.
void CloseAllPopups();

}  // namespace Quor::GameplayServices
