/*
 * Runs a character's life from arrival through its encounter to its leaving. Init prepares the
 * trigger line and then plays the arrival, which ends in OnSpawned; from there the encounter
 * starts either at once or later through OnTriggerEnter. The end event reaches PlayDespawn, and
 * Despawned closes the cycle. The enabled state of the box also records whether the encounter has
 * started.
 */
#include "rooms/npcs/npc_base.h"

#include "core/gameplay_events.h"
#include "core/object_tags.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/bounds.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_filter.h"
#include "gameplay/gameplay_controller.h"
#include "levels/level.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"

#include <glm/vector_relational.hpp>

#include <utility>

namespace Quor::LevelPieces {

namespace {
// The comparisons are inclusive, so boxes that merely touch overlap.
bool Overlap(const Engine::Bounds& a, const Engine::Bounds& b) {
    return glm::all(glm::lessThanEqual(a.Min(), b.Max())) && glm::all(glm::lessThanEqual(b.Min(), a.Max()));
}
}  // namespace

void NpcBase::OnEnable() {
    encounterEnd = GameplayEvents::NpcEncounterEnd.Subscribe([this](NpcType type) { PlayDespawn(type); });
}

void NpcBase::OnDisable() { encounterEnd.Reset(); }

void NpcBase::Init(std::shared_ptr<Levels::Level> room) {
    // Raised before the room is stored and the line is laid, so a listener cannot count on either
    // yet.
    GameplayEvents::NpcSpawned(this);
    level = std::move(room);
    if (!boxCollider) boxCollider = GetComponent<Engine::BoxCollider>();
    if (!boxCollider && level) {
        // A line across the whole room at the character's depth, like the combat start line.
        const float width = level->WorldDimensions().x;
        auto& box = GetGameObject().AddComponent<Engine::BoxCollider>();
        box.SetIsTrigger(true);
        // The centre is relative to the object, so its own x is taken off: room start 10, width 8
        // and character at 12 give 2, which is world x 14, the room's middle, at unit scale
        // without rotation.
        box.SetCenter({level->RootPosition().x + width * 0.5f - GetTransform().Position().x, 0.5f, 0.0f});
        box.SetSize({width, 1.0f, 1.0f});
        boxCollider = &box;
    }
    // Has to come last: an arrival without animation calls OnSpawned right away, and that already
    // tests the line.
    PlaySpawn();
}

void NpcBase::OnSpawned() {
    isReady = true;
    // A hero standing inside the box already may cause no new enter event, so the position is
    // tested once here.
    if (HeroOnOrPastLine()) NpcEncounterTriggered();
}

bool NpcBase::HeroOnOrPastLine() const {
    Engine::BoxCollider* box = boxCollider.Get();
    GameplayController* gameplay = GameplayController::Instance();
    Engine::GameObject* hero = gameplay ? gameplay->PlayerObject() : nullptr;
    if (!box || !hero) return false;
    if (auto* heroCollider = hero->GetComponent<Engine::Collider>();
        heroCollider && Overlap(heroCollider->Bounds(), box->Bounds()))
        return true;
    // Past the line means a greater z, by more than the box's y size. With size 1 and the
    // character at z 5, a hero at 6.5 is past and one at 5.8 is not.
    return GetTransform().Position().z < hero->GetTransform().Position().z - box->Size().y;
}

void NpcBase::OnTriggerEnter(Engine::Collider& other) {
    Engine::BoxCollider* box = boxCollider.Get();
    // A disabled box means the encounter has already started; a missing box does not block it.
    if (!isReady || (box && !box->Enabled()) || !other.GetGameObject().CompareTag(Tags::Player)) return;
    GameplayController* gameplay = GameplayController::Instance();
    if (!gameplay || gameplay->CurrentState() != GameplayState::PostCombat) return;
    NpcEncounterTriggered();
}

void NpcBase::NpcEncounterTriggered() {
    // Switched off before the event is raised, so contact during the handlers cannot start the
    // encounter again.
    if (Engine::BoxCollider* box = boxCollider.Get()) box->SetEnabled(false);
    GameplayEvents::NpcEncounterStart(GetNpcType());
}

void NpcBase::Despawned() {
    // Raised before the destruction, so listeners still receive a live character.
    GameplayEvents::NpcDespawned(this);
    Engine::Destroy(GetGameObject());
}

void NpcBase::GrowIn() {
    GetTransform().SetLocalScale(glm::vec3(0.0f));
    if (spawnSfx.IsSet()) Audio::SoundManager::Instance().PlaySfx(&spawnSfx, GetGameObject());
    Engine::Tweens::Kill(scaleTween);
    // The tween ends with the object, so the callback never outlives it.
    scaleTween = Engine::Tweens::ScaleTo(GetGameObject(), glm::vec3(1.0f), spawnIntroLength,
                                         {.ease = Engine::Ease::OutBack, .onComplete = [this] { OnSpawned(); }});
}

void NpcBase::ShrinkOut() {
    // Growing and shrinking share one handle; a grow-in still running would otherwise pull the
    // scale the other way.
    Engine::Tweens::Kill(scaleTween);
    scaleTween = Engine::Tweens::ScaleTo(GetGameObject(), glm::vec3(0.0f), spawnIntroLength,
                                         {.ease = Engine::Ease::InBack, .onComplete = [this] { Despawned(); }});
}

bool NpcBase::TryGetMesh(Engine::GameObject* object, std::shared_ptr<Engine::Mesh>& mesh) {
    // Cleared first, so a false result never leaves the caller's earlier mesh in place.
    mesh.reset();
    if (!object) {
        Engine::Log::Warning("{0}: the object is missing, so no mesh can be found", GetGameObject().Name());
        return false;
    }
    // The engine draws skinned characters through mesh filters as well, so the first filter it is.
    if (auto* filter = object->GetComponentInChildren<Engine::MeshFilter>(true)) mesh = filter->SharedMesh();
    // A filter can exist without a mesh, and that counts as not found.
    return mesh != nullptr;
}

std::shared_ptr<Engine::Mesh> NpcBase::FindOwnMesh(const char* kind) {
    std::shared_ptr<Engine::Mesh> mesh;
    if (TryGetMesh(&GetGameObject(), mesh)) return mesh;
    Engine::Log::Info("No Mesh found on NPC {0} ({1})", kind, GetGameObject().Name());
    return nullptr;
}

void NpcBase::Describe(Engine::Content::TypeBuilder<NpcBase>& type) {
    type.Field("spawnIntroLength", &NpcBase::spawnIntroLength)
        .Field("spawnSfx", &NpcBase::spawnSfx)
        .Field("boxCollider", &NpcBase::boxCollider);
}

}  // namespace Quor::LevelPieces
