/*
 * Tells the content system which keys fill the armour list and the shared item visuals, by pairing
 * each key with a member pointer.
 */
#include "server/equipment/equipment_list_asset.h"

#include "engine/content/type_builder.h"

namespace Quor::Registries {

void Describe(Engine::Content::TypeBuilder<Color>& type) {
    type.Field("r", &Color::r).Field("g", &Color::g).Field("b", &Color::b).Field("a", &Color::a);
}

void Describe(Engine::Content::TypeBuilder<ItemVisualReferences>& type) {
    // The same keys are spelled out in the JSON reader of authored_json.cpp, so a renamed key has
    // to change in both.
    type.Field("icon", &ItemVisualReferences::icon)
        .Field("miniIcon", &ItemVisualReferences::miniIcon)
        .Field("lootPrefab", &ItemVisualReferences::lootPrefab)
        .Field("lootDropSfx", &ItemVisualReferences::lootDropSfx)
        .Field("color", &ItemVisualReferences::color)
        .Field("simpleIconPrefab", &ItemVisualReferences::simpleIconPrefab);
}

void EquipmentListAsset::Entry::Describe(Engine::Content::TypeBuilder<Entry>& type) {
    type.Field("id", &Entry::id)
        .Field("name", &Entry::name)
        .Field("description", &Entry::description)
        .Field("visuals", &Entry::visuals);
}

// Being a static member, this can name the private list, which outside code reads through
// Equipment().
void EquipmentListAsset::Describe(Engine::Content::TypeBuilder<EquipmentListAsset>& type) {
    type.Field("equipment", &EquipmentListAsset::equipment);
}

}  // namespace Quor::Registries
