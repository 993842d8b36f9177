// This test program run again in a process of its own with only the test
// that runs now, and the environment given: for a test that checks a game
// played in a new process plays as it does in this one.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// `extraEnvironment` holds "NAME=value" words added to this process's
// environment. True when the child ran and passed.
bool RunThisTestInAChild(const std::vector<std::string>& extraEnvironment);

// Forks this process from one thread, as a copy of the game where it stands:
// the picture helper's thread is stopped first, so that none of its locks
// stays taken in the copy, and what is buffered is written out once, not by
// both processes.
pid_t ForkFromOneThread();

// What a pipe's reading end gives until every writer has closed it; closes
// it.
std::string ReadToTheEnd(int fd);
