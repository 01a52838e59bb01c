#pragma once
// Position, rotation and scale of a game object within the object hierarchy.
// World values are derived from the parent chain and cached until a change.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner(&owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    // The object this transform belongs to.
    GameObject& GetGameObject() const { return *owner; }

    // The pose relative to the parent (the world for a root); setting one
    // marks this transform and every descendant as moved.
    glm::vec3 LocalPosition() const { return localPosition; }
    glm::quat LocalRotation() const { return localRotation; }
    glm::vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(glm::vec3 position);
    void SetLocalRotation(glm::quat rotation);
    void SetLocalScale(glm::vec3 scale);

    // The pose in world space, from the parent chain; setting one changes
    // the local pose so the world pose becomes the one given.
    glm::vec3 Position() const;
    glm::quat Rotation() const;
    glm::vec3 LossyScale() const;
    void SetPosition(glm::vec3 position);
    void SetRotation(glm::quat rotation);
    void SetPositionAndRotation(glm::vec3 position, glm::quat rotation);
    glm::vec3 EulerAngles() const;  // degrees
    void SetEulerAngles(glm::vec3 degrees);

    // The world directions of the local +z, +x and +y axes.
    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    // Moves by a world-space offset.
    void Translate(glm::vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    // Turns +z towards the target; a target at this position changes nothing.
    void LookAt(glm::vec3 worldTarget, glm::vec3 worldUp = glm::vec3(0, 1, 0));

    // Points and directions between this transform's space and the world's.
    glm::vec3 TransformPoint(glm::vec3 localPoint) const;
    glm::vec3 InverseTransformPoint(glm::vec3 worldPoint) const;
    glm::vec3 TransformDirection(glm::vec3 localDirection) const { return Rotation() * localDirection; }
    glm::vec3 InverseTransformDirection(glm::vec3 worldDirection) const;
    const glm::mat4& LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;

    // The parent (nullptr for a root) and the topmost ancestor (itself for a root).
    Transform* Parent() const { return parent; }
    Transform& Root();
    // Moves this transform under a new parent (nullptr: a root). With
    // worldPositionStays the world pose is kept, otherwise the local one. A
    // parent below this transform (a cycle) is refused and nothing changes.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    // True for this transform itself and for any transform below ancestor.
    bool IsChildOf(const Transform& ancestor) const;

    // The children in sibling order; GetChild gives nullptr past the end.
    std::size_t ChildCount() const { return children.size(); }
    Transform* GetChild(std::size_t index) const { return index < children.size() ? children[index] : nullptr; }
    // The place among the parent's children (0 for a root); setting an index
    // past the end moves it last, and a root stays where it is.
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    // Finds a descendant by a "Child/Grandchild" path of object names; nullptr when none matches.
    Transform* Find(std::string_view path) const;

    // Grows whenever this transform's world pose changes, by its own change
    // or an ancestor's; consumers compare it against the stamp they last saw.
    std::uint64_t ChangeStamp() const { return changeStamp; }
    // The newest stamp handed out to any transform: when it has not grown
    // since a consumer last looked, no transform anywhere has moved.
    static std::uint64_t LatestChangeStamp();

    // The physics world mirrors some transforms. It watches each with a slot
    // of its own bookkeeping; every change of a watched transform's world pose
    // then lists it once in the moved list until the list is taken, so the
    // watcher syncs what moved instead of walking all it mirrors.
    static constexpr std::uint32_t kNotWatched = ~0u;
    void Watch(std::uint32_t slot) { watchSlot = slot; }
    void Unwatch();
    std::uint32_t WatchSlot() const { return watchSlot; }
    // Moves the listed transforms into `out` (emptied first) and empties the list.
    static void TakeMovedWatched(std::vector<Transform*>& out);

private:
    friend class World;
    void MarkChanged();
    void Detach();

    GameObject* owner;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};
    mutable glm::mat4 localToWorld{1.0f};
    mutable glm::quat worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool worldDirty = true;
    std::uint64_t changeStamp = 0;
    std::uint32_t watchSlot = kNotWatched;
    bool listedAsMoved = false;
};

}  // namespace Engine
