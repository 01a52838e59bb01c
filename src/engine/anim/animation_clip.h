#pragma once
// AnimationClip: authored motion of an object and its children. Each curve
// binds a child by its path below the animated object ("" the object
// itself, "Icon/Glow" a grandchild) and one property of it; sampling the
// clip at a time sets every bound property to its curve's value there. The
// clip's events are calls by function name at given times. Authored as
//   {"name":"BtnBaseDown","length":0.1,"wrapMode":"Once",
//    "curves":[{"path":"","property":"ScaleX","curve":{"keys":[...]}}],
//    "events":[{"time":0.1,"function":"OnPressed"}]}
// A path that names no child, or a property whose component is missing
// there, is skipped: the rest of the clip still plays.

#include "engine/anim/animation_curve.h"
#include "engine/anim/animation_events.h"
#include "engine/content/content_fwd.h"

#include <string>
#include <vector>

namespace Engine {

class GameObject;

// What a clip does at its end: Once stops there (holding its last frame),
// Loop starts again from 0, Clamp holds its last frame and keeps playing.
enum class WrapMode : int { Once = 0, Loop = 1, Clamp = 2 };

enum class AnimatedProperty : int {
    LocalPositionX = 0, LocalPositionY, LocalPositionZ,
    LocalScaleX, LocalScaleY, LocalScaleZ,
    LocalRotationZ,  // degrees about z
    AnchoredPositionX, AnchoredPositionY,
    SizeDeltaX, SizeDeltaY,
    GraphicAlpha,    // the alpha of the Image or TextLabel there
    GroupAlpha,      // the alpha of the CanvasGroup there
    Active,          // the object is active while the value is above 0.5
};

struct AnimationBinding {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPositionX;
    AnimationCurve curve;

    static void Describe(Content::TypeBuilder<AnimationBinding>& type);
};

struct AnimationClip {
    std::string name;
    float length = 0.0f;  // seconds
    WrapMode wrapMode = WrapMode::Once;
    std::vector<AnimationBinding> curves;
    // In time order once the clip is loaded or added to an Animation.
    std::vector<AnimationEvent> events;

    // Sets the bound properties of `object` and its children to their values
    // at `time` (held within [0, length]).
    void Sample(GameObject& object, float time) const;
    // Sorts the events by time (kept in authored order among equal times).
    void SortEvents();

    static void Describe(Content::TypeBuilder<AnimationClip>& type);
};

void DescribeEnum(Content::EnumNames<WrapMode>& names);
void DescribeEnum(Content::EnumNames<AnimatedProperty>& names);

}  // namespace Engine
