// Fuzzes the catalogue reader. The resource and entity maps it fills are
// process-wide and only grow, so each input starts from empty maps: a run
// then depends on its input alone and reproduces from it.

#include "fuzz_support.h"
#include "server/data/game_data.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Quor::Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Quor::GameApi::DataObjects::GameData;
    GameData::ResourceMap().clear();
    GameData::EntityMap().clear();
    GameData::ConstructFromJson(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
