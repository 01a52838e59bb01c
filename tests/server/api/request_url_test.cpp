/*
 * Checks how a request path is joined to its base address and how a local timestamp is written,
 * the latter under time zones set through the process-wide TZ variable.
 */
#include "server/api/local_timestamp.h"
#include "server/api/request_url.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

namespace {

TEST(RequestUrl, ResolvesTheAddressAgainstTheBaseAsARelativeReference) {
    struct Case {
        const char* base;
        const char* expected;
    };
    // Without a trailing slash the last segment is replaced: /a/b/c resolves under /a/b/, and /api
    // drops out altogether.
    const Case cases[] = {
        {"http://h/api/", "http://h/api/game/auth/register"},
        {"http://h/api", "http://h/game/auth/register"},
        {"http://h", "http://h/game/auth/register"},
        {"http://h/", "http://h/game/auth/register"},
        {"https://h:8443/a/b/c", "https://h:8443/a/b/game/auth/register"},
        {"http://h/api/?x=1#f", "http://h/api/game/auth/register"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Quor::GameApi::ResolveRequestUrl(c.base, "game/auth/register"), c.expected) << c.base;
}

class LocalTimestamp : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        if (tz) savedTz = tz;
        // An unset TZ differs from an empty one, so the flag records which of the two to restore.
        hadTz = tz != nullptr;
    }
    void TearDown() override {
        if (hadTz) setenv("TZ", savedTz.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    static std::string At(const char* tz, std::time_t time) {
        setenv("TZ", tz, 1);
        // Makes the C library take up the new TZ value.
        tzset();
        return Quor::GameApi::FormatLocalTimestamp(time);
    }
    std::string savedTz;
    bool hadTz = false;
};

TEST_F(LocalTimestamp, WritesLocalTimeWithItsOffset) {
    const std::time_t t = 1748779389;  // 2025-06-01T12:03:09Z
    EXPECT_EQ(At("UTC0", t), "2025-06-01T12:03:09+00:00");
    // POSIX offsets count westward, so XYZ-2 lies two hours ahead of UTC and 12:03 becomes 14:03.
    EXPECT_EQ(At("XYZ-2", t), "2025-06-01T14:03:09+02:00");
    EXPECT_EQ(At("XYZ+3:30", t), "2025-06-01T08:33:09-03:30");
    EXPECT_TRUE(std::regex_match(Quor::GameApi::FormatLocalTimestamp(std::time(nullptr)),
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d)")));
}

}  // namespace
