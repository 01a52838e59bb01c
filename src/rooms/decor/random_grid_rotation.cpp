/*
 * Gives a square piece a random quarter turn in Awake; an object without a LevelPiece is left as
 * it was.
 */
#include "rooms/decor/random_grid_rotation.h"

#include "engine/log/log.h"
#include "engine/object/transform.h"
#include "engine/random/random.h"
#include "levels/level_piece.h"

#include <glm/gtc/quaternion.hpp>

namespace Quor::LevelPieces {

void RandomGridRotation::Awake() {
    const Levels::LevelPiece* piece = GetComponent<Levels::LevelPiece>();
    if (!piece) return;
    // A quarter turn would make a 1x2 footprint cover 2x1 cells.
    if (piece->Size().x != piece->Size().y) {
        Engine::Log::Warning("Cannot randomly rotate a non-square LevelPiece");
        return;
    }
    const int quarterTurns = Engine::Random::Range(0, 4);
    Engine::Transform& transform = GetTransform();
    // Multiplying on the right adds the turn to the authored rotation, about the piece's own axis.
    transform.SetLocalRotation(transform.LocalRotation() *
                               glm::angleAxis(glm::radians(90.0f * static_cast<float>(quarterTurns)), glm::vec3(0, 1, 0)));
}

}  // namespace Quor::LevelPieces
