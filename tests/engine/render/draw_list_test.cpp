// The frame's draw list built without a graphics API: pass per view, order
// inside a pass, instanced batches with the block values per instance, and
// culling by layer.

#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_system.h"
#include "engine/runtime/runtime.h"

#include "engine/engine_fixture.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::DrawList;
using Engine::GameObject;
using Engine::Material;
using Engine::MeshDraw;
using Engine::PrimitiveType;
using Engine::RenderQueue;

// Each call makes a separate Material, so two calls with the same name still give two materials. A
// test that wants one batch keeps the returned pointer and passes it to several Place calls.
std::shared_ptr<Material> MakeMaterial(std::string name, Material::RenderMode mode = Material::RenderMode::Opaque) {
    auto material = std::make_shared<Material>();
    material->SetName(std::move(name));
    material->SetRenderMode(mode);
    return material;
}

// A camera above the origin looking straight down.
Engine::CameraView TopDown(std::uint32_t mask = 0xFFFFFFFFu) {
    Engine::CameraView view;
    view.position = {0, 20, 0};
    view.forward = {0, -1, 0};
    // The up vector is +z because the view runs along -y: with +y as up the two would be parallel
    // and lookAt could not form a side axis.
    view.view = glm::lookAt(view.position, glm::vec3(0), glm::vec3(0, 0, 1));
    // The view spans 20 units both ways. With the camera at y 20, an object at height h lies at
    // depth 20 - h, so the heights used below fall well between the near plane at 0.1 and the far
    // plane at 100.
    view.projection = glm::ortho(-10.0f, 10.0f, -10.0f, 10.0f, 0.1f, 100.0f);
    view.cullingMask = mask;
    return view;
}

// GoogleTest makes a new fixture object for each test, so the builder and the list start fresh
// there, while several Build calls inside one test reuse both.
class DrawListTest : public EngineTesting::EngineFixture {
protected:
    GameObject& Place(PrimitiveType shape, std::shared_ptr<Material> material, glm::vec3 position = glm::vec3(0),
                      int layer = 0) {
        GameObject& object = Engine::CreatePrimitive(shape, "Shape");
        // The material is shared, not cloned, so a draw's material can be compared by address with
        // the pointer the test holds.
        object.GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
        object.GetTransform().SetPosition(position);
        object.SetLayer(layer);
        return object;
    }
    // The result is a reference to the fixture's own list. The next Build writes into the same
    // object, so a reference kept from an earlier call then shows the newer list.
    const DrawList& Build(std::vector<Engine::CameraView> views = {TopDown()}) {
        builder.Build(views, list);
        return list;
    }
    static void SetBlockFloat(GameObject& object, const char* property, float value) {
        auto* renderer = object.GetComponent<Engine::MeshRenderer>();
        Engine::MaterialPropertyBlock block;
        // Starting from the renderer's present block lets a second call add to the first. In the
        // block test the glowing cube gets two properties one after the other, and both must
        // arrive.
        renderer->GetPropertyBlock(block);
        block.SetFloat(Engine::MaterialPropertyBlock::PropertyToId(property), value);
        renderer->SetPropertyBlock(block);
    }

    Engine::DrawListBuilder builder;
    DrawList list;
};

