#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/base/Callback.h"

namespace engine {

/// Does jobs in order on a thread of its own, which starts with the first of them.
class Worker final {
public:
    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    /// Waits for the job in hand, and drops the others.
    ~Worker() = default;

    void post(Callback job);

private:
    void work(const std::stop_token& stop);
    Callback awaitJob(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _posted;
    std::deque<Callback> _jobs;
    /// Last, so that it ends before what it uses.
    std::jthread _thread;
};

}  // namespace engine
