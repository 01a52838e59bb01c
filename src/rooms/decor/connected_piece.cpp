/*
 * Settles the connectors of a one-cell piece when a level is announced as populated. The handler
 * turns the piece's yaw into quarter turns, pairs the four connectors with the four neighbouring
 * cells and lets the two static rules choose between destroying, showing and hiding. The yaw is
 * read in the handler, not in Awake, so a turn made before the announcement counts. The
 * subscription lasts from OnEnable to OnDisable, so a disabled piece does not react.
 */
#include "rooms/decor/connected_piece.h"

#include "core/quor_math.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "levels/level.h"
#include "levels/level_builder.h"
#include "levels/level_piece.h"

namespace Quor::LevelPieces {

int ConnectedPiece::QuarterTurns(float yawDegrees) {
    // Yaws may read negative (in (-180, 180]): the turn count wraps into 0..3,
    // never an index before the first direction.
    const int turns = Utils::QuorMath::RoundToInt(yawDegrees / 90.0f) % 4;
    // The C++ remainder keeps the sign of its left operand: a yaw of -180 rounds to -2 turns,
    // stays -2 after % 4 and becomes 2 here. Rounding first also absorbs small angle errors, so
    // 89.9 counts as 1.
    return turns < 0 ? turns + 4 : turns;
}

bool ConnectedPiece::ShouldDeleteConnector(ConnectionType type, bool connected) {
    return connected && type == ConnectionType::SubtractiveDelete;
}

// SubtractiveDelete answers like Subtractive here; the two differ only when connected, where the
// caller tests for deletion first.
bool ConnectedPiece::ShouldActivateConnector(ConnectionType type, bool connected) {
    return connected ? type == ConnectionType::Additive
                     : type == ConnectionType::Subtractive || type == ConnectionType::SubtractiveDelete;
}

void ConnectedPiece::Awake() {
    levelPiece = GetComponent<Levels::LevelPiece>();
    // Larger pieces get a warning and still run: the neighbour lookup steps one cell from
    // GridPosition, which fits only a one-cell footprint.
    if (const Levels::LevelPiece* piece = levelPiece.Get(); piece && piece->Size() != glm::ivec2(1, 1))
        Engine::Log::Warning("LevelPiece is {0}x{1}. Only 1x1 is supported.", piece->Size().x, piece->Size().y);
}

void ConnectedPiece::OnEnable() {
    populated = Levels::LevelBuilder::PopulatedLevel.Subscribe(
        [this](const std::shared_ptr<Levels::Level>& level) { OnPopulatedLevel(level); });
}

void ConnectedPiece::OnDisable() { populated.Reset(); }

void ConnectedPiece::OnPopulatedLevel(const std::shared_ptr<Levels::Level>& level) {
    const Levels::LevelPiece* piece = levelPiece.Get();
    if (!level || !piece) return;
    const std::array<Engine::GameObject*, 4> connectors{forwardConnector.Get(), rightConnector.Get(),
                                                         backConnector.Get(), leftConnector.Get()};
    const int q = QuarterTurns(GetTransform().EulerAngles().y);
    // Connector j faces direction q + j, wrapped at 4. With q = 1 the forward connector (j = 0)
    // looks at (1, 0) and the left one (j = 3) at Directions[0], which is (0, 1).
    for (int j = 0; j < 4; ++j)
        TryConnectToNeighbour(*level, piece->GridPosition() + Directions[static_cast<std::size_t>((q + j) % 4)],
                              connectors[static_cast<std::size_t>(j)]);
}

void ConnectedPiece::TryConnectToNeighbour(const Levels::Level& level, glm::ivec2 neighbourPosition,
                                           Engine::GameObject* connector) {
    if (!connector) return;
    bool connected = false;
    // A cell may hold several connected pieces; one that matches is enough.
    for (const ConnectedPiece* neighbour : level.GetPiecesAtPosition<ConnectedPiece>(neighbourPosition.x, neighbourPosition.y))
        if (ShouldConnect(*neighbour)) {
            connected = true;
            break;
        }
    if (ShouldDeleteConnector(connectionType, connected))
        Engine::Destroy(*connector);
    else
        connector->SetActive(ShouldActivateConnector(connectionType, connected));
}

// Copies of one template share their object's name.
bool ConnectedPiece::ShouldConnect(const ConnectedPiece& other) const { return other.Name() == Name(); }

void DescribeEnum(Engine::Content::EnumNames<ConnectedPiece::ConnectionType>& names) {
    using Type = ConnectedPiece::ConnectionType;
    names.Add("Subtractive", Type::Subtractive)
        .Add("Additive", Type::Additive)
        .Add("SubtractiveDelete", Type::SubtractiveDelete);
}

void ConnectedPiece::Describe(Engine::Content::TypeBuilder<ConnectedPiece>& type) {
    type.Field("connectionType", &ConnectedPiece::connectionType)
        .Field("forwardConnector", &ConnectedPiece::forwardConnector)
        .Field("rightConnector", &ConnectedPiece::rightConnector)
        .Field("backConnector", &ConnectedPiece::backConnector)
        .Field("leftConnector", &ConnectedPiece::leftConnector);
}

}  // namespace Quor::LevelPieces
