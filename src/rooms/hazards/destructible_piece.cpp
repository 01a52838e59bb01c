/*
 * Ties a prop's removal to its health. Awake finds the Health on the same object, OnEnable listens
 * for its Dying event, and DestroyPiece does the rest. Without a Health nothing is subscribed and
 * the piece goes only when DestroyPiece is called directly.
 */
#include "rooms/hazards/destructible_piece.h"

#include "combat/health.h"
#include "core/gameplay_events.h"
#include "core/pool_manager.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"

#include <glm/gtc/quaternion.hpp>

namespace Quor::LevelPieces {

void DestructiblePiece::Awake() { health = GetComponent<Combat::Health>(); }

void DestructiblePiece::OnEnable() {
    if (Combat::Health* own = health.Get())
        dying = own->Dying.Subscribe([this](Combat::Health& dead) { DestroyPiece(dead); });
}

void DestructiblePiece::OnDisable() { dying.Reset(); }

void DestructiblePiece::DestroyPiece(Combat::Health&) {
    const glm::vec3 position = GetTransform().Position();
    // The effect is optional and is leased from the pool as an object of its own, not as part of
    // the prop.
    if (destroyFx)
        Utils::PoolManager::Instance().LeasePooledObj(destroyFx, position,
                                                      glm::quat(glm::radians(glm::vec3(0.0f, 1.0f, 0.0f))));
    Audio::SoundManager::Instance().PlaySfx(&destroySfx, GetGameObject());
    // Announced before Destroy is called, so listeners run while the piece still exists.
    GameplayEvents::LevelPieceDestroyed();
    Engine::Destroy(GetGameObject());
}

void DestructiblePiece::Describe(Engine::Content::TypeBuilder<DestructiblePiece>& type) {
    type.Field("destroyFx", &DestructiblePiece::destroyFx).Field("destroySfx", &DestructiblePiece::destroySfx);
}

}  // namespace Quor::LevelPieces
