#pragma once
// ChapterResultScreen: the root of a chapter's victory or defeat screen. When
// the screen is shown it writes the results panel's caption (a string-table
// key, optional) and plays the panel's prepared reveal. The exit button is a
// GameplayTransitionButton asking for ExitToMenu; its object is named
// "ResultsExitButton", so its click path is that name alone.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"

#include <string>

namespace Quor::UI {

class ResultsInfoAnimator;

class ChapterResultScreen : public Engine::Component {
public:
    static constexpr const char* ExitButtonPath = "ResultsExitButton";

    ResultsInfoAnimator* Panel() const;

    static void Describe(Engine::Content::TypeBuilder<ChapterResultScreen>& type);

protected:
    void Start() override;

private:
    std::string progressTextKey;
};

}  // namespace Quor::UI
