/*
 * Supplies the shared animator access of the idle, stagger and stun bases, with parameter names
 * hashed once into ids.
 */
#include "enemies/controllers/reaction_controllers.h"

#include "enemies/controllers/controller_support.h"
#include "engine/anim/animator.h"
#include "presentation/visual/visual_controller.h"

namespace Quor::AI::Controllers {

const int IdleController::IdlingAnimId = Engine::Animator::StringToHash("Idling");
const int StaggerController::StaggerAnimId = Engine::Animator::StringToHash("Staggered");
const int StunController::StunAnimId = Engine::Animator::StringToHash("Stunned");

// An override must call this one, or Animator() has no model to ask and SetAnimatorBool does
// nothing.
void ReactionController::Awake() { visualController = GetComponent<VisualController>(); }

Engine::Animator* ReactionController::Animator() const { return AnimatorOf(visualController.Get()); }

void ReactionController::SetAnimatorBool(int id, bool value) const {
    if (Engine::Animator* animator = Animator()) animator->SetBool(id, value);
}

}  // namespace Quor::AI::Controllers
