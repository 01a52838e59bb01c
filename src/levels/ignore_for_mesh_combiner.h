#pragma once
// IgnoreForMeshCombiner: marks an object whose mesh the static merge leaves alone.

#include "engine/object/component.h"

namespace Quor::Levels {

class IgnoreForMeshCombiner : public Engine::Component {};

}  // namespace Quor::Levels
