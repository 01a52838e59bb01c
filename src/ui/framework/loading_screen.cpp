/*
 * Runs a loading display from Init until its completion callback. Each Update adds unscaled time,
 * polls the provider and, on screens with a bar, eases the fill and rewrites the percentage before
 * testing for the end. Init must run first, because Update does nothing until isLoading is set.
 */
#include "ui/framework/loading_screen.h"

#include "core/quor_math.h"
#include "engine/content/type_builder.h"
#include "engine/runtime/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "presentation/localization/localizer.h"
#include "ui/framework/i_load_progress_provider.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quor::UI {

void LoadingScreen::Describe(Engine::Content::TypeBuilder<LoadingScreen>& type) {
    type.Field("hasProgressBar", &LoadingScreen::hasProgressBar)
        .Field("progressBar", &LoadingScreen::progressBar)
        .Field("percentText", &LoadingScreen::percentText);
}

// fillAmount is left alone, so a second Init lets the bar carry on from where it stands;
// ResetProgress is the variant that empties it.
void LoadingScreen::Init(float newMinWaitTime, Callback newCallback, Engine::InterfaceRef<ILoadProgressProvider> provider) {
    minWaitTime = newMinWaitTime;
    callback = std::move(newCallback);
    progressProvider = provider;
    runningTime = 0.0f;
    isLoading = true;
}

void LoadingScreen::ResetProgress(float newMinWaitTime, Callback newCallback,
                                  Engine::InterfaceRef<ILoadProgressProvider> provider) {
    Init(newMinWaitTime, std::move(newCallback), provider);
    fillAmount = 0.0f;
    ShowProgress();
}

void LoadingScreen::ShowProgress() {
    if (Engine::UI::Image* bar = progressBar.Get()) bar->SetFillAmount(fillAmount);
    if (Engine::UI::TextLabel* text = percentText.Get()) text->SetText(loadPercentText);
}

void LoadingScreen::Update() {
    if (!isLoading) return;
    runningTime += static_cast<float>(Engine::Time::UnscaledDeltaTime());
    const ILoadProgressProvider* provider = progressProvider.Get();
    // A screen with a bar cannot complete without a live provider, since 0 never meets the test
    // for 1 below.
    targetFillAmount = provider ? provider->GetLoadProgress() : 0.0f;
    if (!hasProgressBar) {
        if (runningTime >= minWaitTime) LoadingComplete();
        return;
    }
    float shown = targetFillAmount;
    // The bar never runs ahead of the elapsed share of the minimum time.
    if (minWaitTime > 0.0f) shown = std::min(shown, runningTime / minWaitTime);
    // Covers a tenth of the remaining gap per Update, so the pace follows the frame rate. With a
    // minimum of 2 s, 1 s elapsed and progress 0.8, shown is 0.5; from 0 the fill becomes 0.05 and
    // the text gets "05".
    fillAmount += (std::clamp(shown, 0.0f, 1.0f) - fillAmount) * 0.1f;
    int percent = Utils::QuorMath::RoundToInt(fillAmount * 100.0f);
    loadPercentText = Localization::Localizer::GetLocalizedString("ui_loadScreen_loadPercent", fmt::format("{:02d}", percent));
    ShowProgress();
    // Tests the provider's raw progress and not the eased fill, so the screen can finish before
    // the bar looks full.
    if (runningTime >= minWaitTime && targetFillAmount >= 1.0f) LoadingComplete();
}

void LoadingScreen::LoadingComplete() {
    // Cleared before the callback runs; clearing it afterwards would stop a load that the callback
    // had just started through Init.
    isLoading = false;
    // Moved out first: the callback may start loading again on this screen.
    Callback done = std::move(callback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    callback = nullptr;
    if (done) done();
}

}  // namespace Quor::UI
