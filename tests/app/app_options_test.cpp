/*
 * Feeds argument lists to ParseCommandLine and checks the one object it returns, which holds an
 * error text and the parsed options. An empty error means the whole list was accepted, so the
 * tests look at the error before they trust values read from a fuller list. Besides single flags,
 * they pin rules between flags: a window size needs a window, and a loadout needs autoplay.
 */
#include "app_options.h"

#include <gtest/gtest.h>

using QuorApp::ParseCommandLine;

TEST(AppOptions, ReadsEveryFlag) {
    auto result = ParseCommandLine({"--headless", "--data-dir", "/tmp/q", "--frames", "12", "--seconds", "1.5",
                                    "--log-level", "error", "--variant", "local", "--server-url", "http://x/",
                                    "--api-key", "k", "--refresh-rate", "120", "--accept-terms", "--password-hash",
                                    "minimal"});
    // Stops the test here on a refusal, since the field checks below would only bury the message
    // that explains it.
    ASSERT_EQ(result.error, "");
    const auto& o = result.options;
    EXPECT_EQ(o.dataDir, "/tmp/q");
    EXPECT_EQ(o.frames, 12);
    EXPECT_DOUBLE_EQ(o.seconds, 1.5);
    EXPECT_EQ(o.logLevel, "error");
    EXPECT_EQ(o.variant, "local");
    EXPECT_EQ(o.serverUrl, "http://x/");
    EXPECT_EQ(o.apiKey, "k");
    EXPECT_EQ(o.refreshRate, 120);
    EXPECT_TRUE(o.acceptTerms);
    EXPECT_TRUE(o.minimalPasswordHash);
    EXPECT_FALSE(ParseCommandLine({"--password-hash", "interactive"}).options.minimalPasswordHash);
    EXPECT_FALSE(ParseCommandLine({}).options.minimalPasswordHash);  // the strong cost unless asked
}

TEST(AppOptions, RejectsBadInput) {
    // Covers a flag whose value is missing, a word where a number belongs, a negative time, a zero
    // rate, an unknown flag and an unknown hash name.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"}, {"--frames", "ten"}, {"--seconds", "-1"}, {"--refresh-rate", "0"}, {"--bogus"},
        {"--password-hash"}, {"--password-hash", "none"},
    };
    for (const auto& arguments : bad) EXPECT_NE(ParseCommandLine(arguments).error, "") << arguments[0];
}

TEST(AppOptions, TestbedIsOffUnlessAsked) {
    EXPECT_FALSE(ParseCommandLine({"--headless"}).options.testbed);
    EXPECT_TRUE(ParseCommandLine({"--testbed"}).options.testbed);
}

TEST(AppOptions, AWindowIsAskedForAndSized) {
    EXPECT_TRUE(ParseCommandLine({}).options.headless);
    auto windowed = ParseCommandLine({"--window"});
    ASSERT_EQ(windowed.error, "");
    EXPECT_FALSE(windowed.options.headless);
    EXPECT_EQ(windowed.options.windowWidth, 540);
    EXPECT_EQ(windowed.options.windowHeight, 960);
    EXPECT_TRUE(ParseCommandLine({"--window", "--headless"}).options.headless);  // the last one counts

    auto sized = ParseCommandLine({"--window", "--window-size", "720x1280"});
    ASSERT_EQ(sized.error, "");
    EXPECT_EQ(sized.options.windowWidth, 720);
    EXPECT_EQ(sized.options.windowHeight, 1280);

    // Both sides must be whole positive numbers with exactly one x between them. 0x100 fails for
    // its zero width, 99999x100 for being too large, and the last entry because a size without
    // --window is refused.
    const std::vector<std::vector<std::string>> bad = {
        {"--window", "--window-size"},          {"--window", "--window-size", "720"},
        {"--window", "--window-size", "0x100"}, {"--window", "--window-size", "100x-5"},
        {"--window", "--window-size", "x100"},  {"--window", "--window-size", "99999x100"},
        {"--window", "--window-size", "10x10x10"}, {"--window-size", "720x1280"},
    };
    for (const auto& arguments : bad) EXPECT_NE(ParseCommandLine(arguments).error, "") << arguments.back();
}

TEST(AppOptions, ReadsTheBotsLoadoutBySlot) {
    auto result = ParseCommandLine({"--autoplay", "--loadout", "primary=8,secondary=7,launcher=41,ultimate=50"});
    ASSERT_EQ(result.error, "");
    // Slot names become slot numbers (primary 1, secondary 7, launcher 4, ultimate 8), and the
    // entries keep the order they were typed in.
    EXPECT_EQ(result.options.loadout,
              (std::vector<QuorApp::LoadoutGear>{{1, 8}, {7, 7}, {4, 41}, {8, 50}}));
    EXPECT_TRUE(ParseCommandLine({"--autoplay"}).options.loadout.empty());
}

TEST(AppOptions, RejectsALoadoutItCannotPlace) {
    // One bad entry refuses the whole list: a trailing comma or a slot named twice fails even
    // though primary=8 alone would pass.
    const std::vector<std::vector<std::string>> bad = {
        {"--autoplay", "--loadout"},
        {"--autoplay", "--loadout", ""},
        {"--autoplay", "--loadout", "primary"},
        {"--autoplay", "--loadout", "primary=eight"},
        {"--autoplay", "--loadout", "primary=0"},
        {"--autoplay", "--loadout", "helmet=101"},
        {"--autoplay", "--loadout", "primary=8,"},
        {"--autoplay", "--loadout", "primary=8,primary=6"},
        {"--loadout", "primary=8"},  // only the bot's fresh account takes one
    };
    for (const auto& arguments : bad) EXPECT_NE(ParseCommandLine(arguments).error, "") << arguments.back();
}
