/*
 * Binds the authored clip names and lengths to their fields and looks a clip up by a scan in list
 * order.
 */
#include "engine/anim/animation_clip_list.h"

#include "engine/content/type_builder.h"

namespace Engine {

void AnimationClipInfo::Describe(Content::TypeBuilder<AnimationClipInfo>& type) {
    type.Field("name", &AnimationClipInfo::name).Field("length", &AnimationClipInfo::length);
}

// The result points into the vector, so a later AddClip can leave it dangling.
const AnimationClipInfo* AnimationClipList::Find(std::string_view name) const {
    for (const AnimationClipInfo& clip : clips)
        if (clip.name == name) return &clip;
    return nullptr;
}

void AnimationClipList::Describe(Content::TypeBuilder<AnimationClipList>& type) {
    type.Field("clips", &AnimationClipList::clips);
}

}  // namespace Engine
