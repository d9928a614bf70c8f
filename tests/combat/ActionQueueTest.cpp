/*
 * Checks in which order a queue runs its coroutines. Each action writes its name to a shared
 * string when it starts and a dot when it ends, and draining the queue steps one action to its end
 * before taking the next.
 */
#include "combat/ActionQueue.h"

#include <gtest/gtest.h>

namespace Vesk {
namespace {

class ActionQueueTest : public testing::Test {
protected:
    // Notes its name, does its deed, and pauses once before it ends.
    Routine Action(char name, std::function<void()> deed = [] {}) {
        Order += name;
        deed();
        co_await NextFrame();
        Order += '.';
    }

    void Drain() {
        while (!Queue.IsEmpty()) {
            Routine head = Queue.RunHead();
            while (head.Step()) continue;
        }
    }

    ActionQueue Queue;
    std::string Order;
};

TEST_F(ActionQueueTest, ReactionsRunRightAfterTheRunningActionLatestFirst) {
    Queue.Append(Action('a', [this] {
        Queue.Append(Action('z'));
        Queue.InsertNext(Action('x'));
        Queue.InsertNext(Action('y'));
    }));
    Queue.Append(Action('b'));

    Drain();

    // The first action inserts x and then y right behind itself, so y comes first; z is appended
    // behind b, which was already waiting.
    EXPECT_EQ(Order, "a.y.x.b.z.");
}

TEST_F(ActionQueueTest, AnActionThatClearsTheQueueFinishesAndTakesNoOtherWithIt) {
    Queue.Append(Action('a', [this] {
        Queue.Clear();
        Queue.InsertNext(Action('c'));
    }));
    Queue.Append(Action('b'));

    Drain();

    // b is dropped, c was inserted after the clearing and stays, and a still reaches its dot.
    EXPECT_EQ(Order, "a.c.");
}

TEST_F(ActionQueueTest, AFailedActionDoesNotHoldUpTheRest) {
    Queue.Append(Action('a', [] { throw std::runtime_error("slip"); }));
    Queue.Append(Action('b'));

    EXPECT_THROW(Drain(), std::runtime_error);
    // The failed action has already left the queue, so this second call goes on with b. The
    // missing dot after a shows where it broke off.
    Drain();

    EXPECT_EQ(Order, "ab.");
}

} // namespace
} // namespace Vesk
