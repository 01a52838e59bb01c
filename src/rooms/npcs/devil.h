#pragma once
// Devil: the bargain character. It grows in over its intro length and
// shrinks away and is destroyed when its encounter ends.

#include "rooms/npcs/npc_base.h"

namespace Quor::LevelPieces {

class Devil : public NpcBase {
public:
    NpcType GetNpcType() const override { return NpcType::Devil; }
    std::shared_ptr<Engine::Mesh> GetMesh() override { return FindOwnMesh("Devil"); }
    void PlaySpawn() override;
    void PlayDespawn(NpcType type) override;

    static void Describe(Engine::Content::TypeBuilder<Devil>& type);
};

}  // namespace Quor::LevelPieces
