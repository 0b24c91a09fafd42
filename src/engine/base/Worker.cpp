#include "engine/base/Worker.h"

#include <SDL_thread.h>

namespace engine {

void Worker::post(Callback job) {
    const std::scoped_lock lock(_mutex);
    _jobs.push_back(std::move(job));
    if (!_thread.joinable()) _thread = std::jthread([this](const std::stop_token& stop) { work(stop); });
    _posted.notify_one();
}

void Worker::work(const std::stop_token& stop) {
    while (const Callback job = awaitJob(stop)) job();
    // SDL keeps an error text for each thread, and frees it only for the threads that it has started itself.
    SDL_TLSCleanup();
}

Callback Worker::awaitJob(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    _posted.wait(lock, stop, [this] { return !_jobs.empty(); });
    if (stop.stop_requested()) return {};
    Callback job = std::move(_jobs.front());
    _jobs.pop_front();
    return job;
}

}  // namespace engine
