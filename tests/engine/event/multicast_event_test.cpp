/*
 * Checks how an event and the subscription handles it hands out behave together, through what the
 * handlers themselves write down. Most tests subscribe through one helper that appends a name to a
 * shared list, raise the event, then compare the whole list, so a missing, repeated or misplaced
 * call shows equally. The handle owns the handler's place in the event: resetting, destroying or
 * overwriting it ends the subscription, and moving passes it on. The harder cases change, clear or
 * destroy the event from inside a running raise. The last test covers a group that clears its
 * member events together.
 */
#include "engine/event/multicast_event.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
namespace {

using Calls = std::vector<std::string>;

// Records each handler's name into calls.
Subscription Record(MulticastEvent<>& event, Calls& calls, std::string name) {
    // The name is copied because the parameter ends with this call. The list is held by reference,
    // so it must outlive any raise that can reach the handler.
    return event.Subscribe([&calls, name] { calls.push_back(name); });
}

TEST(MulticastEventTest, ARaiseCallsEveryHandlerInSubscriptionOrderWithTheArguments) {
    MulticastEvent<const std::string&, int> event;
    event.Raise("nobody listens", 0);  // no handler yet: nothing happens
    Calls calls;
    Subscription a = event.Subscribe([&](const std::string& id, int n) { calls.push_back("a:" + id + std::to_string(n)); });
    Subscription b = event.Subscribe([&](const std::string& id, int n) { calls.push_back("b:" + id + std::to_string(n)); });
    event.Raise("p", 7);
    event.Raise("q", 1);
    // Both handlers finish with p before either sees q, so the order holds within each raise.
    EXPECT_EQ(calls, (Calls{"a:p7", "b:p7", "a:q1", "b:q1"}));
    EXPECT_EQ(event.Count(), 2u);
}

TEST(MulticastEventTest, AnEndedSubscriptionReceivesNothing) {
    MulticastEvent<> event;
    Calls calls;
    Subscription kept = Record(event, calls, "kept");
    Subscription reset = Record(event, calls, "reset");
    // The optional lets the test run the handle's destructor in the middle of the scope, as
    // opposed to calling its Reset.
    std::optional<Subscription> destroyed = Record(event, calls, "destroyed");
    Subscription replaced = Record(event, calls, "replaced");

    reset.Reset();
    destroyed.reset();
    replaced = Record(event, calls, "replacement");  // assigning ends the handler held before
    event.Raise();
    EXPECT_EQ(calls, (Calls{"kept", "replacement"}));
    // Five handlers were subscribed in all; the one kept and the replacement remain.
    EXPECT_EQ(event.Count(), 2u);

    reset.Reset();  // a second reset, and one of an empty subscription, do nothing
    Subscription{}.Reset();
    kept.Reset();
    replaced.Reset();
    EXPECT_TRUE(event.Empty());
}

TEST(MulticastEventTest, AMovedSubscriptionKeepsItsHandler) {
    MulticastEvent<> event;
    Calls calls;
    Subscription first = Record(event, calls, "handler");
    Subscription second = std::move(first);
    first.Reset();  // the moved-from one holds nothing
    { Subscription gone = std::move(first); }
    event.Raise();
    std::vector<Subscription> grown;
    grown.push_back(std::move(second));
    for (int i = 0; i < 64; ++i) grown.push_back(Record(event, calls, "filler"));  // moves on reallocation
    // The raise before the moves has already recorded the handler once. Clearing here makes the
    // last check speak for the state after the reallocations alone.
    calls.clear();
    grown.erase(grown.begin() + 1, grown.end());
    event.Raise();
    EXPECT_EQ(calls, (Calls{"handler"}));
}

// A raise calls the handlers subscribed when it began, minus those whose
// subscription ended since; a handler subscribed during it waits for the next.
TEST(MulticastEventTest, HandlersThatChangeTheEventDuringARaise) {
    MulticastEvent<> event;
    Calls calls;
    // Both handles are declared ahead of the first handler, which captures them by reference and
    // fills or ends them while it runs.
    Subscription second;
    Subscription late;
    Subscription first = event.Subscribe([&] {
        calls.push_back("first");
        second.Reset();
        late = Record(event, calls, "late");
    });
    second = Record(event, calls, "second");
    Subscription third = Record(event, calls, "third");
    event.Raise();
    EXPECT_EQ(calls, (Calls{"first", "third"}));

    // Without this the first handler would run again in the next raise and replace the late
    // subscription with yet another one.
    first.Reset();
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, (Calls{"third", "late"}));
}

TEST(MulticastEventTest, AHandlerEndingItsOwnSubscriptionRunsToTheEndOnce) {
    MulticastEvent<> event;
    Calls calls;
    Subscription self;
    // The captured text lives in the handler: ending the subscription must not
    // destroy the handler while it runs (the sanitizer reports a use after free).
    const std::string name(64, 'x');
    // The handler reads its captured text after ending itself. At 64 characters the text is too
    // long for the usual in-place buffer of a string, so it lies on the heap, where an early
    // release is noticed.
    self = event.Subscribe([&calls, &self, name] {
        self.Reset();
        calls.push_back(name);
    });
    Subscription after = Record(event, calls, "after");
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, (Calls{name, "after", "after"}));
    EXPECT_EQ(event.Count(), 1u);
}

