/*
 * Ties each endpoint path to its handler and to a flag saying whether the caller needs a session.
 * Only registering and authenticating are open, because those two calls are what hand out a
 * session; the other handlers may count on having one. The table is a compile-time constant, and
 * the rest of the server sees it through the span from AllEndpoints.
 */
#include "devserver/handlers/handlers.h"

namespace Quor::DevServer {

namespace {

using namespace Handlers;

// Names for the table's last column, where a bare true or false would not show which one asks for
// a session.
constexpr bool kPublic = false;
constexpr bool kSession = true;

// A handler that reads context.UserId() or context.session belongs under kSession.
constexpr Endpoint kEndpoints[] = {
    {"game/auth/register", Register, kPublic},
    {"game/auth/authenticate", Authenticate, kPublic},
    {"game/auth/heartbeat", Heartbeat, kSession},
    {"game/auth/game-data-token", GameDataToken, kSession},
    {"game/auth/user-data", UserData, kSession},
    {"game/auth/update-legal", UpdateLegal, kSession},
    {"game/auth/set-push-token", SetPushToken, kSession},
    {"game/auth/link-vosk", LinkVosk, kSession},
    {"game/tutorial/save", SaveTutorial, kSession},
    {"game/player/level-up", LevelUp, kSession},
    {"game/inventory/equip", Equip, kSession},
    {"game/gear/upgrade", UpgradeGear, kSession},
    {"game/gear/fuse", FuseGear, kSession},
    {"game/gear/dismantle", DismantleGear, kSession},
    {"game/talents/buy", BuyTalent, kSession},
    {"game/store/get-items", GetStoreItems, kSession},
    {"game/daily-rewards/get-state", GetDailyRewardState, kSession},
    {"game/idle-rewards/get-state", GetIdleRewardState, kSession},
    {"game/inbox/get-messages", GetInboxMessages, kSession},
    {"game/inbox/read", ReadInboxMessage, kSession},
    {"game/inbox/claim", ClaimInboxMessage, kSession},
    {"game/inbox/delete", DeleteInboxMessage, kSession},
    {"game/idle-rewards/claim", ClaimIdleRewards, kSession},
    {"game/idle-rewards/boost", BoostIdleRewards, kSession},
    {"game/idle-rewards/ad-boost", AdBoostIdleRewards, kSession},
    {"game/daily-rewards/claim", ClaimDailyReward, kSession},
    {"game/ads/get-state", GetAdState, kSession},
    {"game/ads/begin-watch", BeginAdWatch, kSession},
    {"game/ads/cancel-watch", CancelAdWatch, kSession},
    {"game/chapters/start", StartChapter, kSession},
    {"game/chapters/update", UpdateChapter, kSession},
    {"game/chapters/revive", ReviveChapter, kSession},
    {"game/chapters/ad-revive", AdReviveChapter, kSession},
    {"game/chapters/end", EndChapter, kSession},
    {"game/chapters/claim-stage-reward", ClaimStageReward, kSession},
};

}  // namespace

// The span refers to a static array, so it stays valid for the whole run and callers need no copy.
std::span<const Endpoint> AllEndpoints() { return kEndpoints; }

}  // namespace Quor::DevServer
