/*
 * Spreads numbered items over the calling thread, which is number 0, and helpers numbered from 1.
 * All take their next item from one atomic counter, so each item goes to one thread. Helper
 * threads are created when first needed and then sleep between rounds; mutex_ guards the round's
 * state. A round must be waited for before the next one starts.
 */
#include "calc/search_workers.h"

#include <algorithm>
#include <atomic>

SearchWorkers::SearchWorkers(int threads, std::chrono::nanoseconds share)
    : threads_(std::max(1, threads)), share_(share) {}

SearchWorkers::~SearchWorkers() {
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    job_ready_.notify_all();
    // Joining here keeps the mutex and condition variables alive until the last worker has left
    // them.
    workers_.clear();  // joins them
}

void SearchWorkers::share_out(std::size_t items,
                              const std::function<void(int, std::size_t)>& work) {
    using clock = std::chrono::steady_clock;
    const clock::time_point began = clock::now();
    std::atomic<std::size_t> next{0};
    const auto take_items = [&](int thread) {
        for (std::size_t i = next++; i < items; i = next++) {
            work(thread, i);
        }
    };
    int helpers = threads_ > 1 ? -1 : 0;  // -1: not decided yet
    // Declared after next and take_items, so destroyed before them, also when work throws: helpers
    // still use both by reference.
    const WaitForHelpers wait_for_helpers{*this, helpers};
    for (std::size_t i = next++; i < items; i = next++) {
        work(0, i);
        const clock::duration elapsed = clock::now() - began;
        if (helpers < 0 && elapsed >= share_) {
            // Decided once per call. Until then only this thread takes items, so i + 1 are done.
            helpers = helpers_worth_it(elapsed, i + 1, items - std::min(next.load(), items));
            if (helpers > 0) {
                start(helpers, take_items);
            }
        }
    }
}

SearchWorkers::WaitForHelpers::~WaitForHelpers() {
    if (helpers > 0) {
        workers.wait();
    }
}

int SearchWorkers::helpers_worth_it(std::chrono::nanoseconds elapsed, std::size_t done,
                                    std::size_t left) const {
    int helpers = static_cast<int>(std::min(left, static_cast<std::size_t>(threads_ - 1)));
    // With 10 items done in 250 us, 90 left and a share of 250 us, 2250 us remain: 9 shares, one
    // for the calling thread, so at most 8 helpers. A zero share skips the division.
    if (share_.count() > 0) {
        const double time_left = static_cast<double>(elapsed.count()) * static_cast<double>(left) /
                                 static_cast<double>(done);
        const double shares = time_left / static_cast<double>(share_.count());
        helpers = std::min(helpers, static_cast<int>(shares) - 1);
    }
    return std::max(0, helpers);
}

void SearchWorkers::start(int count, std::function<void(int)> job) {
    {
        const std::lock_guard lock(mutex_);
        job_ = std::move(job);
        asked_ = count;
        running_ = count;
        ++round_;
    }
    while (static_cast<int>(workers_.size()) < count) {
        workers_.emplace_back(
            [this, number = static_cast<int>(workers_.size()) + 1] { serve(number); });
    }
    job_ready_.notify_all();
    most_working_ = std::max(most_working_, count + 1);
}

void SearchWorkers::wait() {
    std::unique_lock lock(mutex_);
    job_done_.wait(lock, [this] { return running_ == 0; });
    // The stored job refers to locals of share_out, which end soon after.
    job_ = nullptr;
}

void SearchWorkers::serve(int number) {
    std::uint64_t served = 0;  // the last round this worker took part in
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            // Workers numbered above asked_ sleep through the round and are not counted in
            // running_. Comparing rounds keeps a fast worker from serving the same one twice.
            job_ready_.wait(lock,
                            [&] { return ending_ || (round_ != served && number <= asked_); });
            if (ending_) {
                return;
            }
            served = round_;
        }
        // The job stays as it is until every worker of the round has returned from it.
        job_(number);
        const std::lock_guard lock(mutex_);
        if (--running_ == 0) {
            job_done_.notify_all();
        }
    }
}
