// The real quor executable under --autoplay: the bot plays the first play and
// a chapter run by each script against the embedded local server, through
// the floating stick and click paths only, and checks at the end that the
// server's records (energy, gems, items, chapter statistics, no open run)
// equal what the client holds.

#include "e2e/support/quor_process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class AutoplayScriptsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = fs::temp_directory_path() / ("quor_autoplay_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    // The scripts' seed: one at which every script meets what the checks below
    // expect. A finisher window opens on about one kill in twenty (the grunts'
    // own 5 in 100 and the run's finisher points), and the bot takes every one
    // it can reach in time, so a seed whose rolls open none in one of the
    // processes plays well and still has no finisher to show.
    static constexpr const char* kScriptSeed = "5";

    E2eTesting::QuorRun Play(const std::string& script, const std::string& dataFolder = "data",
                             const std::string& seed = kScriptSeed, const std::vector<std::string>& more = {}) {
        fs::create_directories(root / dataFolder);
        std::vector<std::string> args = {"--autoplay", "--script", script, "--seed", seed,
                                         "--data-dir", (root / dataFolder).string()};
        args.insert(args.end(), more.begin(), more.end());
        return E2eTesting::RunQuorProcess(QUOR_BINARY, args, root / "config",
                                          root / (dataFolder + "_" + script + ".log"));
    }

    // Plays the script on a fresh data folder: it exits 0 with the lines in its
    // trace, the server agreeing with the client, figures logged and no error.
    // The characters are met in the first play's room 3 and the menu run's room 2.
    // Gives the trace.
    std::string PlayToResult(const std::string& script, bool devilAccepted, const std::vector<std::string>& lines);

    fs::path root;
};

// The lines between the trace's first and last line.
std::string TraceOf(const std::string& log) {
    const std::size_t begin = log.find("Autoplay trace (");
    const std::size_t end = log.find("Autoplay trace end");
    if (begin == std::string::npos || end == std::string::npos || end < begin) return {};
    return log.substr(begin, end - begin);
}

// Each line appears, in this order.
void ExpectInOrder(const std::string& log, const std::vector<std::string>& lines) {
    std::size_t from = 0;
    for (const std::string& line : lines) {
        const std::size_t at = log.find(line, from);
        ASSERT_NE(at, std::string::npos) << "missing after position " << from << ": " << line << "\n" << log;
        from = at + line.size();
    }
}

// --- Finishers and the chainsaw ------------------------------------------------
// Every script plays a run through the room whose chainsaw power-up the bot
// walks to (the first play ends in it, and so does each chapter run that gets
// that far), and at the scripts' seed a finisher window opens in each
// process: each trace holds a finisher that killed and a chainsaw catch, and
// no window the bot let lapse (it goes for every one it can reach in time).
void ExpectAFinisherKillAndAChainsawCatch(const std::string& trace) {
    EXPECT_NE(trace.find(": finisher kill"), std::string::npos) << trace;
    EXPECT_NE(trace.find(": chainsaw caught an enemy"), std::string::npos) << trace;
    EXPECT_EQ(trace.find(": a finisher window lapsed"), std::string::npos) << trace;
}
// --- end of finishers and the chainsaw ------------------------------------------

// --- The loadout: a new account wears both weapons, the launcher and the
// ultimate, so every script swaps to the secondary weapon through the HUD's
// swap button, its launcher fires and the charged ultimate is set off through
// the HUD's ultimate button.
void ExpectTheWholeLoadoutUsed(const std::string& trace) {
    for (const char* line : {": swapped to the secondary weapon", ": launcher fired", ": ultimate started"})
        EXPECT_NE(trace.find(line), std::string::npos) << line << "\n" << trace;
}
// --- end of the loadout ---

