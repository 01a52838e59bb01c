/*
 * Poses an object tree from a clip: each binding's path picks a target, its curve is evaluated at
 * the clamped time, and the value is written to one property of that target. Values are absolute,
 * not added to the old pose, so sampling the same time again writes the same values. A target or
 * component that is absent is skipped without a message. Sampling raises no events; sorting them
 * is a separate step that playback relies on for their order.
 */
#include "engine/anim/animation_clip.h"

#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// An object carrying both an image and a label has both changed. The label's colour is read back
// first so that its red, green and blue survive.
void SetAlpha(GameObject& object, float alpha) {
    if (auto* image = object.GetComponent<UI::Image>()) image->SetAlpha(alpha);
    if (auto* label = object.GetComponent<UI::TextLabel>()) {
        Color color = label->GetColor();
        color.a = alpha;
        label->SetColor(color);
    }
}

// Reads both vectors and replaces one component, so the other three numbers are written back as
// they were. A property outside these four returns before anything is written.
void SetRectValue(GameObject& object, AnimatedProperty property, float value) {
    auto* rect = object.GetComponent<UI::RectTransform>();
    if (!rect) return;
    glm::vec2 position = rect->AnchoredPosition();
    glm::vec2 size = rect->SizeDelta();
    switch (property) {
        case AnimatedProperty::AnchoredPositionX: position.x = value; break;
        case AnimatedProperty::AnchoredPositionY: position.y = value; break;
        case AnimatedProperty::SizeDeltaX: size.x = value; break;
        case AnimatedProperty::SizeDeltaY: size.y = value; break;
        default: return;
    }
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
}

void Apply(GameObject& object, AnimatedProperty property, float value) {
    Transform& transform = object.GetTransform();
    switch (property) {
        case AnimatedProperty::LocalPositionX:
        case AnimatedProperty::LocalPositionY:
        case AnimatedProperty::LocalPositionZ: {
            glm::vec3 position = transform.LocalPosition();
            // The distance from the X enumerator is the vector index, so X, Y and Z must stay
            // consecutive in the enum: Y gives 1 and Z gives 2. The scale case below depends on
            // the same order.
            position[static_cast<int>(property) - static_cast<int>(AnimatedProperty::LocalPositionX)] = value;
            transform.SetLocalPosition(position);
            return;
        }
        case AnimatedProperty::LocalScaleX:
        case AnimatedProperty::LocalScaleY:
        case AnimatedProperty::LocalScaleZ: {
            glm::vec3 scale = transform.LocalScale();
            scale[static_cast<int>(property) - static_cast<int>(AnimatedProperty::LocalScaleX)] = value;
            transform.SetLocalScale(scale);
            return;
        }
        case AnimatedProperty::LocalRotationZ: {
            // The x and y angles are read back so that only z is replaced. Curves hold degrees
            // while glm works in radians: 90 becomes about 1.571.
            glm::vec3 euler = glm::eulerAngles(transform.LocalRotation());
            euler.z = glm::radians(value);
            transform.SetLocalRotation(glm::quat(euler));
            return;
        }
        case AnimatedProperty::AnchoredPositionX:
        case AnimatedProperty::AnchoredPositionY:
        case AnimatedProperty::SizeDeltaX:
        case AnimatedProperty::SizeDeltaY: SetRectValue(object, property, value); return;
        case AnimatedProperty::GraphicAlpha: SetAlpha(object, value); return;
        case AnimatedProperty::GroupAlpha:
            if (auto* group = object.GetComponent<UI::CanvasGroup>()) group->SetAlpha(value);
            return;
        // A curve yields a float, so it is cut at one half: 0.6 activates the object, while
        // exactly 0.5 deactivates it.
        case AnimatedProperty::Active: object.SetActive(value > 0.5f); return;
    }
}

}  // namespace

void AnimationBinding::Describe(Content::TypeBuilder<AnimationBinding>& type) {
    type.Field("path", &AnimationBinding::path)
        .Field("property", &AnimationBinding::property)
        .Field("curve", &AnimationBinding::curve);
}

void AnimationClip::Describe(Content::TypeBuilder<AnimationClip>& type) {
    type.Field("name", &AnimationClip::name)
        .Field("length", &AnimationClip::length)
        .Field("wrapMode", &AnimationClip::wrapMode)
        .Field("curves", &AnimationClip::curves)
        .Field("events", &AnimationClip::events);
}

void AnimationClip::SortEvents() {
    // A stable sort keeps events with equal times in their authored order: times 0.5, 0.2, 0.5
    // become 0.2 followed by the two 0.5 events as listed.
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

void AnimationClip::Sample(GameObject& object, float time) const {
    // A time that is NaN or infinite samples the start. The inner max keeps the upper bound from
    // falling below the lower one, which clamp requires; with length 2, a time of 2.5 samples at
    // 2.
    const float at = std::isfinite(time) ? std::clamp(time, 0.0f, std::max(0.0f, length)) : 0.0f;
    // Objects are found first: activating one may run code that renames or
    // reparents another.
    std::vector<Ref<GameObject>> targets;
    targets.reserve(curves.size());
    for (const AnimationBinding& binding : curves) {
        // An empty path means the sampled object itself.
        Transform* found = binding.path.empty() ? &object.GetTransform() : object.GetTransform().Find(binding.path);
        // A path that finds nothing still adds a null entry, so that targets and curves share the
        // same index.
        targets.emplace_back(found ? &found->GetGameObject() : nullptr);
    }
    // Applying a value can run other code, so both sizes are tested on every pass and each
    // reference is resolved just before use.
    for (std::size_t i = 0; i < curves.size() && i < targets.size(); ++i)
        if (GameObject* target = targets[i].Get()) Apply(*target, curves[i].property, curves[i].curve.Evaluate(at));
}

void DescribeEnum(Content::EnumNames<WrapMode>& names) {
    names.Add("Once", WrapMode::Once).Add("Loop", WrapMode::Loop).Add("Clamp", WrapMode::Clamp);
}

// These strings are the spellings content uses for a binding's property; a new enumerator needs an
// entry here as well as a case in Apply.
void DescribeEnum(Content::EnumNames<AnimatedProperty>& names) {
    names.Add("LocalPositionX", AnimatedProperty::LocalPositionX)
        .Add("LocalPositionY", AnimatedProperty::LocalPositionY)
        .Add("LocalPositionZ", AnimatedProperty::LocalPositionZ)
        .Add("LocalScaleX", AnimatedProperty::LocalScaleX)
        .Add("LocalScaleY", AnimatedProperty::LocalScaleY)
        .Add("LocalScaleZ", AnimatedProperty::LocalScaleZ)
        .Add("LocalRotationZ", AnimatedProperty::LocalRotationZ)
        .Add("AnchoredPositionX", AnimatedProperty::AnchoredPositionX)
        .Add("AnchoredPositionY", AnimatedProperty::AnchoredPositionY)
        .Add("SizeDeltaX", AnimatedProperty::SizeDeltaX)
        .Add("SizeDeltaY", AnimatedProperty::SizeDeltaY)
        .Add("GraphicAlpha", AnimatedProperty::GraphicAlpha)
        .Add("GroupAlpha", AnimatedProperty::GroupAlpha)
        .Add("Active", AnimatedProperty::Active);
}

}  // namespace Engine