TEST(MulticastEventTest, AHandlerThatRaisesAgainReachesEveryHandlerInTheNestedRaise) {
    MulticastEvent<int> event;
    Calls calls;
    // Depth 0 raises 1, which raises 2, where the condition stops the recursion. The inner handler
    // therefore runs first for 2 and then for 1 and 0 as the raises unwind.
    Subscription outer = event.Subscribe([&](int depth) {
        calls.push_back("outer" + std::to_string(depth));
        if (depth < 2) event.Raise(depth + 1);
    });
    Subscription inner = event.Subscribe([&](int depth) { calls.push_back("inner" + std::to_string(depth)); });
    event.Raise(0);
    EXPECT_EQ(calls, (Calls{"outer0", "outer1", "outer2", "inner2", "inner1", "inner0"}));
}

TEST(MulticastEventTest, ClearEndsEverySubscriptionEvenDuringARaise) {
    MulticastEvent<> event;
    Calls calls;
    Subscription clearing = event.Subscribe([&] {
        calls.push_back("clearing");
        event.Clear();
    });
    Subscription after = Record(event, calls, "after");
    // The first raise records the clearing handler and skips the one after it; the second finds no
    // handlers, so the list keeps a single entry.
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, (Calls{"clearing"}));
    EXPECT_TRUE(event.Empty());
    clearing.Reset();  // already ended by Clear: nothing happens
    Subscription fresh = Record(event, calls, "fresh");
    after.Reset();  // an ended subscription leaves the newer handler alone
    event.Raise();
    EXPECT_EQ(calls, (Calls{"clearing", "fresh"}));
}

TEST(MulticastEventTest, AnEventDestroyedBeforeItsSubscriptionsLeavesThemHarmless) {
    Calls calls;
    auto event = std::make_unique<MulticastEvent<>>();
    Subscription outlives = Record(*event, calls, "handler");
    Subscription moved = Record(*event, calls, "moved");
    // Three handles, one of them moved from, are still to be destroyed at the end of the scope, so
    // their destructors also run without an event.
    event.reset();
    Subscription target;
    target = std::move(moved);  // moving and ending after the event is gone do nothing
    outlives.Reset();
    EXPECT_TRUE(calls.empty());
}

TEST(MulticastEventTest, AHandlerThatDestroysTheEventStopsTheRaise) {
    Calls calls;
    auto event = std::make_unique<MulticastEvent<>>();
    // The handler destroys the event whose Raise is still on the stack. Raise must therefore
    // notice this without reading the event's own members once the handler returns.
    Subscription destroying = event->Subscribe([&] {
        calls.push_back("destroying");
        event.reset();
    });
    Subscription after = Record(*event, calls, "after");
    event->Raise();
    EXPECT_EQ(calls, (Calls{"destroying"}));
    EXPECT_EQ(event, nullptr);
}

TEST(MulticastEventTest, ManyHandlersDropInAnyOrder) {
    MulticastEvent<> event;
    int total = 0;
    std::vector<Subscription> subscriptions;
    for (int i = 0; i < 10'000; ++i) subscriptions.push_back(event.Subscribe([&total, i] { total += i; }));
    // Ends the even numbers and leaves 5000 odd ones, whose sum is 5000 squared.
    for (std::size_t i = 0; i < subscriptions.size(); i += 2) subscriptions[i].Reset();
    event.Raise();
    EXPECT_EQ(total, 25'000'000);  // 1 + 3 + ... + 9999
    EXPECT_EQ(event.Count(), 5'000u);
}

TEST(EventGroupTest, ClearAllClearsEveryEventOfTheGroupAndNoOther) {
    EventGroup group;
    // The group is declared before its events and so destroyed after them, which lets each event
    // leave a group that still exists.
    MulticastEvent<> first(group);
    MulticastEvent<int> second(group);
    MulticastEvent<> outside;
    Calls calls;
    Subscription a = Record(first, calls, "first");
    Subscription b = second.Subscribe([&](int) { calls.push_back("second"); });
    Subscription c = Record(outside, calls, "outside");
    {
        MulticastEvent<> shortLived(group);  // leaves the group when destroyed
        EXPECT_EQ(group.Size(), 3u);
    }
    EXPECT_EQ(group.Size(), 2u);
    group.ClearAll();
    first.Raise();
    second.Raise(1);
    outside.Raise();
    EXPECT_EQ(calls, (Calls{"outside"}));
    group.ClearAll();  // a second clear finds nothing to do
    EXPECT_TRUE(first.Empty());
    EXPECT_TRUE(second.Empty());
}

}  // namespace
}  // namespace Engine
