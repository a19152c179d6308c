/*
 * Checks two ways of running posted jobs: a queue drained on the calling thread under a time
 * budget, and a runner with a thread of its own. The queue test uses a fake clock that its
 * numbered jobs move, so the counts are exact. The runner test holds its first job on a flag to
 * control what still waits at destruction.
 */
#include "engine/JobRunner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace hm {
namespace {

TEST(FrameJobQueue, RunsInOrderWithinTheBudgetAndAlwaysMoves) {
    FrameJobQueue queue;
    std::vector<int> ran;
    double clock = 0;
    for (int i = 0; i < 4; ++i)
        queue.Post([&, i] {
            ran.push_back(i);
            clock += 0.004;
            // Job 9 joins the back of the queue behind 1, 2 and 3, so the last drain runs 3 and
            // then 9.
            if (i == 0) queue.Post([&] { ran.push_back(9); });
        });
    EXPECT_TRUE(ran.empty()) << "never from inside Post";
    auto spent = [&] { return clock; };
    EXPECT_EQ(queue.RunFor(0.0, spent), 1) << "a spent budget still runs one job";
    clock = 0;
    // Job 1 moves the clock to 0.004, still under 0.006, so job 2 starts too and ends at 0.008.
    EXPECT_EQ(queue.RunFor(0.006, spent), 2) << "stops once the budget is used";
    clock = 0;
    EXPECT_EQ(queue.RunFor(1.0, spent), 2);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 9}));
    EXPECT_TRUE(queue.Empty());
    EXPECT_EQ(queue.RunFor(1.0, spent), 0);
}

TEST(WorkerThreadJobRunner, RunsJobsOffTheCallerAndDropsWhatWaitsAtTheEnd) {
    std::atomic<int> ran{0};
    std::atomic<bool> release{false};
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> offCaller{false};
    {
        WorkerThreadJobRunner runner;
        runner.Post([&] {
            offCaller = std::this_thread::get_id() != caller;
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ++ran;
        });
        // Each would add 10, so a total of 1 proves that none of them started.
        for (int i = 0; i < 3; ++i) runner.Post([&] { ran += 10; });
        while (!offCaller && ran == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The end comes while the first job still runs: it finishes, the rest never start.
        std::thread end([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            release = true;
        });
        end.detach();
    }
    EXPECT_TRUE(offCaller.load());
    EXPECT_EQ(ran.load(), 1);
}

}  // namespace
}  // namespace hm
