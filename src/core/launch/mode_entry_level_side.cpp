#include "core/launch/mode_entry.h"

#include "core/gameplay/gameplay_controller.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"

namespace Quor {

// The level scene's side of a mode entry: its GameplayController and the
// chapter mode it creates.
ModeEntry::LevelSide ModeEntry::DefaultLevelSide() {
    LevelSide side;
    side.loadScene = [](int index) { Engine::SceneManager::LoadScene(index); };
    side.gameplayReady = [] { return GameplayController::Instance() != nullptr; };
    side.initChapters = [] {
        if (GameplayController* gameplay = GameplayController::Instance()) gameplay->Init(ModeType::Chapters);
    };
    side.startChapter = [](ChapterPtr, ChapterRun) { Engine::Log::Error("The chapter mode is not available"); };
    side.resumeChapter = [](ChapterPtr, ChapterRun) { Engine::Log::Error("The chapter mode is not available"); };
    return side;
}

}  // namespace Quor
