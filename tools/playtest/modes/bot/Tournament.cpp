/*
 * Shares the tries out among forked processes through a table in shared memory, one entry for each
 * try, grouped by level. The table is mapped before the first fork, so parent and workers see the
 * same entries. Workers claim entries, play them and mark them done, while the parent reaps
 * workers, books the tries of crashed ones and replaces them. The results are complete once `run`
 * has returned.
 */
#include "playtest/modes/bot/Tournament.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/base/Log.h"

namespace playtest {

using namespace engine;

namespace {

constexpr std::chrono::milliseconds kPollInterval{20};
constexpr std::size_t kProgressSteps = 20;

}  // namespace

Tournament::Tournament(Plan plan, Driver::Options options) : _plan(std::move(plan)), _options(std::move(options)) {
    const std::size_t count = _plan.levels.size() * _plan.tries;
    // Shared and anonymous: what a worker writes here is seen by the parent, whereas all other
    // memory is copied at the fork. For the same reason a result must not point to memory of the
    // worker's own.
    void* memory = mmap(nullptr, count * sizeof(Entry), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        logLine("playtest: there is no memory for %zu tries", count);
        std::abort();
    }
    _entries = {static_cast<Entry*>(memory), count};
    // Runs the member initialisers of each entry, which makes `worker` 0, the mark of a try that
    // nobody has taken.
    std::uninitialized_default_construct(_entries.begin(), _entries.end());
}

Tournament::~Tournament() { munmap(_entries.data(), _entries.size_bytes()); }

bool Tournament::run(int jobs) {
    bool allEndedWell = true;
    for (int i = 0; i < jobs; ++i) startWorker();
    int status = 0;
    // `waitpid` gives 0 while workers run but none has ended, a process id for an ended one, and
    // -1 when none is left, which ends the loop. Starting from 0 makes the first pass a mere wait.
    for (pid_t ended = 0; ended >= 0; ended = waitpid(-1, &status, WNOHANG)) {
        if (ended == 0) {
            std::this_thread::sleep_for(kPollInterval);
        } else if (closeTryOf(ended)) {
            // Each replacement follows a try that has just been booked as done, so a game that
            // crashes every time still uses up the table and ends.
            startWorker();
        } else if (status != 0) {
            allEndedWell = false;
        }
        showProgress();
    }
    return allEndedWell;
}

void Tournament::startWorker() {
    const pid_t worker = fork();
    if (worker < 0) logLine("playtest: cannot start a worker");
    if (worker != 0) return;
    work();
    // The child must end here. If it returned, it would go on in the parent's loop and start
    // workers of its own.
    std::exit(0);
}

void Tournament::work() {
    setLogSink([](LogPriority /*priority*/, std::string_view /*line*/) {});
    std::optional<Driver> driver;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = _entries[i];
        // Only one process can change the 0 to its own id, so no try is played twice. The id also
        // tells `closeTryOf` whose try it was. A failed exchange overwrites `nobody`, hence a new
        // one for each entry.
        if (int nobody = 0; !entry.worker.compare_exchange_strong(nobody, getpid())) continue;
        if (!isLevelWon(i)) {
            // Built only when there is something to play, and then kept for the following tries.
            if (!driver) driver.emplace(_options);
            entry.result = play(*driver, tryAt(i));
            // Whatever has gone wrong must not spoil the next try.
            if (entry.result.ending == Ending::Fault) driver.reset();
        }
        // Set after the result has been written, since other processes read a result only once
        // they see this flag.
        entry.isDone = true;
    }
}

// Only earlier tries count, so that the same ones are reported however many workers there are.
bool Tournament::isLevelWon(std::size_t entryIndex) const {
    // With 20 tries a level, entry 45 is try 5 of the third level, so entries 40 to 44 are
    // counted. Some may still be running when a worker asks; then a try is played that `resultsOf`
    // may later leave out.
    const std::size_t earlier = entryIndex % _plan.tries;
    const auto isWin = [](const Entry& entry) { return entry.isDone && entry.result.ending == Ending::Won; };
    return _plan.wins > 0 &&
           std::ranges::count_if(_entries.subspan(entryIndex - earlier, earlier), isWin) >= _plan.wins;
}

// A worker finishes one entry before it takes the next, so at most one can be open under its id. A
// worker that ended normally has none.
bool Tournament::closeTryOf(int worker) {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].worker != worker || _entries[i].isDone) continue;
        logLine("level %d, seed %ld, try %d: the game has crashed", tryAt(i).level, _plan.seed, tryAt(i).number);
        _entries[i].isDone = true;
        return true;
    }
    return false;
}

Try Tournament::tryAt(std::size_t entryIndex) const {
    return {.level = _plan.levels[entryIndex / _plan.tries],
            .seed = _plan.seed,
            .number = static_cast<int>(entryIndex % _plan.tries),
            .moves = _plan.moves};
}

std::vector<TryResult> Tournament::resultsOf(std::size_t levelIndex) const {
    std::vector<TryResult> results;
    const std::size_t first = levelIndex * _plan.tries;
    // With 3 wins wanted and tries 0, 2 and 4 won, tries 0 to 4 are returned, even if later ones
    // were played too.
    for (std::size_t i = first; i < first + _plan.tries && !isLevelWon(i); ++i) results.push_back(_entries[i].result);
    return results;
}

void Tournament::showProgress() {
    const std::size_t done = std::ranges::count_if(_entries, [](const Entry& entry) { return entry.isDone.load(); });
    // Of 200 tries, 9 done make step 0 and 10 make step 1, so there is a line about every
    // twentieth of the way, not at every poll.
    const std::size_t steps = done * kProgressSteps / _entries.size();
    if (std::exchange(_stepsShown, steps) != steps) {
        logLine("bot: %zu of %s", done, counted(_entries.size(), "try", "tries").c_str());
    }
}

}  // namespace playtest
