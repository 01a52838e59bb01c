/*
 * Takes a boss from spawn to release. Awake finds the host and visuals that the later steps rely
 * on. StartIntro raises isIntro, and FixedUpdate then adds up time and fires each step once its
 * threshold has passed. PlayMiniBoss skips the timing but finishes in the same EndIntro, so both
 * routes start the host's behaviour and report completion alike.
 */
#include "presentation/boss/boss.h"

#include "core/gameplay_events.h"
#include "engine/anim/animator.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "presentation/boss/boss_intro_camera_properties.h"
#include "presentation/boss/i_boss_host.h"
#include "presentation/boss/i_boss_intro_camera.h"
#include "presentation/visual/visual_components.h"
#include "presentation/visual/visual_controller.h"

namespace Quor {

void Boss::Describe(Engine::Content::TypeBuilder<Boss>& type) {
    type.Field("introLength", &Boss::introLength)
        .Field("bossAnimationTime", &Boss::bossAnimationTime)
        .Field("bossHeaderTime", &Boss::bossHeaderTime)
        .Field("bossIntroAnim", &Boss::bossIntroAnim)
        .Field("bossIntroCameraProperties", &Boss::bossIntroCameraProperties);
}

void Boss::Awake() {
    host = Engine::InterfaceRef<IBossHost>::Of(GetComponent<IBossHost>());
    visualController = GetComponent<VisualController>();
    if (!bossIntroCameraProperties) Engine::Log::Error("Boss Intro Camera Properties not set on {0}", GetGameObject().Name());
}

void Boss::Start() {
    GameplayEvents::BossSpawn();
    timer = 0.0f;
    bossAnimationPlayed = false;
}

void Boss::StartIntro(glm::vec2 focal) {
    focalPosition = focal;
    isIntro = true;
    Engine::Camera* main = Engine::Camera::Main();
    IBossIntroCamera* camera = main ? main->GetGameObject().GetComponent<IBossIntroCamera>() : nullptr;
    // The floor point's second value becomes z: a focal of (3, 7) is passed as (3, 0, 7).
    if (camera && bossIntroCameraProperties) camera->StartBossIntro({focal.x, 0.0f, focal.y}, bossIntroCameraProperties);
}

void Boss::PlayMiniBoss() {
    DisplayName();
    EndIntro();
}

void Boss::EndIntro() {
    // Cleared first, so FixedUpdate stops counting and does not end the intro again on the next
    // step.
    isIntro = false;
    if (IBossHost* owner = host.Get()) owner->StartBossBehaviour();
    GameplayEvents::CompleteBossIntro();
}

void Boss::DisplayName() {
    IBossHost* owner = host.Get();
    GameplayEvents::DisplayBossName(owner ? owner->BossDisplayName() : std::string());
}

void Boss::FixedUpdate() {
    if (!isIntro) return;
    timer += static_cast<float>(Engine::Time::DeltaTime());
    if (timer > bossAnimationTime && !bossAnimationPlayed) {
        // The condition stays true on later steps, so the flag limits it to one attempt, even when
        // no animator is found.
        bossAnimationPlayed = true;
        if (VisualController* visuals = visualController.Get())
            if (VisualComponents* model = visuals->GetVisualComponents())
                if (Engine::Animator* animator = model->GetAnimator()) animator->SetTrigger(bossIntroAnim);
    }
    // With the default times the name appears at 0.4 seconds, before the animation at 0.8,
    // although it is tested second.
    if (timer > bossHeaderTime && !bossHeaderPlayed) {
        bossHeaderPlayed = true;
        DisplayName();
    }
    if (timer > introLength) EndIntro();
}

}  // namespace Quor
