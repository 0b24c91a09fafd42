#pragma once

#include "playtest/CommandLine.h"

/// Each mode takes its options, does its run, and returns the exit status.
namespace playtest {

/// Answers each line of standard input with a line of JSON.
int runScript(CommandLine& commandLine);
/// Acts at random, and checks now and then that the game is sound.
int runMonkey(CommandLine& commandLine);
/// Times the frames of a level and of the map.
int runBench(CommandLine& commandLine);
/// Plays levels to their end many times over, and reports how often it has won.
int runBot(CommandLine& commandLine);

}  // namespace playtest
