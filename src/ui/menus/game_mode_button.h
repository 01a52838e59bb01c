#pragma once
// GameModeButton: the hub's play button. For a chapter run it checks that
// the player holds the energy a start costs, announces the spend (or the
// shortfall, for the store's upsell) and enters the mode after a short delay
// of game time; the chapter mode charges the energy itself. After a click
// that enters a mode the button stays off until the menu is unloaded.
// The toolkit button on the same object delivers the clicks.

#include "core/mode_type.h"
#include "engine/content/content_fwd.h"
#include "engine/event/multicast_event.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"

#include <cstdint>

namespace Engine::UI {
class Button;
}
namespace Quor::UI {

class GameModeButton : public Engine::Component {
public:
    // The energy missing for a start (the store opens its upsell).
    static inline Engine::MulticastEvent<int> InsufficientGameplayEnergy;
    // The change of energy a start will make, negative (the currency bar shows it).
    static inline Engine::MulticastEvent<std::int64_t> SufficientGameplayEnergy;

    ModeType TargetGameMode() const { return targetGameMode; }
    void SetTargetGameMode(ModeType mode) { targetGameMode = mode; }
    float ChapterModeDelayDuration() const { return chapterModeDelayDuration; }
    // The click: see the file comment.
    void OnClick();
    // Whether a mode entry is on its way (the button is off meanwhile).
    bool Entering() const { return entering; }

    static void Describe(Engine::Content::TypeBuilder<GameModeButton>& type);

protected:
    void Start() override;

private:
    Engine::Routine EnterChaptersAfterDelay();
    void SetInteractable(bool value);

    ModeType targetGameMode = ModeType::None;
    float chapterModeDelayDuration = 1.0f;
    Engine::Ref<Engine::UI::Button> button;
    Engine::Subscription clicked;
    bool entering = false;
};

}  // namespace Quor::UI
