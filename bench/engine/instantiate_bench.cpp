// Cost of copying an authored template: 20 objects with a few components
// each, fields of several kinds and references between the copy's parts.

#include "../content_root_scope.h"
#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/content/template.h"
#include "engine/content/type_builder.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/runtime.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class Mover : public Engine::Component {
public:
    // The strings here are the keys PartJson and WriteTemplate use, so a renamed field must change
    // in both places.
    static void Describe(Engine::Content::TypeBuilder<Mover>& type) {
        type.Field("speed", &Mover::speed).Field("direction", &Mover::direction).Field("loop", &Mover::loop);
    }
    float speed = 1.0f;
    glm::vec3 direction{0.0f};
    bool loop = false;
};

class Health : public Engine::Component {
public:
    static void Describe(Engine::Content::TypeBuilder<Health>& type) {
        type.Field("maxHealth", &Health::maxHealth).Field("label", &Health::label).Field("resistances", &Health::resistances);
    }
    int maxHealth = 10;
    std::string label;
    // Three values in each part's JSON mean that a copy of the tree needs 19 separate heap blocks
    // for these vectors alone.
    std::vector<float> resistances;
};

class Linker : public Engine::Component {
public:
    static void Describe(Engine::Content::TypeBuilder<Linker>& type) {
        type.Field("target", &Linker::target).Field("owner", &Linker::owner);
    }
    Engine::Ref<Engine::GameObject> target;
    Engine::Ref<Health> owner;
};

// The index gives both the name and the x position: 3 makes "Part3" at [3, 0, 1].
std::string PartJson(int index) {
    const std::string name = "Part" + std::to_string(index);
    return R"({ "name": ")" + name + R"(", "position": [)" + std::to_string(index) + R"(, 0, 1],
      "components": [
        { "type": "InstantiateBenchMover", "speed": 2.5, "direction": [0, 0, 1], "loop": true },
        { "type": "InstantiateBenchHealth", "maxHealth": 30, "label": "part", "resistances": [0.1, 0.2, 0.3] },
        { "type": "InstantiateBenchLinker", "target": { "object": "Part0" }, "owner": { "object": "" } } ] })";
}

// A root with 19 children: 20 objects, 3 components each.
std::filesystem::path WriteTemplate() {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "quor-instantiate-bench";
    std::filesystem::create_directories(root);
    std::string children;
    // The comma goes before each child but the first. The children run from Part0 to Part18, so
    // the links to Part0 and Part5 have an object to name.
    for (int i = 0; i < 19; ++i) children += (i ? "," : "") + PartJson(i);
    // The stream is a temporary, closed and flushed at the end of this statement, so the file is
    // complete before it is loaded.
    std::ofstream(root / "squad.json") << R"({ "name": "Squad", "components": [
        { "type": "InstantiateBenchHealth", "maxHealth": 100, "label": "squad" },
        { "type": "InstantiateBenchMover", "speed": 1.0 },
        { "type": "InstantiateBenchLinker", "target": { "object": "Part5" } } ],
      "children": [)" << children << "] }";
    return root;
}

// The library may call this several times while it settles the iteration count, so the setup has
// to bear repeating.
void BM_Instantiate(benchmark::State& state) {
    auto& registry = Engine::Content::Registry::Get();
    // Names of their own: the game's content registers "Health" and others in
    // this process too, and one name stands for one type.
    registry.RegisterComponent<Mover>("InstantiateBenchMover");
    registry.RegisterComponent<Health>("InstantiateBenchHealth");
    registry.RegisterComponent<Linker>("InstantiateBenchLinker");
    const std::filesystem::path root = WriteTemplate();
    const ContentRootScope written(root);
    Engine::TemplateRef squad = Engine::Content::LoadTemplate("squad");
    // One root and 19 children make 20 nodes; a tree of another size would falsify the item count
    // below.
    if (!squad || squad->ContentErrors() != 0 || squad->Tree().nodes.size() != 20) {
        state.SkipWithError("template did not load cleanly");
        return;
    }
    Engine::ManualClock clock;
    Engine::Runtime& runtime = Engine::Runtime::Get();
    runtime.UseClock(clock);
    runtime.Reset();

    constexpr int kBatch = 64;
    std::vector<Engine::GameObject*> copies;
    // Keeps push_back from reallocating inside the timed part.
    copies.reserve(kBatch);
    for (auto _ : state) {
        copies.push_back(&Engine::Instantiate(*squad));
        // Destruction is kept off the timer, and doing it once per 64 copies spreads the cost of
        // pausing. At most 64 * 20 = 1280 copied objects are held at once.
        if (copies.size() == kBatch) {
            state.PauseTiming();
            for (Engine::GameObject* copy : copies) Engine::DestroyImmediate(*copy);
            copies.clear();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * 20);
    // A last partial batch is still standing here: 100 iterations destroy 64 copies in the loop
    // and leave 36.
    runtime.Reset();
    // The manual clock is a local, so the runtime has to let go of it before this function
    // returns.
    runtime.UseSystemClock();
    std::error_code ignored;
    // The error_code overload reports a failed removal without throwing, so it cannot end the run.
    std::filesystem::remove_all(root, ignored);
}
BENCHMARK(BM_Instantiate)->Unit(benchmark::kMicrosecond);

}  // namespace