// Three rounds of four objects make 12 instances. Two materials times two meshes leave four
// combinations, so four draws of three instances are expected.
TEST_F(DrawListTest, OpaqueDrawsGroupByMaterialThenMeshOneInstancedDrawEach) {
    auto stone = MakeMaterial("Stone");
    auto moss = MakeMaterial("Moss");
    // Interleaved on purpose: the list, not the scene order, groups them.
    for (int i = 0; i < 3; ++i) {
        Place(PrimitiveType::Cube, stone);
        Place(PrimitiveType::Sphere, moss);
        Place(PrimitiveType::Sphere, stone);
        Place(PrimitiveType::Cube, moss);
    }
    Build();
    // The sizes are asserted, not merely expected, because the lines below index into the vectors
    // and would read past the end of a shorter one.
    ASSERT_EQ(list.passes.size(), 1u);
    ASSERT_EQ(list.draws.size(), 4u);
    std::vector<const Material*> materials;
    for (const MeshDraw& draw : list.draws) {
        EXPECT_EQ(draw.queue, RenderQueue::Opaque);
        EXPECT_EQ(draw.instanceCount, 3u);
        materials.push_back(draw.material);
    }
    // Each material's draws are next to each other.
    EXPECT_EQ(materials[0], materials[1]);
    EXPECT_EQ(materials[2], materials[3]);
    EXPECT_NE(materials[1], materials[2]);
    // Neighbouring draws share a material, so what splits them must be the mesh.
    EXPECT_NE(list.draws[0].mesh, list.draws[1].mesh);
    EXPECT_EQ(list.instances.size(), 12u);
    EXPECT_EQ(list.Stats().draws, 4u);
    // Six cubes of 12 triangles give 72; the sphere's share is read from its mesh, three indices
    // to a triangle. This counts the full sphere: at scale 1 its radius is 0.5 * 96 = 48 pixels,
    // far above the low detail limit.
    EXPECT_EQ(list.Stats().triangles, 6u * 12u + 6u * Engine::PrimitiveMesh(PrimitiveType::Sphere)->IndexCount() / 3u);
}

TEST_F(DrawListTest, BlockValuesTravelPerInstanceAndBreakNoBatch) {
    auto skin = MakeMaterial("Skin");
    // The three cubes stand at different places so that an instance can be recognised by its
    // translation, whatever order the builder stores them in.
    GameObject& hit = Place(PrimitiveType::Cube, skin, {-2, 0, 0});
    GameObject& glowing = Place(PrimitiveType::Cube, skin, {2, 0, 0});
    Place(PrimitiveType::Cube, skin, {0, 0, 2});
    SetBlockFloat(hit, "_HitTrigger", 1.0f);
    SetBlockFloat(glowing, "_FenwoKill", 1.0f);
    SetBlockFloat(glowing, "_ColorAdd_Brightness", 0.25f);
    Build();
    ASSERT_EQ(list.draws.size(), 1u);
    ASSERT_EQ(list.draws[0].instanceCount, 3u);
    int whitened = 0, glows = 0, plain = 0;
    for (const Engine::InstanceData& instance : list.instances) {
        // Column 3 of the model matrix holds the translation. The comparisons can be exact because
        // the positions are small whole numbers and nothing is rotated.
        const glm::vec3 position(instance.model[3]);
        if (position == glm::vec3(-2, 0, 0)) {
            ++whitened;
            EXPECT_EQ(instance.effects.hit, 1.0f);
            // A property that was not set in the block must come out as its neutral value: one
            // cube's hit must not leak into another instance of the same draw.
            EXPECT_EQ(instance.effects.glow, 0.0f);
        } else if (position == glm::vec3(2, 0, 0)) {
            ++glows;
            EXPECT_EQ(instance.effects.hit, 0.0f);
            EXPECT_EQ(instance.effects.glow, 1.0f);
            EXPECT_EQ(instance.effects.brightness, 0.25f);
        } else {
            ++plain;
            EXPECT_EQ(instance.effects.hit, 0.0f);
            // Opacity is the effect whose neutral value is 1 and not 0; with 0 an object without a
            // block would vanish.
            EXPECT_EQ(instance.effects.opacity, 1.0f);
        }
    }
    // An instance at an unexpected place would be counted as plain. A total of three with one
    // whitened and one glowing therefore leaves exactly one plain cube.
    EXPECT_EQ(whitened + glows + plain, 3);
    EXPECT_EQ(whitened, 1);
    EXPECT_EQ(glows, 1);
}

