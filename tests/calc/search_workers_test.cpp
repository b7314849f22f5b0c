#include "calc/search_workers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// How often each item was taken, and by which thread numbers; for each number, the rounds in
// which the threads that took its items began.
struct Taken {
    explicit Taken(std::size_t items) : times_taken(items, 0) {}

    void take(int thread, std::size_t item, int round) {
        // A thread of its own starts with none.
        thread_local int first_round = -1;
        if (first_round < 0) {
            first_round = round;
        }
        std::this_thread::sleep_for(50us);
        const std::lock_guard lock(mutex);
        ++times_taken[item];
        first_rounds[thread].insert(first_round);
    }

    std::mutex mutex;
    std::vector<int> times_taken;
    std::map<int, std::set<int>> first_rounds;
};

TEST(SearchWorkers, EveryItemIsTakenOnceAndEachWorkerIsStartedOnceForAllRounds) {
    SearchWorkers workers(4, 0ns);  // all join at once
    constexpr std::size_t items = 20;
    Taken taken(3 * items);
    for (int round = 0; round < 3; ++round) {
        workers.share_out(items, [&](int thread, std::size_t item) {
            taken.take(thread, item + items * static_cast<std::size_t>(round), round);
        });
    }
    EXPECT_EQ(taken.times_taken, std::vector<int>(3 * items, 1));
    EXPECT_GT(taken.first_rounds.size(), 1u);
    for (const auto& [number, rounds] : taken.first_rounds) {
        EXPECT_LT(number, 4);
        EXPECT_EQ(rounds.size(), 1u) << "thread " << number;
    }
    EXPECT_EQ(workers.most_working(), 4);
}

TEST(SearchWorkers, WorkSmallerThanAShareStaysOnTheCallingThread) {
    SearchWorkers workers(4, std::chrono::hours(1));
    Taken taken(20);
    workers.share_out(20, [&](int thread, std::size_t item) { taken.take(thread, item, 0); });
    EXPECT_EQ(taken.times_taken, std::vector<int>(20, 1));
    EXPECT_EQ(taken.first_rounds.size(), 1u);
    EXPECT_EQ(workers.most_working(), 1);
}

}  // namespace
