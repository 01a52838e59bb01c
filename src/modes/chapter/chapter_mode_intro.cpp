// The hero's intro in the run's first room: the drop-in cut-scene, then the
// starting-ability choice when the talent grants one, then the fight.
#include "engine/anim/animator.h"
#include "engine/cutscene/cutscene_player.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_services.h"
#include "gameplay/i_starting_ability_screen.h"
#include "hero/player/player_controller.h"
#include "hero/player/player_intro.h"
#include "modes/chapter/chapter_mode.h"
#include "modes/chapter/i_chapter_mode_host.h"
#include "presentation/visual/visual_components.h"
#include "presentation/visual/visual_controller.h"
#include "server/registries/entity_list_assets.h"

namespace Quor {

// Runs on entering PreCombat with levelIndex 0. OnConstructedLevel leaves a plain first room
// covered and its fight unscheduled, so the screen is uncovered here and the fight follows from
// IntroFinished. introPlaying is set before anything else because IntroFinished ignores calls
// while it is false.
void ChapterMode::StartHeroIntro() {
    PlayerController* player = hero.Get();
    if (!player) return;
    introPlaying = true;
    if (introCutsceneTemplate) {
        if (Engine::GameObject* copy = GameplayServices::CopyTemplate(introCutsceneTemplate)) {
            introCutscene = copy;
            const glm::vec3 at = player->GetGameObject().GetTransform().Position();
            if (auto* intro = copy->GetComponent<PlayerIntro>()) intro->SetOffset(at);
            VisualController* visuals = player->GetVisualController();
            VisualComponents* model = visuals ? visuals->GetVisualComponents() : nullptr;
            Engine::Animator* animator = model ? model->GetAnimator() : nullptr;
            // The hero is instantiated in EnterSetup, so its animator can only be bound to the
            // track at run time.
            if (auto* timeline = copy->GetComponent<Engine::CutscenePlayer>(); timeline && animator)
                timeline->SetBinding(BrakkAnimKey, &animator->GetGameObject());
        }
    } else {
        Engine::Log::Warning("The chapter mode has no intro cut-scene; the first room starts without one");
    }
    player->StartIntro();
    // The mode is held by Ref because it may be gone when the transition ends. A missing template,
    // copy or timeline all lead to the same null check.
    GameplayServices::ScreenTransitionIn([self = Engine::Ref<ChapterMode>(this)] {
        ChapterMode* mode = self.Get();
        if (!mode) return;
        Engine::GameObject* copy = mode->introCutscene.Get();
        auto* timeline = copy ? copy->GetComponent<Engine::CutscenePlayer>() : nullptr;
        if (timeline) timeline->Play();
        else mode->IntroFinished();  // nothing to play: the intro is over at once
    });
}

void ChapterMode::IntroFinished() {
    // A repeated call must not begin the fight or open the ability screen twice.
    if (!introPlaying) return;
    introPlaying = false;
    if (Engine::GameObject* copy = introCutscene.Get()) Engine::Destroy(*copy);
    introCutscene = nullptr;
    // Same product as in RoomChangeRoutine: stageScaling 0.5 gives 0.5 at stage 1, but 0 in an
    // inserted room, where currentStage is still 0.
    if (currentChapter) stageScale = currentChapter->info.stageScaling * static_cast<float>(currentStage);
    if (PlayerController* player = hero.Get()) player->EndIntro();
    IChapterModeHost* host = Host();
    if (!host || host->GetTalentLevel(Talents::TalentType::StartingAbility) <= 0) {
        BeginFight();
        return;
    }
    // With the screen open this returns without BeginFight, so the room stays in PreCombat during
    // the choice.
    if (IStartingAbilityScreen* screen = Engine::FindObjectOfType<IStartingAbilityScreen>()) {
        screen->OpenStartingAbilityScreen();
        return;
    }
    Engine::Log::Warning("No starting-ability screen to open; the fight begins without the choice");
    BeginFight();
}

}  // namespace Quor
