#include "engine/render/primitives.h"

#include "engine/object/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"

#include <glm/gtc/constants.hpp>

#include <array>
#include <cmath>
#include <cstdint>

namespace Engine {

namespace {

constexpr int kPlaneQuads = 10;

std::shared_ptr<Mesh> MakePlane() {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("Plane");
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uvs;
    const float half = kPrimitivePlaneSize * 0.5f;
    const float step = kPrimitivePlaneSize / kPlaneQuads;
    for (int z = 0; z <= kPlaneQuads; ++z)
        for (int x = 0; x <= kPlaneQuads; ++x) {
            vertices.emplace_back(-half + x * step, 0.0f, -half + z * step);
            uvs.emplace_back(static_cast<float>(x) / kPlaneQuads, static_cast<float>(z) / kPlaneQuads);
        }
    std::vector<std::uint32_t> indices;
    const std::uint32_t row = kPlaneQuads + 1;
    for (std::uint32_t z = 0; z < kPlaneQuads; ++z)
        for (std::uint32_t x = 0; x < kPlaneQuads; ++x) {
            const std::uint32_t a = z * row + x, b = a + 1, c = a + row, d = c + 1;
            // Counter-clockwise seen from above.
            indices.insert(indices.end(), {a, c, b, b, c, d});
        }
    const std::size_t count = vertices.size();
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::vector<glm::vec3>(count, glm::vec3(0, 1, 0)));
    mesh->SetUvs(std::move(uvs));
    mesh->SetSubMeshCount(1);
    mesh->SetIndices(std::move(indices), 0);
    return mesh;
}

std::shared_ptr<Mesh> MakeCube() {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("Cube");
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;
    const std::array<glm::vec3, 6> faces{glm::vec3(1, 0, 0),  glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0),
                                         glm::vec3(0, -1, 0), glm::vec3(0, 0, 1),  glm::vec3(0, 0, -1)};
    for (const glm::vec3& normal : faces) {
        // Two axes spanning the face, chosen so that u x v = normal.
        glm::vec3 u = normal.y != 0.0f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        glm::vec3 v = glm::cross(normal, u);
        const auto base = static_cast<std::uint32_t>(vertices.size());
        const std::array<glm::vec2, 4> corners{glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)};
        for (const glm::vec2& corner : corners) {
            vertices.push_back(0.5f * (normal + corner.x * u + corner.y * v));
            normals.push_back(normal);
            uvs.emplace_back((corner.x + 1) * 0.5f, (corner.y + 1) * 0.5f);
        }
        indices.insert(indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUvs(std::move(uvs));
    mesh->SetSubMeshCount(1);
    mesh->SetIndices(std::move(indices), 0);
    return mesh;
}

// One ring of a shape turned about the y axis: its radius and height, the
// outward normal in the (radius, y) plane, the v of its uvs, and whether it
// joins the ring before it (a new strip starts where the normal jumps).
struct ProfileRing {
    float radius;
    float y;
    glm::vec2 normal;
    float v;
    bool joinsPrevious;
};

// Coarse on purpose: shots and enemy parts are a few pixels to a few dozen
// across in a top-down view, and a room draws a thousand shots. Drawn only a
// few pixels across, a round shape loses nothing by two thirds of its facets.
struct Detail {
    int segments;  // around the axis
    int sphereRings;  // pole to pole
};
constexpr Detail kFullDetail{12, 8};
constexpr Detail kLowDetail{8, 4};

std::shared_ptr<Mesh> Revolve(std::string name, const std::vector<ProfileRing>& profile, Detail detail) {
    const int segments = detail.segments;
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName(std::move(name));
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;
    const std::uint32_t row = segments + 1;
    for (std::size_t r = 0; r < profile.size(); ++r) {
        const ProfileRing& ring = profile[r];
        for (int s = 0; s <= segments; ++s) {
            const float angle = glm::two_pi<float>() * static_cast<float>(s) / segments;
            const float c = std::cos(angle), n = std::sin(angle);
            vertices.emplace_back(ring.radius * c, ring.y, ring.radius * n);
            normals.push_back(glm::normalize(glm::vec3(ring.normal.x * c, ring.normal.y, ring.normal.x * n)));
            uvs.emplace_back(static_cast<float>(s) / segments, ring.v);
        }
        if (r == 0 || !ring.joinsPrevious) continue;
        const auto below = static_cast<std::uint32_t>((r - 1) * row);
        const auto above = static_cast<std::uint32_t>(r * row);
        // At a pole one ring is a single point: of each quad only the
        // triangle with a side on the other ring has any area.
        const bool poleBelow = std::abs(profile[r - 1].radius) < 1e-6f, poleAbove = std::abs(ring.radius) < 1e-6f;
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            const std::uint32_t a = below + s, b = below + s + 1, c = above + s, d = above + s + 1;
            // Counter-clockwise seen from outside, as the plane.
            if (!poleBelow) indices.insert(indices.end(), {a, c, b});
            if (!poleAbove) indices.insert(indices.end(), {b, c, d});
        }
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUvs(std::move(uvs));
    mesh->SetSubMeshCount(1);
    mesh->SetIndices(std::move(indices), 0);
    return mesh;
}

// Rings of a half sphere of the radius from its equator (offset up or down by
// centreY) towards its pole in the direction sign.
void AddHemisphere(std::vector<ProfileRing>& profile, float radius, float centreY, float sign, float vEquator,
                   float vPole, Detail detail) {
    const int rings = detail.sphereRings / 2;
    for (int i = 0; i <= rings; ++i) {
        const int step = sign < 0 ? rings - i : i;  // bottom halves run pole to equator
        const float angle = glm::half_pi<float>() * static_cast<float>(step) / rings;
        const glm::vec2 normal(std::cos(angle), sign * std::sin(angle));
        const float v = vEquator + (vPole - vEquator) * static_cast<float>(step) / rings;
        const bool first = profile.empty();
        profile.push_back({radius * normal.x, centreY + radius * normal.y, normal, v, !first});
    }
}

std::shared_ptr<Mesh> MakeSphere(Detail detail) {
    std::vector<ProfileRing> profile;
    AddHemisphere(profile, 0.5f, 0.0f, -1.0f, 0.5f, 0.0f, detail);
    profile.pop_back();  // the equator comes again as the top half's first ring
    AddHemisphere(profile, 0.5f, 0.0f, 1.0f, 0.5f, 1.0f, detail);
    return Revolve("Sphere", profile, detail);
}

std::shared_ptr<Mesh> MakeCapsule(Detail detail) {
    std::vector<ProfileRing> profile;
    AddHemisphere(profile, 0.5f, -0.5f, -1.0f, 0.25f, 0.0f, detail);
    AddHemisphere(profile, 0.5f, 0.5f, 1.0f, 0.75f, 1.0f, detail);  // its equator joins: the straight part
    return Revolve("Capsule", profile, detail);
}

std::shared_ptr<Mesh> MakeCylinder(Detail detail) {
    const glm::vec2 down(0, -1), up(0, 1), out(1, 0);
    return Revolve("Cylinder", {{0.0f, -1.0f, down, 0.0f, false},
                                {0.5f, -1.0f, down, 0.25f, true},
                                {0.5f, -1.0f, out, 0.25f, false},
                                {0.5f, 1.0f, out, 0.75f, true},
                                {0.5f, 1.0f, up, 0.75f, false},
                                {0.0f, 1.0f, up, 1.0f, true}},
                   detail);
}

// The sphere's outline seen along its axis: its equator's polygon, filled.
std::shared_ptr<Mesh> MakeOutlineDisc(Detail detail) {
    const int sides = detail.segments;
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("Sphere Outline");
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uvs;
    for (int s = 0; s < sides; ++s) {
        const float angle = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(sides);
        const glm::vec2 at(0.5f * std::cos(angle), 0.5f * std::sin(angle));
        vertices.emplace_back(at.x, at.y, 0.0f);
        uvs.push_back(at + glm::vec2(0.5f));
    }
    std::vector<std::uint32_t> indices;
    // A fan from the first corner, counter-clockwise seen from +z.
    for (std::uint32_t s = 1; s + 1 < static_cast<std::uint32_t>(sides); ++s) indices.insert(indices.end(), {0u, s, s + 1});
    const std::size_t count = vertices.size();
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::vector<glm::vec3>(count, glm::vec3(0, 0, 1)));
    mesh->SetUvs(std::move(uvs));
    mesh->SetSubMeshCount(1);
    mesh->SetIndices(std::move(indices), 0);
    return mesh;
}

