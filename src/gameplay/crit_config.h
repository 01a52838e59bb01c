#pragma once
// CritConfig: the three weights of the critical tiers (a third, two thirds
// and the full critical part), held by the gameplay controller.

#include "engine/content/content_fwd.h"
#include "engine/content/data_asset.h"

namespace Quor {

class CritConfig : public Engine::DataAsset {
public:
    int minDamageChanceWeight = 50;
    int midDamageChanceWeight = 35;
    int maxDamageChanceWeight = 15;

    static void Describe(Engine::Content::TypeBuilder<CritConfig>& type);
};

}  // namespace Quor
