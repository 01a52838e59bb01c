/*
 * Registers the hero's skin materials with the content system under one field name.
 */
#include "hero/player/player_skin_list.h"

#include "engine/content/type_builder.h"
#include "engine/render/material.h"

namespace Quor {

void PlayerSkinList::Describe(Engine::Content::TypeBuilder<PlayerSkinList>& type) {
    type.Field("skins", &PlayerSkinList::skins);
}

}  // namespace Quor
