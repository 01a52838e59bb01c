/*
 * Keeps one table that lets code pick a server reply type at run time, by position or by C++ type.
 * Each row joins a printable name, the type's identity and a function that parses a body as that
 * type. Two templates produce the rows, so the identity and the parser in a row come from the same
 * type. Lookup by type gives a position in that same table, so the two ways of choosing agree.
 */
#include "reply_classes.h"

#include "server/api/methods/ad_api.h"
#include "server/api/methods/auth_api.h"
#include "server/api/methods/chapter_mode_api.h"
#include "server/api/methods/daily_reward_api.h"
#include "server/api/methods/gear_api.h"
#include "server/api/methods/iap_api.h"
#include "server/api/methods/idle_reward_api.h"
#include "server/api/methods/inbox_api.h"
#include "server/api/methods/inventory_api.h"
#include "server/api/methods/player_api.h"
#include "server/api/methods/store_api.h"
#include "server/api/methods/talents_api.h"
#include "server/api/methods/tutorial_progression_api.h"
#include "server/api/reply_reader.h"

#include <algorithm>
#include <vector>

namespace Quor::Fuzz {
namespace {

using namespace GameApi::Methods;

// Gives every reply type the same function signature, which lets a plain function pointer stand in
// the table whatever the type is. The result tells whether the body was read; the parsed reply
// itself is dropped.
template <class Reply>
bool ReadAs(std::string_view body) {
    // A new object for each call, so nothing from an earlier body can remain in it.
    Reply reply;
    return GameApi::ReadReply(body, reply);
}

// Only the name is typed by hand, and nothing checks it against the template argument, so keep the
// two alike when adding a row.
template <class Reply>
ReplyClass Row(std::string_view name) {
    return ReplyClass{name, typeid(Reply), &ReadAs<Reply>};
}

}  // namespace

// The span stays valid until static destruction at exit, because the vector behind it is static
// and const and so never reallocates.
std::span<const ReplyClass> ReplyClasses() {
    // Built once, on the first call. The order of rows sets the index of each class:
    // AdApi::GetStateResponse is 0 and AuthApi::RegisterResponse is 3. Inserting a row in the
    // middle shifts every index after it, while appending leaves the existing ones alone. Names
    // carry their API prefix because several APIs have a GetStateResponse.
    static const std::vector<ReplyClass> classes = {
        Row<AdApi::GetStateResponse>("AdApi::GetStateResponse"),
        Row<AdApi::BeginWatchResponse>("AdApi::BeginWatchResponse"),
        Row<AdApi::CancelWatchResponse>("AdApi::CancelWatchResponse"),
        Row<AuthApi::RegisterResponse>("AuthApi::RegisterResponse"),
        Row<AuthApi::AuthenticateResponse>("AuthApi::AuthenticateResponse"),
        Row<AuthApi::GetGameDataTokenResponse>("AuthApi::GetGameDataTokenResponse"),
        Row<AuthApi::GetGameDataResponse>("AuthApi::GetGameDataResponse"),
        Row<AuthApi::GetUserDataResponse>("AuthApi::GetUserDataResponse"),
        Row<AuthApi::LinkVoskResponse>("AuthApi::LinkVoskResponse"),
        Row<AuthApi::HeartbeatResponse>("AuthApi::HeartbeatResponse"),
        Row<AuthApi::SetPushTokenResponse>("AuthApi::SetPushTokenResponse"),
        Row<AuthApi::UpdateLegalResponse>("AuthApi::UpdateLegalResponse"),
        Row<ChapterModeApi::StartChapterResponse>("ChapterModeApi::StartChapterResponse"),
        Row<ChapterModeApi::UpdateChapterResponse>("ChapterModeApi::UpdateChapterResponse"),
        Row<ChapterModeApi::ReviveResponse>("ChapterModeApi::ReviveResponse"),
        Row<ChapterModeApi::EndChapterResponse>("ChapterModeApi::EndChapterResponse"),
        Row<ChapterModeApi::ClaimStageRewardResponse>("ChapterModeApi::ClaimStageRewardResponse"),
        Row<DailyRewardApi::GetStateResponse>("DailyRewardApi::GetStateResponse"),
        Row<DailyRewardApi::ClaimDailyRewardResponse>("DailyRewardApi::ClaimDailyRewardResponse"),
        Row<GearApi::UpgradeResponse>("GearApi::UpgradeResponse"),
        Row<GearApi::FuseResponse>("GearApi::FuseResponse"),
        Row<GearApi::DismantleResponse>("GearApi::DismantleResponse"),
        Row<IapApi::BeginPurchaseResponse>("IapApi::BeginPurchaseResponse"),
        Row<IapApi::ValidatePurchaseResponse>("IapApi::ValidatePurchaseResponse"),
        Row<IapApi::ConfirmPurchaseResponse>("IapApi::ConfirmPurchaseResponse"),
        Row<IapApi::RecoverPurchaseResponse>("IapApi::RecoverPurchaseResponse"),
        Row<IapApi::CancelPurchaseResponse>("IapApi::CancelPurchaseResponse"),
        Row<IdleRewardApi::GetStateResponse>("IdleRewardApi::GetStateResponse"),
        Row<IdleRewardApi::ClaimResponse>("IdleRewardApi::ClaimResponse"),
        Row<IdleRewardApi::BoostResponse>("IdleRewardApi::BoostResponse"),
        Row<IdleRewardApi::AdBoostResponse>("IdleRewardApi::AdBoostResponse"),
        Row<InboxApi::GetMessagesResponse>("InboxApi::GetMessagesResponse"),
        Row<InboxApi::ReadMessageResponse>("InboxApi::ReadMessageResponse"),
        Row<InboxApi::ClaimMessageResponse>("InboxApi::ClaimMessageResponse"),
        Row<InboxApi::DeleteMessageResponse>("InboxApi::DeleteMessageResponse"),
        Row<InventoryApi::EquipResponse>("InventoryApi::EquipResponse"),
        Row<PlayerApi::LevelUpResponse>("PlayerApi::LevelUpResponse"),
        Row<StoreApi::GetItemsResponse>("StoreApi::GetItemsResponse"),
        Row<StoreApi::PurchaseItemResponse>("StoreApi::PurchaseItemResponse"),
        Row<StoreApi::AdPurchaseResponse>("StoreApi::AdPurchaseResponse"),
        Row<TalentsApi::BuyResponse>("TalentsApi::BuyResponse"),
        Row<TutorialProgressionApi::SaveTutorialProgressResponse>("TutorialProgressionApi::SaveTutorialProgressResponse"),
    };
    return classes;
}

// Returns an empty optional for a type that has no row, so a caller must check before using the
// index.
std::optional<std::size_t> ReplyClassIndex(std::type_index type) {
    std::span<const ReplyClass> classes = ReplyClasses();
    // A linear search that stops at the first match; if a type were listed twice, the later row
    // would never be found here.
    auto row = std::find_if(classes.begin(), classes.end(), [&](const ReplyClass& entry) { return entry.type == type; });
    if (row == classes.end()) return std::nullopt;
    // The distance from the start is the index into ReplyClasses(). It cannot be negative, so the
    // cast to an unsigned type keeps its value.
    return static_cast<std::size_t>(row - classes.begin());
}

}  // namespace Quor::Fuzz
