/*
 * Becomes ready only when GrowIn's tween completes, and is destroyed only when ShrinkOut's tween
 * completes.
 */
#include "rooms/npcs/gizmet.h"

#include "core/gameplay_events.h"
#include "engine/content/type_builder.h"

namespace Quor::LevelPieces {

void Gizmet::PlaySpawn() { GrowIn(); }

void Gizmet::PlayDespawn(NpcType type) {
    if (type == NpcType::Gizmet) ShrinkOut();
}

void Gizmet::Describe(Engine::Content::TypeBuilder<Gizmet>& type) { type.Inherit<NpcBase>(); }

}  // namespace Quor::LevelPieces
