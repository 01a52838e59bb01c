#pragma once
// A gear item that can be fused into the next tier.

#include "server/equipment/item_visual_references.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quor::GameApi::DataObjects {
struct StatModifier;
}

namespace Quor::Equipment {

class IFusible {
public:
    virtual ~IFusible() = default;
    virtual std::string Name() const = 0;
    virtual std::string Description() const = 0;
    virtual Registries::SpriteRef Sprite() const = 0;
    virtual std::int64_t Id() const = 0;
    virtual int Rid() const = 0;
    virtual int Level() const = 0;
    virtual int Tier() const = 0;
    virtual bool FusionAvailable() const = 0;
    // Empty outside 1..number of tier rows.
    virtual const std::vector<GameApi::DataObjects::StatModifier>& GetModifiersForTier(int tier) const = 0;
};

}  // namespace Quor::Equipment