std::shared_ptr<Mesh> MakePrimitive(PrimitiveType type, Detail detail = kFullDetail) {
    switch (type) {
        case PrimitiveType::Plane:
            return MakePlane();
        case PrimitiveType::Cube:
            return MakeCube();
        case PrimitiveType::Sphere:
            return MakeSphere(detail);
        case PrimitiveType::Capsule:
            return MakeCapsule(detail);
        case PrimitiveType::Cylinder:
            return MakeCylinder(detail);
    }
    return MakeCube();
}

}  // namespace

namespace {
std::weak_ptr<Mesh>& SharedSlot(PrimitiveType type, bool lowDetail = false) {
    static std::array<std::weak_ptr<Mesh>, 10> shared;
    return shared.at(static_cast<std::size_t>(type) * 2 + (lowDetail ? 1 : 0));
}

// Made once while anything holds it, like the shapes themselves.
std::shared_ptr<Mesh> Shared(std::weak_ptr<Mesh>& slot, const auto& make) {
    std::shared_ptr<Mesh> mesh = slot.lock();
    if (!mesh) {
        mesh = make();
        slot = mesh;
    }
    return mesh;
}

std::shared_ptr<Mesh> OutlineDisc(bool lowDetail) {
    static std::array<std::weak_ptr<Mesh>, 2> shared;
    return Shared(shared[lowDetail ? 1 : 0], [&] { return MakeOutlineDisc(lowDetail ? kLowDetail : kFullDetail); });
}
}  // namespace

std::shared_ptr<Mesh> PrimitiveMesh(PrimitiveType type) {
    return Shared(SharedSlot(type), [&] { return MakePrimitive(type); });
}

LowDetailMesh LowDetailOf(const Mesh& mesh) {
    struct Round {
        PrimitiveType type;
        float radius;  // of the sphere about the centre that holds it
    };
    static constexpr Round kRound[] = {
        {PrimitiveType::Sphere, 0.5f}, {PrimitiveType::Capsule, 1.0f}, {PrimitiveType::Cylinder, 1.118034f}};
    for (const Round& round : kRound) {
        if (SharedSlot(round.type).lock().get() != &mesh) continue;
        LowDetailMesh low;
        low.mesh = Shared(SharedSlot(round.type, true), [&] { return MakePrimitive(round.type, kLowDetail); });
        low.radius = round.radius;
        if (round.type == PrimitiveType::Sphere) {
            low.disc = OutlineDisc(false);
            low.lowDisc = OutlineDisc(true);
        }
        return low;
    }
    return {};
}

GameObject& CreatePrimitive(PrimitiveType type, std::string name, Transform* parent) {
    GameObject& object = GameObject::Create(std::move(name), parent);
    object.AddComponent<MeshFilter>().SetSharedMesh(PrimitiveMesh(type));
    object.AddComponent<MeshRenderer>().SetSharedMaterial(Material::Default());
    return object;
}

}  // namespace Engine
