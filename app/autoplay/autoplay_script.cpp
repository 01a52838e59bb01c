#include "autoplay_script.h"

namespace QuorApp::Autoplay {
namespace {

std::vector<AutoplayScript> Scripts() {
    return {
        {.name = "win", .devilAnswer = DevilAnswer::Accept},
        {.name = "gem-revive", .fallInRoom = 3, .reviveAnswer = ReviveAnswer::Gems},
        {.name = "refuse-revive", .fallInRoom = 3, .reviveAnswer = ReviveAnswer::Refuse, .expected = RunOutcome::Lost},
        {.name = "stop-in-room-2", .stopInRoom = 2, .expected = RunOutcome::Stopped},
        // The launch offers the run the previous process left open; it is the one run played.
        {.name = "resume", .menuRuns = 0, .resumeAnswer = ResumeAnswer::Resume},
        // Only the first play the launch enters, won (the short run of a loadout's check).
        {.name = "first-play", .menuRuns = 0},
        // The first play, then a run of the second chapter won.
        {.name = "second-chapter", .chapter = 2},
    };
}

}  // namespace

std::optional<AutoplayScript> FindScript(const std::string& name) {
    for (const AutoplayScript& script : Scripts())
        if (script.name == name) return script;
    return std::nullopt;
}

std::vector<std::string> ScriptNames() {
    std::vector<std::string> names;
    for (const AutoplayScript& script : Scripts()) names.push_back(script.name);
    return names;
}

const char* OutcomeName(RunOutcome outcome) {
    switch (outcome) {
        case RunOutcome::Won: return "won";
        case RunOutcome::Lost: return "lost";
        case RunOutcome::Stopped: return "stopped";
    }
    return "?";
}

}  // namespace QuorApp::Autoplay
