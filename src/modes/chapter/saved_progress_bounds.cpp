/*
 * Clamps a saved chapter record in place and reports each value it had to move. The two Bound
 * helpers, one for ints and one for floats, do the work; BoundSavedProgress calls them in turn
 * with one shared list, so the order of the calls is the order of the report.
 */
#include "modes/chapter/saved_progress_bounds.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quor {

namespace {

void Bound(int& value, int low, int high, const char* name, std::vector<std::string>& changed) {
    // std::clamp needs low <= high, so a limit below low is raised to it: a maxRunLevel of 0 gives
    // the run level the range 1..1.
    const int bounded = std::clamp(value, low, std::max(low, high));
    if (bounded == value) return;
    changed.push_back(fmt::format("{0} {1} -> {2}", name, value, bounded));
    value = bounded;
}

void Bound(float& value, const std::string& name, std::vector<std::string>& changed) {
    // NaN is caught first because std::clamp would hand it back unchanged. The 0 then differs from
    // the NaN, so the change is reported too.
    const float bounded = std::isnan(value) ? 0.0f : std::clamp(value, -MaxSavedModifierAmount, MaxSavedModifierAmount);
    if (bounded == value) return;
    changed.push_back(fmt::format("{0} {1} -> {2}", name, value, bounded));
    value = bounded;
}

}  // namespace

std::vector<std::string> BoundSavedProgress(GameApi::DataObjects::Chapters::ChapterProgress& progress,
                                            const SavedProgressLimits& limits) {
    constexpr int kMax = std::numeric_limits<int>::max();
    std::vector<std::string> changed;
    Bound(progress.StageCompleted, 0, limits.rooms, "stage", changed);
    Bound(progress.BrakkLevel, 1, limits.maxRunLevel, "run level", changed);
    Bound(progress.BrakkExperience, 0, kMax, "experience", changed);
    Bound(progress.PlayTime, 0, kMax, "play time", changed);
    Bound(progress.DamageDealt, 0, kMax, "damage dealt", changed);
    Bound(progress.DamageTaken, 0, kMax, "damage taken", changed);
    Bound(progress.Kills, 0, kMax, "kills", changed);
    for (std::size_t i = 0; i < progress.StatModifiers.size(); ++i)
        Bound(progress.StatModifiers[i].amount, fmt::format("stat modifier {0}", i), changed);
    Bound(progress.FenwoKillPoints, 0, kMax, "finisher points", changed);
    Bound(progress.UltimatePoints, 0, kMax, "ultimate points", changed);
    return changed;
}

}  // namespace Quor
