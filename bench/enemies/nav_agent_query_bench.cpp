// Cost of the surface test a chasing enemy makes every physics step: over a
// baked floor of 20 x 20 with four pillars, 1024 positions spread over the
// floor and half a unit past its edges. "over" is the strict test (the
// position stands over a polygon); "held" is the agent's test (a surface
// point within its radius), which the chasers use.

#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_types.h"

#include <benchmark/benchmark.h>
#include <glm/vec2.hpp>

#include <vector>

namespace {

void AddBox(Engine::Nav::NavGeometry& geometry, glm::vec3 min, glm::vec3 max, int area) {
    const glm::vec3 c[8] = {{min.x, min.y, min.z}, {max.x, min.y, min.z}, {max.x, min.y, max.z},
                            {min.x, min.y, max.z}, {min.x, max.y, min.z}, {max.x, max.y, min.z},
                            {max.x, max.y, max.z}, {min.x, max.y, max.z}};
    const int faces[6][4] = {{4, 7, 6, 5}, {0, 1, 2, 3}, {0, 4, 5, 1}, {2, 6, 7, 3}, {1, 5, 6, 2}, {0, 3, 7, 4}};
    for (const auto& f : faces) {
        geometry.AddTriangle(c[f[0]], c[f[1]], c[f[2]], area);
        geometry.AddTriangle(c[f[0]], c[f[2]], c[f[3]], area);
    }
}

struct Room {
    Engine::Nav::NavMesh mesh;
    std::vector<glm::vec3> probes;
};

Room MakeRoom() {
    Engine::Nav::NavGeometry geometry;
    AddBox(geometry, {0, -1, 0}, {20, 0, 20}, Engine::Nav::kWalkableArea);
    for (const glm::vec2 at : {glm::vec2(5, 5), glm::vec2(15, 5), glm::vec2(5, 15), glm::vec2(15, 15)})
        AddBox(geometry, {at.x - 1, 0, at.y - 1}, {at.x + 1, 2, at.y + 1}, Engine::Nav::kNotWalkableArea);
    Engine::Nav::AgentType agent;
    agent.radius = 0.4f;
    agent.height = 1.8f;
    Room room{Engine::Nav::NavMesh::Bake(geometry, agent), {}};
    for (int i = 0; i < 32; ++i)
        for (int j = 0; j < 32; ++j)
            room.probes.push_back({-0.5f + 21.0f * static_cast<float>(i) / 31.0f, 0.5f,
                                   -0.5f + 21.0f * static_cast<float>(j) / 31.0f});
    return room;
}

void BM_AgentSurfaceTest(benchmark::State& state) {
    const Room room = MakeRoom();
    const bool held = state.range(0) == 1;
    int on = 0;
    for (auto _ : state) {
        on = 0;
        for (const glm::vec3 p : room.probes)
            on += held ? room.mesh.AgentPosition(p, 1.0f).has_value() : room.mesh.IsOnSurface(p, 1.0f);
        benchmark::DoNotOptimize(on);
    }
    state.counters["on"] = on;
    state.SetItemsProcessed(state.iterations() * static_cast<long>(room.probes.size()));
}

}  // namespace

BENCHMARK(BM_AgentSurfaceTest)->ArgName("held")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
