#include "weapons/mortars/mortar.h"

#include "core/gameplay/gameplay_controller.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "weapons/projectiles/clear_effects.h"

namespace Quor::Combat {

void Mortar::Initialize(Engine::Component*, float shellSplashRadius, int shellDamage, float fallSpeed) {
    // Every shell, new or reused from the pool, waits its whole delay.
    timer = fallDelay;
    isFalling = false;
    splashRadius = shellSplashRadius;
    damage = shellDamage;
    speed = fallSpeed;
    if (GameplayController* controller = GameplayController::Instance()) controller->RegisterMortar(this);
}

void Mortar::FixedUpdate() {
    const float step = static_cast<float>(Engine::Time::FixedDeltaTime());
    if (!isFalling) {
        timer -= step;
        if (timer <= 0.0f) isFalling = true;
        return;
    }
    Engine::Transform& transform = GetTransform();
    glm::vec3 position = transform.Position();
    position.y -= speed * step;
    transform.SetPosition(position);
    if (position.y <= 0.0f) ReturnToPool();
}

void Mortar::Clear() {
    ClearEffects::Play(GetGameObject(), ClearEffects::Kind::Mortar);
    ReturnToPool();
}

void Mortar::ReturnToPool() {
    isFalling = false;
    if (GameplayController* controller = GameplayController::Instance()) controller->RemoveMortar(this);
    ClearEffects::ReturnToPool(GetGameObject());
}

void Mortar::OnDestroy() {
    if (GameplayController* controller = GameplayController::Instance()) controller->RemoveMortar(this);
}

}  // namespace Quor::Combat
