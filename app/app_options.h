#pragma once
// Command-line options of the quor executable.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace QuorApp {

// One piece of gear the bot's fresh account starts with equipped: the gear
// type of its slot (1 primary weapon, 7 secondary weapon, 4 launcher,
// 8 ultimate) and its catalogue id.
struct LoadoutGear {
    int gearType = 0;
    int rid = 0;
    bool operator==(const LoadoutGear&) const = default;
};

struct AppOptions {
    bool headless = true;  // false with --window
    // The window's size in window coordinates (--window-size WxH).
    int windowWidth = 540;
    int windowHeight = 960;
    std::optional<std::string> dataDir;
    std::optional<std::string> contentDir;
    std::int64_t frames = -1;  // -1: no limit
    double seconds = -1.0;     // wall time; -1: no limit
    std::string logLevel = "info";
    std::optional<std::string> variant;
    std::optional<std::string> serverUrl;
    std::optional<std::string> apiKey;
    std::optional<int> refreshRate;
    bool acceptTerms = false;
    // --password-hash minimal: the local server hashes passwords at the
    // lowest cost, for throwaway accounts (the bot's); interactive otherwise.
    bool minimalPasswordHash = false;
    bool testbed = false;
    // A bot plays the chapter (see app/autoplay/).
    bool autoplay = false;
    std::optional<std::uint32_t> seed;
    std::string script = "win";
    // --loadout primary=8,launcher=41: what the bot's fresh account wears
    // instead of the starter bundle's gear of those slots.
    std::vector<LoadoutGear> loadout;
    // --screenshot FILE [--screenshot-at combat|menu|loading]: a window run saves one
    // frame there (with FILE.json beside it) and quits.
    std::optional<std::string> screenshot;
    std::string screenshotAt = "combat";
    bool showHelp = false;
};

struct ParseResult {
    AppOptions options;
    std::string error;  // empty when the command line was understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
std::string UsageText();

}  // namespace QuorApp
