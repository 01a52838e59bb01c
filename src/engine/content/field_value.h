#pragma once
// Decoded field values: what the content compiler keeps of an authored field
// so that a copy assigns it without any JSON work. Most values are a plain
// prototype copied into the member; references to objects of the same tree
// add fix-ups that re-point them into each copy.

#include <cstddef>
#include <functional>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Engine::Content {

// The objects made for one authored tree, in node order (node 0 first).
struct InstanceContext {
    GameObject* const* objects = nullptr;
    std::size_t count = 0;

    // The object made for a node index; nullptr past the end.
    GameObject* Object(std::size_t index) const { return index < count ? objects[index] : nullptr; }
};

template <class M>
using Fixup = std::function<void(M&, const InstanceContext&)>;

template <class M>
struct Decoded {
    M value{};
    std::vector<Fixup<M>> fixups;

    // Runs every fix-up on target, the member of one copy.
    void FixupInto(M& target, const InstanceContext& context) const {
        for (const auto& fixup : fixups) fixup(target, context);
    }
};

// One decoded field bound to its member.
class IFieldValue {
public:
    virtual ~IFieldValue() = default;
    // Copies the decoded value into the member of instance.
    virtual void Assign(void* instance) const = 0;
    // True when the value refers to objects of its tree and needs Fixup per copy.
    virtual bool HasFixups() const = 0;
    // Re-points references inside the member to the objects of a copy.
    virtual void Fixup(void* instance, const InstanceContext& context) const = 0;
};

template <class Owner, class M>
class MemberValue final : public IFieldValue {
public:
    MemberValue(M Owner::*member, Decoded<M> decoded) : member(member), decoded(std::move(decoded)) {}
    void Assign(void* instance) const override { static_cast<Owner*>(instance)->*member = decoded.value; }
    bool HasFixups() const override { return !decoded.fixups.empty(); }
    void Fixup(void* instance, const InstanceContext& context) const override {
        decoded.FixupInto(static_cast<Owner*>(instance)->*member, context);
    }

private:
    M Owner::*member;
    Decoded<M> decoded;
};

}  // namespace Engine::Content
