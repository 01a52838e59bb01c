#pragma once
// LobAttackController: lobs the weapon's shots in an arc at the spot where
// the hero stood when the attack began, a given number of times, each time
// at a freshly scattered point; every slot of the weapon's layout turns its
// own aim point by a random angle of its slot about the enemy. Each lob
// waits for the weapon to be ready; the attack is done one interval after
// the last.

#include "enemies/controllers/attack_controller.h"

#include <glm/vec3.hpp>

namespace Engine {
class Routine;
}
namespace Quor::AI {
class RigidbodyMover;
}

namespace Quor::AI::Controllers {

struct LobTuning {
    int numberOfProjectilesToFire = 1;
    float projectileSpread = 1.0f;  // the aim point's scatter either way on x and z
    float launchHeight = 0.0f;      // the height shots leave from
    static void Describe(Engine::Content::TypeBuilder<LobTuning>& type);
};

class LobAttackController : public AttackController {
public:
    LobTuning& Tuning() { return tuning; }
    bool IsDoneLobbing() const { return isDoneLobbing; }
    glm::vec3 CapturedPosition() const { return captured; }

    static void Describe(Engine::Content::TypeBuilder<LobAttackController>& type);

protected:
    void OnAwake() override;
    void AttackStart() override;
    void AttackUpdate() override {}
    void AttackStop() override { StopAllRoutines(); }
    bool ShouldTransitionOutWhenSetUp() const override { return isDoneLobbing; }

private:
    Engine::Routine Lob(glm::vec3 aimedAt);
    void LobOnce(glm::vec3 aimPoint);
    float TimePerAttack() const;

    LobTuning tuning;
    Engine::Ref<RigidbodyMover> bodyMover;
    glm::vec3 captured{0.0f};
    bool isDoneLobbing = false;
};

}  // namespace Quor::AI::Controllers
