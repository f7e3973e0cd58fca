#include "publishing/PublisherThread.h"

#include "generation/ProjectGeneration.h"
#include "publishing/Publisher.h"

#include <QMutexLocker>

PublisherThread::PublisherThread(QObject *parent, PublisherInformations *infos)
    : QThread(parent)
    , m_publisher(new Publisher(nullptr, infos))
{}

PublisherThread::~PublisherThread()
{
    if (isRunning()) {
        // A run whose end was seen only writes the work folder's state: it is let finish.
        if (!isTraitmentFinished())
            abort();
        wait();
    }
    delete m_publisher;
}

void PublisherThread::startPublication()
{
    emit publisherStarted();
    // What step 1 answers is not needed: step 2 reports every failure through the status.
    m_publisher->doTraitment_1();
    start();
}

void PublisherThread::run()
{
    const bool result = m_publisher->doTraitment_2();
    {
        QMutexLocker locker(&m_mutex);
        m_traitmentResult = result;
        m_traitmentFinished = true;
    }
    // The end is seen while the work folder's state is still written: the next pass's reading
    // of it begins only once the dialog, and this thread, are gone.
    m_publisher->waitForWorkFolderState();
}

void PublisherThread::abort()
{
    QMutexLocker locker(&m_mutex);
    if (isRunning() && m_publisher)
        m_publisher->abort();
}

int PublisherThread::publisherStatus()
{
    QMutexLocker locker(&m_mutex);
    return m_publisher ? m_publisher->status() : 0;
}

bool PublisherThread::traitmentResult()
{
    QMutexLocker locker(&m_mutex);
    return m_traitmentResult;
}

bool PublisherThread::isTraitmentFinished()
{
    QMutexLocker locker(&m_mutex);
    return m_traitmentFinished;
}

qint64 PublisherThread::bytesToUpload()
{
    QMutexLocker locker(&m_mutex);
    return m_publisher ? m_publisher->totalBytes() : 0;
}

qint64 PublisherThread::generatedSize()
{
    QMutexLocker locker(&m_mutex);
    if (!m_publisher || !m_publisher->generation())
        return 0;
    return m_publisher->generation()->generatedSize();
}

QString PublisherThread::errorMessage()
{
    QMutexLocker locker(&m_mutex);
    return m_publisher ? m_publisher->lastError() : QString();
}
