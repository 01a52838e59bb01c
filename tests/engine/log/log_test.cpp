/*
 * Checks how log messages are formatted, filtered by level and matched to level names. Tests that
 * log create a CaptureSink first and then read the lines it caught.
 */
#include "engine/log/capture_sink.h"

#include <gtest/gtest.h>

using namespace Engine::Log;

TEST(Log, PositionalArgumentsAreFormatted) {
    CaptureSink sink;
    Warning("Attempted to enter current state: {0}", "InCombat");
    // Arguments are chosen by index, not by order of appearance: {1} takes the 2.
    Error("{1} before {0}", 1, 2);
    ASSERT_EQ(sink.Lines().size(), 2u);
    EXPECT_EQ(sink.Lines()[0].message, "Attempted to enter current state: InCombat");
    EXPECT_EQ(sink.Lines()[0].level, Level::Warning);
    EXPECT_EQ(sink.Lines()[1].message, "2 before 1");
}

TEST(Log, MessageWithoutArgumentsKeepsBraces) {
    CaptureSink sink;
    // Without arguments the text is not treated as a format, so braces need no escaping.
    Info("literal {0}");
    EXPECT_EQ(sink.Lines().at(0).message, "literal {0}");
}

TEST(Log, MinimumLevelFiltersLowerLevels) {
    CaptureSink sink;
    SetMinLevel(Level::Warning);
    Info("hidden");
    Warning("shown");
    EXPECT_FALSE(sink.Contains("hidden"));
    EXPECT_TRUE(sink.Contains(Level::Warning, "shown"));
}

TEST(Log, ParseLevelNames) {
    Level level = Level::Info;
    EXPECT_TRUE(ParseLevel("error", level));
    EXPECT_EQ(level, Level::Error);
    EXPECT_FALSE(ParseLevel("loud", level));
}
