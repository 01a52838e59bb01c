#pragma once
// PieceConfig: the empty base of the per-placement configuration records a
// piece receives right after it is placed (IConfigurablePiece). Authored
// polymorphically: {"type": "SpawnPointData", ...}.

#include "engine/content/record.h"

namespace Quor::Levels {

class PieceConfig : public Engine::Record {};

}  // namespace Quor::Levels
