#pragma once

#include <QMutex>
#include <QThread>

class Publisher;
struct PublisherInformations;

// Runs step 2 of a publication on its own thread. Step 1 runs on the calling thread in
// startPublication(); the publisher belongs to the calling thread, so its reports from step 2
// reach that thread queued. The GUI thread reads the outcome through the accessors, which are
// taken under the mutex, once isTraitmentFinished() says step 2 has returned.
class PublisherThread : public QThread
{
    Q_OBJECT

public:
    // infos is not owned and must outlive the thread.
    PublisherThread(QObject *parent, PublisherInformations *infos);
    // Aborts a running step 2 and waits for its end; a run whose end was seen is let finish.
    ~PublisherThread() override;

    Publisher *publisher() const { return m_publisher; }

    void startPublication();
    void abort();
    int publisherStatus();
    bool traitmentResult();
    bool isTraitmentFinished();
    qint64 bytesToUpload();
    qint64 generatedSize();
    QString errorMessage();

signals:
    void publisherStarted();

protected:
    void run() override;

private:
    QMutex m_mutex;
    Publisher *m_publisher;
    bool m_traitmentResult = false;
    bool m_traitmentFinished = false;
};
