// Parsing the catalogue (both passes, every resource model typed), on the
// authored document and on one with every list repeated 100 times.

#include "../authored_catalogue.h"
#include "server/data/game_data.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string AuthoredCatalogue() { return QuorBench::AuthoredCatalogueText(); }

// Every top-level list repeated `factor` times with fresh ids, so the maps grow too.
std::string ScaledCatalogue(int factor) {
    // Unreadable, the catalogue stays empty and the benchmark reports it (no throw before main).
    auto document = nlohmann::ordered_json::parse(AuthoredCatalogue(), nullptr, false);
    if (document.is_discarded()) return {};
    for (auto& [key, value] : document.items()) {
        if (!value.is_array()) continue;
        nlohmann::ordered_json scaled = nlohmann::ordered_json::array();
        for (int copy = 0; copy < factor; ++copy) {
            for (auto element : value) {
                if (element.is_object() && element.contains("id") && element["id"].is_number_integer() &&
                    key != "resources") {
                    element["id"] = element["id"].get<int>() + copy * 100000;
                }
                scaled.push_back(std::move(element));
            }
        }
        value = std::move(scaled);
    }
    return document.dump();
}

void BM_CatalogueParse(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        auto gameData = Quor::GameApi::DataObjects::GameData::ConstructFromJson(text);
        if (!gameData) state.SkipWithError("catalogue did not parse");
        benchmark::DoNotOptimize(gameData);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}

const std::string authored = AuthoredCatalogue();
const std::string scaled = ScaledCatalogue(100);

BENCHMARK_CAPTURE(BM_CatalogueParse, authored, authored)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CatalogueParse, scaled_x100, scaled)->Unit(benchmark::kMillisecond);

}  // namespace
