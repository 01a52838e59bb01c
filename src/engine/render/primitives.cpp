#include "engine/render/primitives.h"

#include "engine/object/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"

#include <array>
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

}  // namespace

std::shared_ptr<Mesh> PrimitiveMesh(PrimitiveType type) {
    static std::weak_ptr<Mesh> plane;
    static std::weak_ptr<Mesh> cube;
    std::weak_ptr<Mesh>& slot = type == PrimitiveType::Plane ? plane : cube;
    std::shared_ptr<Mesh> mesh = slot.lock();
    if (!mesh) {
        mesh = type == PrimitiveType::Plane ? MakePlane() : MakeCube();
        slot = mesh;
    }
    return mesh;
}

GameObject& CreatePrimitive(PrimitiveType type, std::string name, Transform* parent) {
    GameObject& object = GameObject::Create(std::move(name), parent);
    object.AddComponent<MeshFilter>().SetSharedMesh(PrimitiveMesh(type));
    object.AddComponent<MeshRenderer>().SetSharedMaterial(Material::Default());
    return object;
}

}  // namespace Engine