// Mesh and material are the same for both cubes. The opacity of 0.5 in one block is enough to
// split them into two draws and to move the fading one to the later queue, although its material's
// mode is opaque.
TEST_F(DrawListTest, AFadingOpaqueSurfaceBlendsWithTheTransparentOnes) {
    auto skin = MakeMaterial("Skin");
    Place(PrimitiveType::Cube, skin);
    GameObject& fading = Place(PrimitiveType::Cube, skin, {1, 0, 0});
    SetBlockFloat(fading, "DeathOpacity_", 0.5f);
    Build();
    ASSERT_EQ(list.draws.size(), 2u);
    EXPECT_EQ(list.draws[0].queue, RenderQueue::Opaque);
    EXPECT_EQ(list.draws[1].queue, RenderQueue::Transparent);
    // A draw holds no instance data itself: firstInstance is an index into the list's shared
    // instances array.
    EXPECT_EQ(list.instances[list.draws[1].firstInstance].effects.opacity, 0.5f);
}

TEST_F(DrawListTest, OpaqueThenTransparentBackToFrontThenAdditive) {
    auto glass = MakeMaterial("Glass", Material::RenderMode::Transparent);
    auto smoke = MakeMaterial("Smoke", Material::RenderMode::Transparent);
    auto spark = MakeMaterial("Spark", Material::RenderMode::Additive);
    // The additive object is placed first and the opaque one near the end, so keeping the scene
    // order would fail.
    Place(PrimitiveType::Cube, spark, {0, 5, 0});
    Place(PrimitiveType::Cube, glass, {0, 1, 0});  // far from the camera at y 20
    Place(PrimitiveType::Cube, smoke, {0, 3, 0});
    Place(PrimitiveType::Cube, glass, {0, 8, 0});  // nearest
    Place(PrimitiveType::Cube, MakeMaterial("Floor"), {0, 0, 0});
    Place(PrimitiveType::Cube, spark, {0, 2, 0});
    Build();
    // One opaque draw, three transparent and one additive. The two glass cubes share mesh and
    // material but cannot merge, since the smoke at depth 17 must be blended between them, after
    // the glass at 19 and before the one at 12.
    ASSERT_EQ(list.draws.size(), 5u);
    EXPECT_EQ(list.draws[0].queue, RenderQueue::Opaque);
    std::vector<float> heights;
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(list.draws[i].queue, RenderQueue::Transparent);
        heights.push_back(list.instances[list.draws[i].firstInstance].model[3].y);
    }
    // Seen from above, back to front means rising height.
    EXPECT_EQ(heights, (std::vector<float>{1, 3, 8}));
    // Additive draws of one material batch whatever lies between them.
    EXPECT_EQ(list.draws[4].queue, RenderQueue::Additive);
    // The sparks at heights 5 and 2 lie on either side of the smoke at 3. Adding colours gives the
    // same sum in any order, so they need no depth sorting among themselves.
    EXPECT_EQ(list.draws[4].instanceCount, 2u);
}

TEST_F(DrawListTest, TransparentDrawsAtOneDepthBatch) {
    auto glass = MakeMaterial("Glass", Material::RenderMode::Transparent);
    // All five spheres are at height 1 and so at the same depth of 19 along the view. No order has
    // to be kept between them, and one instanced draw will do.
    for (int i = 0; i < 5; ++i) Place(PrimitiveType::Sphere, glass, {float(i), 1, 0});
    Build();
    ASSERT_EQ(list.draws.size(), 1u);
    EXPECT_EQ(list.draws[0].instanceCount, 5u);
}

