#pragma once
// BuildVariant: the settings in which one build differs from another: its
// game server, whether the account kit runs and against which environment,
// how adverts and install attribution run. One content file per variant.

#include "engine/content/content_fwd.h"
#include "engine/content/data_asset.h"
#include "launch/game_server_info.h"
#include "services/account_kit/vosk_environment.h"
#include "services/ads/ad_mode.h"
#include "services/attribution/apps_flyer_controller.h"

#include <memory>

namespace Quor {

class BuildVariant : public Engine::DataAsset {
public:
    std::shared_ptr<GameServerInfo> serverInfo;
    bool isQelEnabled = false;
    vosk::Environment voskEnvironment = vosk::Environment::Integration;
    Ads::AdMode adMode = Ads::AdMode::None;
    AppsFlyerController::AppsflyerMode appsflyerMode = AppsFlyerController::AppsflyerMode::Disabled;

    static void Describe(Engine::Content::TypeBuilder<BuildVariant>& type);
};

}  // namespace Quor
