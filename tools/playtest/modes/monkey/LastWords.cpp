#include "playtest/modes/monkey/LastWords.h"

#include <sys/time.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <tuple>

namespace playtest {
namespace {

/// Of processor time, so that a busy machine is not taken for a hang.
constexpr itimerval kPatience{.it_value = {.tv_sec = 60}};

std::array<char, 128> words;
std::size_t wordsLength = 0;
std::array<struct sigaction, NSIG> formerActions;

void speak(int signal) {
    std::ignore = write(STDOUT_FILENO, words.data(), wordsLength);
    // What was to happen still does: a sanitizer, for one, has a report to give.
    sigaction(signal, &formerActions[signal], nullptr);
    std::ignore = raise(signal);
}

void catchFatalSignals() {
    struct sigaction action {};
    action.sa_handler = speak;
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGVTALRM})
        sigaction(signal, &action, &formerActions[signal]);
}

}  // namespace

void setLastWords(std::string_view line) {
    if (wordsLength == 0) catchFatalSignals();
    wordsLength = line.copy(words.data(), words.size() - 1);
    words[wordsLength++] = '\n';
    setitimer(ITIMER_VIRTUAL, &kPatience, nullptr);
}

}  // namespace playtest
