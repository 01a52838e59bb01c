/*
 * Builds the text of the kill trace: object names become kinds, and the counts noted under them
 * become one line.
 */
#include "bot_kills.h"

#include "enemies/enemy_controller.h"
#include "engine/object/game_object.h"

#include <fmt/core.h>

#include <string_view>

namespace QuorApp::Autoplay {

std::string EnemyKind(const Quor::AI::EnemyController& enemy) {
    std::string_view name = enemy.GetGameObject().Name();
    constexpr std::string_view kClone = "(Clone)";
    // The size test comes first, since for a shorter name the subtraction would wrap and substr
    // would throw. "grunt(Clone)" has 12 characters, loses 7 and leaves "grunt".
    if (name.size() >= kClone.size() && name.substr(name.size() - kClone.size()) == kClone)
        name.remove_suffix(kClone.size());
    return std::string(name);
}

std::string KillTally::Line(int room) const {
    std::string kinds;
    for (const auto& [kind, count] : kills)
        kinds += fmt::format("{0}{1} x{2}", kinds.empty() ? "" : ", ", kind, count);
    return fmt::format("room {0}: killed {1}", room, kinds.empty() ? "none" : kinds);
}

}  // namespace QuorApp::Autoplay
