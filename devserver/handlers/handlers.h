#pragma once
// Every API handler, and the table that maps paths to them. Adding an
// endpoint is one handler here plus one entry in endpoint_table.cpp.

#include "devserver/request_context.h"

#include <span>

namespace Quor::DevServer {

std::span<const Endpoint> AllEndpoints();

namespace Handlers {

// auth_handlers.cpp
void Register(RequestContext& context);
void Authenticate(RequestContext& context);
void Heartbeat(RequestContext& context);
void GameDataToken(RequestContext& context);
void UserData(RequestContext& context);
void UpdateLegal(RequestContext& context);
void SetPushToken(RequestContext& context);
void LinkVosk(RequestContext& context);

// player_handlers.cpp
void SaveTutorial(RequestContext& context);
void LevelUp(RequestContext& context);
void Equip(RequestContext& context);

// store_handlers.cpp
void GetStoreItems(RequestContext& context);

// reward_handlers.cpp
void GetDailyRewardState(RequestContext& context);
void GetIdleRewardState(RequestContext& context);

// inbox_handlers.cpp
void GetInboxMessages(RequestContext& context);

// ad_handlers.cpp
void GetAdState(RequestContext& context);
void BeginAdWatch(RequestContext& context);
void CancelAdWatch(RequestContext& context);

// mail_handlers.cpp
void ReadInboxMessage(RequestContext& context);
void ClaimInboxMessage(RequestContext& context);
void DeleteInboxMessage(RequestContext& context);

// idle_reward_handlers.cpp
void ClaimIdleRewards(RequestContext& context);
void BoostIdleRewards(RequestContext& context);
void AdBoostIdleRewards(RequestContext& context);

// daily_reward_handlers.cpp
void ClaimDailyReward(RequestContext& context);

// chapter_run_handlers.cpp
void StartChapter(RequestContext& context);
void UpdateChapter(RequestContext& context);
void EndChapter(RequestContext& context);

// chapter_revive_handlers.cpp
void ReviveChapter(RequestContext& context);
void AdReviveChapter(RequestContext& context);

// stage_reward_handlers.cpp
void ClaimStageReward(RequestContext& context);

// gear_handlers.cpp
void UpgradeGear(RequestContext& context);
void FuseGear(RequestContext& context);
void DismantleGear(RequestContext& context);

// talent_handlers.cpp
void BuyTalent(RequestContext& context);

}  // namespace Handlers
}  // namespace Quor::DevServer