TEST_F(DrawListTest, EachViewIsAPassOfTheLayersItSees) {
    auto stone = MakeMaterial("Stone");
    Place(PrimitiveType::Cube, stone, {0, 0, 0}, 0);
    Place(PrimitiveType::Cube, stone, {1, 0, 0}, 8);
    Place(PrimitiveType::Cube, stone, {2, 0, 0}, 31);
    // The first mask has every bit but 8 and sees layers 0 and 31, the second has bit 8 alone, the
    // third sees nothing. Layer 31 is the top bit of the 32-bit mask.
    Build({TopDown(~(1u << 8)), TopDown(1u << 8), TopDown(0)});
    ASSERT_EQ(list.passes.size(), 3u);
    ASSERT_EQ(list.passes[0].drawCount, 1u);
    // Lookups go through two levels: a pass names a range in the list's draws, and a draw names a
    // range in the list's instances. Both arrays are shared by all passes, so indices must start
    // from firstDraw and firstInstance.
    const MeshDraw& all = list.draws[list.passes[0].firstDraw];
    EXPECT_EQ(all.instanceCount, 2u);
    for (std::uint32_t i = 0; i < all.instanceCount; ++i)
        EXPECT_NE(list.instances[all.firstInstance + i].model[3].x, 1.0f) << "layer 8 is culled";
    ASSERT_EQ(list.passes[1].drawCount, 1u);
    const MeshDraw& only = list.draws[list.passes[1].firstDraw];
    EXPECT_EQ(only.instanceCount, 1u);
    EXPECT_EQ(list.instances[only.firstInstance].model[3].x, 1.0f);
    // A view that sees nothing still keeps its pass, so passes stay in step with the views that
    // were handed in.
    EXPECT_EQ(list.passes[2].drawCount, 0u);
}

// Six equal cubes are placed and five are each put out of the list for a different reason, so a
// count of one shows that all five conditions hold.
TEST_F(DrawListTest, OnlyEnabledRenderersOnActiveObjectsWithAMeshAndMaterialDraw) {
    auto stone = MakeMaterial("Stone");
    GameObject& shown = Place(PrimitiveType::Cube, stone);
    GameObject& hidden = Place(PrimitiveType::Cube, stone);
    GameObject& disabled = Place(PrimitiveType::Cube, stone);
    GameObject& destroyed = Place(PrimitiveType::Cube, stone);
    GameObject& meshless = Place(PrimitiveType::Cube, stone);
    GameObject& bare = Place(PrimitiveType::Cube, stone);
    hidden.SetActive(false);
    disabled.GetComponent<Engine::MeshRenderer>()->SetEnabled(false);
    // The object is gone after this call, and the reference must not be used again.
    Engine::DestroyImmediate(destroyed);
    meshless.GetComponent<Engine::MeshFilter>()->SetSharedMesh(nullptr);
    // An empty material list draws nothing. This differs from a list with a null entry, which
    // draws with the default material, as the sub-mesh test below shows.
    bare.GetComponent<Engine::MeshRenderer>()->SetSharedMaterials({});
    Build();
    ASSERT_EQ(list.draws.size(), 1u);
    EXPECT_EQ(list.draws[0].instanceCount, 1u);
    // Shown again, and built a second time, the list does not grow stale.
    hidden.SetActive(true);
    // Building twice must give the shown and the reactivated cube once each. A builder that added
    // to the old list would report more than one draw or more than two instances.
    Build();
    Build();
    ASSERT_EQ(list.draws.size(), 1u);
    EXPECT_EQ(list.draws[0].instanceCount, 2u);
    (void)shown;
}

TEST_F(DrawListTest, SubMeshesDrawWithTheirOwnMaterialAndANullOneFallsBackToTheDefault) {
    auto mesh = std::make_shared<Engine::Mesh>();
    // A unit square lying in the plane y = 0. Both triangles are wound so that their normals point
    // up along +y.
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}});
    mesh->SetSubMeshCount(3);
    mesh->SetIndices({0, 2, 1}, 0);
    mesh->SetIndices({0, 3, 2}, 1);  // sub-mesh 2 stays empty and draws nothing
    GameObject& object = GameObject::Create("Split");
    object.AddComponent<Engine::MeshFilter>().SetSharedMesh(mesh);
    auto stone = MakeMaterial("Stone");
    // Materials match sub-meshes by index. The third entry belongs to the empty sub-mesh, so two
    // draws come out of three materials.
    object.AddComponent<Engine::MeshRenderer>().SetSharedMaterials({stone, nullptr, stone});
    Build();
    ASSERT_EQ(list.draws.size(), 2u);
    std::vector<std::string> names{list.draws[0].material->Name(), list.draws[1].material->Name()};
    // The test asks which materials are drawn and not in which order, so the names are sorted
    // before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Default-Material", "Stone"}));
}

