#pragma once
// ConnectedPiece: a one-cell piece with one optional connector object per
// side that it shows, hides or deletes once the room is populated, by whether
// the neighbouring cell on that side holds a copy of the same template, so
// runs of such pieces join up. The sides turn with the piece: its quarter
// turns about the vertical axis pick which grid neighbour each connector faces.

#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

#include <glm/vec2.hpp>

#include <array>
#include <memory>

namespace Engine {
class GameObject;
}
namespace Quor::Levels {
class Level;
class LevelPiece;
}  // namespace Quor::Levels

namespace Quor::LevelPieces {

class ConnectedPiece : public Engine::Component {
public:
    enum class ConnectionType : int { Subtractive = 0, Additive = 1, SubtractiveDelete = 2 };

    // Grid steps up, right, down, left.
    static constexpr std::array<glm::ivec2, 4> Directions{glm::ivec2{0, 1}, glm::ivec2{1, 0}, glm::ivec2{0, -1},
                                                          glm::ivec2{-1, 0}};

    // The piece's quarter turns about the vertical axis for a world yaw in
    // degrees, always in 0..3 (a yaw of -90 is 3 turns, 359.9 is 0).
    static int QuarterTurns(float yawDegrees);
    static bool ShouldDeleteConnector(ConnectionType type, bool connected);
    static bool ShouldActivateConnector(ConnectionType type, bool connected);

    void TryConnectToNeighbour(const Levels::Level& level, glm::ivec2 neighbourPosition, Engine::GameObject* connector);
    bool ShouldConnect(const ConnectedPiece& other) const;

    ConnectionType Type() const { return connectionType; }
    Engine::GameObject* ForwardConnector() const { return forwardConnector.Get(); }
    Engine::GameObject* RightConnector() const { return rightConnector.Get(); }
    Engine::GameObject* BackConnector() const { return backConnector.Get(); }
    Engine::GameObject* LeftConnector() const { return leftConnector.Get(); }

    static void Describe(Engine::Content::TypeBuilder<ConnectedPiece>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPopulatedLevel(const std::shared_ptr<Levels::Level>& level);

    ConnectionType connectionType = ConnectionType::Subtractive;
    Engine::Ref<Engine::GameObject> forwardConnector;
    Engine::Ref<Engine::GameObject> rightConnector;
    Engine::Ref<Engine::GameObject> backConnector;
    Engine::Ref<Engine::GameObject> leftConnector;
    Engine::Ref<Levels::LevelPiece> levelPiece;
    Engine::Subscription populated;
};

void DescribeEnum(Engine::Content::EnumNames<ConnectedPiece::ConnectionType>& names);

}  // namespace Quor::LevelPieces
