#pragma once
// LevelEntryPoint: marks the piece of a room at which the hero enters it.

#include "engine/object/component.h"

namespace Quor::Levels {

class LevelEntryPoint : public Engine::Component {};

}  // namespace Quor::Levels
