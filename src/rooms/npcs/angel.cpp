#include "rooms/npcs/angel.h"

#include "core/gameplay_events.h"
#include "engine/content/type_builder.h"

namespace Quor::LevelPieces {

void Angel::PlaySpawn() { OnSpawned(); }

void Angel::PlayDespawn(NpcType type) {
    if (type == NpcType::Angel) Despawned();
}

// Announced as gone, but the object stays with the room.
void Angel::Despawned() { GameplayEvents::NpcDespawned(this); }

void Angel::Describe(Engine::Content::TypeBuilder<Angel>& type) { type.Inherit<NpcBase>(); }

}  // namespace Quor::LevelPieces
