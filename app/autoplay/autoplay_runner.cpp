/*
 * Runs one scripted play session from start to exit code. A loop alternates the bot's decision
 * with one fixed-length frame, and an end-of-frame system holds that frame until the game's HTTP
 * transfers are answered. Failures come from the bot itself, an overdue transfer, the first logged
 * error or the game-time limit, and all meet in the bot's failure text, which ends the loop. The
 * log sink and the manual clock are locals that the runtime and log point to, so both are detached
 * before returning.
 */
#include "autoplay_runner.h"

#include "autoplay_bot.h"
#include "step_timer.h"

#include "engine/http/http_client.h"
#include "engine/log/log.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/runtime.h"
#include "launch/game_controller.h"
#include "server/api/network_request_handler.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace QuorApp::Autoplay {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// A reply the loopback server owes for this long is a failure, not a wait.
constexpr std::chrono::seconds kReplyPatience{30};

// Passes every message on to stderr as the default sink writes it, and keeps the first error.
class WatchingSink final : public Engine::Log::ISink {
public:
    void Write(Engine::Log::Level level, std::string_view message) override {
        // A string_view need not end in a zero byte, so the length is passed along with the
        // pointer.
        std::fprintf(stderr, "[%s] %.*s\n", std::string(Engine::Log::LevelName(level)).c_str(),
                     static_cast<int>(message.size()), message.data());
        if (level == Engine::Log::Level::Error && firstError.empty()) firstError = message;
    }
    std::string firstError;
};

// Null when there is no controller yet or its request handler is of another type; the caller then
// has nothing to wait for.
Engine::Http::Client* GameHttpClient() {
    Quor::GameController* controller = Quor::GameController::Instance();
    auto* handler = controller ? dynamic_cast<Quor::NetworkRequestHandler*>(controller->RequestHandler()) : nullptr;
    return handler ? &handler->HttpClient() : nullptr;
}

// Holds the end of the frame until the game's transfers are answered, so the
// game clock never runs ahead of the server: the same seed gives the same run.
bool AwaitTransfers(std::string& failure) {
    Engine::Http::Client* client = GameHttpClient();
    if (!client || client->ActiveCount() == 0) return true;
    const auto deadline = std::chrono::steady_clock::now() + kReplyPatience;
    while (client->ActiveCount() > 0) {
        // One deadline covers the whole drain: two pending transfers share the 30 seconds, and one
        // started while polling gets only what is left.
        if (std::chrono::steady_clock::now() > deadline) {
            failure = "a request to the game server went unanswered";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        client->Poll();
    }
    return true;
}

void PrintTrace(const AutoplayBot& bot) {
    // On stderr with the log, so the two never interleave out of order.
    std::fprintf(stderr, "Autoplay trace (%s):\n", bot.Trace().empty() ? "empty" : "begin");
    for (const std::string& line : bot.Trace()) std::fprintf(stderr, "  %s\n", line.c_str());
    std::fprintf(stderr, "Autoplay trace end\n");
    std::fflush(stderr);
}

}  // namespace

int RunSession(const SessionOptions& options) {
    WatchingSink sink;
    Engine::Log::SetSink(&sink);
    Engine::Runtime& runtime = Engine::Runtime::Get();
    Engine::ManualClock clock;
    runtime.UseClock(clock);

    // Stays 1 unless the passing branch below sets it to 0.
    int exitCode = 1;
    const auto wallStart = std::chrono::steady_clock::now();
    {
        // The inner block destroys the bot and its subscriptions before the runtime is reset.
        AutoplayBot bot(options.script);
        StepTimer steps;
        std::string transferFailure;
        const auto frameEnd = runtime.AddSystem(Engine::FramePhase::EndOfFrame, [&transferFailure] {
            // Once a wait has failed, later frames don't wait again and the first reason is kept.
            if (transferFailure.empty()) AwaitTransfers(transferFailure);
        });
        Engine::Log::Info("Autoplay: script {0}", options.script.name);
        if (!options.startGame()) {
            bot.Fail("the game could not start");
        }
        int lastRoom = 0;
        double gameSeconds = 0.0;
        while (bot.Failure().empty() && !bot.Finished() && !bot.StopRequested()) {
            bot.Step(gameSeconds);
            // Step may have just ended the session, so no further frame runs after its verdict.
            if (!bot.Failure().empty() || bot.Finished() || bot.StopRequested()) break;
            steps.BeginFrame();
            runtime.StepFrames(1, kFrameSeconds);
            // Counts simulated time, not real time: 600 frames add 10 seconds however long they
            // took.
            gameSeconds += kFrameSeconds;
            if (bot.Room() != lastRoom) {
                // A room is reported on leaving it; 0 means outside a run and has no report.
                if (lastRoom > 0) steps.ReportRoom(lastRoom);
                lastRoom = bot.Room();
            }
            if (!transferFailure.empty()) bot.Fail(transferFailure);
            else if (!sink.firstError.empty()) bot.Fail("an error was logged: " + sink.firstError);
            else if (gameSeconds > options.maxGameSeconds) bot.Fail("the session ran out of game time");
        }
        // The loop can end inside a room, which the change check above would never report.
        if (lastRoom > 0) steps.ReportRoom(lastRoom);
        // The system holds a reference to transferFailure, so it must go before that string does.
        runtime.RemoveSystem(frameEnd);
        PrintTrace(bot);
        if (!bot.Failure().empty()) {
            Engine::Log::SetSink(nullptr);
            Engine::Log::Error("Autoplay failed: {0}", bot.Failure());
            std::fflush(stderr);
        } else if (bot.StopRequested()) {
            Engine::Log::SetSink(nullptr);
            Engine::Log::Info("Autoplay: script {0} stops the process in room {1}", options.script.name, bot.Room());
            // _Exit runs no destructors or exit handlers and need not flush streams, so the output
            // is flushed first.
            std::fflush(stderr);
            // The process ends as if killed: nothing is torn down, the run stays open on the server.
            std::_Exit(0);
        } else {
            Engine::Log::Info("Autoplay: script {0} passed in {1} s of game time", options.script.name,
                              fmt::format("{:.1f}", gameSeconds));
            const double wallSeconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
            Engine::Log::Info("{0}", FormatSummary(bot.Summary(), gameSeconds, wallSeconds));
            exitCode = 0;
        }
    }
    Engine::Log::SetSink(nullptr);
    runtime.Reset();
    runtime.UseSystemClock();
    return exitCode;
}

}  // namespace QuorApp::Autoplay