// The frame loop builds the list only while a backend draws, one pass per
// enabled camera, lowest depth first, each with its own mask and clear.
TEST_F(DrawListTest, EachFrameTheBackendGetsAPassPerEnabledCameraByDepth) {
    // These are two Material objects with the same name, on layers 0 and 5, so each camera's mask
    // picks out one cube.
    Place(PrimitiveType::Cube, MakeMaterial("Stone"), {0, 0, 0}, 0);
    Place(PrimitiveType::Cube, MakeMaterial("Stone"), {0, 0, 0}, 5);
    const auto addCamera = [](float depth, std::uint32_t mask) -> Engine::Camera& {
        GameObject& object = GameObject::Create("Camera");
        auto& camera = object.AddComponent<Engine::Camera>();
        camera.SetDepth(depth);
        camera.SetCullingMask(mask);
        return camera;
    };
    // The overlay camera is created first but has the greater depth, so its coming second in the
    // passes shows that depth decides the order and not creation.
    Engine::Camera& overlay = addCamera(2.0f, 1u << 5);
    overlay.SetClearFlags(Engine::CameraClearFlags::Depth);
    addCamera(-1.0f, 1u << 0);
    // Its depth lies between the other two and its mask sees all layers. If disabling were
    // ignored, a third pass would turn up in the middle.
    Engine::Camera& off = addCamera(0.0f, 0xFFFFFFFFu);
    off.SetEnabled(false);

    Engine::HeadlessRenderBackend backend;
    // The fixture's Frames(n) runs the frame loop, while backend.Frames() counts the frames this
    // backend was given. One frame run before the backend is in use must leave that count at 0.
    Frames(1);
    EXPECT_EQ(backend.Frames(), 0) << "no backend, no list";
    Engine::RenderSystem::Use(&backend);
    Frames(2);
    EXPECT_EQ(backend.Frames(), 2);
    ASSERT_NE(backend.LastList(), nullptr);
    const DrawList& frame = *backend.LastList();
    ASSERT_EQ(frame.passes.size(), 2u);
    EXPECT_EQ(frame.passes[0].view.cullingMask, 1u << 0);
    EXPECT_EQ(frame.passes[0].view.clear, Engine::CameraClear::Color);
    EXPECT_EQ(frame.passes[1].view.clear, Engine::CameraClear::Depth);
    EXPECT_EQ(frame.passes[0].drawCount, 1u);
    EXPECT_EQ(frame.passes[1].drawCount, 1u);
    // The render system holds a plain pointer to a local object, so it has to be taken out before
    // the test returns. The frame after it also shows that the backend is no longer called.
    Engine::RenderSystem::Use(nullptr);
    Frames(1);
    EXPECT_EQ(backend.Frames(), 2);
}

}  // namespace

