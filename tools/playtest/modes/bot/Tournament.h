#pragma once

#include <atomic>
#include <span>

#include "playtest/bot/Try.h"

namespace playtest {

/// Many tries of many levels, shared out among worker processes. A worker that crashes costs one try, as a fault.
class Tournament final {
public:
    struct Plan {
        std::vector<int> levels;
        int tries = 0;
        long seed = 0;
        /// See `Try::moves`.
        int moves = 0;
        /// A level is left after this many wins; 0 plays every try.
        int wins = 0;
    };

    Tournament(Plan plan, Driver::Options options);
    ~Tournament();
    Tournament(const Tournament&) = delete;
    Tournament& operator=(const Tournament&) = delete;

    /// Shows its progress on standard error. False when a worker has failed outside any try.
    [[nodiscard]] bool run(int jobs);
    /// Of the plan's level at that index, in the order of the tries.
    std::vector<TryResult> resultsOf(std::size_t levelIndex) const;

private:
    /// Lives in memory that all the processes share.
    struct Entry {
        /// The process that has taken the try.
        std::atomic<int> worker = 0;
        std::atomic<bool> isDone = false;
        TryResult result;
    };

    void startWorker();
    void work();
    bool isLevelWon(std::size_t entryIndex) const;
    /// Books the try that a dead worker has left unfinished; false when there is none.
    bool closeTryOf(int worker);
    Try tryAt(std::size_t entryIndex) const;
    void showProgress();

    Plan _plan;
    Driver::Options _options;
    std::span<Entry> _entries;
    std::size_t _stepsShown = 0;
};

}  // namespace playtest
