/*
 * Makes the Tweener component known to the content registry under the name "Tweener".
 */
#include "presentation/tween/tween_content.h"

#include "engine/content/registry.h"
#include "presentation/tween/tweener.h"

namespace Quor::Tween {

void RegisterPresentationTweenContent(Engine::Content::Registry& registry) {
    registry.RegisterComponent<Tweener>("Tweener");
}

}  // namespace Quor::Tween
