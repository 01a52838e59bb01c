/*
 * Finds the results panel among the screen's children, sets its caption and starts its reveal.
 */
#include "ui_run/chapter_result_screen.h"

#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "presentation/localization/localizer.h"
#include "ui_run/results_info_animator.h"

namespace Quor::UI {

// Searched anew on each call, and null when there is no panel, so callers must test it.
ResultsInfoAnimator* ChapterResultScreen::Panel() const {
    return GetGameObject().GetComponentInChildren<ResultsInfoAnimator>(true);
}

void ChapterResultScreen::Start() {
    ResultsInfoAnimator* panel = Panel();
    if (!panel) {
        Engine::Log::Warning("The result screen {0} has no results panel", GetGameObject().Name());
        return;
    }
    // Written before the reveal starts; without a key the panel keeps the caption it has.
    if (!progressTextKey.empty())
        panel->SetChapterProgressText(Localization::Localizer::GetLocalizedString(progressTextKey));
    panel->GetSequence().Play();
}

void ChapterResultScreen::Describe(Engine::Content::TypeBuilder<ChapterResultScreen>& type) {
    type.Field("progressTextKey", &ChapterResultScreen::progressTextKey);
}

}  // namespace Quor::UI
