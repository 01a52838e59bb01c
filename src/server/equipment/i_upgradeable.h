#pragma once
// A gear item that can gain levels.

#include "server/equipment/gear_types.h"

#include <cstdint>
#include <vector>

namespace Quor::GameApi::DataObjects {
struct StatModifier;
class GearResourceModel;
}  // namespace Quor::GameApi::DataObjects

namespace Quor::Equipment {

class IUpgradeable {
public:
    virtual ~IUpgradeable() = default;
    virtual std::int64_t Id() const = 0;
    virtual int Rid() const = 0;
    virtual int UpgradeTokenId() const = 0;
    virtual int Level() const = 0;
    virtual int Tier() const = 0;
    virtual bool UpgradeAvailable() const = 0;
    // The owned instance record itself (upgrades raise its level in place).
    virtual GameApi::DataObjects::GearResourceModel& Instance() = 0;
    virtual void UpdateInstance(const GameApi::DataObjects::GearResourceModel& model) = 0;
    virtual const std::vector<GameApi::DataObjects::StatModifier>& GetModifiersForLevel(int level) const = 0;
    virtual Equipment::GearType GearType() const = 0;
};

}  // namespace Quor::Equipment
