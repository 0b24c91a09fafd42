#pragma once

#include "playtest/CommandLine.h"

/// Each mode takes its options, does its run, and returns the exit status.
namespace playtest {

/// Answers each line of standard input with a line of JSON.
int runScript(CommandLine& commandLine);

}  // namespace playtest
