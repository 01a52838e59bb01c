#include "weapons/projectiles/projectile.h"

#include "core/object_tags.h"

#include "core/gameplay/gameplay_controller.h"
#include "weapons/projectiles/clear_effects.h"

namespace Quor::Combat {

void Projectile::Initialize(Engine::Component* firingFighter, int ignoreLayerMask, bool destroyOnEnemyHit) {
    spawner = firingFighter;
    hasSpawner = firingFighter != nullptr;
    ignoreMask = ignoreLayerMask;
    shouldDestroyOnEnemyHit = destroyOnEnemyHit;
    if (GameplayController* controller = GameplayController::Instance()) controller->RegisterProjectile(this);
}

void Projectile::InitPoolableObject() { shouldDespawn = false; }

void Projectile::ReturnPoolableObject() { HandBack(); }

void Projectile::Clear() {
    ClearEffects::Play(GetGameObject(), ClearEffects::Kind::Projectile);
    HandBack();
}

Combat::DamageSource Projectile::DamageSource() const {
    if (!hasSpawner) return Combat::DamageSource::None;
    const Engine::Component* fighter = spawner.Get();
    if (fighter && fighter->GetGameObject().CompareTag(Tags::Player)) return Combat::DamageSource::Player;
    return Combat::DamageSource::Enemy;
}

void Projectile::HandBack() {
    shouldDespawn = true;
    if (GameplayController* controller = GameplayController::Instance()) controller->RemoveProjectile(this);
    ClearEffects::ReturnToPool(GetGameObject());
}

void Projectile::OnDestroy() {
    // A pool cleared at the end of a level destroys its copies; none stays listed.
    if (GameplayController* controller = GameplayController::Instance()) controller->RemoveProjectile(this);
}

}  // namespace Quor::Combat
