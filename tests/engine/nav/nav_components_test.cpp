// Surfaces baked from colliders under an object: the layer mask, triggers,
// area modifiers, mesh windings, updates, and agents.

#include "engine/engine_fixture.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_agent_types.h"
#include "engine/nav/nav_area_modifier.h"
#include "engine/nav/nav_geometry.h"
#include "engine/nav/nav_surface.h"
#include "engine/object/game_object.h"
#include "engine/object/programming_error.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <memory>

namespace {

using namespace Engine::Nav;

// Gives each test a root object and two agent types: Small with id 0 and radius 0.3, and Large
// with id 7 and radius 1.0. Slabs hang under the root, and a surface added to the root bakes the
// colliders found there.
class NavSurfaces : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SetAgentTypes({{"Small", 0, 0.3f, 1.5f, 0.3f, 45}, {"Large", 7, 1.0f, 2.0f, 0.3f, 45}});
        root = &Engine::GameObject::Create("Root");
    }
    // A slab centred at y -0.5 with height 1 has its top at y 0, the floor level that most probes
    // look for. An area below zero adds no modifier, which leaves the slab to the default area of
    // the surface.
    Engine::GameObject& Slab(const char* name, glm::vec3 centre, glm::vec3 size, int area = -1, int layer = 0) {
        Engine::GameObject& object = Engine::GameObject::Create(name, &root->GetTransform());
        object.SetLayer(layer);
        object.GetTransform().SetPosition(centre);
        object.AddComponent<Engine::BoxCollider>().SetSize(size);
        if (area >= 0) object.AddComponent<NavAreaModifier>().SetArea(area);
        return object;
    }
    // With not walkable as the default area, only geometry that a modifier marks can become
    // surface, and the mask admits layer 0 alone. Each call adds another component to the same
    // root, so one test can hold a surface per agent type.
    NavMeshSurface& Surface(int agent = 0) {
        auto& surface = root->AddComponent<NavMeshSurface>();
        surface.SetAgentTypeId(agent);
        surface.SetDefaultArea(kNotWalkableArea);
        surface.SetLayerMask(1u << 0);
        return surface;
    }
    Engine::GameObject* root = nullptr;
};

TEST_F(NavSurfaces, OnlyMarkedSolidCollidersOnTheMaskedLayersUnderTheRootAreWalkable) {
    // The slabs are 10 wide and their centres lie 20 apart along x, so this one spans 0 to 10 and
    // the next 20 to 30. Each probe below stands over one centre and can reach no neighbour.
    Slab("Floor", {5, -0.5f, 5}, {10, 1, 10}, kWalkableArea);
    Slab("Unmarked", {25, -0.5f, 5}, {10, 1, 10});
    Slab("OtherLayer", {45, -0.5f, 5}, {10, 1, 10}, kWalkableArea, 4);
    Slab("Trigger", {65, -0.5f, 5}, {10, 1, 10}, kWalkableArea).GetComponent<Engine::BoxCollider>()->SetIsTrigger(true);
    // Has the same size, layer and mark as a walkable slab. It differs only in not being under the
    // root.
    Engine::GameObject& outside = Engine::GameObject::Create("Outside");
    outside.GetTransform().SetPosition({85, -0.5f, 5});
    outside.AddComponent<Engine::BoxCollider>().SetSize({10, 1, 10});
    outside.AddComponent<NavAreaModifier>().SetArea(kWalkableArea);
    // A modifier on a parent covers its children.
    Engine::GameObject& holder = Slab("Holder", {105, 5, 5}, {0.1f, 0.1f, 0.1f}, kWalkableArea);
    Engine::GameObject& child = Engine::GameObject::Create("Child", &holder.GetTransform());
    // The position is in world space. Were it relative to the holder, the child would land at x
    // 210, far from the probe at 105.
    child.GetTransform().SetPosition({105, -0.5f, 5});
    child.AddComponent<Engine::BoxCollider>().SetSize({10, 1, 10});

    NavMeshSurface& surface = Surface();
    surface.BuildNavMesh();
    ASSERT_NE(surface.Mesh(), nullptr);
    const NavMesh& mesh = *surface.Mesh();
    struct Case {
        float x;
        bool walkable;
    };
    for (const Case c : {Case{5, true}, Case{25, false}, Case{45, false}, Case{65, false}, Case{85, false}, Case{105, true}})
        EXPECT_EQ(mesh.IsOnSurface({c.x, 0.5f, 5}, 1.0f), c.walkable) << "x " << c.x;
}

