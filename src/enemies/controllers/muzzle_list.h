#pragma once
// MuzzleList: the muzzles an attack fires from in turn. The content lists
// them by the model's reference keys; they are resolved on the current model
// (again after a model swap) and stepped through round robin. Entries whose
// key the model lacks are skipped (the model's lookup reports them).

#include "engine/content/content_fwd.h"
#include "engine/object/ref.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Quor {
class VisualComponents;
}

namespace Quor::AI::Controllers {

struct MuzzleInformation {
    std::string key;                // reference key of the muzzle on the model
    std::string shootAnimationKey;  // animator trigger of a shot from it
    static void Describe(Engine::Content::TypeBuilder<MuzzleInformation>& type);
};

struct MuzzleCache {
    Engine::Ref<Engine::GameObject> muzzle;
    std::string shootAnimation;
};

class MuzzleList {
public:
    // Clears the list and resolves every listed muzzle on the model. With
    // nothing listed, the fallback (when given) is the one muzzle. The turn
    // index is kept.
    void Resolve(const std::vector<MuzzleInformation>& information, const VisualComponents* model,
                 Engine::GameObject* fallback, const std::string& fallbackAnimation);

    bool Empty() const { return muzzles.empty(); }
    std::size_t Count() const { return muzzles.size(); }
    const std::vector<MuzzleCache>& Muzzles() const { return muzzles; }
    // The muzzle whose turn it is; nullptr when none is resolved.
    const MuzzleCache* Current() const;
    std::size_t Index() const { return index; }
    // The next muzzle's turn, wrapping after the last; nothing when empty.
    void Advance();
    void ResetIndex() { index = 0; }

private:
    std::vector<MuzzleCache> muzzles;
    std::size_t index = 0;
};

}  // namespace Quor::AI::Controllers
