#pragma once
// DelayedDespawn: removes a placed object after a delay in one of five ways
// (shrinking away, covered by an effect, at once, not at all, or fading out).
// ForceDespawn skips what is left of the delay; a room's end (the gameplay
// controller entering LevelDestruction) destroys the object whatever its
// state.

#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/render/material_property_block.h"
#include "engine/routine/routine.h"

#include <memory>

namespace Engine {
class MeshRenderer;
class Template;
using TemplateRef = std::shared_ptr<const Template>;
}  // namespace Engine
namespace Quor {
enum class GameplayState : int;
}

namespace Quor {

class DelayedDespawn : public Engine::Component {
public:
    enum class DespawnType : int { Shrink = 0, CoverWithFx = 1, Nothing = 2, Stay = 3, Dissolve = 4 };

    static constexpr float kShrinkTime = 0.5f;

    // Stops the countdown and despawns now; a second call repeats the despawn.
    void ForceDespawn();

    DespawnType Type() const { return type; }
    bool CountingDown() const { return countdown; }
    float Timer() const { return timer; }
    float CurrentDissolve() const { return currDissolve; }

    static void Describe(Engine::Content::TypeBuilder<DelayedDespawn>& type);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Despawn();
    Engine::Routine DissolveRoutine();
    void OnEnteredState(GameplayState state);

    float delay = 0.0f;
    float timer = 0.0f;
    bool countdown = true;
    DespawnType type = DespawnType::Shrink;
    Engine::TemplateRef fx;
    Engine::Ref<Engine::MeshRenderer> renderer;
    float dissolveSpeed = 0.2f;
    Engine::MaterialPropertyBlock propertyBlock;
    float currDissolve = 1.0f;
    Engine::Subscription enteredState;
};

void DescribeEnum(Engine::Content::EnumNames<DelayedDespawn::DespawnType>& names);

}  // namespace Quor
