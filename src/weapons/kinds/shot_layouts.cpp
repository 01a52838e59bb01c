/*
 * Places shots in a sector by rebuilding the sector from scratch. Each layout takes the new total
 * through TakeTotal, which also empties the sector, and then adds that many slots. Nothing is kept
 * between calls, so the count held by the layout is the only memory of earlier shots.
 */
#include "weapons/kinds/shot_layouts.h"

namespace Quor::Weapons::ShotLayouts {

using Combat::ProjectileSpawnData;

int TakeTotal(Combat::ShotLayout& layout, Combat::ShotSectorType type, int added) {
    if (!layout.HasShotsInSector(type)) return added;
    // The count must be read before the clear: three held and two added give five.
    const int total = layout.GetShotCountInSector(type) + added;
    layout.ClearShotsInSector(type);
    return total;
}

void ArcOrLine(Combat::ShotLayout& layout, const Combat::ShotSector& sector, int added, float spacing) {
    const Combat::ShotSectorType type = sector.SectorType();
    const int total = TakeTotal(layout, type, added);
    if (sector.EvenArcSpread()) {
        // Dividing by total + 1 keeps shots off both edges. From -30 to 30 with two shots the step
        // is 20 and the yaws are -10 and 10.
        const float step = (sector.MaxAngle() - sector.MinAngle()) / static_cast<float>(total + 1);
        for (int k = 1; k <= total; ++k) {
            const float yaw = sector.MinAngle() + static_cast<float>(k) * step;
            layout.AddShotInSector(type, ProjectileSpawnData{yaw, yaw, 0.0f, 0.0f});
        }
        return;
    }
    // The loop widens the offset only after a non-negative one, then flips the sign. With spacing
    // 0.5, three shots get 0, -0.5, 0.5 and four get -0.25, 0.25, -0.75, 0.75.
    float offset = total % 2 == 1 ? 0.0f : -spacing / 2.0f;
    for (int i = 0; i < total; ++i) {
        layout.AddShotInSector(type, ProjectileSpawnData{sector.MinAngle(), sector.MaxAngle(), 0.0f, offset});
        if (offset >= 0.0f) offset += spacing;
        offset = -offset;
    }
}

void Shotgun(Combat::ShotLayout& layout, const Combat::ShotSector& sector, int added, bool randomSpread,
             float forwardDisplacement) {
    const Combat::ShotSectorType type = sector.SectorType();
    const int total = TakeTotal(layout, type, added);
    const float step = (sector.MaxAngle() - sector.MinAngle()) / static_cast<float>(total + 1);
    for (int i = 0; i < total; ++i) {
        // Counting from zero puts the first shot on the low edge: -30 to 30 with two shots gives
        // -30 and -10.
        const float fixed = sector.MinAngle() + static_cast<float>(i) * step;
        const float min = randomSpread ? sector.MinAngle() : fixed;
        const float max = randomSpread ? sector.MaxAngle() : fixed;
        layout.AddShotInSector(type, ProjectileSpawnData{min, max, forwardDisplacement, 0.0f});
    }
}

void WholeSector(Combat::ShotLayout& layout, const Combat::ShotSector& sector, int added) {
    const Combat::ShotSectorType type = sector.SectorType();
    const int total = TakeTotal(layout, type, added);
    for (int i = 0; i < total; ++i)
        layout.AddShotInSector(type, ProjectileSpawnData{sector.MinAngle(), sector.MaxAngle(), 0.0f, 0.0f});
}

}  // namespace Quor::Weapons::ShotLayouts
