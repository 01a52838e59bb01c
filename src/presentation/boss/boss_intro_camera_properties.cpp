/*
 * Binds the camera asset's members to the field names that content uses. The strings are the
 * content side of the binding, so a member can be renamed freely, while a changed string also
 * needs a change in the content that writes it.
 */
#include "presentation/boss/boss_intro_camera_properties.h"

#include "engine/content/type_builder.h"

namespace Quor {

void BossIntroCameraProperties::Describe(Engine::Content::TypeBuilder<BossIntroCameraProperties>& type) {
    // The zoom, the move back and the size's return have a flag, a named ease and a curve apiece.
    // All three parts are bound whatever the flag says, so choosing between ease and curve is left
    // to the code that reads the asset.
    type.Field("zoomTime", &BossIntroCameraProperties::zoomTime)
        .Field("zoomEndMod", &BossIntroCameraProperties::zoomEndMod)
        .Field("zoomEase", &BossIntroCameraProperties::zoomEase)
        .Field("useCustomEase", &BossIntroCameraProperties::useCustomEase)
        .Field("customZoomEase", &BossIntroCameraProperties::customZoomEase)
        .Field("resetTime", &BossIntroCameraProperties::resetTime)
        .Field("useCustomPositionResetEase", &BossIntroCameraProperties::useCustomPositionResetEase)
        .Field("positionResetEase", &BossIntroCameraProperties::positionResetEase)
        .Field("customPositionResetEase", &BossIntroCameraProperties::customPositionResetEase)
        .Field("useCustomZoomResetEase", &BossIntroCameraProperties::useCustomZoomResetEase)
        .Field("zoomResetEase", &BossIntroCameraProperties::zoomResetEase)
        .Field("customZoomResetEase", &BossIntroCameraProperties::customZoomResetEase);
}

}  // namespace Quor
