// quor: the game executable. Parses the command line, prepares the engine
// and runs the frame loop from scene 0 until a limit or a quit request.

#include "app_options.h"
#include "autoplay/autoplay_runner.h"
#include "autoplay/autoplay_script.h"
#include "embedded_server.h"
#include "engine/audio/sdl_audio_device.h"
#include "engine/content/content_root.h"
#include "engine/content/registry.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/runtime/application.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/data_folder.h"
#include "engine/window/sdl/sdl_platform.h"
#include "engine/window/sdl/window.h"
#include "launch/core_content.h"
#include "launch/startup_options.h"
#include "modes/chapter/loot_random.h"
#include "screenshot.h"
#include "window_renderer.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace {

// A new empty folder under the system's temporary folder, removed when the object goes.
class FreshDataFolder {
public:
    // The call replaces the X's in place, so it needs a writable buffer, and the path is taken
    // over only once the folder exists. After a failure the path stays empty and the destructor
    // removes nothing.
    bool Make() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quor-autoplay-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) return false;
        path = pattern;
        return true;
    }
    ~FreshDataFolder() {
        // The overload with an error code reports a failed removal without throwing, which a
        // destructor must not do.
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

// The chapter's loot takes its seeds from a stream of its own, derived from the
// bot's seed: its runs repeat, and the game's own draws are not shifted.
void SeedChapterLoot(std::uint32_t seed) {
    // The generator is shared with the callback, so it outlives this function, and copies of the
    // callback keep drawing from one sequence. The XOR gives it a different seed from the one
    // passed to the engine's generator.
    auto stream = std::make_shared<std::mt19937>(seed ^ 0x9e3779b9u);
    Quor::LootRandom::UseSeedSource([stream] { return static_cast<std::uint32_t>((*stream)()); });
}

}  // namespace

// The bot's seed when none is given, so two bare runs play alike.
constexpr std::uint32_t kAutoplaySeed = 1;

