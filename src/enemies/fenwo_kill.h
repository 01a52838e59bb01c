#pragma once
// FenwoKill: one finisher move an enemy can be finished with. So far only its
// weight in the enemy's weighted pick; the hero's finisher brings the move
// itself. Authored as a data asset, {"type": "FenwoKill", "weight": ...}.

#include "engine/content/content_fwd.h"
#include "engine/content/data_asset.h"

#include <string>

namespace Quor::AI {

class FenwoKill : public Engine::DataAsset {
public:
    // Share in the pick among the enemy's compatible moves; 0 is never picked.
    float Weight() const { return weight; }
    void SetWeight(float value) { weight = value; }

    static void Describe(Engine::Content::TypeBuilder<FenwoKill>& type);

private:
    float weight = 1.0f;
};

}  // namespace Quor::AI
