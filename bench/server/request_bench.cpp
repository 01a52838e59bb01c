// Costs of the game server client on the main thread: writing a request body,
// reading a reply into its class, and the queue's per-frame tick.

#include "server/api/methods/iap_api.h"
#include "server/api/methods/store_api.h"
#include "server/api/network_request_handler.h"
#include "server/api/reply_reader.h"
#include "server/data/game_data.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace Quor::GameApi;
namespace Data = Quor::GameApi::DataObjects;

// The request is built once, before the loop, so only ParameterWriter::Write is timed. The
// 2048-character argument makes up most of the body.
void BM_RequestBodyWrite(benchmark::State& state) {
    auto request = Methods::IapApi::ValidatePurchase("purchase-0001", "transaction-0001", std::string(2048, 'r'),
                                                     "EUR", "DE", 4.99)
                       .GetRequest();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string body = Parameters::ParameterWriter::Write(request.GetParameters());
        bytes += body.size();
        benchmark::DoNotOptimize(body);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_RequestBodyWrite);

// Builds a reply with the ids 0 to items - 1. A comma goes before each entry but the first, so 0
// items still gives a valid, empty list. The entries use the rids 1, 3 and 4, which BM_ReplyRead
// enters in the resource map before it reads them.
std::string StoreReply(int items) {
    std::string body = R"({"code":1000,"message":"","uts":"2025-01-01T12:00:00+00:00","store_items":[)";
    for (int i = 0; i < items; ++i) {
        if (i) body += ",";
        body += R"({"id":)" + std::to_string(i) +
                R"(,"tag":"offer","contents":{"display_type":1,"priority":2,"resources":[{"rid":1,"amount":1000},)"
                R"({"rid":4,"uid":0,"tier":1,"level":1}]},"cost":[{"rid":3,"amount":100}]})";
    }
    return body + "]}";
}

void BM_ReplyRead(benchmark::State& state) {
    // This is a reference to shared data, filled outside the timed loop; the entries stay in place
    // after the benchmark ends.
    auto& map = Data::GameData::ResourceMap();
    map[1] = {1, "gold", Data::ResourceCategory::Currency};
    map[3] = {3, "gems", Data::ResourceCategory::Currency};
    map[4] = {4, "rifle", Data::ResourceCategory::Weapon};
    const std::string body = StoreReply(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A new reply for each pass keeps one read from adding to the results of the last. Its
        // construction and destruction are part of the measured time.
        Methods::StoreApi::GetItemsResponse reply;
        bool fits = ReadReply(body, reply);
        benchmark::DoNotOptimize(fits);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
}
BENCHMARK(BM_ReplyRead)->ArgName("store_items")->Arg(10)->Arg(200);

void BM_QueueTickIdle(benchmark::State& state) {
    // No request is handed to the handler, so the loop measures the cost of Tick with no work
    // queued.
    Quor::NetworkRequestHandler handler("http://127.0.0.1:9/", "key");
    for (auto _ : state) handler.Tick();
}
BENCHMARK(BM_QueueTickIdle);

}  // namespace
