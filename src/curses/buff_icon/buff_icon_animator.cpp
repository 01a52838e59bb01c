#include "curses/buff_icon/buff_icon_animator.h"

#include "engine/content/registry.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"

namespace Quor::UI {

void BuffIconAnimator::Describe(Engine::Content::TypeBuilder<BuffIconAnimator>& type) {
    type.Field("icon", &BuffIconAnimator::icon)
        .Field("outline", &BuffIconAnimator::outline)
        .Field("glowDuration", &BuffIconAnimator::glowDuration)
        .Field("lifeDuration", &BuffIconAnimator::lifeDuration)
        .Field("scaleDuration", &BuffIconAnimator::scaleDuration)
        .Field("glowColor", &BuffIconAnimator::glowColor);
}

void BuffIconAnimator::Awake() {
    if (!icon) Engine::Log::Warning("icon sprite is null");
    if (!outline) Engine::Log::Warning("outline sprite is null");
    GetTransform().SetLocalScale(glm::vec3(0.0f));
}

void BuffIconAnimator::Animate(Engine::Transform& followed) {
    target = followed.GetGameObject();
    animating = true;
    // Shown at full size at once: the rise, glow and scale animations are
    // left to the interface's tweens.
    GetTransform().SetLocalScale(glm::vec3(1.0f));
    Follow();
}

void BuffIconAnimator::Update() {
    if (!animating) return;
    lifeDuration -= static_cast<float>(Engine::Time::DeltaTime());
    Engine::GameObject* followed = target.Get();
    if (!followed || followed->IsDestroyQueued() || lifeDuration <= 0.0f) {
        animating = false;
        Engine::Destroy(GetGameObject());
        return;
    }
    Follow();
}

// Without a camera the canvas is in world space: the icon sits on its enemy.
void BuffIconAnimator::Follow() {
    if (Engine::GameObject* followed = target.Get()) GetTransform().SetPosition(followed->GetTransform().Position());
}

void RegisterBuffIconContent(Engine::Content::Registry& registry) {
    registry.RegisterComponent<BuffIconAnimator>("BuffIconAnimator");
}

}  // namespace Quor::UI
