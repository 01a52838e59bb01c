/*
 * Pairs this teleporter with another one of the constructed room and passes the hero between them.
 * Entering the trigger first blocks the destination and schedules its arrival effects, then plays
 * the departure effects here and hands the move to the hero's controller. The two sides share
 * canTeleport: the sender clears it on the destination, which sets it again when the hero's
 * collider leaves. Pairing follows an event subscribed to in OnEnable and dropped in OnDisable.
 */
#include "rooms/room_pieces/teleporter.h"

#include "core/object_tags.h"
#include "core/pool_manager.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/routine/routine.h"
#include "gameplay/gameplay_controller.h"
#include "hero/player/player_controller.h"
#include "levels/level.h"
#include "levels/level_builder.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"

namespace Quor::LevelPieces {

void Teleporter::OnEnable() {
    constructed = Levels::LevelBuilder::ConstructedLevel.Subscribe(
        [this](const std::shared_ptr<Levels::Level>& level) { OnConstructedLevel(level); });
}

void Teleporter::OnDisable() { constructed.Reset(); }

void Teleporter::OnConstructedLevel(const std::shared_ptr<Levels::Level>& level) {
    // The first piece other than this one wins: with A, B and C listed in that order, A goes to B
    // while B and C both go to A. A match replaces a destination set earlier; without a match the
    // earlier one stays and no error is logged.
    if (level)
        for (Teleporter* other : level->GetPieces<Teleporter>())
            if (other != this) {
                destination = other;
                return;
            }
    if (!destination) Engine::Log::Error("No destination teleporter found.");
}

void Teleporter::OnTriggerEnter(Engine::Collider& other) {
    if (!canTeleport || !other.GetGameObject().CompareTag(Tags::Player)) return;
    Teleporter* target = destination.Get();
    if (!target) return;  // nowhere to send the hero
    const GameplayController* gameplay = GameplayController::Instance();
    PlayerController* hero = gameplay ? gameplay->Player() : nullptr;
    // The hero's second collider arriving while it is already in transit is not sent again.
    if (!hero || hero->IsHidden()) return;
    // The block has to be in place before the hero moves, or the destination's trigger could send
    // it straight back. The arrival wait also starts now, not on landing: by default the effects
    // play 0.2 s after departure, while the hero is given a teleport time of 0.3 s.
    target->ReceiveTeleport();
    PlayTeleport();
    hero->Teleport(target->GetTransform().Position(), teleportTime);
}

void Teleporter::OnTriggerExit(Engine::Collider& other) {
    // Leaving lifts the block, not time, so a hero may stand inside after arriving for as long as
    // it likes.
    if (other.GetGameObject().CompareTag(Tags::Player)) canTeleport = true;
}

void Teleporter::ReceiveTeleport() {
    canTeleport = false;
    StartRoutine(ReceiveRoutine());
}

Engine::Routine Teleporter::ReceiveRoutine() {
    co_await Engine::Seconds{receiveTeleportTime};
    PlayReceiveTeleport();
}

void Teleporter::PlayTeleport() {
    // A missing effect or sound costs only a log line; OnTriggerEnter still goes on to move the
    // hero.
    if (teleportFx) Utils::PoolManager::Instance().LeasePooledObj(teleportFx, GetTransform().Position());
    else Engine::Log::Error("No teleport fx set on {0}", Name());
    if (teleportSfx.IsSet()) Audio::SoundManager::Instance().PlaySfx(&teleportSfx, GetGameObject());
    else Engine::Log::Error("No teleport sfx set on {0}", Name());
}

void Teleporter::PlayReceiveTeleport() {
    if (receiveTeleportFx) Utils::PoolManager::Instance().LeasePooledObj(receiveTeleportFx, GetTransform().Position());
    if (receiveTeleportSfx.IsSet()) Audio::SoundManager::Instance().PlaySfx(&receiveTeleportSfx, GetGameObject());
}

void Teleporter::Describe(Engine::Content::TypeBuilder<Teleporter>& type) {
    type.Field("teleportTime", &Teleporter::teleportTime)
        .Field("teleportFx", &Teleporter::teleportFx)
        .Field("receiveTeleportFx", &Teleporter::receiveTeleportFx)
        .Field("teleportSfx", &Teleporter::teleportSfx)
        .Field("receiveTeleportSfx", &Teleporter::receiveTeleportSfx)
        .Field("receiveTeleportTime", &Teleporter::receiveTeleportTime)
        .Field("destination", &Teleporter::destination)
        .Field("canTeleport", &Teleporter::canTeleport);
}

}  // namespace Quor::LevelPieces
