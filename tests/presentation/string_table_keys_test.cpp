// The keys the game's code names as literals must stand in the shipped
// English string tables: a missing one is an error log in a run (and fails
// the chapter bot), so it is caught here instead.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> EnglishKeys() {
    std::set<std::string> keys;
    for (const auto& entry : fs::directory_iterator(fs::path(QUOR_CONTENT_DIR) / "Resources/Localization/EN")) {
        if (entry.path().extension() != ".json") continue;
        const nlohmann::json table = nlohmann::json::parse(ReadFile(entry.path()));
        for (const auto& item : table.items()) keys.insert(item.key());
    }
    return keys;
}

// Every "…" literal passed straight to GetLocalizedString under src/.
std::set<std::pair<std::string, std::string>> LiteralKeysInCode() {
    static const std::regex call(R"re(GetLocalizedString\(\s*"([^"]+)")re");
    std::set<std::pair<std::string, std::string>> found;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(QUOR_SOURCE_DIR) / "src")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        const std::string text = ReadFile(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it)
            found.insert({(*it)[1].str(), entry.path().filename().string()});
    }
    return found;
}

TEST(StringTableKeys, EveryKeyTheCodeNamesStandsInTheEnglishTables) {
    const std::set<std::string> keys = EnglishKeys();
    ASSERT_FALSE(keys.empty());
    const auto named = LiteralKeysInCode();
    ASSERT_FALSE(named.empty());
    for (const auto& [key, file] : named) EXPECT_TRUE(keys.contains(key)) << key << " (named in " << file << ")";
}

}  // namespace
