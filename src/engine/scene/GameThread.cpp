/*
 * A mutex guards a queue of callbacks, and the whole queue is swapped out before the first one
 * runs, so no callback runs under the lock.
 */
#include "engine/scene/GameThread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::mutex queueMutex;
std::vector<Callback> queue;

std::vector<Callback> takePosted() {
    const std::scoped_lock lock(queueMutex);
    return std::exchange(queue, {});
}

}  // namespace

void postToGameThread(Callback callback) {
    const std::scoped_lock lock(queueMutex);
    queue.push_back(std::move(callback));
}

bool hasPostedCalls() {
    const std::scoped_lock lock(queueMutex);
    return !queue.empty();
}

void runPostedCalls() {
    // A call posted by one of these callbacks goes into the emptied queue and waits for the next
    // run.
    for (const Callback& callback : takePosted()) callback();
}

void discardPostedCalls() { takePosted(); }

}  // namespace engine
