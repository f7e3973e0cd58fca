/*
 * Runs a test's steps on a worker thread, with a network manager and a transfer backend that live
 * on that thread's stack. ioObjects() hands both out, and they are non-null only while the steps
 * run.
 */
#include "ShopTaskWorker.h"

#include "shop/prestashop/PrestaShopNetworkManager.h"

ShopTaskWorker::ShopTaskWorker(Steps steps, QObject *parent)
    : PSBaseBlockingThread(parent)
    , m_steps(std::move(steps))
{}

ShopTaskWorker::~ShopTaskWorker()
{
    // The thread has to end before the members it uses are destroyed; the abort request spares
    // waiting for the steps' full length.
    abort();
    wait();
}

bool ShopTaskWorker::execute(const MapStringString &parameters)
{
    if (isRunning())
        return false;
    resetAbort();
    m_parameters = parameters;
    start(QThread::InheritPriority);
    return isRunning();
}

PSBaseBlockingThread::IOObjects ShopTaskWorker::ioObjects() const
{
    return IOObjects(const_cast<ShopTaskWorker *>(this), m_vfs, m_network);
}

void ShopTaskWorker::run()
{
    PrestaShopNetworkManager network;
    VFSCurl vfs;
    // Relayed from this thread; the receivers get it queued.
    connect(&vfs, &VirtualFileSystem::progressUpload, this, &PSBaseBlockingThread::taskProgress,
            Qt::DirectConnection);
    m_network = &network;
    m_vfs = &vfs;
    emit started();
    const bool success = m_steps(this, m_parameters);
    // Cleared before finished() goes out, so that no receiver is handed objects about to be
    // destroyed.
    m_vfs = nullptr;
    m_network = nullptr;
    emit finished(success);
}
