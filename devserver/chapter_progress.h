#pragma once
// The saved progress of a chapter run (ChapterProgress), as the client sends
// it with update and end. It is stored and later returned in the player
// record, where one misfit value would make the client's whole user-data
// read fail; so every key is checked for its type and only known keys are kept.

#include <nlohmann/json_fwd.hpp>

namespace Quor::DevServer {

enum class RunState { InProgress = 0, Won = 1, Lost = 2, Abandoned = 3 };

// Every key of the record with its declared type; throws
// ApiError(ParameterError) for a missing key, a misfit or an unknown
// enumeration value. Returns the record rebuilt from those keys alone.
nlohmann::json ReadChapterProgress(const nlohmann::json& progress);

// The progress of a run that has just started.
nlohmann::json DefaultChapterProgress();

}  // namespace Quor::DevServer
