/*
 * Turns the command line into an AppOptions, or into one error message when an argument is not
 * understood. ParseCommandLine walks the arguments once from left to right, using small helpers
 * that accept a text only as a whole, and stops at the first error. Rules that involve two options
 * are checked after the walk, so the order in which the options are given does not matter to them.
 * Nothing is printed here: the caller gets the error and the help request back as data, and the
 * usage text as a string.
 */
#include "app_options.h"

#include "screenshot.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>

namespace QuorApp {
namespace {

// from_chars skips no leading spaces and takes no plus sign, and it reports a value too large for
// T through ec. The test against end refuses leftovers, so "12" parses but "12a", " 12" and an
// empty text fail.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// "WxH" with both sides whole numbers from 1 to 16384.
bool ParseSize(const std::string& text, int& width, int& height) {
    // Split at the first x: "540x960" gives "540" and "960". In "1x2x3" the second part is "2x3",
    // which ParseNumber refuses because of its leftover.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    // The same limit is spelled out in the --window-size error message and must be changed there
    // too.
    constexpr int kLargest = 16384;
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && width > 0 &&
           height > 0 && width <= kLargest && height <= kLargest;
}

// "slot=id,slot=id" with each slot named once.
bool ParseLoadout(const std::string& text, std::vector<LoadoutGear>& out) {
    static constexpr std::pair<std::string_view, int> kSlots[] = {
        {"primary", 1}, {"secondary", 7}, {"launcher", 4}, {"ultimate", 8}};
    // A repeated --loadout replaces the earlier list instead of adding to it.
    out.clear();
    std::size_t start = 0;
    // With "primary=8,launcher=41" (21 characters) the first pick ends at 9 and the second starts
    // at 10 and ends at 21; start then becomes 22 and the loop ends. Using <= rather than < gives
    // an empty text or a trailing comma one more, empty pick, which fails for lack of an equals
    // sign.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string pick = text.substr(start, comma - start);
        const std::size_t equals = pick.find('=');
        if (equals == std::string::npos) return false;
        // This view points into pick, so pick has to stay a named string that lives through the
        // whole pass.
        const std::string_view slot = std::string_view(pick).substr(0, equals);
        const auto named = std::find_if(std::begin(kSlots), std::end(kSlots),
                                        [slot](const auto& entry) { return entry.first == slot; });
        LoadoutGear gear;
        // The slot lookup is tested first, so the line below dereferences named only when it
        // points at an entry.
        if (named == std::end(kSlots) || !ParseNumber(pick.substr(equals + 1), gear.rid) || gear.rid <= 0) return false;
        gear.gearType = named->second;
        // Each slot name has its own gear type in the table, so comparing types is enough to find
        // a slot named twice.
        if (std::any_of(out.begin(), out.end(), [&gear](const LoadoutGear& g) { return g.gearType == gear.gearType; }))
            return false;
        out.push_back(gear);
        start = comma + 1;
    }
    return !out.empty();
}

}  // namespace