namespace {

// The headless screen is 1920 pixels high and the top-down view 20 units:
// 96 pixels a unit. A built-in sphere (radius 0.5) under 12 pixels in radius
// draws with fewer facets; a cube has no coarser version.
TEST_F(DrawListTest, SmallRoundShapesDrawWithTheirLowDetailVersion) {
    auto stone = MakeMaterial("Stone");
    const auto sphere = Engine::PrimitiveMesh(PrimitiveType::Sphere);
    struct Case {
        PrimitiveType shape;
        float scale;
        bool low;
    };
    // Radius in pixels is 0.5 * scale * 96: a scale of 0.3 gives 14.4 and stays full, 0.2 gives
    // 9.6 and goes low. The two cases lie close on either side of the limit of 12.
    const Case cases[] = {{PrimitiveType::Sphere, 1.0f, false},  {PrimitiveType::Sphere, 0.3f, false},
                          {PrimitiveType::Sphere, 0.2f, true},   {PrimitiveType::Capsule, 0.1f, true},
                          {PrimitiveType::Cylinder, 0.1f, true}, {PrimitiveType::Cube, 0.05f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.shape) << " at " << c.scale);
        // Emptying the scene leaves one object per case. The material survives because the test
        // holds its own shared pointer.
        Engine::Runtime::Get().Reset();
        GameObject& object = Place(c.shape, stone);
        object.GetTransform().SetLocalScale(glm::vec3(c.scale));
        const DrawList& drawn = Build();
        ASSERT_EQ(drawn.draws.size(), 1u);
        // Detail is judged by address, which relies on PrimitiveMesh returning the very mesh that
        // the created object draws with.
        const Engine::Mesh* full = Engine::PrimitiveMesh(c.shape).get();
        EXPECT_EQ(drawn.draws[0].mesh != full, c.low);
        if (c.low) {
            EXPECT_LT(drawn.draws[0].mesh->IndexCount(), full->IndexCount());
            EXPECT_EQ(Engine::LowDetailOf(*full).mesh.get(), drawn.draws[0].mesh) << "one low detail mesh, shared";
        }
    }
}

// Seen in perspective, the same sphere is small far away and large near.
TEST_F(DrawListTest, TheLowDetailFollowsTheDistanceInPerspective) {
    auto stone = MakeMaterial("Stone");
    Place(PrimitiveType::Sphere, stone, {0, 0, 0});
    Place(PrimitiveType::Sphere, stone, {0, 0, 200});
    Engine::CameraView view;
    view.position = {0, 0, -5};
    view.view = glm::lookAt(view.position, glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
    // The view is 2 * d * tan(30 degrees) high at distance d. At 5 units that is 5.8 units over
    // 1920 pixels and a radius of about 166 pixels; at 205 units it is 237 units and a radius of
    // about 4. The far plane at 1000 keeps the distant sphere in view.
    view.projection = glm::perspective(glm::radians(60.0f), 1080.0f / 1920.0f, 0.1f, 1000.0f);
    const DrawList& drawn = Build({view});
    ASSERT_EQ(drawn.draws.size(), 2u);
    const Engine::Mesh* full = Engine::PrimitiveMesh(PrimitiveType::Sphere).get();
    // Two draws of which exactly one uses the full mesh: the other must be the coarser version.
    EXPECT_EQ(std::count_if(drawn.draws.begin(), drawn.draws.end(), [&](const MeshDraw& d) { return d.mesh == full; }), 1);
}

// An odd number of negative scales turns a mesh inside out: such instances
// batch apart and their draw says so.
TEST_F(DrawListTest, MirroredInstancesBatchApart) {
    auto stone = MakeMaterial("Stone");
    Place(PrimitiveType::Cube, stone, {-2, 0, 0});
    Place(PrimitiveType::Cube, stone, {0, 0, 0}).GetTransform().SetLocalScale({-1, 1, 1});
    // Two negative scales cancel out: the determinant is -1 * -1 * 1 = 1, so this cube belongs
    // with the plain one and the unmirrored batch holds two.
    Place(PrimitiveType::Cube, stone, {2, 0, 0}).GetTransform().SetLocalScale({-1, -1, 1});
    const DrawList& drawn = Build();
    ASSERT_EQ(drawn.draws.size(), 2u);
    for (const MeshDraw& draw : drawn.draws) EXPECT_EQ(draw.instanceCount, draw.mirrored ? 1u : 2u);
    EXPECT_NE(drawn.draws[0].mirrored, drawn.draws[1].mirrored);
}

}  // namespace

