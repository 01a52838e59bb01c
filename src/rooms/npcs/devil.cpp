/*
 * Uses the base's scale tweens for arrival and leaving; ShrinkOut ends in Despawned, which
 * destroys the object.
 */
#include "rooms/npcs/devil.h"

#include "core/gameplay_events.h"
#include "engine/content/type_builder.h"

namespace Quor::LevelPieces {

void Devil::PlaySpawn() { GrowIn(); }

void Devil::PlayDespawn(NpcType type) {
    if (type == NpcType::Devil) ShrinkOut();
}

void Devil::Describe(Engine::Content::TypeBuilder<Devil>& type) { type.Inherit<NpcBase>(); }

}  // namespace Quor::LevelPieces
