#pragma once
// Gizmet: the prize-wheel robot. It grows in over its intro length and
// shrinks away and is destroyed when its encounter ends.

#include "rooms/npcs/npc_base.h"

namespace Quor::LevelPieces {

class Gizmet : public NpcBase {
public:
    NpcType GetNpcType() const override { return NpcType::Gizmet; }
    std::shared_ptr<Engine::Mesh> GetMesh() override { return FindOwnMesh("Gizmet"); }
    void PlaySpawn() override;
    void PlayDespawn(NpcType type) override;

    static void Describe(Engine::Content::TypeBuilder<Gizmet>& type);
};

}  // namespace Quor::LevelPieces
