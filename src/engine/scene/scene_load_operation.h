#pragma once
// SceneLoadOperation: one scene load, read and prepared over several frames
// (read the file, parse it, compile it) and then activated. Routines can
// co_await it; loading screens read Progress().
//
// Progress runs 0 -> 0.9 while the scene is prepared and stops at 0.9 while
// allowSceneActivation is false; activation makes it 1 and IsDone true. A
// load that fails is done at once with Status() Failed and changes nothing.

#include "engine/content/object_tree.h"
#include "engine/json/json_fwd.h"
#include "engine/runtime/async_operation.h"

#include <memory>
#include <string>

namespace Engine {

namespace Content {
class DecodeContext;
}

// Ok: read cleanly. Degraded: loaded, but the file (or one it uses) had
// content errors, logged with file and field. Failed: nothing was loaded.
enum class LoadStatus { Ok, Degraded, Failed };

class SceneLoadOperation final : public AsyncOperation {
public:
    // A load of scene sceneIndex, not yet started; the scene manager runs it.
    explicit SceneLoadOperation(int sceneIndex);
    ~SceneLoadOperation() override;

    // 0 to 0.9 while preparing, 1 once activated or failed.
    float Progress() const override;
    // True once the scene is activated or the load has failed.
    bool IsDone() const override { return stage == Stage::Done; }

    // The index asked for.
    int SceneIndex() const { return sceneIndex; }
    // How the load went so far; Failed once the file could not be read or compiled.
    LoadStatus Status() const { return status; }
    // The scene's "name", once read; empty before that or when the file could not be read.
    const std::string& SceneName() const { return sceneName; }

    // While false, the prepared scene waits before it replaces the current one.
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    enum class Stage { Read, Parse, Compile, Ready, Done };

    // Runs the next preparation step; false once there is nothing to prepare.
    bool PrepareStep();
    void PrepareAll();
    bool IsReady() const { return stage == Stage::Ready; }
    void Fail();
    // Replaces the current scene with this one (the scene manager calls it).
    void Activate(std::vector<GameObject*>& created);

    int sceneIndex;
    Stage stage = Stage::Read;
    LoadStatus status = LoadStatus::Ok;
    std::string path;
    std::string sceneName;
    std::string text;
    std::unique_ptr<Json::Value> document;
    std::unique_ptr<Content::DecodeContext> context;
    Content::ObjectTree tree;
};

}  // namespace Engine