// The defaults shown here are plain text, not read from AppOptions: a changed default has to be
// changed in both places.
std::string UsageText() {
    return "usage: quor [options]\n"
           "  --headless            run without a window (default)\n"
           "  --window              play in a window (needs a display)\n"
           "  --window-size WxH     the window's size (default 540x960; it can be resized)\n"
           "  --data-dir DIR        persistent data folder\n"
           "  --content-dir DIR     authored content folder\n"
           "  --frames N            stop after N frames\n"
           "  --seconds S           stop after S seconds of wall time\n"
           "  --log-level LEVEL     info, warning, error or none\n"
           "  --variant NAME        build variant from content/build/\n"
           "  --server-url URL      game server address for this run\n"
           "  --api-key KEY         game server API key for this run\n"
           "  --refresh-rate HZ     display refresh rate of the headless display\n"
           "  --accept-terms        accept the legal prompt automatically\n"
           "  --password-hash COST  the local server's password hashing: interactive (the default) or minimal\n"
           "                        (about 60 MB less memory; for throwaway accounts such as the bot's)\n"
           "  --testbed             end the launch in the testbed scene instead of the menu\n"
           "  --autoplay            a bot plays the chapter headless on a fresh data folder, then quits\n"
           "  --seed N              seeds the game's and the local server's random draws\n"
           "  --script NAME         the bot's script: win, gem-revive, refuse-revive, stop-in-room-2, resume, first-play,\n"
           "                        second-chapter\n"
           "  --loadout SLOT=ID,... gear the bot's fresh account wears (slots: primary, secondary, launcher, ultimate)\n"
           "  --screenshot FILE     (with --window) save a frame as PNG, its points as FILE.json, then quit\n"
           "  --screenshot-at WHEN  combat (10 frames after the first enemy comes; the default), menu or loading\n"
           "  --help                show this text\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
    ParseResult result;
    AppOptions& o = result.options;
    // The size fields start with usable defaults, so they cannot tell whether the option was
    // given; this flag can.
    bool windowSizeGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // The reference stays on this element when value() advances i, so error messages still
        // name the option and not its value.
        const std::string& flag = arguments[i];
        // Takes the next argument as the option's value and moves i onto it, so the loop does not
        // read it again as an option. The value is taken as it is, even if it begins with dashes.
        // At the end of the list it sets the error and returns false, and the caller breaks out of
        // the loop.
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) {
                result.error = "missing value for " + flag;
                return false;
            }
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--window") {
            o.headless = false;
        } else if (flag == "--window-size") {
            if (!value(text)) break;
            windowSizeGiven = true;
            if (!ParseSize(text, o.windowWidth, o.windowHeight))
                result.error = "--window-size needs WxH, two whole numbers from 1 to 16384";
        } else if (flag == "--help" || flag == "-h") {
            o.showHelp = true;
        } else if (flag == "--accept-terms") {
            o.acceptTerms = true;
        } else if (flag == "--password-hash") {
            if (!value(text)) break;
            if (text == "minimal" || text == "interactive") o.minimalPasswordHash = text == "minimal";
            else result.error = "--password-hash needs interactive or minimal";
        } else if (flag == "--testbed") {
            o.testbed = true;
        } else if (flag == "--autoplay") {
            o.autoplay = true;
        } else if (flag == "--seed") {
            if (!value(text)) break;
            // Parsed into a local first, so o.seed stays empty unless the text is good. The type
            // is unsigned, so "-1" fails, as does 4294967296, one past the largest value.
            std::uint32_t seed = 0;
            if (!ParseNumber(text, seed)) result.error = "--seed needs a whole number from 0 to 4294967295";
            else o.seed = seed;
        } else if (flag == "--script") {
            if (!value(text)) break;
            o.script = text;
        } else if (flag == "--loadout") {
            if (!value(text)) break;
            if (!ParseLoadout(text, o.loadout))
                result.error = "--loadout needs slot=id pairs, each of primary, secondary, launcher and ultimate at most once";
        } else if (flag == "--screenshot") {
            if (!value(text)) break;
            o.screenshot = text;
        } else if (flag == "--screenshot-at") {
            if (!value(text)) break;
            o.screenshotAt = text;
            if (!QuorApp::ScreenshotMomentNamed(text)) result.error = "--screenshot-at needs combat, menu or loading";
        } else if (flag == "--data-dir") {
            if (!value(text)) break;
            o.dataDir = text;
        } else if (flag == "--content-dir") {
            if (!value(text)) break;
            o.contentDir = text;
        } else if (flag == "--variant") {
            if (!value(text)) break;
            o.variant = text;
        } else if (flag == "--server-url") {
            if (!value(text)) break;
            o.serverUrl = text;
        } else if (flag == "--api-key") {
            if (!value(text)) break;
            o.apiKey = text;
        } else if (flag == "--log-level") {
            if (!value(text)) break;
            o.logLevel = text;
        } else if (flag == "--frames") {
            if (!value(text)) break;
            // Zero is accepted. A negative count is refused, so the -1 that means no limit comes
            // only from the default.
            if (!ParseNumber(text, o.frames) || o.frames < 0) result.error = "--frames needs a whole number >= 0";
        } else if (flag == "--seconds") {
            if (!value(text)) break;
            // T is double here, so "2.5" is accepted as well as "2".
            if (!ParseNumber(text, o.seconds) || o.seconds < 0) result.error = "--seconds needs a number >= 0";
        } else if (flag == "--refresh-rate") {
            if (!value(text)) break;
            int hertz = 0;
            if (!ParseNumber(text, hertz) || hertz <= 0) result.error = "--refresh-rate needs a whole number > 0";
            else o.refreshRate = hertz;
        } else {
            result.error = "unknown option " + flag;
        }
        // Stopping here keeps the first error from being overwritten by a later one.
        if (!result.error.empty()) break;
    }
    // These checks need the final state: --headless and --window overwrite each other, so the last
    // one given counts. Each check runs only while no error is set, so the message of the first
    // broken rule is kept.
    if (result.error.empty() && windowSizeGiven && o.headless) result.error = "--window-size needs --window";
    if (result.error.empty() && o.screenshot && o.headless) result.error = "--screenshot needs --window";
    if (result.error.empty() && o.screenshot && o.autoplay) result.error = "--screenshot plays without the bot";
    if (result.error.empty() && !o.loadout.empty() && !o.autoplay)
        result.error = "--loadout sets up the bot's fresh account: it needs --autoplay";
    return result;
}

}  // namespace QuorApp
