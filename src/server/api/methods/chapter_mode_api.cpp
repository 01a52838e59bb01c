/*
 * Builds the requests that drive a chapter attempt and reads what comes back. Each static method
 * gathers its arguments in a Parameters body, or goes without one, and wraps a Request for one
 * "game/chapters/" path in a PendingRequest typed by the reply it expects. Replies with data of
 * their own override ReadMembers. Nothing is remembered between calls, so the caller brings the
 * chapter id or the progress each time.
 */
#include "server/api/methods/chapter_mode_api.h"

#include "server/data/json_fields.h"

namespace Quor::GameApi::Methods {

using Engine::Json::Field;

void ChapterModeApi::StartChapterResponse::ReadMembers(const Engine::Json::Value& reply) {
    // The override hides the base version, so whatever Response reads for itself is read only
    // because of this explicit call.
    Response::ReadMembers(reply);
    Field(reply, "attempt", attempt);
}

void ChapterModeApi::EndChapterResponse::ReadMembers(const Engine::Json::Value& reply) {
    Response::ReadMembers(reply);
    Field(reply, "loot", loot);
}

void ChapterModeApi::ClaimStageRewardResponse::ReadMembers(const Engine::Json::Value& reply) {
    Response::ReadMembers(reply);
    Field(reply, "stage", stage);
    Field(reply, "resources", resources);
}

namespace {
// Shared by UpdateChapter and EndChapter, so an interim save and the final report have the same
// body, one record under "progress", and differ only in path and reply type.
Parameters ProgressBody(const DataObjects::Chapters::ChapterProgress& progress) {
    Parameters body;
    body.AddRecord("progress", Engine::Json::Value(progress));
    return body;
}
}  // namespace

PendingRequest<ChapterModeApi::StartChapterResponse> ChapterModeApi::StartChapter(
    std::int32_t chapterId, const std::vector<std::int64_t>& gear, const std::vector<std::int64_t>& weapons) {
    Parameters body;
    body.Add("chapter_id", chapterId);
    // Both lists are added without a check, so an empty selection is passed on rather than refused
    // here.
    body.Add("gear", gear);
    body.Add("weapons", weapons);
    return PendingRequest<StartChapterResponse>(Request("game/chapters/start", std::move(body)));
}

PendingRequest<ChapterModeApi::UpdateChapterResponse> ChapterModeApi::UpdateChapter(
    const DataObjects::Chapters::ChapterProgress& progress) {
    return PendingRequest<UpdateChapterResponse>(Request("game/chapters/update", ProgressBody(progress)));
}

PendingRequest<ChapterModeApi::ReviveResponse> ChapterModeApi::Revive() {
    return PendingRequest<ReviveResponse>(Request("game/chapters/revive"));
}

PendingRequest<ChapterModeApi::ReviveResponse> ChapterModeApi::AdRevive(const Engine::Guid& rewardTokenId) {
    Parameters body;
    // The guid is the only argument; Revive has no body at all, yet both end in a ReviveResponse.
    body.Add("token", rewardTokenId);
    return PendingRequest<ReviveResponse>(Request("game/chapters/ad-revive", std::move(body)));
}

PendingRequest<ChapterModeApi::EndChapterResponse> ChapterModeApi::EndChapter(
    const DataObjects::Chapters::ChapterProgress& progress) {
    return PendingRequest<EndChapterResponse>(Request("game/chapters/end", ProgressBody(progress)));
}

PendingRequest<ChapterModeApi::ClaimStageRewardResponse> ChapterModeApi::ClaimStageReward(std::int32_t chapterId) {
    Parameters body;
    body.Add("chapter_id", chapterId);
    return PendingRequest<ClaimStageRewardResponse>(Request("game/chapters/claim-stage-reward", std::move(body)));
}

}  // namespace Quor::GameApi::Methods
