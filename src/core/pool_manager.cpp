/*
 * Lends out copies of templates and reuses them, with one lane of copies per template. A copy is
 * idle when it is inactive in the hierarchy; activity callbacks record this in the lane's IdleSet,
 * so returning an object needs no bookkeeping beyond deactivating it. A lease takes the highest
 * idle position or instantiates a new copy when there is none. Each copy's observer carries a key
 * made of lane index and position, so whenever single copies leave a lane, Reindex must give the
 * rest new keys.
 */
#include "core/pool_manager.h"

#include "core/i_poolable_object.h"
#include "core/level_lifecycle.h"
#include "engine/content/instantiate.h"
#include "engine/content/template.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/programming_error.h"
#include "engine/object/transform.h"

#include <algorithm>
#include <bit>

namespace Quor::Utils {

namespace {
constexpr const char* kCloneSuffix = "(Clone)";
}

// Creates the parent object for the lane holders. It runs when the singleton registers, and again
// from LaneFor if that object has been destroyed.
void PoolManager::Init() {
    Engine::GameObject& pool = Engine::GameObject::Create("Pool", &GetTransform());
    poolTransform = &pool;
}

void PoolManager::OnEnable() {
    // Nothing leased in one level scene survives into the menu, also when a
    // relaunch aborts the level.
    teardownSubscription = LevelLifecycle::Leaving.Subscribe([this] { ClearAllPools(); });
}

// Pairs with OnEnable: the handler captures this, so the subscription is given up while the
// manager is disabled.
void PoolManager::OnDisable() { teardownSubscription.Reset(); }

// From here on returning, removing, cleaning and clearing do nothing, so they no longer touch
// objects during shutdown. Leasing does not look at the flag.
void PoolManager::OnApplicationQuit() { isQuitting = true; }

// Gives nullptr once the "Pool" object is gone, so callers have to allow for a missing parent.
Engine::Transform* PoolManager::PoolTransform() const {
    Engine::GameObject* pool = poolTransform.Get();
    return pool ? &pool->GetTransform() : nullptr;
}

// ---- Idle positions ------------------------------------------------------------

void PoolManager::IdleSet::Resize(std::size_t count) {
    // One bit per copy in words, and one bit per word in summary, both rounded up: 131 copies need
    // 3 words and 1 summary entry. New words start at zero, meaning not idle.
    words.resize((count + 63) / 64, 0);
    summary.resize((words.size() + 63) / 64, 0);
}

// Updates the copy's bit and then the summary bit of its word. Position 130 is bit 2 of word 2,
// and word 2 is bit 2 of summary entry 0.
void PoolManager::IdleSet::Mark(std::size_t position, bool idle) {
    const std::size_t word = position / 64;
    if (word >= words.size()) return;
    const std::uint64_t bit = std::uint64_t{1} << (position % 64);
    if (idle)
        words[word] |= bit;
    else
        words[word] &= ~bit;
    // The summary bit must be set exactly when the word is non-zero. Highest relies on this: with
    // a stale bit it would take the bit width of zero and compute a wrong position.
    const std::uint64_t summaryBit = std::uint64_t{1} << (word % 64);
    if (words[word] != 0)
        summary[word / 64] |= summaryBit;
    else
        summary[word / 64] &= ~summaryBit;
}

// Finds the last idle position without visiting every word. With only position 130 marked, summary
// entry 0 is binary 100, which leads to word 2; that word is also binary 100, giving 2 * 64 + 2 =
// 130. An empty set gives npos.
std::size_t PoolManager::IdleSet::Highest() const {
    for (std::size_t s = summary.size(); s-- > 0;) {
        if (summary[s] == 0) continue;
        const std::size_t word = s * 64 + static_cast<std::size_t>(std::bit_width(summary[s]) - 1);
        return word * 64 + static_cast<std::size_t>(std::bit_width(words[word]) - 1);
    }
    return npos;
}

// Zeroes the bits but keeps the sizes; Resize adjusts those.
void PoolManager::IdleSet::Clear() {
    std::fill(words.begin(), words.end(), 0);
    std::fill(summary.begin(), summary.end(), 0);
}

// ---- Lanes -----------------------------------------------------------------------

namespace {
// Lane index in the upper 32 bits, position in the lower 32: lane 2, position 5 gives
// 0x0000000200000005. CopyFor and the callbacks take it apart the same way.
std::uint64_t KeyOf(std::uint32_t laneIndex, std::size_t position) {
    return (std::uint64_t{laneIndex} << 32) | static_cast<std::uint32_t>(position);
}
}  // namespace

// A null template counts as having no lane, and looking one up does not create it.
PoolManager::Lane* PoolManager::FindLane(const Engine::TemplateRef& original) {
    auto found = original ? createdPools.find(original.get()) : createdPools.end();
    return found == createdPools.end() ? nullptr : &lanes[found->second];
}

const PoolManager::Lane* PoolManager::FindLane(const Engine::TemplateRef& original) const {
    auto found = original ? createdPools.find(original.get()) : createdPools.end();
    return found == createdPools.end() ? nullptr : &lanes[found->second];
}

std::size_t PoolManager::LaneSize(const Engine::TemplateRef& original) const {
    const Lane* lane = FindLane(original);
    return lane ? lane->copies.size() : 0;
}

// Finds the template's lane or creates it with its own holder object. The template is dereferenced
// here, so the caller must have ruled out null, as LeasePooledObj does.
std::uint32_t PoolManager::LaneFor(const Engine::TemplateRef& original) {
    if (auto found = createdPools.find(original.get()); found != createdPools.end()) return found->second;
    const auto laneIndex = static_cast<std::uint32_t>(lanes.size());
    Lane& lane = lanes.emplace_back();
    createdPools[original.get()] = laneIndex;
    lane.original = original;
    if (!poolTransform) Init();  // "Pool" destroyed by someone else
    const std::string& name = original->Name();
    Engine::GameObject& holder = Engine::GameObject::Create("Lane(" + name + ")", PoolTransform());
    lane.holder = &holder;
    // ReturnLeasedObj knows only the object's name, so the holder is filed under the plain
    // template name and under the name with the clone suffix.
    poolTypeHolders[name] = &holder;
    poolTypeHolders[name + kCloneSuffix] = &holder;
    return laneIndex;
}

// Resolves a callback's key, checking both indexes and that the entry still holds this very
// object. A key that no longer fits gives nullptr, so it cannot change another copy's state.
PoolManager::Copy* PoolManager::CopyFor(Engine::GameObject& object, std::uint64_t key) {
    const auto laneIndex = static_cast<std::size_t>(key >> 32);
    const auto position = static_cast<std::size_t>(key & 0xffffffffu);
    if (laneIndex >= lanes.size()) return nullptr;
    std::vector<Copy>& copies = lanes[laneIndex].copies;
    if (position >= copies.size() || copies[position].object.Get() != &object) return nullptr;
    return &copies[position];
}

// Keeps the idle bit in step with the object, whoever switched it on or off. Doomed copies are
// passed over so that they cannot become available again.
void PoolManager::OnActivityChanged(Engine::GameObject& object, std::uint64_t key) {
    Copy* copy = CopyFor(object, key);
    if (!copy || copy->doomed) return;
    lanes[static_cast<std::size_t>(key >> 32)].idle.Mark(static_cast<std::size_t>(key & 0xffffffffu),
                                                           !object.ActiveInHierarchy());
}

// Only marks the entry and takes it out of the idle set. Erasing it here would shift the positions
// behind it and break their keys, so the next lease sees doomedCount and calls Reindex.
void PoolManager::OnDoomed(Engine::GameObject& object, std::uint64_t key) {
    Copy* copy = CopyFor(object, key);
    if (!copy || copy->doomed) return;
    Lane& lane = lanes[static_cast<std::size_t>(key >> 32)];
    copy->doomed = true;
    ++lane.doomedCount;
    lane.idle.Mark(static_cast<std::size_t>(key & 0xffffffffu), false);
}

// Drops dead copies, then rebuilds the idle bits and the keys for the new positions. If the middle
// one of three copies goes, the copy at position 2 moves to 1 and needs a key saying 1. References
// to entries of this lane do not survive the call.
void PoolManager::Reindex(std::uint32_t laneIndex) {
    Lane& lane = lanes[laneIndex];
    std::erase_if(lane.copies, [](const Copy& copy) {
        const Engine::GameObject* object = copy.object.Get();
        return copy.doomed || !object || object->IsDestroyQueued();
    });
    lane.doomedCount = 0;
    lane.idle.Clear();
    lane.idle.Resize(lane.copies.size());
    const Engine::InterfaceRef<Engine::IActivityObserver> self(this);
    for (std::size_t i = 0; i < lane.copies.size(); ++i) {
        // The dereference holds because entries without an object were erased above.
        Engine::GameObject& object = *lane.copies[i].object.Get();
        object.SetActivityObserver(self, KeyOf(laneIndex, i));
        lane.idle.Mark(i, !object.ActiveInHierarchy());
    }
}

// Detaches the observer first, so that destroying the object does not call back into the lane
// while a caller is walking its copies.
void PoolManager::Discard(Engine::GameObject& copy) {
    copy.SetActivityObserver({});
    Engine::Destroy(copy);
}

// ---- Leasing ---------------------------------------------------------------------

Engine::GameObject& PoolManager::LeasePooledObj(const Engine::TemplateRef& original) {
    if (!original) throw Engine::ProgrammingError("LeasePooledObj needs a template");
    const std::uint32_t laneIndex = LaneFor(original);
    Lane& lane = lanes[laneIndex];
    // Destroyed elsewhere: dropped at this lease.
    if (lane.doomedCount > 0) Reindex(laneIndex);
    // The highest position is read anew on each pass because the body changes the set. Each
    // continue has either erased an entry or cleared a bit, so the loop ends.
    for (std::size_t i = lane.idle.Highest(); i != IdleSet::npos; i = lane.idle.Highest()) {
        Copy& entry = lane.copies[i];
        Engine::GameObject* copy = entry.object.Get();
        if (!copy || copy->IsDestroyQueued()) {
            // Marked doomed so that Reindex is sure to erase it; entry must not be used after that
            // call.
            entry.doomed = true;
            Reindex(laneIndex);
            continue;
        }
        // An active copy is in use, so a bit that says otherwise is corrected and the search goes
        // on.
        if (copy->ActiveInHierarchy()) {
            lane.idle.Mark(i, false);
            continue;
        }
        // Read before activating: its hooks may lease from this lane again.
        const Engine::InterfaceRef<IPoolableObject> poolable = entry.poolable;
        // Activation reports through OnActivityChanged, which clears the idle bit.
        // InitPoolableObject runs afterwards, on an object that has already been activated.
        copy->SetActive(true);
        if (IPoolableObject* live = poolable.Get()) live->InitPoolableObject();
        return *copy;
    }
    // If the lane's holder was destroyed, the new copy goes directly under "Pool".
    Engine::GameObject* holder = lane.holder.Get();
    Engine::GameObject& copy = Engine::Instantiate(*original, holder ? &holder->GetTransform() : PoolTransform());
    IPoolableObject* poolable = copy.GetComponent<IPoolableObject>();
    Engine::InterfaceRef<IPoolableObject> kept;
    // The reference is kept with the entry so that later leases need no component search. It stays
    // empty when the copy has no poolable component, and the init call is then skipped.
    if (auto* component = dynamic_cast<Engine::Component*>(poolable)) kept = {*component, *poolable};
    const std::size_t position = lane.copies.size();
    // The entry, its idle bit and its observer are all in place before SetActive, so the
    // activation is reported for a known position. A copy that starts inactive is marked idle here
    // and unmarked by that report.
    lane.copies.push_back(Copy{&copy, kept});
    lane.idle.Resize(position + 1);
    lane.idle.Mark(position, !copy.ActiveInHierarchy());
    copy.SetActivityObserver(Engine::InterfaceRef<Engine::IActivityObserver>(this), KeyOf(laneIndex, position));
    copy.SetActive(true);
    if (IPoolableObject* live = kept.Get()) live->InitPoolableObject();
    return copy;
}

// The position is set after the base lease, so activation hooks and InitPoolableObject still see
// the earlier one. The same holds for the other overloads.
Engine::GameObject& PoolManager::LeasePooledObj(const Engine::TemplateRef& original, glm::vec3 position) {
    Engine::GameObject& copy = LeasePooledObj(original);
    copy.GetTransform().SetPosition(position);
    return copy;
}

Engine::GameObject& PoolManager::LeasePooledObj(const Engine::TemplateRef& original, glm::vec3 position,
                                                glm::quat rotation) {
    Engine::GameObject& copy = LeasePooledObj(original);
    copy.GetTransform().SetPositionAndRotation(position, rotation);
    return copy;
}

// Returning a copy resets only its local position. Rotation and scale carry over from the previous
// use unless the chosen overload sets them or the object does so itself.
Engine::GameObject& PoolManager::LeasePooledObj(const Engine::TemplateRef& original, glm::vec3 position,
                                                glm::vec3 scale) {
    Engine::GameObject& copy = LeasePooledObj(original);
    copy.GetTransform().SetPosition(position);
    copy.GetTransform().SetLocalScale(scale);
    return copy;
}

Engine::GameObject& PoolManager::LeasePooledObj(const Engine::TemplateRef& original, glm::vec3 position,
                                                glm::quat rotation, glm::vec3 scale) {
    Engine::GameObject& copy = LeasePooledObj(original);
    copy.GetTransform().SetPositionAndRotation(position, rotation);
    copy.GetTransform().SetLocalScale(scale);
    return copy;
}

// Takes the copy out of its lane holder and places it at the parent's position. The lane still
// tracks it, and ReturnLeasedObj moves it back.
Engine::GameObject& PoolManager::LeasePooledObj(const Engine::TemplateRef& original, Engine::Transform& parent) {
    Engine::GameObject& copy = LeasePooledObj(original);
    copy.GetTransform().SetParent(&parent, true);
    copy.GetTransform().SetPosition(parent.Position());
    return copy;
}

Engine::GameObject& PoolManager::LeasePooledObj(const Engine::TemplateRef& original, Engine::Transform& parent,
                                                glm::quat rotation) {
    Engine::GameObject& copy = LeasePooledObj(original, parent);
    copy.GetTransform().SetRotation(rotation);
    return copy;
}

Engine::GameObject& PoolManager::LeasePooledObj(const Engine::TemplateRef& original, Engine::Transform& parent,
                                                glm::quat rotation, glm::vec3 scale) {
    Engine::GameObject& copy = LeasePooledObj(original, parent, rotation);
    copy.GetTransform().SetLocalScale(scale);
    return copy;
}

// Deactivating is what frees the copy, through the activity callback; the rest only puts it away.
// An object whose name has no holder is still deactivated, but it stays under its current parent
// and a warning is logged.
void PoolManager::ReturnLeasedObj(Engine::GameObject& obj) {
    if (isQuitting) return;
    obj.SetActive(false);
    Engine::GameObject* holder = nullptr;
    if (auto found = poolTypeHolders.find(obj.Name()); found != poolTypeHolders.end()) holder = found->second.Get();
    if (holder) obj.GetTransform().SetParent(&holder->GetTransform(), true);
    else
        Engine::Log::Warning("Could not find matching pool for obj: {0}.\nWas this instantiated using the pool manager?",
                             obj.Name());
    // Comes after the reparenting, so the zero is relative to the holder.
    obj.GetTransform().SetLocalPosition(glm::vec3(0.0f));
}

// Takes one object out of its template's lane. With destroyOnRemove false it lives on outside the
// pool. Without a lane for the template nothing happens, not even the destruction.
void PoolManager::RemoveObj(const Engine::TemplateRef& original, Engine::GameObject& obj, bool destroyOnRemove) {
    if (isQuitting) return;
    auto found = original ? createdPools.find(original.get()) : createdPools.end();
    if (found == createdPools.end()) return;
    Lane& lane = lanes[found->second];
    bool tracked = false;
    for (Copy& copy : lane.copies)
        if (copy.object.Get() == &obj) copy.doomed = tracked = true;
    if (tracked) {
        // Detached because Reindex renews observers only for the copies that remain.
        obj.SetActivityObserver({});
        Reindex(found->second);
    }
    if (destroyOnRemove) Engine::Destroy(obj);
}

// Destroys the copies that are not in use and keeps the active ones, which Reindex then moves
// together.
void PoolManager::CleanPool(const Engine::TemplateRef& original) {
    if (isQuitting) return;
    auto found = original ? createdPools.find(original.get()) : createdPools.end();
    if (found == createdPools.end()) return;
    Lane& lane = lanes[found->second];
    for (std::size_t i = lane.copies.size(); i-- > 0;) {
        Engine::GameObject* copy = lane.copies[i].object.Get();
        if (copy && copy->ActiveInHierarchy()) continue;
        // Set also for entries whose object is already gone, so Reindex clears them out too.
        lane.copies[i].doomed = true;
        if (copy) Discard(*copy);
    }
    Reindex(found->second);
}

void PoolManager::CleanAllPools() {
    for (Lane& lane : lanes) CleanPool(lane.original);
}

// Unlike CleanPool this destroys copies in use as well. The lane and its holder stay, so the next
// lease of the template starts filling the same lane again.
void PoolManager::ClearPool(const Engine::TemplateRef& original) {
    if (isQuitting) return;
    Lane* lane = FindLane(original);
    if (!lane) return;
    for (const Copy& copy : lane->copies)
        if (Engine::GameObject* object = copy.object.Get()) Discard(*object);
    lane->copies.clear();
    lane->idle.Clear();
    lane->doomedCount = 0;
}

// Destroys every copy and lane holder but leaves "Pool" itself. Copies that were reparented
// elsewhere are reached too, because the walk goes over the entries and not over the holder's
// children.
void PoolManager::ClearAllPools() {
    if (isQuitting) return;
    for (Lane& lane : lanes) {
        for (const Copy& copy : lane.copies)
            if (Engine::GameObject* object = copy.object.Get()) Discard(*object);
        if (Engine::GameObject* holder = lane.holder.Get()) Engine::Destroy(*holder);
    }
    // Lane indexes start again at 0 after this, so the index map, the lanes and the holder names
    // have to be emptied together.
    createdPools.clear();
    lanes.clear();
    poolTypeHolders.clear();
}

}  // namespace Quor::Utils
