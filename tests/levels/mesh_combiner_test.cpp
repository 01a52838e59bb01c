// MeshCombiner on objects made in code: what it merges, what it leaves.

#include "levels/mesh_combiner.h"

#include "engine/engine_fixture.h"
#include "engine/object/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "levels/ignore_for_mesh_combiner.h"

#include <gtest/gtest.h>

namespace {

using Engine::GameObject;
using Engine::Material;
using Engine::Mesh;
using Engine::MeshFilter;
using Engine::MeshRenderer;
using Quor::Levels::MeshCombiner;

std::shared_ptr<Material> Named(const std::string& name) {
    auto material = std::make_shared<Material>();
    material->SetName(name);
    return material;
}

// A mesh of `vertices` points and one triangle per sub-mesh.
std::shared_ptr<Mesh> Points(std::size_t vertices, int subMeshes = 1) {
    auto mesh = std::make_shared<Mesh>();
    if (vertices > Mesh::kMax16BitVertices) mesh->SetIndexFormat(Engine::IndexFormat::UInt32);
    std::vector<glm::vec3> points(vertices);
    // Vertex i sits at x = i, so a merged vertex tells both its source index and how far its part
    // was moved: vertex 1 of a part at x = 5 lands at x = 6.
    for (std::size_t i = 0; i < vertices; ++i) points[i] = glm::vec3(static_cast<float>(i), 0, 0);
    mesh->SetVertices(std::move(points));
    mesh->SetSubMeshCount(subMeshes);
    // The sub-meshes share the first three vertices, so a caller must ask for at least 3 points to
    // keep these indices in range.
    for (int s = 0; s < subMeshes; ++s) mesh->SetIndices({0, 1, 2}, s);
    return mesh;
}

class MeshCombining : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        targetObject = &GameObject::Create("Target");
    }
    // Adds a child with a filter and a renderer. The material list is not matched to the mesh's
    // sub-mesh count, which lets a test build a mismatched pair on purpose.
    GameObject& Part(GameObject& parent, std::shared_ptr<Mesh> mesh, std::vector<std::shared_ptr<Material>> materials,
                     glm::vec3 position = glm::vec3(0)) {
        GameObject& part = GameObject::Create("Part", &parent.GetTransform());
        part.GetTransform().SetLocalPosition(position);
        part.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
        part.AddComponent<MeshRenderer>().SetSharedMaterials(std::move(materials));
        return part;
    }
    GameObject* targetObject = nullptr;
};

TEST_F(MeshCombining, OneSubMeshPerMaterialNameWithEveryVertexInWorldSpace) {
    auto stone = Named("stone");
    auto moss = Named("moss");
    auto twin = Named("stone");  // another material of the same name shares the sub-mesh
    Part(*targetObject, Points(3), {stone}, {5, 0, 0});
    GameObject& group = GameObject::Create("Group", &targetObject->GetTransform());
    group.GetTransform().SetLocalPosition({0, 0, 10});
    // One mesh feeds two merged sub-meshes here: its first sub-mesh goes to moss, its second to
    // stone by way of the twin. Its world offset is (0, 0, 10) + (0, 1, 0) = (0, 1, 10).
    Part(group, Points(4, 2), {moss, twin}, {0, 1, 0});
    auto merged = MeshCombiner::CombineMesh(*targetObject);
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->VertexCount(), 3u + 4u + 4u);  // a mesh brings its vertices once per sub-mesh
    ASSERT_EQ(merged->SubMeshCount(), 2);
    EXPECT_EQ(targetObject->GetComponent<MeshFilter>()->SharedMesh(), merged);
    // The comparison is by pointer, so it also pins that the first material met under a name is
    // kept: stone is in the list and its twin is not.
    EXPECT_EQ(targetObject->GetComponent<MeshRenderer>()->SharedMaterials(), (std::vector{stone, moss}));
    EXPECT_EQ(merged->GetIndices(0).size(), 6u);  // stone: the first part and the twin
    EXPECT_EQ(merged->GetIndices(1).size(), 3u);
    EXPECT_EQ(merged->Vertices()[1], glm::vec3(6, 0, 0));
    // The first part brought three vertices, so index 3 starts the second part's. Its local vertex
    // 2, at (2, 0, 0), moves by (0, 1, 10) to (2, 1, 10).
    EXPECT_EQ(merged->Vertices()[3 + 2], glm::vec3(2, 1, 10));
    EXPECT_EQ(merged->GetIndexFormat(), Engine::IndexFormat::UInt16);
    EXPECT_EQ(MeshCombiner::Contains(targetObject->GetComponent<MeshRenderer>()->SharedMaterials(), "moss"), 1);
    EXPECT_EQ(MeshCombiner::Contains(targetObject->GetComponent<MeshRenderer>()->SharedMaterials(), "sand"), -1);
    // The leftover components are counted after a frame, so that a removal which waits for the
    // frame to end has taken effect too. What remains is the target's own filter and renderer.
    Frames(1);
    std::vector<MeshFilter*> filters;
    targetObject->GetComponentsInChildren<MeshFilter>(filters);
    EXPECT_EQ(filters, std::vector{targetObject->GetComponent<MeshFilter>()});
    std::vector<MeshRenderer*> renderers;
    targetObject->GetComponentsInChildren<MeshRenderer>(renderers);
    EXPECT_EQ(renderers.size(), 1u);
}

