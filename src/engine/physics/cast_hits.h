#pragma once
// Where a cast puts what it hits: the nearest hit, or the nearest hit of
// every collider for the *All queries. Only the physics sources include this.

#include "engine/physics/physics_types.h"

#include <algorithm>
#include <span>
#include <vector>

namespace Engine {

struct HitSink {
    bool all = false;  // keep a hit per collider instead of the nearest only
    bool hasBest = false;
    RaycastHit best;
    std::vector<RaycastHit> hits;

    // How far a hit may still count: the nearest so far when only that is kept.
    float Reach(float distance) const { return !all && hasBest ? best.distance : distance; }

    // Keeps the hit if it is the nearest (of its collider, for `all`).
    void Add(const RaycastHit& hit) {
        if (!all) {
            if (!hasBest || hit.distance < best.distance) best = hit;
            hasBest = true;
            return;
        }
        for (RaycastHit& existing : hits)
            if (existing.colliderId == hit.colliderId) {
                if (hit.distance < existing.distance) existing = hit;
                return;
            }
        hits.push_back(hit);
    }

    // Writes the kept hits nearest first, as many as fit; returns how many.
    int CopyTo(std::span<RaycastHit> results) {
        std::sort(hits.begin(), hits.end(),
                  [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
        std::size_t count = std::min(hits.size(), results.size());
        std::copy_n(hits.begin(), count, results.begin());
        return static_cast<int>(count);
    }
};

}  // namespace Engine
