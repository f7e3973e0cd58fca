/*
 * Ends the process right after draining the thread pool and flushing output.
 */
#include "registration/ToolExit.h"

#include <QThreadPool>

#include <cstdio>
#include <cstdlib>

void endTool(int status)
{
    QThreadPool::globalInstance()->waitForDone();
    std::fflush(nullptr);
    std::_Exit(status);
}
