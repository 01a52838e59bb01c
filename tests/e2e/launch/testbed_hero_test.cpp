// The real quor executable in the testbed against its embedded local server:
// a new player's hero appears in the arena with its primary weapon, snaps to
// the entry, and targets and fires at a dummy, with nothing logged as a
// warning or an error.

#include "e2e/support/quor_process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class TestbedHeroTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("quor_testbed_hero_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "data");
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
};

// The position of `line` in the log, npos when missing.
std::size_t At(const std::string& log, const std::string& line) { return log.find(line); }

TEST_F(TestbedHeroTest, TheNewPlayersHeroAppearsSnapsToTheEntryAndFiresAtADummy) {
    std::vector<std::string> args = {"--headless", "--testbed", "--accept-terms", "--data-dir", (root / "data").string(),
                                     "--seconds", "8"};
    E2eTesting::QuorRun run = E2eTesting::RunQuorProcess(QUOR_BINARY, args, root / "config", root / "quor.log");
    const std::string& log = run.log;
    EXPECT_EQ(run.exitCode, 0) << log;

    const std::vector<std::string> inOrder = {
        "[info] Testbed: the hero appears",
        "[info] Hero takes up its primary weapon AssaultRifle",
        "[info] Level hero/arena constructed:",
        "[info] Hero snapped to the entry at (7, 2)",
        "[info] Testbed: 2 enemies in the arena",
        "[info] Hero targets the enemy at (1, 9)",
        "[info] Hero fires at the enemy at (1, 9)",
    };
    std::size_t last = 0;
    for (const std::string& line : inOrder) {
        std::size_t at = At(log, line);
        ASSERT_NE(at, std::string::npos) << line << "\n" << log;
        EXPECT_GE(at, last) << line << " out of order\n" << log;
        last = at;
    }
    EXPECT_EQ(log.find("[warning]"), std::string::npos) << log;
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
}

}  // namespace
