// quor: the game executable. Parses the command line, prepares the engine
// and runs the frame loop from scene 0 until a limit or a quit request.

#include "app_options.h"
#include "core/launch/core_content.h"
#include "core/launch/startup_options.h"
#include "embedded_server.h"
#include "engine/content/content_root.h"
#include "engine/content/registry.h"
#include "engine/log/log.h"
#include "engine/runtime/application.h"
#include "engine/runtime/runtime.h"
#include "engine/storage/data_folder.h"

#include <cstdio>
#include <string>
#include <vector>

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
    if (!Engine::Log::ParseLevel(options.logLevel, level)) {
        std::fprintf(stderr, "quor: unknown log level %s\n", options.logLevel.c_str());
        return 2;
    }
    Engine::Log::SetMinLevel(level);
    Engine::Application::SetHeadless(options.headless);
    if (options.dataDir) Engine::Storage::SetDataFolder(*options.dataDir);
    if (options.refreshRate) Engine::Application::SetDisplayRefreshRate(*options.refreshRate);

    if (options.contentDir) Engine::Content::SetRoot(*options.contentDir);

    Engine::Log::Info("quor starting (headless)");
    Quor::RegisterCoreContent(Engine::Content::Registry::Get());
    Quor::StartupOptions startup{.variant = options.variant, .serverUrl = options.serverUrl,
                                 .apiKey = options.apiKey, .refreshRate = options.refreshRate,
                                 .acceptTerms = options.acceptTerms, .testbed = options.testbed};
    QuorApp::EmbeddedServer embeddedServer;
    if (!embeddedServer.StartIfWanted(options.variant, options.serverUrl, options.apiKey)) return 1;
    if (embeddedServer.Running()) startup.serverUrl = embeddedServer.BaseUrl();
    if (!Quor::StartGame(startup)) {
        std::fprintf(stderr, "quor: scene 0 could not be loaded; see the log above\n");
        return 1;
    }

    Engine::Runtime& runtime = Engine::Runtime::Get();
    runtime.Run(Engine::RunLimits{.maxFrames = options.frames, .maxSeconds = options.seconds});
    runtime.Reset();
    Engine::Log::Info("quor stopped");
    return 0;
}
