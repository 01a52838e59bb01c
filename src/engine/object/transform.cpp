/*
 * Keeps a tree of local poses and works out world poses from them on demand. A setter writes local
 * values and marks the whole subtree dirty; the next world read rebuilds the cached matrix and
 * rotation, asking the parent first. World-space setters convert into the parent's space and go
 * through the local ones. Each change also draws a stamp from a shared counter and lists watched
 * transforms for a later collection.
 */
#include "engine/object/transform.h"

#include "engine/object/game_object.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>

namespace Engine {
namespace {
std::uint64_t gChangeCounter = 0;
// The watched transforms moved since the list was last taken, each once.
std::vector<Transform*> gMovedWatched;

// The list holds raw pointers, so a transform has to leave it before it dies or stops being
// watched.
void Unlist(Transform* transform) {
    auto at = std::find(gMovedWatched.begin(), gMovedWatched.end(), transform);
    if (at != gMovedWatched.end()) gMovedWatched.erase(at);
}
}  // namespace

std::uint64_t Transform::LatestChangeStamp() { return gChangeCounter; }

Transform::~Transform() {
    if (listedAsMoved) Unlist(this);
}

void Transform::Unwatch() {
    watchSlot = kNotWatched;
    if (!listedAsMoved) return;
    Unlist(this);
    listedAsMoved = false;
}

void Transform::TakeMovedWatched(std::vector<Transform*>& out) {
    // Swapping hands the caller's old storage to the list, so both buffers keep their capacity.
    // The flags are cleared so that the next move lists a transform again.
    out.clear();
    out.swap(gMovedWatched);
    for (Transform* transform : out) transform->listedAsMoved = false;
}

void Transform::MarkChanged() {
    changeStamp = ++gChangeCounter;
    worldDirty = true;
    if (watchSlot != kNotWatched && !listedAsMoved) {
        listedAsMoved = true;
        gMovedWatched.push_back(this);
    }
    // The walk doesn't stop at a child that is already dirty, because its stamp must still rise
    // and it may have become watched since.
    for (Transform* child : children) child->MarkChanged();
}

void Transform::SetLocalPosition(glm::vec3 position) {
    localPosition = position;
    MarkChanged();
}

void Transform::SetLocalRotation(glm::quat rotation) {
    // Kept at unit length so that the rotation adds no scale to the matrix.
    localRotation = glm::normalize(rotation);
    MarkChanged();
}

void Transform::SetLocalScale(glm::vec3 scale) {
    localScale = scale;
    MarkChanged();
}

const glm::mat4& Transform::LocalToWorldMatrix() const {
    if (worldDirty) {
        // Applied to a point from right to left: scale, then rotation, then translation.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition) * glm::toMat4(localRotation) *
                          glm::scale(glm::mat4(1.0f), localScale);
        if (parent) {
            localToWorld = parent->LocalToWorldMatrix() * local;
            worldRotation = glm::normalize(parent->Rotation() * localRotation);
        } else {
            localToWorld = local;
            worldRotation = localRotation;
        }
        worldDirty = false;
    }
    return localToWorld;
}

glm::mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorldMatrix()[3]); }

glm::quat Transform::Rotation() const {
    // Called for its side effect of refreshing worldRotation.
    LocalToWorldMatrix();
    return worldRotation;
}

glm::vec3 Transform::LossyScale() const {
    glm::vec3 scale = localScale;
    // Multiplies axis by axis and ignores rotation, so under a turned parent with uneven scale the
    // result is only approximate.
    for (const Transform* t = parent; t; t = t->parent) scale *= t->localScale;
    return scale;
}

void Transform::SetPosition(glm::vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(glm::quat rotation) {
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(glm::vec3 position, glm::quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

glm::vec3 Transform::EulerAngles() const { return glm::degrees(glm::eulerAngles(Rotation())); }

void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(glm::quat(glm::radians(degrees))); }

void Transform::LookAt(glm::vec3 worldTarget, glm::vec3 worldUp) {
    glm::vec3 direction = worldTarget - Position();
    // Closer than about 1e-6 units there is no usable direction to normalize, so the rotation
    // stays as it is.
    if (glm::dot(direction, direction) < 1e-12f) return;
    SetRotation(glm::quatLookAtLH(glm::normalize(direction), worldUp));
}

glm::vec3 Transform::TransformPoint(glm::vec3 localPoint) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(localPoint, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 worldPoint) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(worldPoint, 1.0f));
}

glm::vec3 Transform::InverseTransformDirection(glm::vec3 worldDirection) const {
    // Uses rotation alone, so scale and position leave the direction's length unchanged.
    return glm::inverse(Rotation()) * worldDirection;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent) t = t->parent;
    return *t;
}

// A transform counts as its own child here, which also makes SetParent refuse to parent it to
// itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent)
        if (t == &ancestor) return true;
    return false;
}

// Only unlinks; the caller must mark the change.
void Transform::Detach() {
    if (!parent) return;
    auto& siblings = parent->children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    // Read before relinking, since afterwards these calls could go through the new parent.
    glm::vec3 worldPosition = Position();
    glm::quat rotation = Rotation();
    glm::vec3 scale = LossyScale();
    Detach();
    parent = newParent;
    if (parent) parent->children.push_back(this);
    if (worldPositionStays) {
        glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
        // World scale 6 under a parent scale of -3 gives 6 / 3 * -1 = -2, and -2 * -3 is 6 again.
        // The floor avoids dividing by zero; a zero parent axis has sign 0 and gives local scale
        // 0.
        localScale = scale / glm::max(glm::abs(parentScale), glm::vec3(1e-8f)) * glm::sign(parentScale);
        localPosition = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
        localRotation = parent ? glm::normalize(glm::inverse(parent->Rotation()) * rotation) : rotation;
    }
    // Needed even when the local values are kept, because a new parent changes the world pose.
    MarkChanged();
    // Comes last because the activity refresh can run component hooks, which should see the
    // finished links and pose.
    owner->OnParentChanged();
}

std::size_t Transform::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    if (!parent) return;
    auto& siblings = parent->children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The index counts places after the removal: moving A to 1 in A, B, C gives B, A, C. One past
    // the end puts it last.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

// Walks down one name at a time, taking the first direct child that matches, active or not. An
// empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children)
            if (child->owner->Name() == name) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        current = next;
        // A trailing slash leaves an empty path and ends the walk, so "arm/" finds the same child
        // as "arm".
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

}  // namespace Engine
