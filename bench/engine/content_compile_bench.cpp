// Cost of compiling an authored template whose objects nest N levels deep
// (each object the only child of the one above), per object: it should not
// grow with the depth. The JSON is parsed once; each iteration compiles it
// into a fresh tree as the content cache does.

#include "engine/content/decode_context.h"
#include "engine/content/object_tree.h"
#include "engine/content/registry.h"
#include "engine/content/tree_compiler.h"
#include "engine/content/type_builder.h"
#include "engine/json/json.h"
#include "engine/object/component.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

class CompileBenchMover : public Engine::Component {
public:
    static void Describe(Engine::Content::TypeBuilder<CompileBenchMover>& type) {
        type.Field("speed", &CompileBenchMover::speed).Field("direction", &CompileBenchMover::direction);
    }
    float speed = 1.0f;
    glm::vec3 direction{0.0f};
};

// Level0 > Level1 > ... > Level<depth-1>, each with a pose and a component.
std::string NestedTemplate(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += R"({ "name": "Level)" + std::to_string(i) + R"(", "position": [0, 1, 0],
          "components": [ { "type": "CompileBenchMover", "speed": 2.5, "direction": [0, 0, 1] } ])";
        text += i + 1 < depth ? R"(, "children": [)" : " }";
    }
    for (int i = 1; i < depth; ++i) text += "] }";
    return text;
}

void BM_ContentCompile(benchmark::State& state) {
    Engine::Content::Registry::Get().RegisterComponent<CompileBenchMover>("CompileBenchMover");
    const int depth = static_cast<int>(state.range(0));
    const std::optional<Engine::Json::Value> document = Engine::Json::Parse(NestedTemplate(depth), "bench");
    if (!document) {
        state.SkipWithError("the template is not valid JSON");
        return;
    }
    for (auto _ : state) {
        Engine::Content::ObjectTree tree;
        Engine::Content::DecodeContext context("bench/nested");
        const bool compiled = Engine::Content::TreeCompiler(tree, context).CompileRoot(*document, "nested");
        if (!compiled || context.Errors() != 0 || tree.nodes.size() != static_cast<std::size_t>(depth)) {
            state.SkipWithError("the template did not compile cleanly");
            return;
        }
        benchmark::DoNotOptimize(tree.nodes.data());
    }
    state.SetItemsProcessed(state.iterations() * depth);
    // Time per object, the figure to compare between depths.
    state.counters["per_object"] = benchmark::Counter(static_cast<double>(depth),
                                                      benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}
BENCHMARK(BM_ContentCompile)->ArgName("depth")->Arg(16)->Arg(256)->Unit(benchmark::kMicrosecond);

}  // namespace
