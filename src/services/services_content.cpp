/*
 * Ties two component types to the names scenes use for them, so a changed string no longer matches
 * existing scenes.
 */
#include "services/services_content.h"

#include "engine/content/registry.h"
#include "services/ads/ad_controller.h"
#include "services/attribution/apps_flyer_controller.h"

namespace Quor {

void RegisterServicesContent(Engine::Content::Registry& registry) {
    registry.RegisterComponent<Ads::AdController>("AdController");
    registry.RegisterComponent<AppsFlyerController>("AppsFlyerController");
}

}  // namespace Quor
