/*
 * Holds the outcome and icon given to one wheel section and mirrors its highlight flag onto a
 * content-bound object.
 */
#include "ui_run/prize_wheel_section.h"

#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"

#include <utility>

namespace Quor::UI::NpcEncounters {

void PrizeWheelSection::Init(GizmetWheelOutcomes outcome, Registries::SpriteRef icon) {
    wheelOutcome = outcome;
    sprite = std::move(icon);
}

void PrizeWheelSection::Highlight() {
    // The flag changes even without a highlight object, so Highlighted() stays right for sections
    // authored without one.
    highlighted = true;
    if (Engine::GameObject* highlight = highlightObj.Get()) highlight->SetActive(true);
}

void PrizeWheelSection::RemoveHighlight() {
    highlighted = false;
    if (Engine::GameObject* highlight = highlightObj.Get()) highlight->SetActive(false);
}

void PrizeWheelSection::Describe(Engine::Content::TypeBuilder<PrizeWheelSection>& type) {
    type.Field("highlightObj", &PrizeWheelSection::highlightObj);
}

}  // namespace Quor::UI::NpcEncounters
