#pragma once
// Tutorial progress saves.

#include "server/api/pending_request.h"

#include <cstdint>

namespace Quor::GameApi::Methods {

class TutorialProgressionApi {
public:
    TutorialProgressionApi() = delete;

    class SaveTutorialProgressResponse : public Response {
    public:
        using Response::Response;
    };

    // tutorialProgress: the value the player record returns as "tutorial_progression".
    static PendingRequest<SaveTutorialProgressResponse> SaveTutorialProgress(std::int32_t tutorialProgress);
};

}  // namespace Quor::GameApi::Methods
