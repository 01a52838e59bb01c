/*
 * Exposes the barrels to content as a field and rotates them on request.
 */
#include "weapons/kinds/chain_gun_model.h"

#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

#include <glm/gtc/quaternion.hpp>

namespace Quor::Weapons {

void ChainGunModel::Describe(Engine::Content::TypeBuilder<ChainGunModel>& type) {
    type.Inherit<WeaponModel>().Field("spinnableBarrels", &ChainGunModel::spinnableBarrels);
}

// The turn is multiplied on the right, so it happens in the barrels' own frame and adds to their
// current rotation whatever way the gun points.
void ChainGunModel::SpinBarrels(float degrees) {
    Engine::GameObject* barrels = spinnableBarrels.Get();
    if (!barrels) return;
    Engine::Transform& transform = barrels->GetTransform();
    transform.SetLocalRotation(transform.LocalRotation() *
                               glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
}

}  // namespace Quor::Weapons
