// Materials, primitives, the filter and renderer as content, and the mesh
// collider taking its triangles from them.

#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_content.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_content.h"

#include "engine/content/test_content.h"

namespace {

using Engine::GameObject;

// Runs materials, meshes and primitives through the engine as a game would: JSON files are written
// to scratch content, loaded as assets or templates, instantiated, and inspected through their
// components. The fixture registers both render and physics content, because some templates pair a
// mesh filter with a mesh collider. Colliders are checked by casting rays at them, and refused
// files by the errors a capture sink collects.
class RenderContent : public ContentTesting::ScratchContentFixture {
protected:
    void SetUp() override {
        ScratchContentFixture::SetUp();
        Engine::RegisterRenderContent(Engine::Content::Registry::Get());
        Engine::RegisterPhysicsContent(Engine::Content::Registry::Get());
    }
    // A 2 x 2 ground square at height 1 with one triangle per sub-mesh.
    void WriteSquareMesh() {
        // The two triangles meet on the diagonal from (-1, -1) to (1, 1) in x and z and both face
        // up, towards the rays cast down in the collider test.
        Write("meshes/square.json", R"({"type": "Mesh", "name": "Square",
            "vertices": [[-1, 1, -1], [1, 1, -1], [1, 1, 1], [-1, 1, 1]],
            "subMeshes": [[0, 2, 1], [0, 3, 2]]})");
    }
};

TEST(Material, ACopyChangesAloneAndKeepsTheName) {
    auto original = std::make_shared<Engine::Material>();
    original->SetName("Stone");
    original->SetMainTextureScale({2, 2});
    auto copy = original->Copy();
    // Only the copy's offset is set; the original's staying at zero shows that the two do not
    // share state.
    copy->SetMainTextureOffset({0.5f, 0.5f});
    EXPECT_EQ(copy->Name(), "Stone");
    EXPECT_EQ(copy->MainTextureScale(), glm::vec2(2, 2));
    EXPECT_EQ(original->MainTextureOffset(), glm::vec2(0, 0));
    // The default material is one shared object, so repeated calls compare equal as pointers.
    EXPECT_EQ(Engine::Material::Default(), Engine::Material::Default());
    EXPECT_EQ(Engine::Material::Default()->Name(), "Default-Material");
}

TEST_F(RenderContent, PrimitivesShareTheirMeshAndCarryTheDefaultMaterial) {
    GameObject& plane = Engine::CreatePrimitive(Engine::PrimitiveType::Plane, "Floor");
    GameObject& other = Engine::CreatePrimitive(Engine::PrimitiveType::Plane, "Other");
    GameObject& cube = Engine::CreatePrimitive(Engine::PrimitiveType::Cube, "Cube");
    const auto& mesh = plane.GetComponent<Engine::MeshFilter>()->SharedMesh();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh, other.GetComponent<Engine::MeshFilter>()->SharedMesh());
    // The plane is a grid of 10 x 10 cells: 11 x 11 = 121 vertices, and 100 cells x 2 triangles x
    // 3 = 600 indices.
    EXPECT_EQ(mesh->VertexCount(), 121u);
    EXPECT_EQ(mesh->IndexCount(), 600u);
    // The bounds start inside out, so the first vertex sets both.
    glm::vec3 low(1e9f), high(-1e9f);
    for (const glm::vec3& v : mesh->Vertices()) {
        low = glm::min(low, v);
        high = glm::max(high, v);
    }
    EXPECT_EQ(low, glm::vec3(-5, 0, -5));
    EXPECT_EQ(high, glm::vec3(5, 0, 5));
    const auto& cubeMesh = cube.GetComponent<Engine::MeshFilter>()->SharedMesh();
    // Four vertices for each of six faces, since a corner needs a different normal on each face it
    // belongs to; 6 faces x 2 triangles x 3 gives 36 indices.
    EXPECT_EQ(cubeMesh->VertexCount(), 24u);
    EXPECT_EQ(cubeMesh->IndexCount(), 36u);
    for (const glm::vec3& v : cubeMesh->Vertices()) EXPECT_EQ(glm::abs(v), glm::vec3(0.5f));
    EXPECT_EQ(plane.GetComponent<Engine::MeshRenderer>()->SharedMaterial(), Engine::Material::Default());
}

