#pragma once
// ChapterLevelSequence: the base of the chapter's ordered rooms as the
// chapter's authored data holds them. The levels area defines the sequence
// itself (it names level assets) and registers it as the record
// "LevelSequence"; the record's run state changes every run, which is why the
// chapter asset holds it through a pointer to a mutable record.

#include "engine/content/record.h"

namespace Quor::Registries {

class ChapterLevelSequence : public Engine::Record {};

}  // namespace Quor::Registries
