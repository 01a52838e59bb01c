// Writes the seed corpus of one fuzz target into a folder:
//   quor_fuzz_seeds reply|game_data|local_settings|credentials|content FOLDER
// Seeds come from the authored files of the checkout, from what the game
// itself writes, and from real replies of the stand-in server.

#include "core/local_config/local_data.h"
#include "core/local_config/local_settings_file.h"
#include "core/local_config/stored_record.h"
#include "credentials_key.h"
#include "engine/log/log.h"
#include "engine/storage/data_folder.h"
#include "fuzz_support.h"
#include "launch/credential_store.h"
#include "reply_seeds.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace Quor;

const fs::path kSourceDir = QUOR_FUZZ_SOURCE_DIR;

std::string ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The file's path below the source folder, flattened into one name.
std::string FlatName(const fs::path& file) {
    std::string name = fs::relative(file, kSourceDir).generic_string();
    for (char& c : name)
        if (c == '/') c = '_';
    return name;
}

bool IsCatalogue(const fs::path& file) { return file.filename().string().find("catalogue") != std::string::npos; }

// Every JSON file under the folders, except catalogues.
void CopyContentFiles(const fs::path& folder, std::initializer_list<fs::path> roots) {
    for (const fs::path& root : roots) {
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json" || IsCatalogue(entry.path())) continue;
            Fuzz::WriteFileOrDie(folder / FlatName(entry.path()), ReadWhole(entry.path()));
        }
    }
}

// The data folders of the tests, wherever they sit under tests/.
std::vector<fs::path> TestDataFolders() {
    std::vector<fs::path> folders;
    for (const auto& entry : fs::recursive_directory_iterator(kSourceDir / "tests"))
        if (entry.is_directory() && entry.path().filename() == "data") folders.push_back(entry.path());
    return folders;
}

bool WriteContentSeeds(const fs::path& folder) {
    CopyContentFiles(folder, {kSourceDir / "content"});
    for (const fs::path& data : TestDataFolders()) CopyContentFiles(folder, {data});
    return true;
}

bool WriteGameDataSeeds(const fs::path& folder) {
    for (const fs::path& data : TestDataFolders())
        for (const auto& entry : fs::recursive_directory_iterator(data))
            if (entry.is_regular_file() && IsCatalogue(entry.path()))
                Fuzz::WriteFileOrDie(folder / FlatName(entry.path()), ReadWhole(entry.path()));
    const fs::path shipped = kSourceDir / "devserver/data/catalogue.json";
    Fuzz::WriteFileOrDie(folder / FlatName(shipped), ReadWhole(shipped));
    return true;
}

bool WriteLocalSettingsSeeds(const fs::path& folder) {
    auto save = [&](const std::string& name, const std::vector<std::uint8_t>& bytes) {
        Fuzz::WriteFileOrDie(folder / (name + ".config"), bytes);
    };
    // What the game writes: a new record, and one with every list filled.
    LocalConfig::LocalData fresh;
    save("game-new", LocalSettingsFile::Write(fresh));
    LocalConfig::LocalData used;
    used.talents = {{static_cast<Talents::TalentType>(2), 3}};
    used.sfxCategoryVolumeScalars = LocalConfig::LocalData::DefaultSfxCategoryVolumeScalars();
    used.newEquipmentFlagged = {9000000000, 17};
    used.completedTutorials = {"hub", "gear"};
    used.clientVersion = "1.4.2";
    save("game-used", LocalSettingsFile::Write(used));

    // The layouts the standard formatter writes, older versions included.
    Testing::StoredRecord record;
    save("formatter", Testing::BuildSettingsFile(record));
    Testing::StoredRecord tuples;
    tuples.pairForm = Testing::PairForm::Tuple;
    tuples.enumEncoding = Engine::Nrbf::EnumEncoding::Int32;
    save("formatter-tuples", Testing::BuildSettingsFile(tuples));
    for (int version : {1, 8, 10, 13, 17}) {
        Testing::StoredRecord old;
        old.version = version;
        save("formatter-v" + std::to_string(version), Testing::BuildSettingsFile(old));
    }
    Testing::StoredRecord sparse;
    sparse.omitted = {"talents", "clientVersion", "sfxCategoryVolumeScalars", "completedTutorials"};
    save("formatter-sparse", Testing::BuildSettingsFile(sparse));
    return true;
}

bool WriteCredentialsSeeds(const fs::path& folder) {
    const fs::path scratch = Fuzz::ScratchFolder("credential-seeds");
    Engine::Storage::SetDataFolder(scratch);
    auto keep = [&](const std::string& name) {
        Fuzz::WriteFileOrDie(folder / (name + ".json"), ReadWhole(CredentialStore::CredentialsFilePath()));
    };
    // Saved as the game saves them, under the key the fuzzer uses...
    Fuzz::UseFixedCredentialsKey(scratch / "key");
    if (!CredentialStore(42, "device-a", "secret").Save()) return false;
    keep("sealed");
    if (!CredentialStore(9007199254740993, "", "").Save()) return false;
    keep("sealed-empty");
    // ...and under another installation's key.
    Fuzz::UseForeignCredentialsKey(scratch / "foreign-key");
    if (!CredentialStore(42, "device-a", "secret").Save()) return false;
    keep("foreign-key");
    // Older files kept the password plain.
    Fuzz::WriteFileOrDie(folder / "plain.json", R"({"version":1,"userId":7,"deviceId":"device-b","password":"pw"})");
    Fuzz::WriteFileOrDie(folder / "empty.json", "");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::map<std::string, std::function<bool(const fs::path&)>> writers = {
        {"reply", Fuzz::WriteReplySeeds},
        {"game_data", WriteGameDataSeeds},
        {"local_settings", WriteLocalSettingsSeeds},
        {"credentials", WriteCredentialsSeeds},
        {"content", WriteContentSeeds},
    };
    auto writer = argc == 3 ? writers.find(argv[1]) : writers.end();
    if (writer == writers.end()) {
        std::fprintf(stderr, "usage: %s reply|game_data|local_settings|credentials|content <corpus-folder>\n", argv[0]);
        return 2;
    }
    // Refusals the seeds provoke on purpose are logged as warnings.
    Engine::Log::SetMinLevel(Engine::Log::Level::Error);
    const fs::path folder = argv[2];
    fs::create_directories(folder);
    if (!writer->second(folder)) {
        std::fprintf(stderr, "could not write the %s seeds\n", argv[1]);
        return 1;
    }
    return 0;
}