TEST_F(NavSurfaces, MeshCollidersAreWalkedOnFromAboveWhateverTheirWinding) {
    for (bool clockwise : {false, true}) {
        // Each pass begins with a fresh runtime, so root and the agent types must be set again
        // before Surface uses them.
        Engine::Runtime::Get().Reset();
        SetAgentTypes({{"Small", 0, 0.3f, 1.5f, 0.3f, 45}});
        root = &Engine::GameObject::Create("Root");
        auto data = std::make_shared<Engine::MeshData>();
        data->vertices = {{0, 0, 0}, {0, 0, 6}, {6, 0, 6}, {6, 0, 0}};
        // The order 0, 1, 2 gives a normal along +y by the right-hand rule, and 0, 2, 1 one along
        // -y. Both must bake to a floor that is walked on from above.
        data->indices = clockwise ? std::vector<std::int32_t>{0, 2, 1, 0, 3, 2} : std::vector<std::int32_t>{0, 1, 2, 0, 2, 3};
        Engine::GameObject& floor = Engine::GameObject::Create("Floor", &root->GetTransform());
        floor.AddComponent<Engine::MeshCollider>().SetMesh(data);
        floor.AddComponent<NavAreaModifier>().SetArea(kWalkableArea);
        NavMeshSurface& surface = Surface();
        surface.BuildNavMesh();
        EXPECT_TRUE(surface.Mesh()->IsOnSurface({3, 0.5f, 3}, 1.0f)) << (clockwise ? "clockwise" : "counter-clockwise");
    }
}

TEST_F(NavSurfaces, UnknownAgentTypesAreRefused) {
    NavMeshSurface& surface = Surface(99);
    EXPECT_THROW(surface.BuildNavMesh(), Engine::ProgrammingError);
    // The update refuses the type at the call itself, not at a later frame.
    EXPECT_THROW((void)surface.UpdateNavMesh(), Engine::ProgrammingError);
    EXPECT_EQ(surface.Mesh(), nullptr);
}

TEST_F(NavSurfaces, AnUpdateIsDoneAtTheSurfacesNextFrameWithTheGeometryOfItsStart) {
    Slab("Floor", {5, -0.5f, 5}, {10, 1, 10}, kWalkableArea);
    NavMeshSurface& surface = Surface();
    surface.BuildNavMesh();
    // Covers x and z from 4 to 6 and rises from the floor to y 2, so it takes away the spot probed
    // at (5, 5).
    Engine::GameObject& pillar = Slab("Pillar", {5, 1, 5}, {2, 2, 2}, kNotWalkableArea);
    const auto first = surface.UpdateNavMesh();
    const auto second = surface.UpdateNavMesh();  // joins the pending update
    EXPECT_EQ(first, second);
    EXPECT_FALSE(first->IsDone());
    // The pillar already stands, but until the update is done the old mesh goes on answering.
    EXPECT_TRUE(surface.Mesh()->IsOnSurface({5, 0.5f, 5}, 1.0f));
    Frames(1);
    EXPECT_TRUE(first->IsDone());
    EXPECT_FALSE(surface.Mesh()->IsOnSurface({5, 0.5f, 5}, 1.0f));
    Engine::Destroy(pillar);
    // Lets a frame pass after the destroy, so that the next update starts from a world without the
    // pillar.
    Frames(1);
    const auto third = surface.UpdateNavMesh();
    // A finished update is not joined again; the call starts a new one.
    EXPECT_NE(third, first);
    Frames(1);
    EXPECT_TRUE(third->IsDone());
    EXPECT_TRUE(surface.Mesh()->IsOnSurface({5, 0.5f, 5}, 1.0f));
}

