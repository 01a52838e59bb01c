/*
 * Chooses which player runs a named clip; a name the set lacks clears the paused-time player but
 * leaves the set's own playback alone.
 */
#include "ui/framework/button_clips.h"

#include "engine/anim/animation.h"
#include "ui/framework/animate_even_when_paused.h"

namespace Quor::UI {

void PlayButtonClip(Engine::Animation* clips, AnimateEvenWhenPaused* paused, std::string_view name) {
    if (!clips) return;
    if (paused) {
        paused->SetClip(clips->GetClip(name));
        paused->Play();
    } else if (clips->GetClip(name)) {
        clips->Play(name);
    }
}

}  // namespace Quor::UI
