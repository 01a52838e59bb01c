/*
 * Keeps the shot slots of each sector in a map from sector type to list, and registers the
 * authored sector fields and sector names for content. Adding creates a sector's list on demand;
 * removing slots keeps the list, and clearing drops it.
 */
#include "weapons/weapon/shot_layout.h"

#include "engine/content/type_builder.h"

#include <algorithm>

namespace Quor::Combat {

void DescribeEnum(Engine::Content::EnumNames<ShotSectorType>& names) {
    names.Add("Unknown", ShotSectorType::Unknown)
        .Add("LeftSide", ShotSectorType::LeftSide)
        .Add("RightSide", ShotSectorType::RightSide)
        .Add("LeftDiagonal", ShotSectorType::LeftDiagonal)
        .Add("RightDiagonal", ShotSectorType::RightDiagonal)
        .Add("Front", ShotSectorType::Front)
        .Add("Rear", ShotSectorType::Rear);
}

void ShotSector::Describe(Engine::Content::TypeBuilder<ShotSector>& type) {
    type.Field("evenArcSpread", &ShotSector::evenArcSpread)
        .Field("minAngle", &ShotSector::minAngle)
        .Field("maxAngle", &ShotSector::maxAngle)
        .Field("sectorType", &ShotSector::sectorType);
}

void ShotLayout::AddShotInSector(ShotSectorType sectorType, ProjectileSpawnData data) {
    shotsBySector[sectorType].push_back(data);
}

// With 5 slots and 2 to remove, the first 2 go and the other 3 keep their order; asking for 9
// empties the list.
void ShotLayout::RemoveShotsFromSector(ShotSectorType sectorType, int shotsToRemove) {
    auto found = shotsBySector.find(sectorType);
    // The sign test must precede the cast below: -1 as size_t is huge, so min would pick the whole
    // list.
    if (found == shotsBySector.end() || shotsToRemove <= 0) return;
    SpawnList& list = found->second;
    const auto count = std::min(list.size(), static_cast<std::size_t>(shotsToRemove));
    list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(count));
}

// The pointer stays valid while other sectors change, until this sector is cleared.
const ShotLayout::SpawnList* ShotLayout::GetDataInSector(ShotSectorType sectorType) const {
    auto found = shotsBySector.find(sectorType);
    return found == shotsBySector.end() ? nullptr : &found->second;
}

int ShotLayout::GetShotCountInSector(ShotSectorType sectorType) const {
    const SpawnList* list = GetDataInSector(sectorType);
    return list ? static_cast<int>(list->size()) : 0;
}

bool ShotLayout::HasShotsInSector(ShotSectorType sectorType) const { return shotsBySector.count(sectorType) > 0; }

// Erases the map entry itself, so HasShotsInSector turns false.
void ShotLayout::ClearShotsInSector(ShotSectorType sectorType) { shotsBySector.erase(sectorType); }

int ShotLayout::TotalShotCount() const {
    int total = 0;
    for (const auto& [type, list] : shotsBySector) total += static_cast<int>(list.size());
    return total;
}

}  // namespace Quor::Combat
