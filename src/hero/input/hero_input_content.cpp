#include "hero/input/hero_input_content.h"

#include "engine/content/registry.h"
#include "engine/input/input_action_description.h"
#include "hero/input/stick_controller.h"
#include "hero/input/swipe_detection.h"

namespace Quor {

void RegisterHeroInputContent(Engine::Content::Registry& registry) {
    Engine::Input::RegisterInputContent(registry);
    registry.RegisterComponent<StickController>("StickController");
    registry.RegisterComponent<SwipeDetection>("SwipeDetection");
}

}  // namespace Quor
