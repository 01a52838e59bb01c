#pragma once
// LoadingScreen: shows load progress and reports, once, when it has been up
// for its minimum time and (with a progress bar) the progress reached 1. Its
// running time is unscaled, so it keeps counting while the game is paused.
// The bar is kept as a fill amount and the percentage as text, and shown in
// the authored bar image's fill and percent label (either may be left out).

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/interface_ref.h"
#include "engine/object/ref.h"

#include <functional>
#include <string>

namespace Engine::UI {
class Image;
class TextLabel;
}  // namespace Engine::UI

namespace Quor::UI {

class ILoadProgressProvider;

class LoadingScreen : public Engine::Component {
public:
    using Callback = std::function<void()>;

    // A provider destroyed while the screen is up reads as no progress.
    void Init(float minWaitTime, Callback callback, Engine::InterfaceRef<ILoadProgressProvider> progressProvider);
    // Init, and the bar starts again from empty.
    void ResetProgress(float minWaitTime, Callback callback, Engine::InterfaceRef<ILoadProgressProvider> progressProvider);

    bool IsLoading() const { return isLoading; }
    bool HasProgressBar() const { return hasProgressBar; }
    float FillAmount() const { return fillAmount; }
    float RunningTime() const { return runningTime; }
    const std::string& LoadPercentText() const { return loadPercentText; }

    static void Describe(Engine::Content::TypeBuilder<LoadingScreen>& type);

protected:
    void Update() override;

private:
    void LoadingComplete();
    void ShowProgress();

    bool hasProgressBar = true;  // authored: the screen has a progress bar
    Engine::Ref<Engine::UI::Image> progressBar;
    Engine::Ref<Engine::UI::TextLabel> percentText;
    float fillAmount = 0.0f;
    std::string loadPercentText;
    float targetFillAmount = 0.0f;
    float runningTime = 0.0f;
    float minWaitTime = 0.0f;
    Callback callback;
    bool isLoading = false;
    Engine::InterfaceRef<ILoadProgressProvider> progressProvider;
};

}  // namespace Quor::UI
