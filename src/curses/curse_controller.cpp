/*
 * Keeps one curse object per type in a map, with the remaining seconds of timed curses in a second
 * map under the same key. Both ways of adding a curse end in TryAddCurse, where queueCurses
 * decides between storing the request and applying it. A cleared wave sets that flag; a started
 * wave resets it and replays the stored requests through the same calls. FixedUpdate counts the
 * timers down and ends a curse through RemoveCurse, so expiry raises the same event as a direct
 * removal.
 */
#include "curses/curse_controller.h"

#include "gameplay/i_game_mode.h"
#include "gameplay/infinite_wave_events.h"
#include "core/gameplay_events.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "enemies/enemy_controller.h"
#include "combat/health.h"
#include "curses/curse_data_retriever.h"
#include "curses/curse_factory.h"
#include "curses/i_curse.h"

namespace Quor::Combat::Curses {

// The group is a local static, built at the first call, so the static events in the header can be
// constructed with it whatever the order of static initialization. The second static registers the
// reset hook once, at that same first call; the comma expression only gives it a value.
Engine::EventGroup& CurseController::StaticEvents() {
    static Engine::EventGroup events;
    [[maybe_unused]] static const bool resets =
        (Engine::Runtime::Get().AddResetHook("CurseController", [] { events.ClearAll(); }), true);
    return events;
}

// Defined here, where ICurse is complete: the map's unique_ptr members need its destructor.
CurseController::CurseController() = default;
CurseController::~CurseController() = default;

void CurseController::Describe(Engine::Content::TypeBuilder<CurseController>& type) {
    type.Field("buffStrikeVfx", &CurseController::buffStrikeVfx)
        .Field("curseStrikeVfx", &CurseController::curseStrikeVfx)
        .Field("buffIconPrefab", &CurseController::buffIconPrefab);
}

void CurseController::Init(const IGameMode& gameMode) {
    // Only this mode starts out queueing; in another one curses apply at once until a wave is
    // cleared.
    queueCurses = gameMode.ModeType() == ModeType::InfiniteWavesPvp;
    if (const CurseConfig* config = CurseDataRetriever::CurrentConfig()) {
        if (config->buffStrikeVfx) buffStrikeVfx = config->buffStrikeVfx;
        if (config->curseStrikeVfx) curseStrikeVfx = config->curseStrikeVfx;
        if (config->buffIconPrefab) buffIconPrefab = config->buffIconPrefab;
    }
    initialized = true;
}

// The handlers capture this, so the subscriptions are kept and dropped again in OnDisable.
void CurseController::OnEnable() {
    subscriptions.push_back(
        GameplayEvents::OnEnemySpawn.Subscribe([this](AI::EnemyController* enemy) { OnEnemySpawned(enemy); }));
    subscriptions.push_back(InfiniteWaveEvents::InfiniteWaveStarted.Subscribe([this](int) { OnWaveStarted(); }));
    subscriptions.push_back(InfiniteWaveEvents::InfiniteWaveCleared.Subscribe([this](int) { OnWaveEnded(); }));
}

void CurseController::OnDisable() { subscriptions.clear(); }

// --- Waves ----------------------------------------------------------------------

void CurseController::OnWaveEnded() { queueCurses = true; }

void CurseController::OnWaveStarted() {
    // Reset before the replay, or the calls below would put each entry back in the queue.
    queueCurses = false;
    // Taken out first: a listener of CurseGained may clear a wave again,
    // and what it queues then waits for the next start.
    const std::vector<QueuedCurse> queued = std::exchange(queuedCurses, {});
    for (const QueuedCurse& entry : queued) {
        if (entry.duration > 0.0f) AddTimedCurse(entry.curseType, entry.duration, entry.source, entry.sourceId);
        else AddCurse(entry.curseType, entry.source, entry.sourceId);
    }
}

// --- Gains and removals -----------------------------------------------------------

void CurseController::AddCurse(CurseType curseType, const std::string& sourceName, const std::string& sourceId) {
    TryAddCurse(curseType, sourceName, sourceId);
}

bool CurseController::TryAddCurse(CurseType curseType, const std::string& sourceName, const std::string& sourceId) {
    if (queueCurses) {
        queuedCurses.push_back({curseType, sourceName, sourceId, 0.0f});
        // Success here means stored: whether a curse class exists for the type shows only at the
        // replay.
        return true;
    }
    if (ICurse* active = FindCurse(curseType)) {
        active->SetTier(active->Tier() + 1);
    } else {
        std::unique_ptr<ICurse> created = CurseFactory::Create(curseType);
        if (!created) return false;
        ICurse& curse = *created;
        // The tier is set and the curse stored before Apply, so code run from Apply can already
        // find it at tier 1. The reference stays valid because moving the unique_ptr leaves the
        // object in place.
        curse.SetTier(1);
        curses[curseType] = std::move(created);
        curse.Apply();
    }
    CurseGained.Raise(curseType, sourceName, sourceId);
    return true;
}

void CurseController::AddTimedCurse(CurseType curseType, float duration, const std::string& source,
                                    const std::string& sourceId) {
    if (queueCurses) {
        queuedCurses.push_back({curseType, source, sourceId, duration});
        return;
    }
    // Written as a negation so that NaN is rejected too.
    if (!(duration > 0.0f)) {
        Engine::Log::Error("Timed curses must have a duration longer than 0");
        return;
    }
    const bool hadTimer = curseTimers.contains(curseType);
    // Grown before the curse is added, so a CurseGained listener that calls GetCurrentCurses sees
    // the new time. With 5 seconds left, adding 10 gives 15 and one more tier.
    curseTimers[curseType] += duration;
    // A type no curse handles keeps no timer either.
    if (!TryAddCurse(curseType, source, sourceId) && !hadTimer) curseTimers.erase(curseType);
}

void CurseController::RemoveCurse(CurseType curseType) {
    const auto found = curses.find(curseType);
    if (found != curses.end()) {
        // Taken out of the map before Remove runs, so FindCurse no longer returns it meanwhile.
        // The object is destroyed at the end of this block, before CurseRemoved is raised.
        std::unique_ptr<ICurse> curse = std::move(found->second);
        curses.erase(found);
        curse->SetTier(curse->Tier() - 1);
        if (curse->Tier() <= 0) curse->Remove();
    } else {
        Engine::Log::Warning("No curse of type {0} found, cannot remove.", CurseTypeName(curseType));
    }
    CurseRemoved.Raise(curseType);
}

void CurseController::FixedUpdate() {
    if (curseTimers.empty()) return;
    const float step = static_cast<float>(Engine::Time::FixedDeltaTime());
    // The types are copied because RemoveCurse raises an event whose listeners may change
    // curseTimers, which could invalidate an iterator held across the call.
    std::vector<CurseType> types;
    types.reserve(curseTimers.size());
    for (const auto& [type, left] : curseTimers) types.push_back(type);
    for (CurseType type : types) {
        const auto timer = curseTimers.find(type);
        if (timer == curseTimers.end()) continue;  // a listener of an earlier removal dropped it
        timer->second -= step;
        if (timer->second > 0.0f) continue;
        RemoveCurse(type);
        // Erased by key, not through the iterator, since a listener may have removed the entry;
        // then this does nothing.
        curseTimers.erase(type);
    }
}

std::vector<std::pair<CurseType, float>> CurseController::GetCurrentCurses() const {
    std::vector<std::pair<CurseType, float>> current;
    current.reserve(curses.size());
    for (const auto& [type, curse] : curses) {
        const auto timer = curseTimers.find(type);
        current.emplace_back(type, timer == curseTimers.end() ? -1.0f : timer->second);
    }
    return current;
}

ICurse* CurseController::FindCurse(CurseType curseType) const {
    const auto found = curses.find(curseType);
    return found == curses.end() ? nullptr : found->second.get();
}

// --- New enemies --------------------------------------------------------------------

void CurseController::OnEnemySpawned(AI::EnemyController* enemy) {
    Combatant* fighter = enemy ? enemy->GetCombatant() : nullptr;
    if (!fighter) return;
    // Runs while curses are queueing too: active ones still reach the enemy, queued ones are not
    // in the map yet.
    for (const auto& [type, curse] : curses) curse->ApplyToNewCombatant(*fighter);
}

void CurseController::RaiseMaxHealthOnceSet(Health& health, float fraction) {
    if (health.InitialMaxHealth() > 0) health.IncreaseMaxHealthNormalized(fraction);
    else StartRoutine(RaiseMaxHealthAtEndOfFrame(Engine::Ref<Health>(&health), fraction));
}

// The health's own set-up waits for the same frame end and was started
// before (at its creation), so it has run when this resumes.
Engine::Routine CurseController::RaiseMaxHealthAtEndOfFrame(Engine::Ref<Health> health, float fraction) {
    co_await Engine::EndOfFrame{};
    // Looked up again after the wait, as the health may be gone by then; one still without a
    // starting maximum is left unraised.
    if (Health* set = health.Get(); set && set->InitialMaxHealth() > 0) set->IncreaseMaxHealthNormalized(fraction);
}

}  // namespace Quor::Combat::Curses
