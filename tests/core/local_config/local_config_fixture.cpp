/*
 * Gives the test process a temporary data folder and handles the settings file in it as raw bytes.
 * The environment sets the folder before the first test and deletes it after the last, while the
 * fixture removes the settings file around each test.
 */
#include "core/local_config/local_config_fixture.h"

#include "core/local_config/local_config.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/file_io.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace Quor::Testing {
namespace {

class DataFolderEnvironment final : public ::testing::Environment {
public:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "quor-local-config-XXXXXX").string();
        // mkdtemp replaces the X's in place, hence the writable string.
        root = mkdtemp(pattern.data());
        Engine::Storage::SetDataFolder(root);
    }
    void TearDown() override {
        Engine::Storage::SetDataFolder({});
        // With an error code, a failed cleanup does not throw.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

private:
    std::filesystem::path root;
};

// Registered during static initialization, before the tests run; GoogleTest owns and deletes the
// object.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new DataFolderEnvironment);

}  // namespace

void LocalConfigTest::SetUp() {
    // Clears a write failure that a test may have set up, since it would otherwise carry over to
    // the next one.
    Engine::Storage::Testing::FailAtomicWritesAt(std::nullopt);
    // Removing a file that does not exist is not an error.
    std::filesystem::remove(LocalConfig::LocalSettingsPath());
}

void LocalConfigTest::TearDown() {
    Engine::Storage::Testing::FailAtomicWritesAt(std::nullopt);
    std::filesystem::remove(LocalConfig::LocalSettingsPath());
}

void LocalConfigTest::WriteSettingsFile(std::span<const std::uint8_t> bytes) {
    std::ofstream out(LocalConfig::LocalSettingsPath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good());
}

std::optional<std::vector<std::uint8_t>> LocalConfigTest::SettingsFileBytes() {
    std::ifstream in(LocalConfig::LocalSettingsPath(), std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace Quor::Testing
