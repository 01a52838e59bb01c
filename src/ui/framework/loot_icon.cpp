/*
 * Fills one loot item's label, picture and frame, and reads the shown values back from those same
 * widgets, keeping no copy of its own.
 */
#include "ui/framework/loot_icon.h"

#include "engine/content/type_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

namespace Quor::UI {

void LootIcon::Init(const std::string& text, const std::string& icon, const std::string& frame) {
    if (Engine::UI::TextLabel* label = displayText.Get()) label->SetText(text);
    if (Engine::UI::Image* picture = displayIcon.Get()) {
        // Init can run again on the same icon, and this clears any tint or fade left on the
        // picture.
        picture->SetColor(Engine::Color{});  // opaque white
        picture->SetSprite(icon);
    }
    // An empty frame keeps the current border, while an empty icon name is still passed to the
    // picture above.
    if (Engine::UI::Image* border = displayFrame.Get(); border && !frame.empty()) border->SetSprite(frame);
}

// Reads the live label, so text set on it by other code is returned too.
std::string LootIcon::Label() const {
    const Engine::UI::TextLabel* label = displayText.Get();
    return label ? label->Text() : std::string{};
}

std::string LootIcon::Icon() const {
    const Engine::UI::Image* picture = displayIcon.Get();
    return picture ? picture->Sprite() : std::string{};
}

std::string LootIcon::Frame() const {
    const Engine::UI::Image* border = displayFrame.Get();
    return border ? border->Sprite() : std::string{};
}

void LootIcon::Describe(Engine::Content::TypeBuilder<LootIcon>& type) {
    type.Field("displayText", &LootIcon::displayText)
        .Field("displayFrame", &LootIcon::displayFrame)
        .Field("displayIcon", &LootIcon::displayIcon);
}

}  // namespace Quor::UI
