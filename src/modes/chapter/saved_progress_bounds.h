#pragma once
// The bounds a resumed run's saved progress is held to. The record comes back
// from the server, and one value beyond what the chapter can hold (a stage
// past its rooms, a run level past its experience table, a negative counter,
// a stat modifier no run could have gained) would make the resume loop
// through rooms that do not exist, overflow a counter or turn the hero's
// damage into a number no hit can carry.

#include "server/data/chapter_run.h"

#include <string>
#include <vector>

namespace Quor {

struct SavedProgressLimits {
    int rooms = 0;        // the chapter's rooms
    int maxRunLevel = 1;  // one above the chapter's experience table
};

// Far above any modifier a run grants (the devil's cut is a few tens of
// percent), and low enough that the hero's totals stay finite.
inline constexpr float MaxSavedModifierAmount = 1.0e6f;

// Clamps every value of progress into its bound: the stage into
// 0..rooms, the run level into 1..maxRunLevel, the experience and the
// counters to 0 and above, a modifier's amount into +-MaxSavedModifierAmount
// (one that is not a number to 0). Health and armor are left to the hero's
// health, which knows its maxima (a negative health stands for a full one). Gives one "name value -> bound" line per
// value changed, in record order; empty when the record was within bounds.
std::vector<std::string> BoundSavedProgress(GameApi::DataObjects::Chapters::ChapterProgress& progress,
                                            const SavedProgressLimits& limits);

}  // namespace Quor
