// Fuzzes the reading of server replies: the first byte picks the reply class
// (as the request that was sent would), the rest is the body. The stand-in's
// catalogue is loaded first, so resource models are typed as in a real
// session rather than all falling through as unknown resources.

#include "fuzz_support.h"
#include "reply_classes.h"
#include "server/data/game_data.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Quor::Fuzz::QuietLogs();
    std::ifstream in(QUOR_FUZZ_CATALOGUE, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!Quor::GameApi::DataObjects::GameData::ConstructFromJson(text.str())) {
        std::fprintf(stderr, "the catalogue %s does not load\n", QUOR_FUZZ_CATALOGUE);
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    auto classes = Quor::Fuzz::ReplyClasses();
    const Quor::Fuzz::ReplyClass& reply = classes[data[0] % classes.size()];
    reply.read(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    return 0;
}
