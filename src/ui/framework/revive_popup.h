#pragma once
// RevivePopup: the offer to revive a dead hero once. The player has five
// seconds of real time (the game is paused meanwhile); the refuse button or
// the timeout declines. So far the offer answers through its callback when
// declined or when a revive is confirmed; the gem and advert revives that
// confirm it come with the in-run interface.

#include "engine/object/component.h"
#include "ui/framework/i_popup.h"

#include <functional>

namespace Quor::UI {

class RevivePopup : public Engine::Component, public IPopup {
public:
    using ReviveCallback = std::function<void(bool revive)>;
    static constexpr float TimerOutDuration = 5.0f;

    // Stores the callback and starts the timer.
    void Init(ReviveCallback onRevive);
    // The refuse button and the timeout: callback(false), then Close.
    void DeclineRevive();
    // A revive paid and confirmed: callback(true), then Close.
    void ConfirmRevive();

    float Timer() const { return timer; }
    bool TimerRunning() const { return timerRunning; }

    // IPopup.
    void Close() override;
    void Destroy() override;
    Engine::Component& PopupComponent() override { return *this; }

protected:
    void Update() override;

private:
    // Runs the callback once; a popup answers one question.
    void Answer(bool revive);

    ReviveCallback onRevive;
    float timer = 0.0f;
    bool timerRunning = false;
    bool answered = false;
    bool closed = false;
};

}  // namespace Quor::UI
