/*
 * Puts a pooled flash at the gun's muzzle on every trigger. Awake logs an unset muzzle or flash as
 * an error, and Trigger then skips the effect without a further message.
 */
#include "weapons/weapon/weapon_model.h"

#include "core/pool_manager.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

#include <glm/gtc/quaternion.hpp>

namespace Quor::Weapons {

void WeaponModel::Describe(Engine::Content::TypeBuilder<WeaponModel>& type) {
    type.Field("muzzle", &WeaponModel::muzzle).Field("muzzleFlashFx", &WeaponModel::muzzleFlashFx);
}

void WeaponModel::Awake() {
    if (!muzzle) Engine::Log::Error("Muzzle location has not been set on {0}", GetGameObject().Name());
    if (!muzzleFlashFx) Engine::Log::Error("Muzzle Flash Fx has not been set on {0}", GetGameObject().Name());
}

void WeaponModel::Trigger() {
    Engine::GameObject* point = muzzle.Get();
    if (!point || !muzzleFlashFx) return;
    Engine::Transform& muzzleTransform = point->GetTransform();
    // The muzzle's forward only settles the roll: aimed along +z, the flash looks down -y with its
    // right along +x.
    const glm::quat rotation = glm::quatLookAtLH(glm::vec3(0, -1, 0), muzzleTransform.Forward());
    Utils::PoolManager::Instance().LeasePooledObj(muzzleFlashFx, muzzleTransform, rotation);
}

}  // namespace Quor::Weapons
