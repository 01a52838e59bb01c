#pragma once
// The shot layout of a weapon: per sector around the firing direction an
// ordered list of shot slots, each saying within which yaw range one shot
// leaves and how far it is pushed forward and sideways. The weapon fills it
// from its authored sectors and the run abilities that add shots; the
// projectile spawner (which derives from it) leases one shot per slot.

#include "engine/content/content_fwd.h"

namespace Engine::Content {
template <class E>
class EnumNames;
}

#include <map>
#include <vector>

namespace Quor::Combat {

enum class ShotSectorType : int {
    Unknown = -1,
    LeftSide = 0,
    RightSide = 1,
    LeftDiagonal = 2,
    RightDiagonal = 3,
    Front = 4,
    Rear = 5,
};

// Content names the sectors: "Front", "Rear", "LeftSide", ...
void DescribeEnum(Engine::Content::EnumNames<ShotSectorType>& names);

// A sector authored on a weapon; angles in degrees with 90 straight ahead.
struct ShotSector {
    bool evenArcSpread = false;
    float minAngle = 90.0f;
    float maxAngle = 90.0f;
    ShotSectorType sectorType = ShotSectorType::Unknown;

    // Yaw relative to the firing direction; positive turns toward the right.
    float MinAngle() const { return minAngle - 90.0f; }
    float MaxAngle() const { return maxAngle - 90.0f; }
    ShotSectorType SectorType() const { return sectorType; }
    bool EvenArcSpread() const { return evenArcSpread; }

    static void Describe(Engine::Content::TypeBuilder<ShotSector>& type);
};

// One shot slot: the yaw is drawn from [minAngle, maxAngle] (equal bounds
// give a fixed angle); a forward push from ±maxForwardDisplacement when that
// is above 0; a sideways offset along the shot's right.
struct ProjectileSpawnData {
    float minAngle = 0.0f;
    float maxAngle = 0.0f;
    float maxForwardDisplacement = 0.0f;
    float horizontalDisplacement = 0.0f;
};

class ShotLayout {
public:
    using SpawnList = std::vector<ProjectileSpawnData>;

    virtual ~ShotLayout() = default;

    void AddShotInSector(ShotSectorType sectorType, ProjectileSpawnData data);
    // Removes the first min(size, shotsToRemove) slots; the list stays even when empty.
    void RemoveShotsFromSector(ShotSectorType sectorType, int shotsToRemove);
    // The sector's list itself; nullptr when the sector has none.
    const SpawnList* GetDataInSector(ShotSectorType sectorType) const;
    int GetShotCountInSector(ShotSectorType sectorType) const;
    // Whether the table holds a list for the sector, even an empty one.
    bool HasShotsInSector(ShotSectorType sectorType) const;
    void ClearShotsInSector(ShotSectorType sectorType);
    int TotalShotCount() const;

protected:
    const std::map<ShotSectorType, SpawnList>& ShotsBySector() const { return shotsBySector; }

private:
    std::map<ShotSectorType, SpawnList> shotsBySector;
};

}  // namespace Quor::Combat
