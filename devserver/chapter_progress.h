#pragma once
// The saved progress of a chapter run (ChapterProgress), as the client sends
// it with update and end. It is stored and later returned in the player
// record, where one misfit value would make the client's whole user-data
// read fail; so every key is checked for its type and only known keys are kept.

#include <nlohmann/json_fwd.hpp>

namespace Quor::DevServer {

class Catalogue;

enum class RunState { InProgress = 0, Won = 1, Lost = 2, Abandoned = 3 };

// Every key of the record with its declared type and range; throws
// ApiError(ParameterError) for a missing key, a misfit, an unknown
// enumeration value or a value out of its range: a stage beyond the
// chapter's rooms, a run level beyond its experience table, a negative
// counter, loot of a resource the catalogue lacks or an amount its kind
// cannot hold. chapter is the run's catalogue chapter (nullptr when it left
// the catalogue: then only the types bound the stage and the run level).
// Returns the record rebuilt from those keys alone, loot with its kind's keys.
nlohmann::json ReadChapterProgress(const nlohmann::json& progress, const Catalogue& catalogue,
                                   const nlohmann::json* chapter);

// The progress of a run that has just started.
nlohmann::json DefaultChapterProgress();

}  // namespace Quor::DevServer
