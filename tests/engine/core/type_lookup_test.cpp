// Searches by type remember, per dynamic type, whether it is the type asked
// for: the answers must stay those of dynamic_cast however often and in
// whatever order types are asked for, for base classes, for interfaces a
// component implements beside Component, and for unrelated types.

#include "engine/object/component.h"
#include "engine/object/type_match_cache.h"
#include "engine/object/world.h"
#include "engine/engine_fixture.h"

#include <utility>
#include <vector>

using namespace Engine;

namespace {

class IShootable {
public:
    virtual ~IShootable() = default;
};
class IStoppable {
public:
    virtual ~IStoppable() = default;
};

class Mover : public Component {};
class Runner : public Mover {};
class Target : public Component, public IShootable {};
class Crate : public Component, public IShootable, public IStoppable {};
class Idle : public Component {};

class TypeLookup : public EngineTesting::EngineFixture {};

TEST_F(TypeLookup, EachObjectFindsExactlyWhatDynamicCastFinds) {
    GameObject& mover = GameObject::Create("Mover");
    mover.AddComponent<Idle>();
    Mover& plain = mover.AddComponent<Mover>();
    GameObject& runner = GameObject::Create("Runner");
    Runner& fast = runner.AddComponent<Runner>();
    GameObject& target = GameObject::Create("Target");
    Target& shot = target.AddComponent<Target>();
    GameObject& crate = GameObject::Create("Crate");
    Crate& box = crate.AddComponent<Crate>();
    // Twice over: the second round reads the remembered answers.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(mover.GetComponent<Mover>(), &plain);
        EXPECT_EQ(mover.GetComponent<Runner>(), nullptr);
        EXPECT_EQ(runner.GetComponent<Mover>(), &fast);
        EXPECT_EQ(runner.GetComponent<Runner>(), &fast);
        EXPECT_EQ(runner.GetComponent<IShootable>(), nullptr);
        EXPECT_EQ(target.GetComponent<IShootable>(), static_cast<IShootable*>(&shot));
        EXPECT_EQ(target.GetComponent<IStoppable>(), nullptr);
        EXPECT_EQ(crate.GetComponent<IShootable>(), static_cast<IShootable*>(&box));
        EXPECT_EQ(crate.GetComponent<IStoppable>(), static_cast<IStoppable*>(&box));
        EXPECT_EQ(crate.GetComponent<Mover>(), nullptr);
        EXPECT_EQ(mover.GetComponent<Component>(), mover.GetComponent<Idle>());
    }
}

TEST_F(TypeLookup, WorldSearchesSkipNonMatchingAndInactiveComponents) {
    for (int i = 0; i < 3; ++i) GameObject::Create("Idle").AddComponent<Idle>();
    Runner& first = GameObject::Create("Runner").AddComponent<Runner>();
    GameObject::Create("Mover").AddComponent<Mover>();
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.AddComponent<Target>();
    hidden.SetActive(false);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(FindObjectOfType<Mover>(), &first);
        EXPECT_EQ(FindObjectOfType<IShootable>(), nullptr);
        EXPECT_NE(FindObjectOfType<IShootable>(true), nullptr);
        std::vector<Mover*> movers;
        World::Get().FindObjectsOfType(movers);
        EXPECT_EQ(movers.size(), 2u);
        std::vector<Runner*> runners;
        World::Get().FindObjectsOfType(runners);
        EXPECT_EQ(runners, (std::vector<Runner*>{&first}));
    }
}

// Enough distinct types to make the table grow past its first size.
template <int N>
class Numbered : public Component {};

// The i-th component is a Numbered<N>; its neighbour is not.
template <int N>
void ExpectFoundOnlyAsItself(const std::vector<Component*>& made, std::size_t i) {
    EXPECT_EQ(Detail::CastRemembered<Numbered<N>>(made[i]), made[i]) << N;
    EXPECT_EQ(Detail::CastRemembered<Numbered<N>>(made[(i + 1) % made.size()]), nullptr) << N;
}

template <int... N>
void ExpectEachFoundOnlyAsItself(std::integer_sequence<int, N...>) {
    std::vector<Component*> made{&GameObject::Create("N").AddComponent<Numbered<N>>()...};
    for (int round = 0; round < 2; ++round) {
        (ExpectFoundOnlyAsItself<N>(made, static_cast<std::size_t>(N)), ...);
        for (Component* component : made)
            EXPECT_EQ(Detail::CastRemembered<Numbered<0>>(component) != nullptr, component == made[0]);
    }
}

TEST_F(TypeLookup, ManyTypesKeepTheirOwnAnswers) { ExpectEachFoundOnlyAsItself(std::make_integer_sequence<int, 80>{}); }

}  // namespace
