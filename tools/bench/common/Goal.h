#pragma once

#include <cstdio>

// Prints a benchmark's ratio beside its goal and returns the exit status for it: 1 when the
// ratio is above the goal, so that a run showing a regression fails instead of printing it among
// other figures.
inline int goalStatus(const char *figure, double ratio, double goal)
{
    const bool met = ratio <= goal;
    std::printf("%s: %.3f (goal: at most %.3g) %s\n", figure, ratio, goal, met ? "met" : "MISSED");
    std::fflush(stdout);
    return met ? 0 : 1;
}
