#pragma once
// AnimationClipList: the names and lengths of the clips a model's animator
// plays. The engine evaluates no poses, so game code that times itself by a
// clip (a move lasting as long as its animation) reads the length here. It
// sits on the animator's object:
//   {"type":"AnimationClipList","clips":[{"name":"FinisherSlash","length":1.2}]}

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct AnimationClipInfo {
    std::string name;
    float length = 0.0f;  // seconds

    static void Describe(Content::TypeBuilder<AnimationClipInfo>& type);
};

class AnimationClipList : public Component {
public:
    void AddClip(AnimationClipInfo clip) { clips.push_back(std::move(clip)); }
    const std::vector<AnimationClipInfo>& Clips() const { return clips; }
    // The first clip of that name, or nullptr.
    const AnimationClipInfo* Find(std::string_view name) const;

    static void Describe(Content::TypeBuilder<AnimationClipList>& type);

private:
    std::vector<AnimationClipInfo> clips;
};

}  // namespace Engine
