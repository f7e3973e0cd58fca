#pragma once

#include <QtGlobal>

// The process-wide pseudo-random generator for numbers that only have to differ from one run to
// the next (cache-busting numbers, filler in generated files). Seeding it makes the following
// draws repeatable; until the first seed it behaves as if seeded with 1.
class ProcessRandom
{
public:
    static void seed(quint32 value);
    // Seeds from the clock and the process id, so that two runs started within the same second
    // draw different numbers too. The program and its tools call it once as they start.
    static void seedFromClock();
    // The next number, 0 to 2147483647.
    static int next();
};
