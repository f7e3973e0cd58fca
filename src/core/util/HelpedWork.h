#pragma once

#include <functional>
#include <memory>

// Items of work run by the calling thread, helped by threads of their own that take items as
// they start: the caller waits for the items a helper has begun, never for a helper to start or
// to end. On a busy machine a new thread waits for a processor, and a caller that joined its
// helpers waited a time slice of the system for each one that had not run yet, after it had
// done their items itself. No helper is started once every item is taken.
class HelpedWork
{
public:
    // Starts helping with work(index) for each index below count, on up to helpers threads.
    HelpedWork(int count, int helpers, std::function<void(int)> work);
    // Waits as finish() does.
    ~HelpedWork();
    HelpedWork(const HelpedWork &) = delete;
    HelpedWork &operator=(const HelpedWork &) = delete;

    // Runs on the calling thread the items no helper took, then waits for those a helper began;
    // work is not called from then on.
    void finish();

    // Runs work(index) for each index below count on the calling thread and up to helpers more;
    // on the calling thread alone, at once, for no helper or a single item.
    static void run(int count, int helpers, std::function<void(int)> work);

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};
