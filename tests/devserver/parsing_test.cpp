// Small pure pieces: body reads, time stamps, versions, the command line.

#include "devserver/api_error.h"
#include "devserver/body_reader.h"
#include "devserver/client_version.h"
#include "devserver/command_line.h"
#include "devserver/draw_source.h"
#include "devserver/time_format.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Quor::DevServer {
namespace {

// Runs one read and turns its outcome into a number: the code of the ApiError it threw, or 1000,
// the success code of the endpoints, if it returned. Any other exception passes through and fails
// the test.
int CodeOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const ApiError& error) {
        return static_cast<int>(error.Code());
    }
    return 1000;
}

TEST(BodyReader, ReadsExactIntegersAndRefusesMisfits) {
    // big is 2^53 + 1, which a double cannot hold, so a read that went through floating point
    // would give ...992. huge is 2^64 - 1, too large for a signed 64-bit integer.
    const auto body = nlohmann::json::parse(
        R"({"big":9007199254740993,"huge":18446744073709551615,"i":7,"f":7.0,"s":"7","b":true,"n":null})");
    const BodyReader reader(body);
    EXPECT_EQ(reader.Int64("big"), 9007199254740993);
    EXPECT_EQ(reader.Int32("i"), 7);
    EXPECT_EQ(reader.String("s"), "7");
    EXPECT_TRUE(reader.Bool("b"));
    // The reads are wrapped in functions so that each one throws inside CodeOf and not while this
    // table is built.
    const std::pair<const char*, std::function<void()>> misfits[] = {
        {"unsigned beyond 64 bits", [&] { reader.Int64("huge"); }},
        {"64-bit into 32", [&] { reader.Int32("big"); }},
        {"float for int", [&] { reader.Int32("f"); }},
        {"text for int", [&] { reader.Int64("s"); }},
        {"null for text", [&] { reader.String("n"); }},
        {"int for bool", [&] { reader.Bool("i"); }},
        {"missing", [&] { reader.Int32("absent"); }},
        {"above range", [&] { reader.Int32InRange("i", 0, 6); }},
    };
    for (const auto& [name, read] : misfits) EXPECT_EQ(CodeOf(read), 2200) << name;
}

TEST(TimeFormat, TicksAndTexts) {
    constexpr std::int64_t newYear2025 = 1'735'689'600;
    EXPECT_EQ(UnixSecondsToTicks(newYear2025), 638'712'864'000'000'000);
    // One minute is 600,000,000 ticks, so a tick is 100 nanoseconds.
    EXPECT_EQ(UnixSecondsToTicks(newYear2025 + 60) - UnixSecondsToTicks(newYear2025), 600'000'000);
    EXPECT_EQ(FormatUtc(newYear2025 + 12 * 3600 + 61), "2025-01-01T12:01:01+00:00");
    // The text depends on the time zone of the machine, so only its length is checked: the same 25
    // characters as the UTC form above.
    EXPECT_EQ(FormatLocal(newYear2025).size(), 25u);
}

TEST(TimeFormat, PeriodStartFollowsTheResetHour) {
    constexpr std::int64_t midnight = 1'735'689'600;
    // The moment of the reset already belongs to the new period, and 86,399 seconds later is still
    // the same one.
    EXPECT_EQ(PeriodStart(midnight, 0), midnight);
    EXPECT_EQ(PeriodStart(midnight + 86'399, 0), midnight);
    // At 03:00 a reset at 04:00 has not come yet, so the period began at 04:00 the day before. At
    // 05:00 it began the same day.
    EXPECT_EQ(PeriodStart(midnight + 3 * 3600, 4), midnight - 86'400 + 4 * 3600);
    EXPECT_EQ(PeriodStart(midnight + 5 * 3600, 4), midnight + 4 * 3600);
}

TEST(ClientVersion, ComparesNumberByNumber) {
    // Parts compare as numbers, so 1.10.0 is above 1.9.9 although it sorts lower as text. Missing
    // parts count as 0, and an empty minimum lets the version through.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.2.3", "", true},        {"1.2.3", "1.2.3", true},  {"1.10.0", "1.9.9", true},
        {"1.9.9", "1.10.0", false}, {"1.2", "1.2.0", true},    {"1.2", "1.2.1", false},
        {"2", "1.99", true},        {"", "1.0", false},        {"1.2.x", "1.2.0", true},
    };
    for (const auto& [version, minimum, expected] : cases)
        EXPECT_EQ(ClientVersionAtLeast(version, minimum), expected) << version << " vs " << minimum;
}

TEST(DrawSource, ReplaysItsSeedAndStaysBelowTheBound) {
    DrawSource first(42), again(42), other(43);
    std::vector<std::uint64_t> drawn, replayed, reseeded;
    for (int i = 0; i < 8; ++i) {
        drawn.push_back(first.Below(1'000'000));
        replayed.push_back(again.Below(1'000'000));
        reseeded.push_back(other.Below(1'000'000));
    }
    EXPECT_EQ(drawn, replayed);
    EXPECT_NE(drawn, reseeded);

    // A bound of 0 has no value below it. The call still returns 0, so callers need no check of
    // their own.
    EXPECT_EQ(first.Below(0), 0u);
    EXPECT_EQ(first.Below(1), 0u);
    std::vector<int> seen(3, 0);
    for (int i = 0; i < 300; ++i) {
        const std::uint64_t value = first.Below(3);
        // This must stop the test, since a value of 3 or more would index past the end of seen on
        // the next line.
        ASSERT_LT(value, 3u);
        ++seen[value];
    }
    // An even spread gives about 100 each, so 50 leaves wide room. The seed is fixed, so the
    // counts do not change from run to run.
    for (int count : seen) EXPECT_GT(count, 50) << "every value comes up";
    for (int i = 0; i < 100; ++i) EXPECT_GE(first.NonNegative(), 0);
}

TEST(CommandLine, ReadsOptionsAndRejectsBadOnes) {
    std::string error;
    const auto options = ParseCommandLine({"--port", "0", "--db", "x.db", "--catalogue", "c.json"}, error);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->port, 0);
    EXPECT_EQ(options->databasePath, "x.db");
    EXPECT_EQ(options->cataloguePath, "c.json");
    // No host was given, so this is the default, the loopback address.
    EXPECT_EQ(options->host, "127.0.0.1");
    EXPECT_FALSE(options->randomSeed) << "unseeded unless asked";
    const auto seeded = ParseCommandLine({"--seed", "18446744073709551615"}, error);
    ASSERT_TRUE(seeded);
    // The largest unsigned 64-bit value is accepted whole. The same number plus one is among the
    // bad cases below.
    EXPECT_EQ(seeded->randomSeed, 18446744073709551615ull);
    // These cover a missing value, a port above 65535, trailing letters, an unknown option, a
    // negative seed and a seed one past 64 bits.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--port"}, {"--port", "70000"}, {"--port", "12a"}, {"--verbose", "1"}, {"--seed", "-1"},
             {"--seed", "7x"}, {"--seed", "18446744073709551616"}}) {
        EXPECT_FALSE(ParseCommandLine(bad, error)) << bad[0];
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace Quor::DevServer
