#pragma once
// PrizeWheelSection: one section of the robot's prize wheel: its outcome,
// its icon and the highlight the pointer could show.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "server/equipment/item_visual_references.h"


namespace Quor::UI::NpcEncounters {

enum class GizmetWheelOutcomes : int { MinorXp1 = 0, MinorXp2 = 1, MajorXp = 2, MinorAbility = 3, MajorAbility = 4, Heal = 5 };

class PrizeWheelSection : public Engine::Component {
public:
    void Init(GizmetWheelOutcomes outcome, Registries::SpriteRef sprite);
    void Highlight();
    void RemoveHighlight();

    GizmetWheelOutcomes WheelOutcome() const { return wheelOutcome; }
    const Registries::SpriteRef& Sprite() const { return sprite; }
    bool Highlighted() const { return highlighted; }

    static void Describe(Engine::Content::TypeBuilder<PrizeWheelSection>& type);

private:
    GizmetWheelOutcomes wheelOutcome = GizmetWheelOutcomes::MinorXp1;
    Engine::Ref<Engine::GameObject> highlightObj;
    Registries::SpriteRef sprite;
    bool highlighted = false;
};

}  // namespace Quor::UI::NpcEncounters
