/*
 * Turns the server's time stamp into Unix seconds and uses the result to move a reward day's
 * bounds onto the device clock. Parsing goes left to right over one shared position: each reader
 * checks its piece and advances, or fails and ends the parse with no result. The correction relies
 * on that empty result to leave the bounds alone.
 */
#include "server/rewards/daily_reward_clock.h"

#include "server/api/data_objects/daily_reward_state.h"

#include <charconv>

namespace Quor::DailyRewards {

namespace {

// Reads exactly `digits` decimal digits at text[pos] and moves pos past them.
bool ReadNumber(std::string_view text, std::size_t& pos, int digits, int& value) {
    if (pos + static_cast<std::size_t>(digits) > text.size()) return false;
    for (int i = 0; i < digits; ++i)
        if (text[pos + static_cast<std::size_t>(i)] < '0' || text[pos + static_cast<std::size_t>(i)] > '9') return false;
    // The characters are known to be digits and callers ask for at most four, so the conversion
    // cannot fail or overflow and its result goes unread.
    std::from_chars(text.data() + pos, text.data() + pos + digits, value);
    pos += static_cast<std::size_t>(digits);
    return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    // Years start in March here, which puts a leap day at the end of its year. 1970-01-01 counts
    // as year 1969: era 4, yearOfEra 369, dayOfYear 306, dayOfEra 135080, and 584388 + 135080 -
    // 719468 gives 0.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// month indexes the table and must be 1 to 12; the parser tests that earlier in the same
// short-circuit condition.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

}  // namespace

std::optional<std::int64_t> ParseTimestampWithOffset(std::string_view text) {
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadNumber(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadNumber(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !ReadNumber(text, pos, 2, day) || !Expect(text, pos, 'T') ||
        !ReadNumber(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, minute) ||
        !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, second))
        return std::nullopt;
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 ||
        second > 59)
        return std::nullopt;
    // A fraction of a second does not change whole seconds.
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        const std::size_t digitsStart = pos;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
        if (pos == digitsStart) return std::nullopt;
    }
    int offsetSeconds = 0;
    if (pos < text.size() && text[pos] == 'Z') {
        ++pos;
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        // The sign is kept apart from the hours because 00 cannot carry it: -00:30 gives -1800
        // seconds.
        const int sign = text[pos] == '-' ? -1 : 1;
        ++pos;
        int offsetHours = 0, offsetMinutes = 0;
        if (!ReadNumber(text, pos, 2, offsetHours) || !Expect(text, pos, ':') ||
            !ReadNumber(text, pos, 2, offsetMinutes) || offsetHours > 14 || offsetMinutes > 59)
            return std::nullopt;
        offsetSeconds = sign * (offsetHours * 3600 + offsetMinutes * 60);
    } else {
        return std::nullopt;
    }
    if (pos != text.size()) return std::nullopt;
    const std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // A positive offset means local time is ahead of UTC, hence the subtraction:
    // 1970-01-01T02:00:00+02:00 is 7200 - 7200 = 0.
    return days * 86'400 + hour * 3600 + minute * 60 + second - offsetSeconds;
}

void ApplyDeviceClockCorrection(GameApi::DataObjects::DailyRewards::DailyRewardState& state,
                                const std::optional<std::string>& serverTimestamp, std::int64_t deviceNow) {
    if (!serverTimestamp) return;
    const std::optional<std::int64_t> serverNow = ParseTimestampWithOffset(*serverTimestamp);
    if (!serverNow) return;
    // With the device at 1000 and the server at 940, delta is 60 and a day end of 2000 becomes
    // 2060, so 1060 seconds remain on either clock. The shift adds to the stored bounds, so a
    // second call on the same state would move them again.
    const std::int64_t delta = deviceNow - *serverNow;
    state.dayStartEpoch += delta;
    state.dayEndEpoch += delta;
}

}  // namespace Quor::DailyRewards
