#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// The threads of one search, started when its work first needs them and kept for the work
// after it, so that a search starts each thread once however many passes it makes.
class SearchWorkers {
  public:
    // At most `threads` threads work at once, the calling one included. `share` is the least
    // work worth a thread of its own.
    SearchWorkers(int threads, std::chrono::nanoseconds share);
    ~SearchWorkers();
    SearchWorkers(const SearchWorkers&) = delete;
    SearchWorkers& operator=(const SearchWorkers&) = delete;

    int threads() const { return threads_; }

    // Calls work(thread, item) once for every item 0 ... items - 1; thread is 0 on the calling
    // thread and 1 ... threads() - 1 on the workers. The calling thread takes the items in
    // turn; once it has worked for a share, as many workers join it as would each get about a
    // share of what is left (with a share of zero, all of them at once). Returns when every
    // call has returned.
    void share_out(std::size_t items, const std::function<void(int, std::size_t)>& work);

    // The most threads that have worked at once, the calling one included.
    int most_working() const { return most_working_; }

  private:
    // The workers use what the call that started them holds: should its work throw on the
    // calling thread, they finish first.
    struct WaitForHelpers {
        SearchWorkers& workers;
        const int& helpers;
        ~WaitForHelpers();
    };

    // How many workers would each get a share of what is left after `done` items took
    // `elapsed` and `left` items remain.
    int helpers_worth_it(std::chrono::nanoseconds elapsed, std::size_t done,
                         std::size_t left) const;
    // Has `count` workers call job once each with their numbers 1 ... count, starting those
    // not started yet; returns at once.
    void start(int count, std::function<void(int)> job);
    // Returns when every job of the last start has returned.
    void wait();
    void serve(int number);

    const int threads_;
    const std::chrono::nanoseconds share_;
    std::mutex mutex_;
    std::condition_variable job_ready_;
    std::condition_variable job_done_;
    std::function<void(int)> job_;
    std::uint64_t round_ = 0;  // counts the starts
    int asked_ = 0;            // workers 1 ... asked_ take part in this round
    int running_ = 0;          // of them, those whose job has not returned yet
    bool ending_ = false;
    int most_working_ = 1;
    std::vector<std::jthread> workers_;
};
