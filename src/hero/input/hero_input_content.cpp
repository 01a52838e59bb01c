/*
 * Registers what the touch controls need to be built from content: the input description, then the
 * UI and image types the stick is drawn with, then the three components under the names content
 * uses for them.
 */
#include "hero/input/hero_input_content.h"

#include "engine/content/registry.h"
#include "engine/input/input_action_description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "hero/input/stick_controller.h"
#include "hero/input/stick_look.h"
#include "hero/input/swipe_detection.h"

namespace Quor {

void RegisterHeroInputContent(Engine::Content::Registry& registry) {
    Engine::Input::RegisterInputContent(registry);
    // The stick draws on a canvas of its own.
    Engine::UI::RegisterUiContent(registry);
    Engine::UI::RegisterImageContent(registry);
    registry.RegisterComponent<StickController>("StickController");
    registry.RegisterComponent<StickLook>("StickLook");
    registry.RegisterComponent<SwipeDetection>("SwipeDetection");
}

}  // namespace Quor