namespace {

// Without light or texture a sphere shows only its outline: it draws as the
// disc of its outline turned to face the camera, from any side; a lit,
// textured or blended one (both its sides show), or one stretched out of
// round, stays a sphere.
TEST_F(DrawListTest, AnUnlitPlainEvenSphereDrawsAsADiscFacingTheCamera) {
    // From straight above, a disc that always lay flat would pass as well. This second camera
    // looks down at a slant, along (0, -0.8, 0.6), and so proves that the disc turns with the
    // view.
    Engine::CameraView tilted;
    tilted.position = {0, 12, -9};
    tilted.forward = glm::normalize(-tilted.position);
    tilted.view = glm::lookAt(tilted.position, glm::vec3(0), glm::vec3(0, 1, 0));
    tilted.projection = glm::perspective(glm::radians(40.0f), 1080.0f / 1920.0f, 0.1f, 100.0f);
    struct Case {
        const char* name;
        bool lit;
        const char* texture;
        glm::vec3 scale;
        bool disc;
        // It stands last with a default so that the opaque cases can leave it out.
        Material::RenderMode mode = Material::RenderMode::Opaque;
    };
    const Case cases[] = {{"unlit plain", false, "", glm::vec3(1.5f), true},
                          {"unlit plain, small", false, "", glm::vec3(0.1f), true},
                          {"unlit plain, mirrored", false, "", glm::vec3(-1.5f), true},
                          {"lit", true, "", glm::vec3(1.5f), false},
                          {"textured", false, "textures/stone", glm::vec3(1.5f), false},
                          {"stretched", false, "", glm::vec3(1.5f, 1.5f, 0.5f), false},
                          {"transparent", false, "", glm::vec3(1.5f), false, Material::RenderMode::Transparent},
                          {"additive", false, "", glm::vec3(1.5f), false, Material::RenderMode::Additive}};
    const auto sphere = Engine::PrimitiveMesh(PrimitiveType::Sphere);
    const Engine::LowDetailMesh low = Engine::LowDetailOf(*sphere);
    for (const Engine::CameraView& view : {TopDown(), tilted}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            Engine::Runtime::Get().Reset();
            auto material = MakeMaterial("Glow", c.mode);
            material->SetLit(c.lit);
            material->SetMainTexture(c.texture);
            GameObject& shot = Place(PrimitiveType::Sphere, material, {1, 2, 3});
            shot.GetTransform().SetLocalScale(c.scale);
            // A disc must take its axes from the view, so the object is given a rotation that
            // would tilt it visibly if it were carried over.
            shot.GetTransform().SetEulerAngles({10, 70, 0});
            const DrawList& drawn = Build({view});
            ASSERT_EQ(drawn.draws.size(), 1u);
            const MeshDraw& draw = drawn.draws[0];
            // Either disc counts, because the size on screen chooses between them: at scale 0.1
            // the radius from above is 4.8 pixels, at 1.5 it is 72.
            const bool isDisc = draw.mesh == low.disc.get() || draw.mesh == low.lowDisc.get();
            EXPECT_EQ(isDisc, c.disc);
            if (!c.disc) continue;
            EXPECT_FALSE(draw.mirrored) << "a disc turned to the camera is never inside out";
            const glm::mat4& model = drawn.instances[draw.firstInstance].model;
            EXPECT_NEAR(glm::distance(glm::vec3(model[3]), glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
            // The mirrored case has a scale of -1.5, while the length of an axis is positive.
            const float size = std::abs(c.scale.x);
            EXPECT_NEAR(glm::length(glm::vec3(model[0])), size, 1e-4f);
            EXPECT_NEAR(glm::length(glm::vec3(model[1])), size, 1e-4f);
            // Its face (+z) looks back along the view, its sides lie across it.
            EXPECT_NEAR(glm::dot(glm::vec3(model[2]) / size, -view.forward), 1.0f, 1e-4f);
            EXPECT_NEAR(glm::dot(glm::vec3(model[0]), view.forward), 0.0f, 1e-4f);
            EXPECT_NEAR(glm::dot(glm::vec3(model[1]), view.forward), 0.0f, 1e-4f);
        }
    }
}

// The disc has as many sides as the sphere it stands for, and a small one
// the fewer sides of the small sphere.
TEST_F(DrawListTest, TheSphereOutlineHasTheSpheresSides) {
    const Engine::LowDetailMesh low = Engine::LowDetailOf(*Engine::PrimitiveMesh(PrimitiveType::Sphere));
    // Both pointers are dereferenced below, so the test has to stop here if one is null.
    ASSERT_TRUE(low.disc && low.lowDisc);
    EXPECT_LT(low.lowDisc->IndexCount(), low.disc->IndexCount());
    for (const Engine::Mesh* disc : {low.disc.get(), low.lowDisc.get()}) {
        const std::size_t sides = disc->VertexCount();
        // The disc has no centre vertex, so its vertices are its corners. A fan over n corners has
        // n - 2 triangles: 4 corners would give 2 triangles and 6 indices.
        EXPECT_EQ(disc->IndexCount(), 3 * (sides - 2)) << "a fan across the outline";
        for (const glm::vec3& corner : disc->Vertices()) {
            // Corners at 0.5 from the centre match the built-in sphere's radius, so the sphere's
            // scale fits the disc unchanged. With z at 0 the disc lies flat in its xy plane.
            EXPECT_NEAR(glm::length(corner), 0.5f, 1e-5f);
            EXPECT_EQ(corner.z, 0.0f);
        }
    }
    // A capsule's outline depends on the side it is seen from, so no single disc can stand for it,
    // although it has a low detail mesh.
    EXPECT_FALSE(Engine::LowDetailOf(*Engine::PrimitiveMesh(PrimitiveType::Capsule)).disc);
}

// Opaque batches stay whole, grouped by material, but go nearest first: the
// materials by their nearest batch, a material's batches by their nearest
// instance, and the instances of a batch nearest first. What stands in front
// then hides what lies behind before it is shaded.
TEST_F(DrawListTest, OpaqueBatchesGoNearestFirstKeepingEachMaterialTogether) {
    auto floor = MakeMaterial("Floor");
    auto skin = MakeMaterial("Skin");
    auto metal = MakeMaterial("Metal");
    // The camera stands at height 20 looking down: higher is nearer.
    Place(PrimitiveType::Plane, floor, {0, 0, 0});
    // Depths are 20 minus the height: skin at 17, 15 and 18, metal at 19 and 16, the floor at 20.
    // The nearest of each material gives 15, 16 and 20, hence skin, metal, floor.
    Place(PrimitiveType::Cube, skin, {-2, 3, 0});
    Place(PrimitiveType::Cube, skin, {2, 5, 0});
    Place(PrimitiveType::Cube, metal, {0, 1, 2});
    Place(PrimitiveType::Sphere, metal, {0, 4, -2});
    Place(PrimitiveType::Cube, skin, {0, 2, 3});
    Build();
    ASSERT_EQ(list.draws.size(), 4u);
    const auto heights = [&](const MeshDraw& draw) {
        std::vector<float> out;
        for (std::uint32_t i = 0; i < draw.instanceCount; ++i) out.push_back(list.instances[draw.firstInstance + i].model[3].y);
        return out;
    };
    EXPECT_EQ(list.draws[0].material, skin.get());
    // The skin cube at height 2 is farther away than the metal sphere at 4 but is still drawn
    // before it: keeping a batch whole outranks strict depth order.
    EXPECT_EQ(heights(list.draws[0]), (std::vector<float>{5, 3, 2}));
    EXPECT_EQ(list.draws[1].material, metal.get());
    // Within metal the sphere at height 4 goes before the cube at height 1, although the cube was
    // placed first.
    EXPECT_EQ(heights(list.draws[1]), (std::vector<float>{4}));
    EXPECT_EQ(list.draws[2].material, metal.get());
    EXPECT_EQ(heights(list.draws[2]), (std::vector<float>{1}));
    EXPECT_EQ(list.draws[3].material, floor.get()) << "the floor behind everything goes last";
}

}  // namespace
