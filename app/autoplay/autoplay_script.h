#pragma once
// What a bot run does where a player has a choice: which runs it plays from
// the menu, how it answers the revive offer and the resume prompt, where it
// lets the hero fall, what it tells the devil, where it stops the process,
// and how the last run must end.

#include <optional>
#include <string>
#include <vector>

namespace QuorApp::Autoplay {

enum class ReviveAnswer { Gems, Refuse };
enum class ResumeAnswer { Resume, Discard };
enum class RunOutcome { Won, Lost, Stopped };
enum class DevilAnswer { Accept, Refuse };

struct AutoplayScript {
    std::string name;
    // Runs started from the menu after the first play (when the launch enters it).
    int menuRuns = 1;
    // The id of the chapter the menu runs play (0: the one the menu holds).
    int chapter = 0;
    // In the last menu run, from the first frame of combat in this room
    // (1-based, counting every room of the run) on the hero stops fighting
    // and walks among the enemies until it falls, room after room (its
    // launcher still fires by itself); 0: never.
    int fallInRoom = 0;
    ReviveAnswer reviveAnswer = ReviveAnswer::Gems;
    ResumeAnswer resumeAnswer = ResumeAnswer::Resume;
    // The last menu run stops the process when this room is built (0: never).
    int stopInRoom = 0;
    // The devil's offer, in every run: an ability for a part of the maximum health.
    DevilAnswer devilAnswer = DevilAnswer::Refuse;
    RunOutcome expected = RunOutcome::Won;
};

// The scripts by name: "win", "gem-revive", "refuse-revive", "stop-in-room-2",
// "resume", "first-play", "second-chapter". Nothing for an unknown name.
std::optional<AutoplayScript> FindScript(const std::string& name);
std::vector<std::string> ScriptNames();
const char* OutcomeName(RunOutcome outcome);

}  // namespace QuorApp::Autoplay
