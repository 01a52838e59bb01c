// Fuzzes the device credentials loader on a real file in a scratch data
// folder, with a fixed key so that sealed passwords from the seeds open.
// Beyond not crashing: credentials it loads (a plain password is re-saved
// sealed on the way) must load again unchanged.

#include "credentials_key.h"
#include "engine/storage/data_folder.h"
#include "fuzz_support.h"
#include "launch/credential_store.h"

#include <cstdio>
#include <cstdlib>

namespace {
std::filesystem::path dataFolder;

// Every input starts from an empty folder: what one load wrote or moved
// aside never meets the next input.
void EmptyDataFolder() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder, ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Quor::Fuzz::QuietLogs();
    const std::filesystem::path scratch = Quor::Fuzz::ScratchFolder("credentials");
    dataFolder = scratch / "data";
    std::filesystem::create_directories(dataFolder);
    Engine::Storage::SetDataFolder(dataFolder);
    Quor::Fuzz::UseFixedCredentialsKey(scratch / "key");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Quor::CredentialStore;
    EmptyDataFolder();
    Quor::Fuzz::WriteFileOrDie(CredentialStore::CredentialsFilePath(), std::span(data, size));
    std::optional<CredentialStore> first = CredentialStore::Load();
    if (first) {
        std::optional<CredentialStore> second = CredentialStore::Load();
        if (!second || second->UserId != first->UserId || second->DeviceId != first->DeviceId ||
            second->Password != first->Password) {
            std::fprintf(stderr, "loaded credentials do not load again unchanged\n");
            std::abort();
        }
    }
    return 0;
}
