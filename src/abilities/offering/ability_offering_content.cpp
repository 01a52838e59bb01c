#include "abilities/offering/ability_offering_content.h"

#include "abilities/offering/ability_selector.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/i_ability_selector_factory.h"
#include "hero/player/player_controller.h"

namespace Quor {

namespace {

// The gameplay flow makes each hero's offering over its fighter through this.
class SelectorFactory final : public IAbilitySelectorFactory {
public:
    std::shared_ptr<AbilitySelector> Create(PlayerController& hero) const override {
        return std::make_shared<AbilitySelector>(hero.GetCombatant());
    }
};

}  // namespace

void RegisterAbilityOfferingContent() {
    static const SelectorFactory factory;
    GameplayController::UseAbilitySelectorFactory(&factory);
}

}  // namespace Quor
