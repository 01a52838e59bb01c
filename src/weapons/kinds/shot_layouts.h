#pragma once
// The shot layouts of the weapon kinds. Each lays a sector out anew for its
// new total: the shots it already holds plus the added ones.

#include "weapons/weapon/shot_layout.h"

namespace Quor::Weapons::ShotLayouts {

// The sector's new total; its held slots are cleared first.
int TakeTotal(Combat::ShotLayout& layout, Combat::ShotSectorType type, int added);

// Even arc: fixed yaws at equal steps strictly inside the sector. Parallel
// line: the whole sector as yaw range and side offsets 0, −s, +s, ... (odd
// totals) or −s/2, +s/2, −3s/2, ... (even totals).
void ArcOrLine(Combat::ShotLayout& layout, const Combat::ShotSector& sector, int added, float spacing);

// Fixed yaws from the sector's low edge at steps of width / (n + 1), or the
// whole sector when random; every shot with the forward displacement.
void Shotgun(Combat::ShotLayout& layout, const Combat::ShotSector& sector, int added, bool randomSpread,
             float forwardDisplacement);

// Every shot with the whole sector as yaw range and no offsets.
void WholeSector(Combat::ShotLayout& layout, const Combat::ShotSector& sector, int added);

}  // namespace Quor::Weapons::ShotLayouts