// --- Characters: the earth chapter's first room holds the angel, the devil and
// the Gizmet, met nearest first from where the fight ends (so in an order that
// depends on the fight); the bot answers the devil as its script says, spins
// the wheel, whose prize the menu announces, and takes the angel's ability
// card. In the trace: each of those in that room, after the marker.
void ExpectTheCharactersMet(const std::string& trace, const std::string& after, int room, bool devilAccepted) {
    const std::string at = "room " + std::to_string(room);
    const std::size_t begin = trace.find(at + " (", trace.find(after));
    const std::size_t end = begin == std::string::npos ? std::string::npos : trace.find(at + " cleared", begin);
    ASSERT_NE(end, std::string::npos) << after << " / " << at << "\n" << trace;
    const std::string segment = trace.substr(begin, end - begin);
    for (const char* met : {devilAccepted ? "devil accepted: " : "devil refused", "wheel spun", "wheel prize: ",
                            "angel card taken: "})
        EXPECT_NE(segment.find(at + ": " + met), std::string::npos) << met << "\n" << segment;
}

// The parts one after the other.
std::vector<std::string> Joined(const std::vector<std::vector<std::string>>& parts) {
    std::vector<std::string> lines;
    for (const std::vector<std::string>& part : parts) lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}
// --- end of characters ---

// The closing summary tells the last run as the trace does, with its loot
// when it was won, and the session's pace.
void ExpectTheSummaryOfTheLastRun(const std::string& log) {
    const std::string trace = TraceOf(log);
    const std::regex ended(R"(run (\d+) (won|lost) after (\d+) rooms, (\d+) kills)");
    std::smatch last;
    for (auto it = std::sregex_iterator(trace.begin(), trace.end(), ended); it != std::sregex_iterator(); ++it)
        last = *it;
    ASSERT_FALSE(last.empty()) << trace;
    const std::string expected = "Autoplay summary: the last of " + last[1].str() + " runs " + last[2].str() +
                                 " after " + last[3].str() + " rooms, " + last[4].str() + " kills; " +
                                 (last[2] == "won" ? "loot " : "no loot claimed; ");
    const std::size_t at = log.find(expected);
    ASSERT_NE(at, std::string::npos) << expected << "\n" << log;
    EXPECT_NE(log.find("x real time)", at), std::string::npos) << log.substr(at);
}

