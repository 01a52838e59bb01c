#pragma once
// Runs a bot session in this process: the game from scene 0 on the engine's
// manual clock at a fixed frame length, as fast as the machine allows, with
// no frame ending while a request to the game server is in flight; the bot
// acts between frames. Any error logged fails the session.

#include "autoplay_script.h"

#include <functional>
#include <string>

namespace QuorApp::Autoplay {

struct SessionOptions {
    AutoplayScript script;
    // Starts the game (scene 0) once the clock and the seed are in place; false when it cannot.
    std::function<bool()> startGame;
    // Seconds of game time before the session gives up anyway.
    double maxGameSeconds = 3600.0;
};

// 0 when the script played through, 1 when it failed (the reason logged).
// A script that stops the process mid-run leaves the process at once, the
// run open, after printing the trace.
int RunSession(const SessionOptions& options);

}  // namespace QuorApp::Autoplay
