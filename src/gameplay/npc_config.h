#pragma once
// NpcConfig: the magnitudes of the non-player characters' offers and of the
// devil-or-robot choice, held by the gameplay controller.

#include "engine/content/content_fwd.h"
#include "engine/content/data_asset.h"

namespace Quor {

class NpcConfig : public Engine::DataAsset {
public:
    // Share of the hero's health restored (or armour gained) by the angel.
    float angelNormalizedHealValue = 0.4f;
    // Health share at or above which a devil-or-robot point brings the devil.
    float devilNormalizedHealthRequirement = 0.8f;
    // The devil's price: a share of the hero's maximum health.
    float devilNormalizedHealthCost = 0.25f;
    // Health share restored by the robot's heal prize.
    float gizmetNormalizedHealValue = 0.6f;
    // Shares of a run level's experience given by the robot's two prizes.
    float gizmetMinorXpNormalized = 0.25f;
    float gizmetMajorXpNormalized = 0.45f;

    static void Describe(Engine::Content::TypeBuilder<NpcConfig>& type);
};

}  // namespace Quor
