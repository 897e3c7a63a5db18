/*
 * Checks when observers are called and when they stop. A ReactiveProperty calls a new observer at
 * once with its current value, a Subject only on OnNext; destroying or disposing the Subscription
 * ends the calls.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/observable.h"

namespace lc {
namespace {

TEST(ReactivePropertyTest, NotifiesAtSubscriptionAndOnEveryChange) {
    ReactiveProperty<int> p(3);
    std::vector<int> seen;
    Subscription s = p.Subscribe([&](int v) { seen.push_back(v); });
    p.SetValue(4);
    p.SetValue(4);  // unchanged: no call
    p.SetValueAndForceNotify(4);
    EXPECT_EQ(seen, (std::vector<int>{3, 4, 4}));
}

TEST(ReactivePropertyTest, SubscriptionEndsWithItsScope) {
    ReactiveProperty<int> p(0);
    int calls = 0;
    {
        Subscription s = p.Subscribe([&](int) { ++calls; });
        p.SetValue(1);
    }
    p.SetValue(2);
    // One call at subscription with 0 and one for 1; the 2 arrives after s is gone.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(p.ObserverCount(), 0u);
}

TEST(SubjectTest, UnsubscribingInsideACallbackIsSafe) {
    Subject<int> clicks;
    std::vector<int> a, b;
    // Declared before it is assigned so that the callback can capture it and dispose it.
    Subscription sa;
    sa = clicks.Subscribe([&](int v) { a.push_back(v); sa.Dispose(); });
    Subscription sb = clicks.Subscribe([&](int v) { b.push_back(v); });
    clicks.OnNext(1);
    clicks.OnNext(2);
    EXPECT_EQ(a, std::vector<int>{1});
    EXPECT_EQ(b, (std::vector<int>{1, 2}));
}

TEST(SubjectTest, SubscriptionOutlivingItsSubjectIsHarmless) {
    Subscription s;
    {
        Subject<int> gone;
        s = gone.Subscribe([](int) {});
    }
    s.Dispose();
    SUCCEED();
}

}  // namespace
}  // namespace lc