TEST_F(MeshCombining, ThirtyTwoBitIndicesOnlyFrom65535Vertices) {
    struct Case {
        std::size_t first, second;
        Engine::IndexFormat format;
    };
    // The total decides, not the larger part: 65000 + 534 = 65534 still fits 16-bit indices, while
    // one vertex more makes 65535 and switches the format.
    for (const Case& c : {Case{65000, 534, Engine::IndexFormat::UInt16}, Case{65000, 535, Engine::IndexFormat::UInt32}}) {
        GameObject& root = GameObject::Create("Root");
        Part(root, Points(c.first), {Named("a")});
        Part(root, Points(c.second), {Named("a")});
        auto merged = MeshCombiner::CombineMesh(root);
        EXPECT_EQ(merged->VertexCount(), c.first + c.second);
        EXPECT_EQ(merged->GetIndexFormat(), c.format) << c.first + c.second;
    }
}

TEST_F(MeshCombining, LeavesMarkedAndInactiveFiltersAndDropsUnmergeableOnes) {
    auto stone = Named("stone");
    GameObject& kept = Part(*targetObject, Points(3), {stone}, {1, 0, 0});
    // The marker component keeps this part out of the merge although its mesh and material would
    // fit.
    kept.AddComponent<Quor::Levels::IgnoreForMeshCombiner>();
    GameObject& hidden = Part(*targetObject, Points(3), {stone}, {2, 0, 0});
    hidden.SetActive(false);
    // Two sub-meshes with a single material cannot be paired up, so this part adds no vertices to
    // the result.
    GameObject& mismatched = Part(*targetObject, Points(3, 2), {stone}, {3, 0, 0});
    Part(*targetObject, Points(5), {stone});
    auto merged = MeshCombiner::CombineMesh(*targetObject);
    // Only the last part was merged. Had one of the three others been taken as well, the count
    // would be at least 8.
    EXPECT_EQ(merged->VertexCount(), 5u);
    Frames(1);
    EXPECT_NE(kept.GetComponent<MeshFilter>(), nullptr);
    EXPECT_NE(kept.GetComponent<MeshRenderer>(), nullptr);
    EXPECT_NE(hidden.GetComponent<MeshFilter>(), nullptr);
    EXPECT_NE(hidden.GetComponent<MeshRenderer>(), nullptr);
    EXPECT_EQ(mismatched.GetComponent<MeshFilter>(), nullptr);  // its filter goes
    EXPECT_NE(mismatched.GetComponent<MeshRenderer>(), nullptr);  // its renderer stays
}

TEST_F(MeshCombining, NothingToMergeGivesAnEmptyMesh) {
    // The target has no children, filter or renderer at this point. The merge still has to return
    // a mesh and put a renderer on the target, whose material list is read below.
    auto merged = MeshCombiner::CombineMesh(*targetObject);
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->VertexCount(), 0u);
    EXPECT_EQ(merged->SubMeshCount(), 0);
    EXPECT_TRUE(targetObject->GetComponent<MeshRenderer>()->SharedMaterials().empty());
}

}  // namespace
