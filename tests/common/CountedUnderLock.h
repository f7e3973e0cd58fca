#pragma once

#include <thread>
#include <vector>

// Counts on threadCount threads at once, rounds times each, every step a plain read and write of
// the count inside the lock that step takes (step(count) locks, adds one, lets go): a lock that
// lets two threads in at once loses counts. The count reached, threadCount * rounds when none
// was lost.
template<typename Step> long countedUnderLock(int threadCount, int rounds, Step step)
{
    long count = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < rounds; ++i)
                step(count);
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    return count;
}
