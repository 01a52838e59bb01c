/*
 * Tells content how to read an authored input-action asset: each record lists its fields under the
 * string names used in the data, and the asset class is registered by name. The records nest, the
 * description holding maps and control schemes and a map holding actions and bindings; only the
 * top type is registered here, and the nested records each supply their own Describe.
 */
#include "engine/content/registry.h"
#include "engine/content/type_builder.h"
#include "engine/input/input_action_description.h"

namespace Engine::Input {

// Pairs each enumerator with its authored spelling; a new InputActionType needs an entry here as
// well to have one.
void DescribeEnum(Content::EnumNames<InputActionType>& names) {
    names.Add("Value", InputActionType::Value)
        .Add("Button", InputActionType::Button)
        .Add("PassThrough", InputActionType::PassThrough);
}

void InputActionRecord::Describe(Content::TypeBuilder<InputActionRecord>& type) {
    type.Field("name", &InputActionRecord::name)
        .Field("type", &InputActionRecord::type)
        .Field("expectedControlType", &InputActionRecord::expectedControlType)
        .Field("interactions", &InputActionRecord::interactions)
        .Field("processors", &InputActionRecord::processors);
}

// The two composite flags and the order of the list are all that tie a composite to its parts, so
// bindings must keep their authored order.
void InputBindingRecord::Describe(Content::TypeBuilder<InputBindingRecord>& type) {
    type.Field("name", &InputBindingRecord::name)
        .Field("action", &InputBindingRecord::action)
        .Field("path", &InputBindingRecord::path)
        .Field("interactions", &InputBindingRecord::interactions)
        .Field("processors", &InputBindingRecord::processors)
        .Field("groups", &InputBindingRecord::groups)
        .Field("isComposite", &InputBindingRecord::isComposite)
        .Field("isPartOfComposite", &InputBindingRecord::isPartOfComposite);
}

void InputActionMapRecord::Describe(Content::TypeBuilder<InputActionMapRecord>& type) {
    type.Field("name", &InputActionMapRecord::name)
        .Field("actions", &InputActionMapRecord::actions)
        .Field("bindings", &InputActionMapRecord::bindings);
}

void InputControlSchemeRecord::Describe(Content::TypeBuilder<InputControlSchemeRecord>& type) {
    type.Field("name", &InputControlSchemeRecord::name).Field("bindingGroup", &InputControlSchemeRecord::bindingGroup);
}

void InputActionDescription::Describe(Content::TypeBuilder<InputActionDescription>& type) {
    type.Field("name", &InputActionDescription::name)
        .Field("maps", &InputActionDescription::maps)
        .Field("controlSchemes", &InputActionDescription::controlSchemes);
}

void RegisterInputContent(Content::Registry& registry) {
    registry.RegisterAsset<InputActionDescription>("InputActionDescription");
}

}  // namespace Engine::Input
