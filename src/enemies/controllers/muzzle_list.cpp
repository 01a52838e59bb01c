/*
 * Turns content entries into live muzzle objects and hands them out in rotation. The turn index
 * outlives a new resolve, so both reading and stepping reduce it to the current count first.
 */
#include "enemies/controllers/muzzle_list.h"

#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "presentation/visual/visual_components.h"

namespace Quor::AI::Controllers {

void MuzzleInformation::Describe(Engine::Content::TypeBuilder<MuzzleInformation>& type) {
    type.Field("key", &MuzzleInformation::key).Field("shootAnimationKey", &MuzzleInformation::shootAnimationKey);
}

void MuzzleList::Resolve(const std::vector<MuzzleInformation>& information, const VisualComponents* model,
                         Engine::GameObject* fallback, const std::string& fallbackAnimation) {
    muzzles.clear();
    if (information.empty()) {
        if (fallback) muzzles.push_back({fallback, fallbackAnimation});
        return;
    }
    // Listed entries without a model leave the list empty; the fallback does not stand in for
    // them.
    if (!model) return;
    for (const MuzzleInformation& entry : information) {
        Engine::GameObject* found = nullptr;
        if (model->TryGetReference(entry.key, found) && found) muzzles.push_back({found, entry.shootAnimationKey});
    }
}

const MuzzleCache* MuzzleList::Current() const {
    if (muzzles.empty()) return nullptr;
    // A list resolved anew may be shorter than the index it kept.
    return &muzzles[index % muzzles.size()];
}

void MuzzleList::Advance() {
    if (muzzles.empty()) return;
    // With index 5 kept and 3 muzzles left, the current one is 2; stepping gives 3, which wraps to
    // 0.
    index = (index % muzzles.size() + 1) % muzzles.size();
}

}  // namespace Quor::AI::Controllers
