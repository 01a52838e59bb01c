#pragma once
// SlotMachine: the three reel columns of the level-up choice. Each column
// holds the offered ability as its front card and twelve filler cards that
// spin past; the columns drop into place one after another on unscaled time
// (the game is paused meanwhile) and the three front cards become clickable
// when the last one has landed. The first click picks: the ability is
// granted to the hero at once; later clicks and clicks during the spin are
// ignored.
//
// Card objects: "FrontCard" (the offer) and "Card1" to "Card12" under each
// column, so the front card of the first column is "<column name>/FrontCard".

#include "engine/content/content_fwd.h"
#include "engine/event/multicast_event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "gameplay/combat_ability_type.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Template;
using TemplateRef = std::shared_ptr<const Template>;
}  // namespace Engine
namespace Engine::UI {
class Button;
}

namespace Quor::UI {

class SlotMachine : public Engine::Component {
    static Engine::EventGroup& StaticEvents();

public:
    using TooltipCallback = std::function<void(const std::string& name, const std::string& description)>;
    using ShowTooltipCallback = std::function<void(bool)>;

    static constexpr int OfferedCount = 3;
    static constexpr int FillerCount = 12;
    static constexpr float DropDuration = 1.0f;
    static constexpr float JumpPower = 50.0f;
    // When each column starts to drop, after StartSpinning.
    static constexpr float ColumnDropDelays[OfferedCount] = {0.0f, 0.15f, 0.25f};

    // Raised with every pick, by any slot machine; and when the last column lands.
    static inline Engine::MulticastEvent<Combat::CombatAbilityType> onPlayerSelectLevelUpAbility{StaticEvents()};
    static inline Engine::MulticastEvent<> SpinFinished{StaticEvents()};
    // This machine's pick only (a second screen open at the same time has its own).
    Engine::MulticastEvent<Combat::CombatAbilityType> AbilitySelected;

    // Draws the offer and the fillers and fills the columns with cards (not
    // clickable yet); the columns are placed at the end of the frame.
    void Init(TooltipCallback updateTooltip, ShowTooltipCallback showTooltip);
    // Starts the three column drops.
    void StartSpinning();
    // The cards' click callback.
    void OnClick(Combat::CombatAbilityType type);

    bool Done() const { return done; }
    bool AbilityGranted() const { return abilityGranted; }
    const std::vector<Engine::Ref<Engine::UI::Button>>& ClickableOptions() const { return clickableOptions; }
    const std::vector<Combat::CombatAbilityType>& Offered() const { return offered; }
    float BtnHeight() const { return btnHeight; }

    void SetSlotButton(Engine::TemplateRef button) { slotButton = std::move(button); }
    void SetColumns(std::vector<Engine::Ref<Engine::GameObject>> value) { columns = std::move(value); }

    static void Describe(Engine::Content::TypeBuilder<SlotMachine>& type);

protected:
    void OnEnable() override;

private:
    Engine::Routine PlaceColumnsAtEndOfFrame();
    void FinishedSpin();
    // A column's height: its cards stacked.
    float ColumnHeight(const Engine::GameObject& column) const;

    Engine::TemplateRef slotButton;
    std::vector<Engine::Ref<Engine::GameObject>> columns;
    bool done = false;
    bool abilityGranted = false;
    // Init ran while the machine was not yet enabled (its screen is being
    // copied): the columns are placed once it is.
    bool placeColumnsPending = false;
    std::vector<Engine::Ref<Engine::UI::Button>> clickableOptions;
    float btnHeight = 100.0f;  // authored: the height of one card
    std::vector<Combat::CombatAbilityType> offered;
};

}  // namespace Quor::UI
