#pragma once
// The verdict every bench prints beside a judged figure, and the exit code that follows from them all:
// a bench run by hand or by a script fails when any figure missed its goal. Header-only.

#include <cstdio>

namespace orvane::bench
{

// Whether a figure judged so far in this run missed its goal.
inline bool anyFigureMissed = false;

// "met" or "missed", to print beside the figure; a miss is kept for the exit code.
inline const char *verdict(bool met)
{
    anyFigureMissed = anyFigureMissed || !met;
    return met ? "met" : "missed";
}

// Prints the closing line; returns the bench's exit code: 1 when any figure missed.
inline int everyFigure()
{
    std::printf("every figure: %s\n", anyFigureMissed ? "missed" : "met");
    std::fflush(stdout);
    return anyFigureMissed ? 1 : 0;
}

} // namespace orvane::bench
