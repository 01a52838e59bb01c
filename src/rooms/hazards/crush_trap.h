#pragma once
// CrushTrap: a pillar that drops to its crush position, waits, and rises back
// to where it stood; the trap hurts whatever enters it for the whole cycle
// and tells its button when the pillar is back.

#include "engine/content/content_fwd.h"
#include "engine/object/ref.h"
#include "engine/tween/ease.h"
#include "rooms/hazards/trap.h"

#include <glm/vec3.hpp>

namespace Engine {
class GameObject;
}

namespace Quor::LevelPieces {

class CrushTrap : public Trap {
public:
    void Activate() override;
    void StartCrush();
    void EndCrush();
    void EndTrap();

    Engine::GameObject* Pillar() const { return pillarTransform.Get(); }
    float CycleTime() const { return crushTime + waitTime + openTime; }

    static void Describe(Engine::Content::TypeBuilder<CrushTrap>& type);

private:
    Engine::Ref<Engine::GameObject> pillarTransform;
    glm::vec3 crushPosition{0.0f};
    float crushTime = 0.5f;
    Engine::Ease crushEase = Engine::Ease::OutBounce;
    float waitTime = 1.0f;
    float openTime = 2.0f;
    Engine::Ease openEase = Engine::Ease::Linear;
};

}  // namespace Quor::LevelPieces
