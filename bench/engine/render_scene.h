#pragma once
// The largest room as the renderer sees it: a floor, 100 enemies of three
// primitive parts coloured by kind, 1,000 shots (bright spheres with trails),
// 20 effects of 50 particles and a top-down orthographic camera. Shared by
// the headless list benchmark and the OpenGL frame benchmark.

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {
class Material;
}

namespace BenchSupport {

struct RenderScene {
    std::shared_ptr<Engine::Material> shotMaterial;
    std::shared_ptr<Engine::Material> trailMaterial;
};

// Builds the scene in a freshly reset world and runs frames until every
// trail has its points and every effect its particles (a headless backend
// draws meanwhile so the particles are simulated).
RenderScene BuildLargestRoom();

}  // namespace BenchSupport
