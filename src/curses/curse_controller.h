#pragma once
// CurseController: owns the curses that strengthen every enemy of a level in
// the infinite-waves mode. It queues curses that arrive between waves and
// applies them when the next wave starts, stacks a repeated curse as one
// more tier, gives every newly spawned enemy the active curses, runs the
// timers of timed curses (which share one growing timer per type) and
// announces each gain and removal through its static events. The gameplay
// controller makes one per level scene and hands it the mode.

#include "curses/curse_type.h"
#include "engine/content/content_fwd.h"
#include "engine/event/multicast_event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "gameplay/i_curse_controller.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Transform;
}
namespace Quor {
class IGameMode;
}
namespace Quor::AI {
class EnemyController;
}
namespace Quor::Combat {
class Health;
}

namespace Quor::Combat::Curses {

class ICurse;

class CurseController : public Engine::Component, public ICurseController {
    // The static events below, cleared together by Runtime::Reset.
    static Engine::EventGroup& StaticEvents();

public:
    struct QueuedCurse {
        CurseType curseType = CurseType::None;
        std::string source;
        std::string sourceId;
        float duration = 0.0f;  // 0 for an untimed curse
    };

    CurseController();
    ~CurseController() override;

    // A curse was applied (a new one or one more tier): type, sender's name and id.
    static inline Engine::MulticastEvent<CurseType, const std::string&, const std::string&> CurseGained{
        StaticEvents()};
    // A tier of a curse was removed (raised for an inactive type too).
    static inline Engine::MulticastEvent<CurseType> CurseRemoved{StaticEvents()};

    // Queues curses in the infinite-waves mode; takes the config's strike
    // effects and buff icon, each only when set there.
    void Init(const IGameMode& gameMode) override;
    CurseController& Controller() override { return *this; }

    // Queued while queueing; else one more tier of an active curse or a new
    // one at tier 1, then CurseGained. A type no curse handles logs
    // "Unhandled curse type: {0}" and adds and raises nothing.
    void AddCurse(CurseType curseType, const std::string& sourceName, const std::string& sourceId);
    // As AddCurse, adding duration to the type's one timer; a duration <= 0
    // (when not queueing) logs an error and adds nothing.
    void AddTimedCurse(CurseType curseType, float duration, const std::string& source, const std::string& sourceId);
    // One tier less: the curse's Remove runs when none is left, and the
    // controller forgets the curse in either case (the remaining tiers keep
    // their strength on the enemies that got them). Then CurseRemoved.
    void RemoveCurse(CurseType curseType);
    // Every active curse with its remaining time, -1 for an untimed one.
    std::vector<std::pair<CurseType, float>> GetCurrentCurses() const;

    void ApplyBuffStrikeEffects(Engine::Transform& target);
    // The buff icon over the target, under the in-run interface's enemy
    // health canvas; nothing without an icon template or without that canvas.
    void DisplayBuffIcon(Engine::Transform& target);
    // A copy (not pooled) of the strike effect at the target.
    void ApplyBuffStrike(Engine::Transform& target);
    // A copy of the curse strike effect at the hero.
    void ApplyCurseStrikeEffect();

    // Raises the maximum health by the share of its starting maximum; a
    // health not set up yet (a spawning enemy gets its maximum at the end of
    // its first frame, which would overwrite the raise) is raised then.
    void RaiseMaxHealthOnceSet(Health& health, float fraction);

    bool QueueCurses() const { return queueCurses; }
    bool Initialized() const { return initialized; }
    const std::vector<QueuedCurse>& QueuedCurses() const { return queuedCurses; }
    // The active curse of the type, or nullptr.
    ICurse* FindCurse(CurseType curseType) const;
    const Engine::TemplateRef& BuffStrikeVfx() const { return buffStrikeVfx; }
    const Engine::TemplateRef& CurseStrikeVfx() const { return curseStrikeVfx; }
    const Engine::TemplateRef& BuffIconPrefab() const { return buffIconPrefab; }

    static void Describe(Engine::Content::TypeBuilder<CurseController>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void OnEnemySpawned(AI::EnemyController* enemy);
    Engine::Routine RaiseMaxHealthAtEndOfFrame(Engine::Ref<Health> health, float fraction);
    void OnWaveStarted();
    void OnWaveEnded();
    // False when the type has no curse class (nothing added or raised).
    bool TryAddCurse(CurseType curseType, const std::string& sourceName, const std::string& sourceId);

    std::map<CurseType, std::unique_ptr<ICurse>> curses;
    std::map<CurseType, float> curseTimers;
    bool queueCurses = false;
    std::vector<QueuedCurse> queuedCurses;
    Engine::TemplateRef buffStrikeVfx;
    Engine::TemplateRef curseStrikeVfx;
    Engine::TemplateRef buffIconPrefab;
    bool initialized = false;
    std::vector<Engine::Subscription> subscriptions;
};

}  // namespace Quor::Combat::Curses
