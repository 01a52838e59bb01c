#pragma once
// BossIntroCameraProperties: how the camera zooms toward a boss while its
// intro plays and how it comes back: the zoom's length, its end as a share
// of the camera's size and its ease (or a curve), and the return's length
// with the eases (or curves) of the move back and of the size.

#include "engine/anim/animation_curve.h"
#include "engine/content/content_fwd.h"
#include "engine/content/data_asset.h"
#include "engine/tween/ease.h"

namespace Quor {

class BossIntroCameraProperties : public Engine::DataAsset {
public:
    float ZoomTime() const { return zoomTime; }
    // The zoom ends at the camera's fitted size times this.
    float ZoomEndMod() const { return zoomEndMod; }
    Engine::Ease ZoomEase() const { return zoomEase; }
    bool UseCustomEase() const { return useCustomEase; }
    const Engine::AnimationCurve& CustomZoomEase() const { return customZoomEase; }
    float ResetTime() const { return resetTime; }
    bool UseCustomPositionResetEase() const { return useCustomPositionResetEase; }
    Engine::Ease PositionResetEase() const { return positionResetEase; }
    const Engine::AnimationCurve& CustomPositionResetEase() const { return customPositionResetEase; }
    bool UseCustomZoomResetEase() const { return useCustomZoomResetEase; }
    Engine::Ease ZoomResetEase() const { return zoomResetEase; }
    const Engine::AnimationCurve& CustomZoomResetEase() const { return customZoomResetEase; }

    static void Describe(Engine::Content::TypeBuilder<BossIntroCameraProperties>& type);

    // Test and code set-up of the values content authors.
    float zoomTime = 1.75f;
    float zoomEndMod = 0.65f;
    Engine::Ease zoomEase = Engine::Ease::Linear;
    bool useCustomEase = false;
    Engine::AnimationCurve customZoomEase = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float resetTime = 1.25f;
    bool useCustomPositionResetEase = false;
    Engine::Ease positionResetEase = Engine::Ease::Linear;
    Engine::AnimationCurve customPositionResetEase = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    bool useCustomZoomResetEase = false;
    Engine::Ease zoomResetEase = Engine::Ease::Linear;
    Engine::AnimationCurve customZoomResetEase = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
};

}  // namespace Quor
