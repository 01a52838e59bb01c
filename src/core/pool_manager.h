#pragma once
// PoolManager: leases copies of object templates and takes them back, so
// that firing, hitting and dying create no new objects once a lane is warm.
// One lane per template: every copy made of it, oldest first; a lease hands
// out the newest idle copy. Each copy tells the pool when it goes idle or
// active (by whatever path) and when it is doomed, so a lease costs the same
// however many copies are out. The pool empties itself when a level scene
// tears down, and stops taking copies back once the application quits.

#include "core/mb_singleton.h"
#include "engine/content/content_fwd.h"
#include "engine/object/activity_observer.h"
#include "engine/event/subscription.h"
#include "engine/object/interface_ref.h"
#include "engine/object/ref.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
class Template;
}  // namespace Engine

namespace Quor::Utils {

class IPoolableObject;

class PoolManager : public MbSingleton<PoolManager>, public Engine::IActivityObserver {
public:
    Engine::GameObject& LeasePooledObj(const Engine::TemplateRef& original);
    Engine::GameObject& LeasePooledObj(const Engine::TemplateRef& original, glm::vec3 position);
    Engine::GameObject& LeasePooledObj(const Engine::TemplateRef& original, glm::vec3 position, glm::quat rotation);
    Engine::GameObject& LeasePooledObj(const Engine::TemplateRef& original, glm::vec3 position, glm::vec3 scale);
    Engine::GameObject& LeasePooledObj(const Engine::TemplateRef& original, glm::vec3 position, glm::quat rotation,
                                       glm::vec3 scale);
    // Re-parented under parent keeping the world pose, then moved to the parent's position.
    Engine::GameObject& LeasePooledObj(const Engine::TemplateRef& original, Engine::Transform& parent);
    Engine::GameObject& LeasePooledObj(const Engine::TemplateRef& original, Engine::Transform& parent,
                                       glm::quat rotation);
    Engine::GameObject& LeasePooledObj(const Engine::TemplateRef& original, Engine::Transform& parent,
                                       glm::quat rotation, glm::vec3 scale);

    void ReturnLeasedObj(Engine::GameObject& obj);
    void RemoveObj(const Engine::TemplateRef& original, Engine::GameObject& obj, bool destroyOnRemove);
    // Destroys the idle copies of one lane / of every lane.
    void CleanPool(const Engine::TemplateRef& original);
    void CleanAllPools();
    // Destroys every copy of one lane, idle or not; the lane and its holder stay.
    void ClearPool(const Engine::TemplateRef& original);
    // Destroys every copy and every lane holder; "Pool" itself stays.
    void ClearAllPools();

    // Copies tracked in the lane of a template (leased and idle).
    std::size_t LaneSize(const Engine::TemplateRef& original) const;
    std::size_t LaneCount() const { return lanes.size(); }
    Engine::Transform* PoolTransform() const;
    bool IsQuitting() const { return isQuitting; }

protected:
    void Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

private:
    // The positions of a lane's idle copies: a bit per copy and a summary bit
    // per 64 of them, so marking one and finding the highest take constant
    // time for any lane size the game reaches.
    class IdleSet {
    public:
        static constexpr std::size_t npos = ~std::size_t{0};
        // Makes room for `count` positions; new ones are not idle.
        void Resize(std::size_t count);
        void Mark(std::size_t position, bool idle);
        // The highest idle position, or npos.
        std::size_t Highest() const;
        void Clear();

    private:
        std::vector<std::uint64_t> words;
        std::vector<std::uint64_t> summary;  // bit w: words[w] is not zero
    };
    struct Copy {
        Engine::Ref<Engine::GameObject> object;
        Engine::InterfaceRef<IPoolableObject> poolable;  // a component of object, when it has one
        bool doomed = false;  // destroyed or queued for it; dropped at the next lease
    };
    struct Lane {
        Engine::TemplateRef original;  // keeps the template alive while its lane exists
        std::vector<Copy> copies;      // oldest first
        Engine::Ref<Engine::GameObject> holder;  // "Lane(" + template name + ")"
        IdleSet idle;                  // copies not active in the hierarchy
        std::size_t doomedCount = 0;
    };

    void OnActivityChanged(Engine::GameObject& object, std::uint64_t key) override;
    void OnDoomed(Engine::GameObject& object, std::uint64_t key) override;

    std::uint32_t LaneFor(const Engine::TemplateRef& original);
    Lane* FindLane(const Engine::TemplateRef& original);
    const Lane* FindLane(const Engine::TemplateRef& original) const;
    // The copy a key names, when it still is that object.
    Copy* CopyFor(Engine::GameObject& object, std::uint64_t key);
    // Drops doomed copies and gives the rest their positions again.
    void Reindex(std::uint32_t laneIndex);
    // Stops watching the copy and destroys it.
    void Discard(Engine::GameObject& copy);

    // Lanes by template; each key's lane lives in `lanes`, whose index is also
    // the upper half of its copies' observer keys.
    std::map<const Engine::Template*, std::uint32_t> createdPools;
    std::deque<Lane> lanes;
    // Lane holders by template name and by template name + "(Clone)".
    std::map<std::string, Engine::Ref<Engine::GameObject>, std::less<>> poolTypeHolders;
    Engine::Ref<Engine::GameObject> poolTransform;
    bool isQuitting = false;
    Engine::Subscription teardownSubscription;
};

}  // namespace Quor::Utils
