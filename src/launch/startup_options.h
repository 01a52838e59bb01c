#pragma once
// What the command line of quor may change about the build for one run: the
// build variant, and the chosen variant's game server address and API key.
// The executable calls ApplyStartupOptions before the first frame; BuildConfig
// reads the options when it is created.

#include <optional>
#include <string>

namespace Quor {

struct StartupOptions {
    std::optional<std::string> variant{};  // content file "build/" + name
    std::optional<std::string> serverUrl{};  // replaces the variant's base URL
    std::optional<std::string> apiKey{};   // replaces the variant's API key
    std::optional<int> refreshRate{};      // the headless display's refresh rate (Hz)
    bool acceptTerms = false;              // automated runs: the terms prompt accepts at once
    bool testbed = false;                  // the launch ends in the testbed scene instead of the menu
};

// Stores the options for this run and applies the display refresh rate.
void ApplyStartupOptions(const StartupOptions& options);
const StartupOptions& CurrentStartupOptions();

}  // namespace Quor
