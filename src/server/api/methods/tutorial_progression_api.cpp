/*
 * Builds, without sending, the call that saves tutorial progress; its reply class adds no fields
 * of its own to the envelope.
 */
#include "server/api/methods/tutorial_progression_api.h"

namespace Quor::GameApi::Methods {

PendingRequest<TutorialProgressionApi::SaveTutorialProgressResponse> TutorialProgressionApi::SaveTutorialProgress(
    std::int32_t tutorialProgress) {
    Parameters body;
    body.Add("tutorial_progress", tutorialProgress);
    return PendingRequest<SaveTutorialProgressResponse>(Request("game/tutorial/save", std::move(body)));
}

}  // namespace Quor::GameApi::Methods
