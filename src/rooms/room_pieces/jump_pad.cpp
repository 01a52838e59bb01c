/*
 * Waits for the hero's touch, launches the hero and blocks itself until a cooldown ends. Awake
 * prepares the materials and the trigger volume, OnEnable subscribes to that volume, and a touch
 * leads through UseJumpPad to CooldownRoutine. The isActive flag is the gate: a touch clears it
 * and the routine sets it again, with the shown material changed at both points.
 */
#include "rooms/room_pieces/jump_pad.h"

#include "core/object_tags.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/routine/routine.h"
#include "gameplay/gameplay_controller.h"
#include "hero/player/player_controller.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"
#include "weapons/colliders/collision_trigger_delegator.h"

namespace Quor::LevelPieces {

void JumpPad::Awake() {
    if (landingOffset == glm::vec3(0.0f)) Engine::Log::Error("Landing zone offset has not been set on {0}", Name());
    // Copies, so resting one pad does not change every pad sharing the material.
    if (activeMat) active = activeMat->Copy();
    if (deactivateMat) deactive = deactivateMat->Copy();
    // Must be settled before OnEnable, which subscribes only if a trigger is known.
    if (!trigger) trigger = GetComponent<Combat::CollisionTriggerDelegator>();
    Show(active);
}

void JumpPad::Start() { Player(); }

// Caches the hero but looks again whenever the reference is empty, so a pad that started before
// the hero existed still finds it on a touch.
PlayerController* JumpPad::Player() {
    if (PlayerController* hero = player.Get()) return hero;
    const GameplayController* gameplay = GameplayController::Instance();
    PlayerController* hero = gameplay ? gameplay->Player() : nullptr;
    if (hero) player = hero;
    return hero;
}

void JumpPad::OnEnable() {
    if (Combat::CollisionTriggerDelegator* volume = trigger.Get())
        triggerEntered = volume->TriggerEntered.Subscribe([this](Engine::Collider& other) { OnTriggerEntered(other); });
}

void JumpPad::OnDisable() { triggerEntered.Reset(); }

// The offset is added along the world axes, and the pad's rotation plays no part. A pad at (2, 0,
// 3) with offset (0, 0, 10) lands the hero at (2, 0, 13).
glm::vec3 JumpPad::LandingPoint() const { return GetTransform().Position() + landingOffset; }

void JumpPad::OnTriggerEntered(Engine::Collider& other) {
    if (!isActive || !other.GetGameObject().CompareTag(Tags::Player)) return;
    PlayerController* hero = Player();
    // Leaving before isActive changes keeps the pad ready when there is nobody to launch.
    if (!hero) return;
    // Resting first: the hero's jump may bring another touch back here.
    isActive = false;
    Show(deactive);
    hero->UseJumpPad(LandingPoint(), height, flightTime, ease);
    if (jumpPadSfx.IsSet()) Audio::SoundManager::Instance().PlaySfx(&jumpPadSfx, GetGameObject());
    // The cooldown counts from the launch, not the landing. With the defaults, a flight of 1
    // second and a cooldown of 2, the pad is ready about 1 second after the hero lands.
    StartRoutine(CooldownRoutine());
}

Engine::Routine JumpPad::CooldownRoutine() {
    co_await Engine::Seconds{cooldown};
    isActive = true;
    Show(active);
}

void JumpPad::Show(const std::shared_ptr<Engine::Material>& material) {
    // A missing renderer or material leaves the look as it is, so a pad without a resting material
    // keeps its ready look during the cooldown.
    if (Engine::MeshRenderer* renderer = rend.Get(); renderer && material) renderer->SetSharedMaterial(material);
}

const Engine::Material* JumpPad::ShownMaterial() const {
    const Engine::MeshRenderer* renderer = rend.Get();
    return renderer ? renderer->SharedMaterial().get() : nullptr;
}

void JumpPad::Describe(Engine::Content::TypeBuilder<JumpPad>& type) {
    type.Field("landingOffset", &JumpPad::landingOffset)
        .Field("height", &JumpPad::height)
        .Field("flightTime", &JumpPad::flightTime)
        .Field("ease", &JumpPad::ease)
        .Field("cooldown", &JumpPad::cooldown)
        .Field("jumpPadSfx", &JumpPad::jumpPadSfx)
        .Field("rend", &JumpPad::rend)
        .Field("activeMat", &JumpPad::activeMat)
        .Field("deactivateMat", &JumpPad::deactivateMat)
        .Field("trigger", &JumpPad::trigger)
        .Field("isActive", &JumpPad::isActive);
}

}  // namespace Quor::LevelPieces
