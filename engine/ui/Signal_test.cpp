/*
 * Exercises listener order, changes made while the list is running, and the lifetimes of signals
 * and subscriptions. Most tests log or count calls, so a listener that runs too often or too late
 * shows up in the result.
 */
#include "engine/ui/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using eng::Signal;

TEST(Signal, ListenersRunInOrderAndRemovedOnesStop) {
    Signal<int> s;
    std::vector<std::string> log;
    s.AddListener([&](int v) { log.push_back("a" + std::to_string(v)); });
    const int b = s.AddListener([&](int v) { log.push_back("b" + std::to_string(v)); });
    s.Invoke(1);
    s.RemoveListener(b);
    s.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a2"}));
    EXPECT_EQ(s.listenerCount(), 1u);
    EXPECT_EQ(s.AddListener(nullptr), 0);
}

TEST(Signal, ChangesDuringInvoke) {
    Signal<> s;
    std::vector<std::string> log;
    // Declared ahead of the first listener, which captures it by reference and reads the id
    // assigned later.
    int second = 0;
    s.AddListener([&] {
        log.push_back("first");
        s.RemoveListener(second);                        // removed while the list runs: skipped at once
        s.AddListener([&] { log.push_back("added"); });  // runs from the next Invoke
    });
    second = s.AddListener([&] { log.push_back("second"); });
    s.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    // The first listener adds another one here too, but it waits for a third Invoke, hence a
    // single "added".
    s.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "first", "added"}));
}

TEST(Signal, OwnerDestroyedInsideInvokeStopsTheLoop) {
    auto s = std::make_unique<Signal<>>();
    int after = 0;
    // The signal's destructor marks the running Invoke's frame dead, so the loop returns without
    // touching the destroyed members.
    s->AddListener([&] { s.reset(); });
    s->AddListener([&] { ++after; });
    s->Invoke();
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(after, 0);
}

TEST(Signal, AddingManyListenersInsideInvokeKeepsTheRunningOneIntact) {
    Signal<> s;
    std::string captured = "a captured text long enough to live on the heap";
    std::string seen;
    s.AddListener([&s, captured, &seen] {
        // Enough additions to make the slot vector reallocate while this listener is still
        // executing.
        for (int i = 0; i < 64; ++i) s.AddListener([] {});
        seen = captured;  // reads its own capture after the list grew
    });
    s.Invoke();
    EXPECT_EQ(seen, captured);
}

}  // namespace

TEST(Signal, SubscriptionRemovesItsListenerWhenItGoesOrMoves) {
    eng::Signal<int> signal;
    int heard = 0;
    {
        eng::Subscription sub(signal, [&](int v) { heard += v; });
        signal.Invoke(1);
        // Ownership of the removal passes to moved, so sub's destructor has nothing left to
        // remove.
        eng::Subscription moved = std::move(sub);
        EXPECT_FALSE(sub);
        signal.Invoke(2);
        EXPECT_EQ(signal.listenerCount(), 1u);
    }
    signal.Invoke(4);
    // 1 + 2; the 4 arrives after moved has gone out of scope.
    EXPECT_EQ(heard, 3);
    EXPECT_EQ(signal.listenerCount(), 0u);
}
