/*
 * Holds a loot item's label and icon name and pushes the label into a text component when there is
 * one. The label may come from content or from code, and both routes end in SetLabel.
 */
#include "ui_run/loot_icon.h"

#include "engine/content/type_builder.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/text_label.h"
#include "ui_run/i_loot_display_source.h"

namespace Quor::UI {

namespace {
ILootDisplaySource* lootDisplaySource = nullptr;
}

void UseLootDisplaySource(ILootDisplaySource* source) {
    static const bool hooked =
        (Engine::Runtime::Get().AddResetHook("ui_run.loot_display", [] { lootDisplaySource = nullptr; }), true);
    (void)hooked;
    lootDisplaySource = source;
}

ILootDisplaySource* CurrentLootDisplaySource() { return lootDisplaySource; }

// Feeds the label loaded from content through the setter so that the text shows it. The argument
// is a copy, so moving it back into the same member is well defined.
void LootIcon::Awake() { SetLabel(label); }

void LootIcon::SetLabel(std::string value) {
    label = std::move(value);
    // Without a text component the label is still stored and Label() returns it.
    if (Engine::UI::TextLabel* text = labelText.Get()) text->SetText(label);
}

void LootIcon::Describe(Engine::Content::TypeBuilder<LootIcon>& type) {
    type.Field("label", &LootIcon::label)
        .Field("icon", &LootIcon::icon)
        .Field("labelText", &LootIcon::labelText);
}

}  // namespace Quor::UI
