#pragma once
// FenwoKill: one authored finisher move. It names the hero's clip and how
// fast it plays (the move lasts the clip's length over the speed), a curve
// of the game's time scale over the completed share, the shares at which the
// impact lands and the move ends, and optional cues along the way: start and
// impact effects, an enemy animation, a jump of the hero, the arm blade, a
// swap of the enemy's model, timed sounds and a world shake. All timings but
// the effect and enemy delays (seconds) are shares of the duration.
//
// An enemy lists the moves it fits and hands one out per finisher (the move
// itself when it lists one, a fresh copy of one picked by weight otherwise),
// so the run state below is reset at every start; the hero keeps the move it
// was handed until its next finisher. The move holds hero and enemy by
// reference: an enemy gone before the impact skips the enemy's steps, the
// impact callback and the finish still run.
//   {"type":"FenwoKill","animationName":"FinisherSlash","animationTrigger":"Finisher","weight":10, ...}

#include "hero/player/i_fenwo_kill_move.h"
#include "presentation/audio/sfx_config.h"
#include "presentation/effects/default_sfx.h"
#include "engine/anim/animation_curve.h"
#include "engine/content/content_fwd.h"
#include "engine/content/data_asset.h"
#include "engine/event/subscription.h"
#include "engine/object/ref.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Template;
using TemplateRef = std::shared_ptr<const Template>;
}  // namespace Engine

namespace Quor::AI {

class EnemyController;

// A sound played once when the move's completed share reaches its timing;
// two entries are the same when sound and timing are equal.
struct FenwoKillSfx {
    Audio::SfxConfig sfx;
    float timing = 0.0f;
    bool operator==(const FenwoKillSfx&) const = default;
    static void Describe(Engine::Content::TypeBuilder<FenwoKillSfx>& type);
};

// The authored values of a move (public, so moves can be built in code).
struct FenwoKillSettings {
    float weight = 10.0f;
    std::string animationName;
    std::string animationTrigger;
    float animationSpeedModifier = 1.0f;
    Engine::AnimationCurve timeDilation = Engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    float impact = 0.5f;
    float finish = 1.0f;
    bool hasStartFx = false;
    Engine::TemplateRef startFx;
    float startFxDelay = 0.0f;
    Audio::SfxConfig startSfx;
    bool hasImpactFx = false;
    Engine::TemplateRef impactFx;
    Audio::SfxConfig impactSfx;
    bool hasJump = false;
    float height = 0.0f;
    float jumpStartDelay = 0.0f;
    float toPeak = 0.0f;
    float hang = 0.0f;
    float toLanding = 0.0f;
    bool shouldAnimateEnemy = false;
    std::string enemyAnimationTrigger;
    float enemyAnimationStartDelay = 0.0f;
    bool shouldUseVexaBlade = false;
    float bladeActivateTime = 0.0f;
    float bladeDeactivateTime = 1.0f;
    float bladeDeployTime = 0.2f;
    float bladeRetractTime = 0.2f;
    glm::vec3 vexaBladeDeployScale{2.0f, 2.0f, 2.0f};
    bool showSwipeFx = false;
    Engine::TemplateRef swipeFx;
    bool enemyFacePlayer = false;
    bool enemyFaceAwayPlayer = false;
    bool playerFaceEnemy = false;
    bool moveEnemyToPlayer = false;
    bool hasMeshSwap = false;
    Engine::TemplateRef mesh;
    float meshSwapTiming = 0.0f;
    bool shouldHideGun = false;
    float duration = 0.1f;
    float intensity = 25.0f;
    float speed = 1.0f;
    std::vector<FenwoKillSfx> fenwoKillSfxes;
};

class FenwoKill : public Engine::DataAsset, public FenwoKillSettings, public IFenwoKillMove {
public:
    FenwoKill();
    // The authored values; the run state starts empty (see RunState).
    FenwoKill(const FenwoKill& other);
    FenwoKill& operator=(const FenwoKill&) = delete;
    ~FenwoKill() override;

    // Share in the pick among the enemy's compatible moves; 0 is never picked.
    float Weight() const { return weight; }
    void SetWeight(float value) { weight = value; }

    void StartFenwoKill(PlayerController& player, Combat::ICombatEnemy& enemy, std::function<void()> impactCallback,
                        std::function<void()> finishCallback) override;
    void UpdateTime() override;
    void Abort() override;

    // Run state, read by tests and the hero.
    float AnimationTime() const { return run.animationTime; }
    float Time() const { return run.time; }
    float TimingPercent() const { return run.timingPercent; }
    float StartTimeScale() const { return run.startTimeScale; }
    bool HasImpacted() const { return run.hasImpacted; }
    bool HasFinished() const { return run.hasFinished; }
    bool IsRunning() const { return run.running; }

    static void Describe(Engine::Content::TypeBuilder<FenwoKill>& type);

private:
    // What one run of the move keeps; a copied move starts with none of it.
    struct RunState {
        RunState() = default;
        RunState(const RunState&) {}
        RunState& operator=(const RunState&) = delete;

        Engine::Ref<EnemyController> enemy;
        Engine::Ref<PlayerController> player;
        std::function<void()> impactCallback;
        std::function<void()> finishCallback;
        float animationTime = 0.0f;
        float time = 0.0f;
        float timingPercent = 0.0f;
        float startTimeScale = 1.0f;
        float startFxTimer = 0.0f;
        float enemyStartTimer = 0.0f;
        bool running = false;
        bool durationValid = false;
        bool hasImpacted = false;
        bool hasFinished = false;
        bool hasPlayedStartFx = false;
        bool enemyHasAnimated = false;
        bool hasActivateVexaBlade = false;
        bool hasDeactivateVexaBlade = false;
        bool hasSwappedMesh = false;
        std::vector<FenwoKillSfx> usedSfxes;
        Engine::Subscription abilityLost;
    };

    void Place(PlayerController& player, EnemyController* enemy) const;
    void TakeDuration(PlayerController& player);
    void StartJump(PlayerController& player) const;
    void PlayStartFx(PlayerController& player);
    void UpdateCues(PlayerController& player);
    void Impact();
    void Finish();

    RunState run;
};

}  // namespace Quor::AI
