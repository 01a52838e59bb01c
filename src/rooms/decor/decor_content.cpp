/*
 * Enters the decor components, together with the text label content, in the content registry. The
 * strings are the names content uses for these components, so renaming one here means changing the
 * content that uses it.
 */
#include "rooms/decor/decor_content.h"

#include "engine/content/registry.h"
#include "engine/ui/text_label.h"
#include "rooms/decor/connected_piece.h"
#include "rooms/decor/random_grid_rotation.h"
#include "rooms/decor/weapon_swap_button_trigger.h"
#include "rooms/decor/world_text.h"

namespace Quor {

void RegisterDecorContent(Engine::Content::Registry& registry) {
    Engine::UI::RegisterTextLabelContent(registry);
    registry.RegisterComponent<LevelPieces::ConnectedPiece>("ConnectedPiece");
    registry.RegisterComponent<LevelPieces::RandomGridRotation>("RandomGridRotation");
    registry.RegisterComponent<LevelPieces::WorldText>("WorldText");
    registry.RegisterComponent<LevelPieces::WeaponSwapButtonTrigger>("WeaponSwapButtonTrigger");
}

}  // namespace Quor
