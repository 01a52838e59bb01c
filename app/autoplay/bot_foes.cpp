/*
 * Compares the enemies standing now with what earlier calls remembered, and adds a trace line for
 * each new kind and each broken shield. Every call first settles the shields on record, then scans
 * the living enemies for new kinds and shields. A break can therefore show only on a call after
 * the one that recorded the shield.
 */
#include "bot_foes.h"

#include "bot_kills.h"

#include "enemies/enemy_controller.h"
#include "enemies/shields/shield_controller.h"
#include "engine/object/game_object.h"
#include "gameplay/gameplay_controller.h"

#include <fmt/core.h>

#include <algorithm>

namespace QuorApp::Autoplay {

void FoeWatch::Watch(int room, std::vector<std::string>& trace) {
    if (room < lastRoom) met.clear();
    lastRoom = room;
    // A shield gone while its bearer lives was broken (a dying bearer takes its shield along).
    for (auto entry = shielded.begin(); entry != shielded.end();) {
        Quor::AI::EnemyController* bearer = entry->bearer.Get();
        if (bearer && !bearer->IsDead() && !entry->shield.Get()) {
            trace.push_back(fmt::format("room {0}: the {1}'s shield broke", room, entry->kind));
            // Erasing yields the next entry, so only the branch that keeps its entry advances.
            entry = shielded.erase(entry);
        } else if (!bearer || bearer->IsDead()) {
            entry = shielded.erase(entry);
        } else {
            ++entry;
        }
    }
    Quor::GameplayController* gameplay = Quor::GameplayController::Instance();
    if (!gameplay) return;
    for (std::size_t i = 0; i < gameplay->CombatEnemyCount(); ++i) {
        auto* enemy = dynamic_cast<Quor::AI::EnemyController*>(gameplay->CombatEnemyAt(i));
        if (!enemy || enemy->IsDead()) continue;
        const std::string kind = EnemyKind(*enemy);
        if (met.insert(kind).second) trace.push_back(fmt::format("room {0}: met the {1}", room, kind));
        auto* shield = enemy->GetGameObject().GetComponentInChildren<Quor::Combat::ShieldController>();
        if (!shield) continue;
        // Matched by shield: without this check every further call would record the same shield
        // again, and its break would be traced once per copy.
        const bool known = std::any_of(shielded.begin(), shielded.end(),
                                       [&](const Shielded& entry) { return entry.shield.Get() == shield; });
        if (!known) shielded.push_back({enemy, shield, kind});
    }
}

}  // namespace QuorApp::Autoplay
