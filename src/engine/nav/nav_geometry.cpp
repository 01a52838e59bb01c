/*
 * Turns the colliders under a root object into world-space triangles tagged with area ids.
 * CollectGeometry gathers boxes and meshes, drops those that are inactive, triggers or outside the
 * layer mask, and asks AreaOf for each remaining collider's area before AddBox or AddMesh appends
 * its triangles. Triangles of not-walkable colliders are kept, since they still block. Only boxes
 * add carve bounds.
 */
#include "engine/nav/nav_geometry.h"

#include "engine/nav/nav_area_modifier.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_types.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>
#include <array>
#include <vector>

namespace Engine::Nav {

namespace {

struct AreaChoice {
    int area;
    bool marked;  // chosen by a modifier rather than the default
};

// Climbs from the collider's object to the root, both included, and takes the first active
// modifier; an inactive one is passed over for the next above it.
AreaChoice AreaOf(const GameObject& object, const GameObject& root, int defaultArea) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        if (const auto* modifier = t->GetGameObject().GetComponent<NavAreaModifier>();
            modifier && modifier->IsActiveAndEnabled())
            return {modifier->Area(), true};
        if (&t->GetGameObject() == &root) break;
    }
    return {defaultArea, false};
}

glm::vec3 Apply(const glm::mat4& m, glm::vec3 p) { return glm::vec3(m * glm::vec4(p, 1.0f)); }

void AddBox(const BoxCollider& box, int area, bool carve, NavGeometry& out) {
    const glm::mat4& toWorld = box.GetTransform().LocalToWorldMatrix();
    const glm::vec3 half = glm::abs(box.Size()) * 0.5f;
    std::array<glm::vec3, 8> c{};
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the sides: bit 0 is x, bit 1 is y, bit 2 is z. Corner 6 (binary 110)
        // lies at -x, +y, +z, and the face table below relies on this numbering.
        const glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
        c[i] = Apply(toWorld, box.Center() + sign * half);
    }
    // Faces wound counter-clockwise seen from outside (Recast wants the top
    // face's normal up).
    static constexpr int faces[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {0, 2, 3, 1}, {4, 5, 7, 6}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& f : faces) {
        // Faces turned down never carry surface, and the others already block
        // the box's cells: skipping them halves the cost of a floor slab.
        const glm::vec3 normal = glm::cross(c[f[1]] - c[f[0]], c[f[2]] - c[f[0]]);
        // True for a normal within 60 degrees of straight down, as cos 60 is 0.5; the cross
        // product is not normalised, so its length scales the limit.
        if (normal.y < -0.5f * glm::length(normal)) continue;
        out.AddTriangle(c[f[0]], c[f[1]], c[f[2]], area);
        out.AddTriangle(c[f[0]], c[f[2]], c[f[3]], area);
    }
    if (carve) {
        // Axis-aligned, so a turned box carves more than it fills: a 1 by 1 footprint turned 45
        // degrees about y carves about 1.41 by 1.41.
        NavGeometry::Box bounds{c[0], c[0]};
        for (const glm::vec3& p : c) {
            bounds.min = glm::min(bounds.min, p);
            bounds.max = glm::max(bounds.max, p);
        }
        out.carved.push_back(bounds);
    }
}

void AddMesh(const MeshCollider& collider, int area, NavGeometry& out) {
    const auto& mesh = collider.Mesh();
    if (!mesh) return;
    const glm::mat4& toWorld = collider.GetTransform().LocalToWorldMatrix();
    const auto& v = mesh->vertices;
    const auto& idx = mesh->indices;
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const auto a = idx[i], b = idx[i + 1], c = idx[i + 2];
        // The max below sees only the largest index, so a negative one beside valid ones needs its
        // own test.
        if (a < 0 || b < 0 || c < 0) continue;
        if (static_cast<std::size_t>(std::max({a, b, c})) >= v.size()) continue;
        const glm::vec3 pa = Apply(toWorld, v[a]), pb = Apply(toWorld, v[b]), pc = Apply(toWorld, v[c]);
        // Either winding: a mesh's faces are walked on from above.
        if (glm::cross(pb - pa, pc - pa).y < 0.0f)
            out.AddTriangle(pa, pc, pb, area);
        else
            out.AddTriangle(pa, pb, pc, area);
    }
}

}  // namespace

NavGeometry CollectGeometry(const GameObject& root, std::uint32_t layerMask, int defaultArea) {
    NavGeometry geometry;
    std::vector<BoxCollider*> boxes;
    root.GetComponentsInChildren<BoxCollider>(boxes);
    std::vector<MeshCollider*> meshes;
    root.GetComponentsInChildren<MeshCollider>(meshes);
    auto included = [&](const Collider& c) {
        const int layer = c.GetGameObject().Layer();
        // The layer's range is tested before the shift, which is undefined for negative counts and
        // for 32 or more. A mask of 5 admits layers 0 and 2.
        return c.IsActiveAndEnabled() && !c.IsTrigger() && layer >= 0 && layer < 32 && (layerMask >> layer) & 1u;
    };
    for (const BoxCollider* box : boxes) {
        if (!included(*box)) continue;
        const AreaChoice choice = AreaOf(box->GetGameObject(), root, defaultArea);
        // A not-walkable default area does not carve; only a modifier's choice does.
        AddBox(*box, choice.area, choice.marked && choice.area == kNotWalkableArea, geometry);
    }
    for (const MeshCollider* mesh : meshes) {
        if (!included(*mesh)) continue;
        AddMesh(*mesh, AreaOf(mesh->GetGameObject(), root, defaultArea).area, geometry);
    }
    return geometry;
}

}  // namespace Engine::Nav
