/*
 * Checks which folder DataFolder picks and with what permissions it is created. The choice goes
 * from the override given to SetDataFolder through QUOR_DATA_DIR and XDG_DATA_HOME to HOME. Cases
 * run in one process, so each must set every variable and the override anew before it asks. Paths
 * are expected below the fixture's root, and the fixture puts the environment back.
 */
#include "engine/storage/data_folder.h"
#include "engine/storage/storage_fixture.h"

namespace Engine::Storage {
namespace {

using DataFolderTest = Testing::StorageTest;

TEST_F(DataFolderTest, ChosenByOverrideThenEnvironmentInOrder) {
    struct Case {
        const char* name;
        bool useOverride;
        const char* quorDataDir;
        const char* xdgDataHome;
        const char* home;
        std::filesystem::path expected;  // relative to root
    };
    // QUOR_DATA_DIR is used as it stands, while the other two get a subfolder added. In the last
    // row it is set but empty, which counts as not set.
    const Case cases[] = {
        {"override wins", true, "env", "/xdg", "home", "override"},
        {"QUOR_DATA_DIR next", false, "env", "xdg", "home", "env"},
        {"XDG_DATA_HOME next", false, nullptr, "xdg", "home", "xdg/quor"},
        {"relative XDG_DATA_HOME is ignored", false, nullptr, "relative", "home", "home/.local/share/quor"},
        {"HOME last", false, "", nullptr, "home", "home/.local/share/quor"},
    };
    for (const Case& c : cases) {
        auto set = [&](const char* variable, const char* value, bool absolute) {
            if (!value) {
                unsetenv(variable);
                return;
            }
            // Null unsets the variable, but an empty value stays empty: joined to root it would
            // become a real folder and hide that case.
            std::string text = absolute && *value ? (root / value).string() : std::string(value);
            setenv(variable, text.c_str(), 1);
        };
        set("QUOR_DATA_DIR", c.quorDataDir, true);
        set("XDG_DATA_HOME", c.xdgDataHome, std::string_view(c.xdgDataHome ? c.xdgDataHome : "") != "relative");
        set("HOME", c.home, true);
        // An empty path clears the override left by an earlier case, so the environment decides
        // again.
        SetDataFolder(c.useOverride ? root / "override" : std::filesystem::path());

        std::filesystem::path folder = DataFolder();
        EXPECT_EQ(folder, root / c.expected) << c.name;
        EXPECT_TRUE(std::filesystem::is_directory(folder)) << c.name;
        EXPECT_EQ(DataPath("prefs.json"), folder / "prefs.json") << c.name;
    }
}

// It holds credentials and a database of password hashes: a folder the game
// makes is its owner's alone, while a folder that already exists is left as
// its owner set it.
TEST_F(DataFolderTest, AFolderMadeHereIsOwnerOnlyAnExistingOneKeepsItsPermissions) {
    using std::filesystem::perms;
    SetDataFolder(root / "made" / "here");
    const std::filesystem::path made = DataFolder();
    EXPECT_EQ(std::filesystem::status(made).permissions() & perms::all, perms::owner_all);

    const std::filesystem::path shared = root / "shared";
    std::filesystem::create_directory(shared);
    // Group access makes these differ from owner_all, so tightening an existing folder would show.
    std::filesystem::permissions(shared, perms::owner_all | perms::group_read | perms::group_exec);
    SetDataFolder(shared);
    EXPECT_EQ(DataFolder(), shared);
    EXPECT_EQ(std::filesystem::status(shared).permissions() & perms::all,
              perms::owner_all | perms::group_read | perms::group_exec);
}

}  // namespace
}  // namespace Engine::Storage
