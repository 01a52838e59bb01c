// References kept across frames: a Ref or an InterfaceRef reads as gone once
// its object is destroyed, even when a new object takes the old one's memory
// and handle slot, and dereferencing an empty one is a programming error.

#include "engine/object/component.h"
#include "engine/object/interface_ref.h"
#include "engine/object/programming_error.h"
#include "engine/object/ref.h"
#include "engine/object/world.h"
#include "engine/engine_fixture.h"

#include <functional>
#include <string>

using namespace Engine;

namespace {

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

class ILoudGreeter : public IGreeter {};

class Greeter : public Component, public ILoudGreeter {
public:
    std::string name;
    std::string Greet() const override { return "hello from " + name; }
};

// Not a component: an interface kept inside one, living exactly as long.
class Holder : public Component {
public:
    struct Inner : IGreeter {
        std::string Greet() const override { return "inner"; }
    } inner;
};

class References : public EngineTesting::EngineFixture {
protected:
    Greeter& MakeGreeter(std::string name) {
        Greeter& greeter = GameObject::Create(name).AddComponent<Greeter>();
        greeter.name = std::move(name);
        return greeter;
    }
};

TEST_F(References, AStaleInterfaceRefReadsAsGoneAndNeverNamesItsSuccessor) {
    Greeter& first = MakeGreeter("first");
    InterfaceRef<IGreeter> kept = &first;
    InterfaceRef<IGreeter> copy = kept;
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Greet(), "hello from first");
    EXPECT_EQ(kept, copy);
    EXPECT_EQ(kept, static_cast<const IGreeter*>(&first));

    const ObjectHandle oldHandle = first.Handle();
    DestroyImmediate(first.GetGameObject());
    EXPECT_FALSE(kept);
    EXPECT_EQ(kept.Get(), nullptr);
    EXPECT_EQ(kept, nullptr);

    // The successor may take the same memory and the same handle slot.
    Greeter& second = MakeGreeter("second");
    InterfaceRef<IGreeter> fresh = &second;
    ASSERT_EQ(second.Handle().index, oldHandle.index);  // the slot was taken again
    EXPECT_FALSE(kept);
    EXPECT_NE(kept, fresh);
    EXPECT_EQ(kept, copy);  // both empty
}

TEST_F(References, AnInterfaceOwnedByAnObjectGoesWithIt) {
    Holder& holder = GameObject::Create("holder").AddComponent<Holder>();
    InterfaceRef<IGreeter> inner(holder, holder.inner);
    EXPECT_EQ(inner->Greet(), "inner");
    Destroy(holder);  // at the end of the frame
    EXPECT_TRUE(inner);
    Frames(1);
    EXPECT_FALSE(inner);
}

// Of finds the object behind an interface pointer at run time, so code that
// sees only the interface can still keep it safely.
TEST_F(References, OfFindsTheObjectBehindAnInterfaceOrGivesNothing) {
    Greeter& greeter = MakeGreeter("found");
    IGreeter* seen = &greeter;
    InterfaceRef<IGreeter> kept = InterfaceRef<IGreeter>::Of(seen);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Greet(), "hello from found");
    EXPECT_EQ(kept.Address(), seen);

    Holder& holder = GameObject::Create("holder").AddComponent<Holder>();
    EXPECT_FALSE(InterfaceRef<IGreeter>::Of(&holder.inner)) << "a member is not an engine object by itself";
    EXPECT_FALSE(InterfaceRef<IGreeter>::Of(nullptr));

    DestroyImmediate(greeter.GetGameObject());
    EXPECT_FALSE(kept);
    EXPECT_EQ(kept.Get(), nullptr);
}

TEST_F(References, ConvertingKeepsTheTargetAndItsLifetime) {
    Greeter& greeter = MakeGreeter("g");
    InterfaceRef<ILoudGreeter> loud = greeter;
    InterfaceRef<IGreeter> plain = loud;
    EXPECT_EQ(plain, static_cast<const IGreeter*>(&greeter));
    InterfaceRef<IGreeter> empty = InterfaceRef<ILoudGreeter>{};
    EXPECT_EQ(empty, nullptr);
    InterfaceRef<IGreeter> other = &MakeGreeter("other");
    EXPECT_NE(plain, other);
    DestroyImmediate(greeter.GetGameObject());
    EXPECT_FALSE(plain);
    EXPECT_FALSE(loud);
    EXPECT_TRUE(other);
    plain = other;
    plain.Reset();
    EXPECT_FALSE(plain);
    EXPECT_TRUE(other);
}

#ifndef NDEBUG
TEST_F(References, DereferencingAnEmptyReferenceIsAProgrammingError) {
    Greeter& greeter = MakeGreeter("doomed");
    Ref<Greeter> ref = greeter;
    InterfaceRef<IGreeter> interface = &greeter;
    DestroyImmediate(greeter.GetGameObject());
    const std::function<void()> uses[] = {
        [&] { (void)ref->name; },
        [&] { (void)(*ref).name; },
        [&] { (void)interface->Greet(); },
        [&] { (void)(*interface).Greet(); },
        [] { (void)Ref<Greeter>{}->name; },
        [] { (void)InterfaceRef<IGreeter>{}->Greet(); },
    };
    for (std::size_t i = 0; i < std::size(uses); ++i) {
        try {
            uses[i]();
            ADD_FAILURE() << "use " << i << " did not throw";
        } catch (const ProgrammingError& error) {
            EXPECT_NE(std::string(error.what()).find("empty reference"), std::string::npos) << i;
        }
    }
}
#endif

}  // namespace
