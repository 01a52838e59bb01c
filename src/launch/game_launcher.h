#pragma once
// GameLauncher: sits in the first scene. It keeps itself across scene loads,
// sets 30 frames per second, loads the loading scene with the loading screen
// showing its progress, waits for the GameController the loading scene
// creates, and hands the launch to it. It goes away when the launch is done.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "ui/framework/i_load_progress_provider.h"

#include <memory>

namespace Engine {
class SceneLoadOperation;
}
namespace Quor::UI {
class LoadingScreen;
}

namespace Quor {

class GameLauncher : public Engine::Component {
public:
    // Reports the progress of one asynchronous scene load, 0 without one.
    class SceneLoadProgressProvider : public UI::ILoadProgressProvider {
    public:
        explicit SceneLoadProgressProvider(std::shared_ptr<const Engine::SceneLoadOperation> operation = {})
            : operation(std::move(operation)) {}
        float GetLoadProgress() const override;

    private:
        std::shared_ptr<const Engine::SceneLoadOperation> operation;
    };

    static constexpr int StartupFrameRate = 30;

    bool LaunchSequenceComplete() const { return launchSequenceComplete; }

    static void Describe(Engine::Content::TypeBuilder<GameLauncher>& type);

protected:
    void Awake() override;

private:
    Engine::Routine LoadRoutine();
    void OnGameControllerLaunchCompleted();

    int loadingSceneIndex = 3;
    Engine::Ref<UI::LoadingScreen> loadingScreen;
    bool launchSequenceComplete = false;
    SceneLoadProgressProvider progressProvider;
};

}  // namespace Quor