// Returns 2 for arguments that cannot be used, 1 when something fails to open, start or save, and
// the session's own code for a bot run. The setup steps depend on their order: the data folder is
// settled before the embedded server places its database there, and the server runs before the
// game is told its address.
int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    QuorApp::ParseResult parsed = QuorApp::ParseCommandLine(arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "quor: %s\n%s", parsed.error.c_str(), QuorApp::UsageText().c_str());
        return 2;
    }
    const QuorApp::AppOptions& options = parsed.options;
    if (options.showHelp) {
        std::fputs(QuorApp::UsageText().c_str(), stdout);
        return 0;
    }
    Engine::Log::Level level = Engine::Log::Level::Info;
    // An unknown level name is refused; the value set above is only a starting value for the call
    // to overwrite.
    if (!Engine::Log::ParseLevel(options.logLevel, level)) {
        std::fprintf(stderr, "quor: unknown log level %s\n", options.logLevel.c_str());
        return 2;
    }
    Engine::Log::SetMinLevel(level);
    Engine::Application::SetHeadless(options.headless);
    // The window comes first, so the display's refresh rate is known before scene 0.
    std::unique_ptr<Engine::SdlPlatform> platform;
    if (!options.headless) {
        std::string error;
        platform = Engine::SdlPlatform::Open(
            Engine::WindowOptions{.size = {options.windowWidth, options.windowHeight}}, error);
        if (!platform) {
            std::fprintf(stderr, "quor: no window could be opened: %s\n", error.c_str());
            return 1;
        }
        // A window run sounds through SDL_mixer; without a device it warns and stays silent.
        Engine::UseSdlAudio();
    }
    std::optional<QuorApp::Autoplay::AutoplayScript> script;
    if (options.autoplay) {
        // The script is looked up before a data folder is made or a server started, so a mistyped
        // name ends the run without leaving either behind.
        script = QuorApp::Autoplay::FindScript(options.script);
        if (!script) {
            std::fprintf(stderr, "quor: unknown autoplay script %s\n", options.script.c_str());
            return 2;
        }
    }
    // Declared before the embedded server on purpose of lifetime: locals go in reverse order, so
    // the server, whose database lies in this folder, is stopped before the folder is deleted.
    FreshDataFolder freshData;
    // A folder given by the user also holds for the bot and is kept afterwards. Only a bot run
    // without one gets the throwaway folder, and a normal run stays with the default.
    if (options.dataDir) {
        Engine::Storage::SetDataFolder(*options.dataDir);
    } else if (options.autoplay) {
        if (!freshData.Make()) {
            std::fprintf(stderr, "quor: no fresh data folder could be made for the bot\n");
            return 1;
        }
        Engine::Storage::SetDataFolder(freshData.path);
    }
    if (options.refreshRate) Engine::Application::SetDisplayRefreshRate(*options.refreshRate);

    if (options.contentDir) Engine::Content::SetRoot(*options.contentDir);

    // Drawing starts once the content root is known (the font is content); headless runs draw nothing.
    std::unique_ptr<QuorApp::WindowRenderer> renderer;
    // Without a window there is no renderer, and without a renderer no screenshot taker, so a
    // screenshot request has no effect in a headless run.
    if (platform) renderer = std::make_unique<QuorApp::WindowRenderer>();
    std::unique_ptr<QuorApp::ScreenshotTaker> screenshot;
    if (renderer && options.screenshot) {
        // A moment name that is not recognised falls back to combat.
        screenshot = std::make_unique<QuorApp::ScreenshotTaker>(QuorApp::ScreenshotRequest{
            .file = *options.screenshot,
            .moment = QuorApp::ScreenshotMomentNamed(options.screenshotAt).value_or(QuorApp::ScreenshotMoment::Combat)});
        // The hook holds a plain pointer while main keeps ownership, so the taker has to stay
        // alive for as long as frames are drawn.
        renderer->SetAfterDraw([taker = screenshot.get()] { taker->AfterFrameDrawn(); });
    }

    Engine::Log::Info(options.headless ? "quor starting (headless)" : "quor starting (window)");
    Quor::RegisterCoreContent(Engine::Content::Registry::Get());
    // A bot run counts as having accepted the terms.
    Quor::StartupOptions startup{.variant = options.variant, .serverUrl = options.serverUrl,
                                 .apiKey = options.apiKey, .refreshRate = options.refreshRate,
                                 .acceptTerms = options.acceptTerms || options.autoplay, .testbed = options.testbed};
    QuorApp::EmbeddedServer embeddedServer;
    // A given seed comes first, then the bot's fixed one. A normal run without a seed passes none,
    // so the server is not pinned to a sequence.
    std::optional<std::uint64_t> serverSeed;
    if (options.seed) serverSeed = *options.seed;
    else if (options.autoplay) serverSeed = kAutoplaySeed;
    if (!embeddedServer.StartIfWanted(options.variant, options.serverUrl, options.apiKey, serverSeed, options.loadout,
                                      options.minimalPasswordHash))
        return 1;
    // This can be checked only after StartIfWanted, since a true result from it does not say
    // whether a server was started.
    if (!options.loadout.empty() && !embeddedServer.Running()) {
        std::fprintf(stderr, "quor: --loadout sets up an account of the local game server, which this run does not use\n");
        return 2;
    }
    // The address is known only once the server has started, because it picks a free port. It
    // cannot override a given address, as no local server starts in that case.
    if (embeddedServer.Running()) startup.serverUrl = embeddedServer.BaseUrl();

    if (script) {
        const std::uint32_t seed = options.seed.value_or(kAutoplaySeed);
        // Seeding sits inside the callback, so both random streams are set immediately before the
        // game starts, and set again to the same state if the session calls it again. Nothing
        // drawn earlier in main can shift the bot's run.
        const int code = QuorApp::Autoplay::RunSession({.script = *script, .startGame = [&startup, seed] {
                                                            Engine::Random::InitState(seed);
                                                            SeedChapterLoot(seed);
                                                            return Quor::StartGame(startup);
                                                        }});
        Engine::Log::Info("quor stopped");
        return code;
    }
    // Without a seed the generator is left as it is. The chapter's loot keeps its usual seed
    // source here, unlike in a bot run.
    if (options.seed) Engine::Random::InitState(*options.seed);
    if (!Quor::StartGame(startup)) {
        std::fprintf(stderr, "quor: scene 0 could not be loaded; see the log above\n");
        return 1;
    }

    Engine::Runtime& runtime = Engine::Runtime::Get();
    runtime.Run(Engine::RunLimits{.maxFrames = options.frames, .maxSeconds = options.seconds});
    runtime.Reset();
    Engine::Log::Info("quor stopped");
    // The result is judged after the loop, since a frame or time limit may end the run before the
    // picture is taken. A taker that is done but did not succeed failed to save, while one that is
    // not done never got to its frame.
    if (screenshot && !screenshot->Succeeded()) {
        std::fprintf(stderr, "quor: %s\n", screenshot->Done() ? "the screenshot could not be saved; see the log above"
                                                               : "the run ended before the screenshot's moment came");
        return 1;
    }
    return 0;
}