TEST_F(RenderContent, MeshesAndMaterialsLoadAsAssetsAndTemplatesNameThem) {
    WriteSquareMesh();
    Write("materials/stone.json", R"({"type": "Material", "mainTexture": "textures/stone", "mainTextureScale": [3, 3]})");
    Write("templates/slab.json", R"({"name": "Slab", "components": [
        {"type": "MeshFilter", "sharedMesh": {"asset": "meshes/square"}},
        {"type": "MeshRenderer", "sharedMaterials": [{"asset": "materials/stone"}, {"asset": "materials/stone"}]}]})");
    // Open across both load and instantiation, so the zero at the end covers errors from either.
    Engine::Log::CaptureSink sink;
    auto slab = Engine::Content::LoadTemplate("templates/slab");
    ASSERT_TRUE(slab);
    GameObject& copy = Engine::Instantiate(*slab);
    auto mesh = copy.GetComponent<Engine::MeshFilter>()->SharedMesh();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->Name(), "Square");
    EXPECT_EQ(mesh->SubMeshCount(), 2);
    const auto& materials = copy.GetComponent<Engine::MeshRenderer>()->SharedMaterials();
    ASSERT_EQ(materials.size(), 2u);
    // Two slots naming the same asset hold the same material, not two copies.
    EXPECT_EQ(materials[0], materials[1]);
    // The file gives no name, so the material takes the last part of its asset path; the mesh
    // above kept the name its file states.
    EXPECT_EQ(materials[0]->Name(), "stone");
    EXPECT_EQ(materials[0]->MainTextureScale(), glm::vec2(3, 3));
    EXPECT_EQ(sink.Count(Engine::Log::Level::Error), 0u);
}

TEST_F(RenderContent, AMeshWithIndicesPastItsVerticesIsRefused) {
    struct Case {
        const char* file;
        const char* logged;
    };
    // Each file breaks one rule: index 3 where the vertices end at 2, two indices where a triangle
    // needs three, and two normals for a single vertex.
    const Case cases[] = {
        {R"({"vertices": [[0,0,0],[1,0,0],[0,0,1]], "subMeshes": [[0, 1, 3]]})", "index 3 is past the vertices"},
        {R"({"vertices": [[0,0,0],[1,0,0],[0,0,1]], "subMeshes": [[0, 1]]})", "three per triangle"},
        {R"({"vertices": [[0,0,0]], "normals": [[0,1,0],[0,1,0]]})", "one normal per vertex"},
    };
    for (const Case& c : cases) {
        // The cases reuse one asset path, so the cache is emptied for each file to be read anew.
        Engine::Content::ClearCache();
        Write("meshes/broken.json", c.file);
        Engine::Log::CaptureSink sink;
        // A refused mesh comes back empty, and the log must give both the reason and the asset's
        // path.
        EXPECT_FALSE(Engine::Content::LoadAsset<Engine::Mesh>("meshes/broken")) << c.file;
        EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, c.logged)) << c.file;
        EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "meshes/broken")) << c.file;
    }
}

TEST_F(RenderContent, AMeshColliderTakesItsObjectsFilterOrItsOwnMeshAndKeepsIt) {
    WriteSquareMesh();
    Write("templates/from_filter.json", R"({"components": [
        {"type": "MeshFilter", "sharedMesh": {"asset": "meshes/square"}}, {"type": "MeshCollider"}]})");
    Write("templates/own_mesh.json", R"({"position": [10, 0, 0], "components": [
        {"type": "MeshCollider", "sharedMesh": {"asset": "meshes/square"}}]})");
    // The first object stays at the origin and the second sits at x 10, so their squares cover x
    // -1 to 1 and 9 to 11.
    GameObject& fromFilter = Engine::Instantiate(*Engine::Content::LoadTemplate("templates/from_filter"));
    GameObject& ownMesh = Engine::Instantiate(*Engine::Content::LoadTemplate("templates/own_mesh"));
    // Casts straight down for at most 10 units; from y 5 a square at height 1 is met after 4. A
    // miss gives null.
    auto hits = [](glm::vec3 origin) {
        Engine::RaycastHit hit;
        return Engine::Physics::Raycast(origin, glm::vec3(0, -1, 0), hit, 10.0f) ? hit.collider : nullptr;
    };
    EXPECT_EQ(hits({0.5f, 5, 0.5f}), fromFilter.GetComponent<Engine::MeshCollider>());
    // Relative to its object this is (0.5, -0.5), inside the first sub-mesh's triangle.
    EXPECT_EQ(hits({10.5f, 5, -0.5f}), ownMesh.GetComponent<Engine::MeshCollider>());
    // Halfway between the squares, where nothing may be hit.
    EXPECT_EQ(hits({5, 5, 0}), nullptr);
    // The filter goes (as a merge takes it); the collider stays.
    Engine::Destroy(*fromFilter.GetComponent<Engine::MeshFilter>());
    // A frame passes before the ray is cast, so the collider is tested after the removal has had a
    // frame to run its course.
    Frames(1);
    // This point lies in the second sub-mesh's triangle, so the collider holds the whole mesh and
    // not just its first part.
    EXPECT_EQ(hits({-0.5f, 5, 0.5f}), fromFilter.GetComponent<Engine::MeshCollider>());
}

}  // namespace
