/*
 * Sets up the process before Qt's application object exists and ends it without teardown.
 */
#include "registration/ToolProcess.h"

#include "core/util/HeapPolicy.h"

#include <QThreadPool>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

void beginTool()
{
    HeapPolicy::keepFreedMemory();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void endTool(int status)
{
    QThreadPool::globalInstance()->waitForDone();
    // _Exit() does not flush the C streams, so buffered output would be lost without this.
    std::fflush(nullptr);
    std::_Exit(status);
}
