// The chapter a script's menu runs play. No chapter-select menu exists yet,
// so the bot sets the menu's choice the way that menu would, once before
// each menu run (the choice may be reset by the hub between runs).

#include "autoplay_bot.h"

#include "launch/game_controller.h"
#include "server/registries/entity_list_assets.h"

#include <fmt/core.h>

namespace QuorApp::Autoplay {

bool AutoplayBot::SelectScriptChapter() {
    if (script.chapter == 0) return true;
    Quor::GameController* controller = Quor::GameController::Instance();
    if (!controller) return false;
    const auto& selected = controller->SelectedChapter();
    if (selected && selected->id == script.chapter) return true;
    for (const auto& chapter : controller->Chapters()) {
        if (!chapter || chapter->id != script.chapter) continue;
        controller->SetSelectedChapter(chapter);
        trace.push_back(fmt::format("chapter {0} selected", script.chapter));
        return true;
    }
    Fail(fmt::format("the script's chapter {0} is not among the game's chapters", script.chapter));
    return false;
}

}  // namespace QuorApp::Autoplay
