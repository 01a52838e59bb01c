/*
 * Moves the data folder into a fresh temporary directory for each test. SetUp saves the
 * environment variables that choose the folder and then sets an override; TearDown undoes both and
 * deletes the directory. Tests may therefore change either freely.
 */
#pragma once
// Gives each test its own data folder and restores the environment after.

#include "engine/storage/data_folder.h"
#include "engine/storage/file_io.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Storage::Testing {

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"QUOR_DATA_DIR", "XDG_DATA_HOME", "HOME"}) {
            const char* value = std::getenv(name);
            // Keeps unset apart from empty, so that TearDown can restore either.
            savedEnvironment.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "quor-storage-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable buffer.
        root = mkdtemp(pattern.data());
        SetDataFolder(root / "data");
    }

    void TearDown() override {
        // Clears a forced failure that a test left on when it ended early.
        FailAtomicWritesAt(std::nullopt);
        SetDataFolder({});
        for (const auto& [name, value] : savedEnvironment) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
        // A failed cleanup must not throw out of TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path().filename());
        return files;
    }

    std::filesystem::path root;
    std::vector<std::pair<std::string, std::optional<std::string>>> savedEnvironment;
};

}  // namespace Engine::Storage::Testing
