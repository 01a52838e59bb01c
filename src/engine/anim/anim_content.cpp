/*
 * Ties four animation component types to the type names that authored content uses; changing a
 * string here would leave content that still uses the old name unmatched.
 */
#include "engine/anim/anim_content.h"

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip_list.h"
#include "engine/anim/animation_events.h"
#include "engine/anim/animator.h"
#include "engine/content/registry.h"

namespace Engine {

void RegisterAnimContent(Content::Registry& registry) {
    registry.RegisterComponent<Animator>("Animator");
    registry.RegisterComponent<AnimationClipList>("AnimationClipList");
    registry.RegisterComponent<AnimationEventPlayer>("AnimationEventPlayer");
    registry.RegisterComponent<Animation>("Animation");
}

}  // namespace Engine