std::string AutoplayScriptsTest::PlayToResult(const std::string& script, bool devilAccepted,
                                              const std::vector<std::string>& lines) {
    const E2eTesting::QuorRun run = Play(script);
    EXPECT_EQ(run.exitCode, 0) << run.log;
    ExpectInOrder(TraceOf(run.log), lines);
    ExpectTheCharactersMet(TraceOf(run.log), "run 1 starts (from the launch)", 3, devilAccepted);
    ExpectTheCharactersMet(TraceOf(run.log), "play pressed (1 of 1)", 2, devilAccepted);
    ExpectAFinisherKillAndAChainsawCatch(TraceOf(run.log));
    ExpectTheWholeLoadoutUsed(TraceOf(run.log));
    EXPECT_NE(run.log.find("Autoplay: the server's records equal the client's"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("physics steps: median"), std::string::npos) << run.log;
    if (lines.back().find("won") != std::string::npos) {
        EXPECT_NE(run.log.find("Autoplay: the server granted the claimed loot"), std::string::npos) << run.log;
    }
    ExpectTheSummaryOfTheLastRun(run.log);
    EXPECT_EQ(run.log.find("[error]"), std::string::npos) << run.log;
    return TraceOf(run.log);
}

// A run through all its rooms meets the bucket rooms' shielded gunners,
// pulsers and strikers, and breaks a gunner's shield.
void ExpectTheBucketFoes(const std::string& trace) {
    for (const char* line : {": met the shielded_gunner", ": met the pulser", ": met the striker",
                             ": the shielded_gunner's shield broke"})
        EXPECT_NE(trace.find(line), std::string::npos) << line << "\n" << trace;
}

// The first play ends with both weapons equipped, so the run from the menu
// begins with the weapon-switch room (its swap trigger in the way) before the
// chapter's own first room.
const std::vector<std::string> kWeaponSwitchRoom = {"play pressed (1 of 1)", "room 1 (stage 0)", "room 1 cleared",
                                                    "room 2 (stage 1)"};

TEST_F(AutoplayScriptsTest, AWin) {
    // The win script accepts the devil's offer, in the first play and in its run.
    ExpectTheBucketFoes(PlayToResult(
        "win", true,
        Joined({{"run 1 starts (from the launch)", "room 3 cleared", "run 1 "}, kWeaponSwitchRoom,
                {"room 2 cleared", "room 2: killed ", "chainsaw caught an enemy", "results exit pressed (won)",
                 "run 2 won"}})));
}

// From room 3 on the hero lets itself fall; its launcher fires all the same,
// so the room it falls in depends on how long the enemies stand the flames.
TEST_F(AutoplayScriptsTest, ADeathAGemReviveAndAWin) {
    PlayToResult("gem-revive", false,
                 Joined({kWeaponSwitchRoom, {"room 2 cleared", "room 3 (stage 2)", "the hero fell",
                                             "revive offer answered gems", "results exit pressed (won)", "run 2 won"}}));
}

TEST_F(AutoplayScriptsTest, ADeathARefusalAndALoss) {
    PlayToResult("refuse-revive", false,
                 Joined({kWeaponSwitchRoom, {"room 2 cleared", "room 3 (stage 2)", "the hero fell",
                                             "revive offer answered refuse", "results exit pressed (lost)", "run 2 lost"}}));
}

TEST_F(AutoplayScriptsTest, ARunCutOffInRoomTwoIsResumedByTheNextLaunchAndWon) {
    const E2eTesting::QuorRun stopped = Play("stop-in-room-2");
    EXPECT_EQ(stopped.exitCode, 0) << stopped.log;
    ExpectInOrder(TraceOf(stopped.log),
                  Joined({{"run 1 starts (from the launch)", "room 3 cleared", "run 1 "}, kWeaponSwitchRoom,
                          {"process stopped in room 2"}}));
    ExpectTheCharactersMet(TraceOf(stopped.log), "run 1 starts (from the launch)", 3, false);
    ExpectAFinisherKillAndAChainsawCatch(TraceOf(stopped.log));
    ExpectTheWholeLoadoutUsed(TraceOf(stopped.log));
    // Stopped as if killed: the run was never ended.
    EXPECT_EQ(stopped.log.find("Autoplay: the server's records"), std::string::npos) << stopped.log;

    const E2eTesting::QuorRun resumed = Play("resume");
    EXPECT_EQ(resumed.exitCode, 0) << resumed.log;
    // The weapon-switch room was played before the cut, so the resumed run starts in the chapter's first room.
    ExpectInOrder(TraceOf(resumed.log), {"resume prompt answered ui_popup_resume", "room 1 (stage 1)",
                                         "results exit pressed (won)", "run 1 won"});
    ExpectAFinisherKillAndAChainsawCatch(TraceOf(resumed.log));
    ExpectTheWholeLoadoutUsed(TraceOf(resumed.log));
    EXPECT_NE(resumed.log.find("Autoplay: the server's records equal the client's"), std::string::npos) << resumed.log;
    EXPECT_NE(resumed.log.find("Autoplay: the server granted the claimed loot"), std::string::npos) << resumed.log;
}

TEST_F(AutoplayScriptsTest, OneSeedGivesOneTraceAndAnUnknownScriptIsRefused) {
    const E2eTesting::QuorRun first = Play("win", "first");
    const E2eTesting::QuorRun second = Play("win", "second");
    ASSERT_EQ(first.exitCode, 0) << first.log;
    ASSERT_EQ(second.exitCode, 0) << second.log;
    ASSERT_FALSE(TraceOf(first.log).empty()) << first.log;
    EXPECT_EQ(TraceOf(first.log), TraceOf(second.log));

    const E2eTesting::QuorRun unknown = Play("no-such-script", "unknown");
    EXPECT_EQ(unknown.exitCode, 2) << unknown.log;
    EXPECT_NE(unknown.log.find("unknown autoplay script no-such-script"), std::string::npos) << unknown.log;
}

// --- The second chapter: after the first play the bot selects the moon
// chapter and wins it; its rooms hold every melee kind, the hidden Pelgra
// included, and the barrage, mortar, lob, ring and flying kinds; each room's
// kill line names what died there.
// Seed 13: with the ranged kinds in rooms c and d the bot wins the moon at the
// authored hero health on 1 of seeds 1-14 (after a gem revive in the boss room).
constexpr const char* kSecondChapterSeed = "13";

TEST_F(AutoplayScriptsTest, TheSecondChapterIsWonWithEveryKindOfItsRoomsKilled) {
    const E2eTesting::QuorRun run = Play("second-chapter", "data", kSecondChapterSeed);
    EXPECT_EQ(run.exitCode, 0) << run.log;
    const std::string trace = TraceOf(run.log);
    ExpectInOrder(trace, {"run 1 starts (from the launch)", "run 1 ", "chapter 2 selected", "play pressed (1 of 1)",
                          "room 2 (stage 1)", "room 2 cleared", "room 2: killed ", "results exit pressed (won)",
                          "run 2 won"});
    for (const char* kind : {"swiper", "rusher", "bomber", "dasher", "hopper", "blinker", "jetpacker", "skirmisher",
                             "drifter", "pelgra", "jetpack_gunner", "mortar_caster", "lobber", "ring_caster",
                             "flyer"}) {
        bool killed = false;
        for (std::size_t at = trace.find(": killed "); at != std::string::npos && !killed;
             at = trace.find(": killed ", at + 1)) {
            const std::string line = trace.substr(at, trace.find('\n', at) - at);
            killed = line.find(std::string(" ") + kind + " x") != std::string::npos;
        }
        EXPECT_TRUE(killed) << kind << "\n" << trace;
    }
    EXPECT_NE(run.log.find("Autoplay: the server's records equal the client's"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("Autoplay: the server granted the claimed loot"), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("[error]"), std::string::npos) << run.log;
}
// --- end of the second chapter ---

// --- Every other gear kind of the catalogue: the first play alone (the short
// run) with it worn from the start, each on a seed the bot wins. The chainsaw
// is the catalogue's only ultimate and is worn in every run above.
struct LoadoutRun {
    const char* name;
    const char* loadout;
    const char* seed;
    const char* worn;  // what the trace's loadout line names
};

void PrintTo(const LoadoutRun& run, std::ostream* out) { *out << run.loadout << " at seed " << run.seed; }

class AutoplayLoadoutTest : public AutoplayScriptsTest, public ::testing::WithParamInterface<LoadoutRun> {};

TEST_P(AutoplayLoadoutTest, TheFirstPlayIsWonWithTheGearWornAndUsed) {
    const LoadoutRun& run = GetParam();
    const E2eTesting::QuorRun played = Play("first-play", "data", run.seed, {"--loadout", run.loadout});
    EXPECT_EQ(played.exitCode, 0) << played.log;
    const std::string trace = TraceOf(played.log);
    EXPECT_NE(trace.find(run.worn), std::string::npos) << trace;
    ExpectInOrder(trace, {"run 1 starts (from the launch)", "results exit pressed (won)", "run 1 won"});
    ExpectTheWholeLoadoutUsed(trace);
    EXPECT_NE(played.log.find("Autoplay: the server's records equal the client's"), std::string::npos) << played.log;
    EXPECT_EQ(played.log.find("[error]"), std::string::npos) << played.log;
}

INSTANTIATE_TEST_SUITE_P(
    EveryOtherGearKind, AutoplayLoadoutTest,
    ::testing::Values(LoadoutRun{"RocketLauncher", "primary=6", "2", "primary RocketLauncher,"},
                      LoadoutRun{"ChainGun", "primary=8", "3", "primary ChainGun,"},
                      LoadoutRun{"Harvex", "primary=9", "4", "primary Harvex,"},
                      LoadoutRun{"PlasmaRifle", "secondary=7", "1", "secondary PlasmaRifle,"},
                      LoadoutRun{"GrenadeLauncher", "launcher=41", "2", "launcher GrenadeLauncher,"}),
    [](const ::testing::TestParamInfo<LoadoutRun>& info) { return std::string(info.param.name); });
// --- end of every other gear kind ---

}  // namespace
