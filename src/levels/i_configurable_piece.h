#pragma once
// IConfigurablePiece: a piece that carries a configuration record.

#include <memory>

namespace Quor::Levels {

class PieceConfig;

class IConfigurablePiece {
public:
    virtual ~IConfigurablePiece() = default;
    // A new record of the piece's own PieceConfig type with its defaults
    // (what an authoring tool gives a newly placed piece).
    virtual std::shared_ptr<PieceConfig> ConstructDefaultConfig() const = 0;
    // Called once by the level builder right after placement, before the room
    // is announced; the record may be none. Implementations keep it cast to
    // their own record type.
    virtual void ReceiveConfig(std::shared_ptr<PieceConfig> config) = 0;
};

}  // namespace Quor::Levels
