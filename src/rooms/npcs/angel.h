#pragma once
// Angel: the blessing character. It is ready at once and, when its
// encounter ends, raises its despawn event but stays in the room until the
// room is destroyed.

#include "rooms/npcs/npc_base.h"

namespace Quor::LevelPieces {

class Angel : public NpcBase {
public:
    NpcType GetNpcType() const override { return NpcType::Angel; }
    std::shared_ptr<Engine::Mesh> GetMesh() override { return FindOwnMesh("Angel"); }
    void PlaySpawn() override;
    void PlayDespawn(NpcType type) override;
    void Despawned() override;

    static void Describe(Engine::Content::TypeBuilder<Angel>& type);
};

}  // namespace Quor::LevelPieces
