#include "engine/ui/text_label.h"

#include "engine/content/registry.h"
#include "engine/content/type_builder.h"

namespace Engine::UI {

void TextLabel::Describe(Content::TypeBuilder<TextLabel>& type) {
    type.Field("text", &TextLabel::text).Field("raycastTarget", &TextLabel::raycastTarget);
}

void RegisterTextLabelContent(Content::Registry& registry) { registry.RegisterComponent<TextLabel>("TextLabel"); }

}  // namespace Engine::UI
