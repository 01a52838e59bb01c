// NRBF reading and writing: a settings-sized record and large primitive arrays.

#include "engine/nrbf/graph.h"
#include "engine/nrbf/reader.h"
#include "engine/nrbf/shapes.h"
#include "engine/nrbf/writer.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Engine::Nrbf;

// Builds object graphs in memory and times turning them into bytes and back. SettingsGraph
// assembles one class object with flags, numbers, strings and typed lists; the write benchmark
// builds it once and serialises it on each pass, while the read benchmark serialises it once and
// parses the same bytes again and again. The array benchmark replaces the record with a single
// Int32 array as root. Setup stays outside the timed loops, and results go through DoNotOptimize
// so the calls are not dropped.
constexpr const char* kLibrary = "Assembly-Plisk, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

Graph SettingsGraph() {
    Graph graph;
    TypeRef category = TypeRef::Enum("Quor.SfxCategory", kLibrary);
    TypeRef single = TypeRef::Primitive(PrimitiveType::Single);
    std::vector<Value> pairs;
    // Enum values 0 to 10, each paired with 1.0. The same category and single types describe the
    // list's elements below, so the pairs and their list agree.
    for (std::int32_t i = 0; i < 11; ++i)
        pairs.push_back(Value(NewValueTuple(graph, category, single, NewEnumValue(graph, category, i), Value(1.0f))));
    std::vector<Value> uids;
    // The 64-bit counter makes each Value an Int64, matching the element type of
    // newEquipmentFlagged, although the largest, 39 * 1000003 = 39000117, would fit 32 bits.
    for (std::int64_t i = 0; i < 40; ++i) uids.push_back(Value(i * 1000003));
    std::vector<Value> tutorials;
    for (int i = 0; i < 12; ++i) tutorials.push_back(Value(graph.NewString("tutorial_" + std::to_string(i))));

    ClassObject& data = graph.NewClass("Quor.LocalConfig+LocalData", kLibrary);
    data.Add("isMuted", false).Add("isMusicMuted", false).Add("isSfxMuted", false);
    data.Add("volume", 1.0f).Add("musicVolume", 1.0f).Add("sfxVolume", 1.0f);
    data.Add("weaponSwapButtonPos", std::int32_t{3}).Add("currentBrakkSkinIndex", std::int32_t{0});
    data.Add("selectedChapterId", std::int32_t{0});
    // An empty list still needs its element type spelled out, as there is no element to take it
    // from.
    data.Add("talents", NewList(graph, ValueTupleType(TypeRef::Enum("Quor.TalentType", kLibrary),
                                                      TypeRef::Primitive(PrimitiveType::Int32)), {}));
    data.Add("version", std::int32_t{20}).Add("clientVersion", graph.NewString("1.0.0"));
    data.Add("performanceMode", true).Add("confirmCrystalSpend", true);
    data.Add("sfxCategoryVolumeScalars", NewList(graph, ValueTupleType(category, single), std::move(pairs)));
    data.Add("newEquipmentFlagged", NewList(graph, TypeRef::Primitive(PrimitiveType::Int64), std::move(uids)));
    data.Add("completedTutorials", NewList(graph, TypeRef::String(), std::move(tutorials)));
    graph.SetRoot(data);
    return graph;
}

void BM_NrbfWriteSettings(benchmark::State& state) {
    Graph graph = SettingsGraph();
    for (auto _ : state) benchmark::DoNotOptimize(Write(graph));
}
BENCHMARK(BM_NrbfWriteSettings);

void BM_NrbfReadSettings(benchmark::State& state) {
    auto bytes = Write(SettingsGraph());
    for (auto _ : state) benchmark::DoNotOptimize(Read(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_NrbfReadSettings);

void BM_NrbfReadInt32Array(benchmark::State& state) {
    Graph graph;
    // At 100000 elements the values alone are 400000 bytes, so the fixed cost around the array
    // hardly counts; at 1000 it weighs more.
    std::vector<Value> values(static_cast<std::size_t>(state.range(0)), Value(std::int32_t{7}));
    graph.SetRoot(graph.NewArray(MemberType::Primitive(PrimitiveType::Int32), std::move(values)));
    auto bytes = Write(graph);
    for (auto _ : state) benchmark::DoNotOptimize(Read(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_NrbfReadInt32Array)->ArgName("elements")->Arg(1000)->Arg(100000);

}  // namespace
