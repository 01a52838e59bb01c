/*
 * Removes an object once a countdown runs out or ForceDespawn is called; both end in Despawn,
 * which picks the way out by type. Shrink and Dissolve take time and destroy the object at their
 * end, CoverWithFx and Nothing destroy it at once, and Stay leaves it. Apart from this, the
 * LevelDestruction state destroys the object directly, without going through Despawn.
 */
#include "rooms/hazards/delayed_despawn.h"

#include "core/pool_manager.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/time.h"
#include "engine/tween/tween.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_state.h"

#include <glm/gtc/quaternion.hpp>

#include <utility>

namespace Quor {
namespace {

int DeathOpacity() {
    // The id is looked up on the first call and shared by all instances from then on.
    static const int id = Engine::MaterialPropertyBlock::PropertyToId("DeathOpacity_");
    return id;
}

}  // namespace

void DelayedDespawn::Awake() { currDissolve = 1.0f; }

void DelayedDespawn::Start() { timer = delay; }

void DelayedDespawn::OnEnable() {
    enteredState = GameplayController::EnteredState.Subscribe([this](GameplayState state) { OnEnteredState(state); });
}

void DelayedDespawn::OnDisable() { enteredState.Reset(); }

void DelayedDespawn::OnEnteredState(GameplayState state) {
    if (state == GameplayState::LevelDestruction) Engine::Destroy(GetGameObject());
}

void DelayedDespawn::Update() {
    // With countdown authored as false the object waits until ForceDespawn or the end of the
    // level.
    if (!countdown) return;
    timer -= static_cast<float>(Engine::Time::DeltaTime());
    // A delay of 0 passes this test on the first Update, so the object despawns then.
    if (timer > 0.0f) return;
    // Cleared before despawning because Shrink, Dissolve and Stay leave the object alive, and the
    // next Update would otherwise despawn it again.
    countdown = false;
    Despawn();
}

void DelayedDespawn::ForceDespawn() {
    countdown = false;
    Despawn();
}

void DelayedDespawn::Despawn() {
    Engine::GameObject& object = GetGameObject();
    switch (type) {
        case DespawnType::Shrink: {
            // The tween dies with the object, so a second shrink or a room's end is safe.
            Engine::Ref<Engine::GameObject> target{object};
            Engine::TweenOptions options;
            options.onComplete = [target] {
                if (Engine::GameObject* shrunk = target.Get()) Engine::Destroy(*shrunk);
            };
            Engine::Tweens::ScaleTo(object, glm::vec3(0.0f), kShrinkTime, std::move(options));
            break;
        }
        case DespawnType::CoverWithFx:
            // The effect takes the object's place, facing and local scale, which are read before
            // the object is destroyed. Without an effect the object just goes.
            if (fx) {
                const Engine::Transform& transform = GetTransform();
                Engine::GameObject& cover = Utils::PoolManager::Instance().LeasePooledObj(
                    fx, transform.Position(), glm::quatLookAtLH(transform.Forward(), glm::vec3(0.0f, 1.0f, 0.0f)));
                cover.GetTransform().SetLocalScale(transform.LocalScale());
            }
            Engine::Destroy(object);
            break;
        case DespawnType::Nothing: Engine::Destroy(object); break;
        case DespawnType::Stay: break;
        case DespawnType::Dissolve: StartRoutine(DissolveRoutine()); break;
    }
}

Engine::Routine DelayedDespawn::DissolveRoutine() {
    // Fades from 1 to 0 at dissolveSpeed per second: the default 0.2 takes about 5 seconds. The
    // speed must be above zero, since the loop has no other end. Without a renderer the time still
    // passes and the object is destroyed afterwards.
    while (currDissolve > 0.0f) {
        currDissolve -= dissolveSpeed * static_cast<float>(Engine::Time::DeltaTime());
        if (Engine::MeshRenderer* target = renderer.Get()) {
            // The block is read back first so that writing it changes one value and keeps the
            // others it holds.
            target->GetPropertyBlock(propertyBlock);
            propertyBlock.SetFloat(DeathOpacity(), currDissolve);
            target->SetPropertyBlock(propertyBlock);
        }
        co_await Engine::NextFrame{};
    }
    Engine::Destroy(GetGameObject());
}

void DescribeEnum(Engine::Content::EnumNames<DelayedDespawn::DespawnType>& names) {
    using Type = DelayedDespawn::DespawnType;
    names.Add("Shrink", Type::Shrink)
        .Add("CoverWithFx", Type::CoverWithFx)
        .Add("Nothing", Type::Nothing)
        .Add("Stay", Type::Stay)
        .Add("Dissolve", Type::Dissolve);
}

void DelayedDespawn::Describe(Engine::Content::TypeBuilder<DelayedDespawn>& type) {
    type.Field("delay", &DelayedDespawn::delay)
        .Field("countdown", &DelayedDespawn::countdown)
        // "type" names the component in a template, so the kind is authored as "despawnType".
        .Field("despawnType", &DelayedDespawn::type)
        .Field("fx", &DelayedDespawn::fx)
        .Field("renderer", &DelayedDespawn::renderer)
        .Field("dissolveSpeed", &DelayedDespawn::dissolveSpeed);
}

}  // namespace Quor
