/*
 * Describes TextLabel to the content system: the names of its alignments, its fields on top of
 * those of Graphic, and the type name it is registered under.
 */
#include "engine/ui/text_label.h"

#include "engine/content/registry.h"
#include "engine/content/type_builder.h"

namespace Engine::UI {

void DescribeEnum(Content::EnumNames<TextLabel::Alignment>& names) {
    using A = TextLabel::Alignment;
    // These names are listed by hand, so a value added to Alignment has no name in content until
    // it is added here too.
    names.Add("UpperLeft", A::UpperLeft).Add("UpperCenter", A::UpperCenter).Add("UpperRight", A::UpperRight);
    names.Add("MiddleLeft", A::MiddleLeft).Add("MiddleCenter", A::MiddleCenter).Add("MiddleRight", A::MiddleRight);
    names.Add("LowerLeft", A::LowerLeft).Add("LowerCenter", A::LowerCenter).Add("LowerRight", A::LowerRight);
}

void TextLabel::Describe(Content::TypeBuilder<TextLabel>& type) {
    type.Inherit<Graphic>()
        .Field("text", &TextLabel::text)
        .Field("fontSize", &TextLabel::fontSize)
        .Field("alignment", &TextLabel::alignment);
}

void RegisterTextLabelContent(Content::Registry& registry) { registry.RegisterComponent<TextLabel>("TextLabel"); }

}  // namespace Engine::UI
