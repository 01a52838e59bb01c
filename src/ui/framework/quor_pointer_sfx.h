#pragma once
// QuorPointerSfx: press, release and click sounds for any selectable element
// that is not a QuorButton (which plays its own). A release that ends in a
// click plays only the click sound.

#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/pointer_handlers.h"
#include "presentation/audio/sfx_config.h"

#include <cstdint>

namespace Engine::UI {
class Selectable;
}

namespace Quor::UI {

class QuorPointerSfx : public Engine::Component,
                       public Engine::UI::IPointerClickHandler,
                       public Engine::UI::IPointerDownHandler,
                       public Engine::UI::IPointerUpHandler {
public:
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnPointerClick() override;
    // The click sound, else the game's generic button sound; nullptr when
    // neither is there.
    const Audio::SfxConfig* GetOnClickSfx() const;

    static void Describe(Engine::Content::TypeBuilder<QuorPointerSfx>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Play(const Audio::SfxConfig& sound);
    void PlayClick();

    Audio::SfxConfig onClick;
    Audio::SfxConfig onPointerDown;
    Audio::SfxConfig onPointerUp;
    bool playOnlyOnInteractable = false;
    Engine::Ref<Engine::UI::Selectable> selectable;
    // A button takes its object's clicks itself, so its clicks come through
    // its click event; the frame guard keeps one sound per click should a
    // click reach both paths.
    Engine::Subscription buttonClicks;
    std::uint64_t lastClickFrame = ~std::uint64_t{0};
};

}  // namespace Quor::UI