TEST_F(NavSurfaces, AgentsQueryTheLatestEnabledSurfaceOfTheirType) {
    Slab("Floor", {5, -0.5f, 5}, {10, 1, 10}, kWalkableArea);
    // The strip is 1.5 wide. Keeping 0.3 from both sides leaves 0.9 for the small agent, while 1.0
    // from both sides leaves the large one nothing.
    Slab("Narrow", {5, -0.5f, 13}, {1.5f, 1, 6}, kWalkableArea);  // too narrow for the large agent
    Surface(0).BuildNavMesh();
    NavMeshSurface& large = Surface(7);
    large.BuildNavMesh();
    Engine::GameObject& walker = Engine::GameObject::Create("Walker");
    walker.GetTransform().SetPosition({5, 0.5f, 14});
    NavAgent& agent = walker.AddComponent<NavAgent>();
    EXPECT_TRUE(agent.IsOnNavMesh());
    // The walker has not moved, so the changed answer comes only from the surface that its new
    // type selects.
    agent.SetAgentTypeId(7);
    EXPECT_FALSE(agent.IsOnNavMesh());
    walker.GetTransform().SetPosition({5, 0.5f, 5});
    EXPECT_TRUE(agent.IsOnNavMesh());
    NavPath path;
    EXPECT_TRUE(agent.CalculatePath({8, 0, 8}, path));
    EXPECT_EQ(path.status, PathStatus::Complete);
    // The small agent's surface is still enabled and covers this spot, yet it does not stand in
    // for the missing type.
    large.SetEnabled(false);
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.CalculatePath({8, 0, 8}, path));
    // The path object was Complete from the query before, so a failed query has to overwrite its
    // status.
    EXPECT_EQ(path.status, PathStatus::Invalid);
    // An id that no surface carries gives a plain false here, whereas building a surface for an
    // unknown type throws.
    agent.SetAgentTypeId(42);
    EXPECT_FALSE(agent.IsOnNavMesh());
}

TEST_F(NavSurfaces, AnAgentWithinItsSearchExtentOfTheEdgeIsHeldOnTheSurface) {
    Slab("Floor", {5, -0.5f, 5}, {10, 1, 10}, kWalkableArea);
    NavMeshSurface& surface = Surface(0);
    surface.BuildNavMesh();
    const NavMesh& mesh = *surface.Mesh();
    // The eroded edge toward +x on z 5.
    float edge = 5.0f;
    while (mesh.IsOnSurface({edge + 0.01f, 0.5f, 5}, 1.0f)) edge += 0.01f;
    // The slab ends at x 10 and the radius of 0.3 puts the eroded edge near 9.7. The bound of 9.8
    // leaves some room for the coarseness of the bake.
    ASSERT_LT(edge, 10.0f - 0.2f);
    Engine::GameObject& walker = Engine::GameObject::Create("Walker");
    NavAgent& agent = walker.AddComponent<NavAgent>();
    struct Case {
        float beyondEdge;
        bool onSurface;
    };
    // The small agent's extent is 0.5 to the sides (its radius is 0.3).
    const Case cases[] = {{-1.0f, true}, {0.1f, true}, {0.4f, true}, {0.7f, false}, {3.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.beyondEdge);
        walker.GetTransform().SetPosition({edge + c.beyondEdge, 0.5f, 5});
        EXPECT_EQ(agent.IsOnNavMesh(), c.onSurface);
        const auto held = agent.SurfacePosition();
        ASSERT_EQ(held.has_value(), c.onSurface);
        if (!held) continue;
        // Where it stands, or straight back at the edge, on the floor.
        EXPECT_NEAR(held->x, std::min(edge + c.beyondEdge, edge), 0.02f);
        EXPECT_NEAR(held->z, 5.0f, 0.02f);
        // The height has a wider tolerance than x and z because a baked surface need not lie
        // exactly on the collider's top.
        EXPECT_NEAR(held->y, 0.0f, 0.2f);
        // A path starts where the agent is held.
        NavPath path;
        ASSERT_TRUE(agent.CalculatePath({2, 0, 2}, path));
        EXPECT_LT(glm::distance(path.corners.front(), *held), 1e-3f);
    }
    // Disabled, or with the surface gone, it is held nowhere.
    walker.GetTransform().SetPosition({edge + 0.1f, 0.5f, 5});
    // The cases above showed that an agent 0.1 past the edge is held, so losing the position here
    // is due to the disabling alone.
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.SurfacePosition());
    agent.SetEnabled(true);
    surface.SetEnabled(false);
    EXPECT_FALSE(agent.IsOnNavMesh());
}

TEST_F(NavSurfaces, AgentTypesComeFromTheSetListAndLookUpById) {
    ASSERT_EQ(AgentTypes().size(), 2u);
    // Looks up by id, not by place in the list: id 7 belongs to the second entry. An id that is
    // not in the list gives a null pointer.
    EXPECT_EQ(FindAgentType(7)->name, "Large");
    EXPECT_EQ(FindAgentType(3), nullptr);
}

}  // namespace
