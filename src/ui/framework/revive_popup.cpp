#include "ui/framework/revive_popup.h"

#include "engine/object/game_object.h"
#include "engine/runtime/time.h"
#include "ui/framework/ui_controller.h"

#include <utility>

namespace Quor::UI {

void RevivePopup::Init(ReviveCallback callback) {
    onRevive = std::move(callback);
    timerRunning = true;
    timer = TimerOutDuration;
}

void RevivePopup::Update() {
    if (!timerRunning || closed) return;
    // Real time: the game is paused while the offer shows.
    timer -= static_cast<float>(Engine::Time::UnscaledDeltaTime());
    if (timer <= 0.0f) DeclineRevive();
}

void RevivePopup::DeclineRevive() {
    Answer(false);
    Close();
}

void RevivePopup::ConfirmRevive() {
    Answer(true);
    Close();
}

void RevivePopup::Answer(bool revive) {
    if (answered) return;
    answered = true;
    timerRunning = false;
    // The callback may close every popup, this one included.
    ReviveCallback callback = std::move(onRevive);
    if (callback) callback(revive);
}

void RevivePopup::Close() {
    if (closed) return;
    closed = true;
    timerRunning = false;
    if (UiController* ui = UiController::Instance())
        ui->ClosePopup(*this);
    else
        Destroy();
}

void RevivePopup::Destroy() {
    closed = true;
    Engine::Destroy(GetGameObject());
}

}  // namespace Quor::UI
