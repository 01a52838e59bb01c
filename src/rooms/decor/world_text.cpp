/*
 * Fills a label with localised text once the level is constructed. The key arrives earlier through
 * ReceiveConfig and is kept until the event, which is heard only while the component is enabled.
 */
#include "rooms/decor/world_text.h"

#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/ui/text_label.h"
#include "levels/level_builder.h"
#include "presentation/localization/localizer.h"

namespace Quor::LevelPieces {

std::shared_ptr<Levels::PieceConfig> WorldText::ConstructDefaultConfig() const {
    return std::make_shared<WorldTextData>();
}

void WorldText::ReceiveConfig(std::shared_ptr<Levels::PieceConfig> config) {
    // A config of another type casts to null, which clears any data held before.
    worldTextData = std::dynamic_pointer_cast<WorldTextData>(config);
}

void WorldText::OnEnable() {
    constructed = Levels::LevelBuilder::ConstructedLevel.Subscribe(
        [this](const std::shared_ptr<Levels::Level>&) { OnConstructedLevel(); });
}

void WorldText::OnDisable() { constructed.Reset(); }

void WorldText::OnConstructedLevel() {
    Engine::UI::TextLabel* label = text.Get();
    if (!label) {
        Engine::Log::Error("The text component reference is missing on {0}", Name());
        return;
    }
    // Without data the label keeps the text it already has.
    if (worldTextData) label->SetText(Localization::Localizer::GetLocalizedString(worldTextData->locKey));
}

void WorldText::Describe(Engine::Content::TypeBuilder<WorldText>& type) { type.Field("text", &WorldText::text); }

}  // namespace Quor::LevelPieces
