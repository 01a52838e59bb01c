#pragma once
// IStartingAbilityScreen: the in-run interface's opening of the starting-
// ability choice, which a run asks for after the hero's intro when a talent
// grants one. The interface sits above the gameplay flow, so its root
// implements this; the choice's closing calls GameplayController::SelectAbilityFinished.

namespace Quor {

class IStartingAbilityScreen {
public:
    virtual ~IStartingAbilityScreen() = default;
    virtual void OpenStartingAbilityScreen() = 0;
};

}  // namespace Quor
