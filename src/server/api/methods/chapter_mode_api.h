/*
 * Declares the chapter requests as static methods, each paired with the response type its
 * PendingRequest delivers. An attempt opens with StartChapter, whose reply holds the run;
 * UpdateChapter and EndChapter both take a ChapterProgress, and only the latter's reply brings
 * loot. The class holds no state, so nothing here enforces that order.
 */
#pragma once
// Chapter attempts: start, progress saves, revives, end and stage rewards.

#include "engine/json/guid.h"
#include "server/api/pending_request.h"
#include "server/data/chapter_run.h"

#include <cstdint>
#include <vector>

namespace Quor::GameApi::Methods {

class ChapterModeApi {
public:
    // With no constructor the class cannot be instantiated; it only groups static methods and
    // their reply types.
    ChapterModeApi() = delete;

    class StartChapterResponse : public Response {
    public:
        using Response::Response;
        void ReadMembers(const Engine::Json::Value& reply) override;
        DataObjects::Chapters::ChapterRun attempt;  // "attempt"
    };
    // Adds no fields and so keeps the inherited ReadMembers. It is still a type of its own, which
    // keeps its PendingRequest distinct from those of the other calls.
    class UpdateChapterResponse : public Response {
    public:
        using Response::Response;
    };
    // Shared by the paid and the advert revive.
    class ReviveResponse : public Response {
    public:
        using Response::Response;
    };
    class EndChapterResponse : public Response {
    public:
        using Response::Response;
        void ReadMembers(const Engine::Json::Value& reply) override;
        std::vector<DataObjects::ResourceModelPtr> loot;  // "loot"
    };
    class ClaimStageRewardResponse : public Response {
    public:
        using Response::Response;
        void ReadMembers(const Engine::Json::Value& reply) override;
        // Zero until ReadMembers has filled it from the reply.
        std::int32_t stage = 0;                                // "stage"
        std::vector<DataObjects::ResourceModelPtr> resources;  // "resources"
    };

    // gear and weapons: the uids taken along, written in their order.
    static PendingRequest<StartChapterResponse> StartChapter(std::int32_t chapterId,
                                                             const std::vector<std::int64_t>& gear,
                                                             const std::vector<std::int64_t>& weapons);
    static PendingRequest<UpdateChapterResponse> UpdateChapter(const DataObjects::Chapters::ChapterProgress& progress);
    static PendingRequest<ReviveResponse> Revive();
    static PendingRequest<ReviveResponse> AdRevive(const Engine::Guid& rewardTokenId);
    static PendingRequest<EndChapterResponse> EndChapter(const DataObjects::Chapters::ChapterProgress& progress);
    // Takes only the chapter; which stage was rewarded is learned from the reply's stage field.
    static PendingRequest<ClaimStageRewardResponse> ClaimStageReward(std::int32_t chapterId);
};

}  // namespace Quor::GameApi::Methods
