#pragma once

#include "project/CustomConnexionSettings.h"
#include "publishing/checkup/AsyncConnectionTestInfo.h"
#include "publishing/checkup/CheckupFiles.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

class QNetworkAccessManager;
class QNetworkReply;
class VirtualFileSystem;

// Checks a site's publication settings against the real web space: uploads test files into the
// remote folder (worker thread), fetches the HTML page and then the PHP script through the
// site's public address, evaluates the script's reply (PHP version, and in the database variant
// the connection and selection of the database), and removes the test files again (worker
// thread). Every run that uploaded anything ends with that removal, also after a failure or an
// abort. Progress goes out as console fragments in HTML with the markers "[iconOK]", "[iconKO]"
// and "[iconWARNING]", error texts as plain text, and the outcome once per run.
class AsyncConnectionTest : public QThread
{
    Q_OBJECT

public:
    explicit AsyncConnectionTest(QObject *parent = nullptr);
    ~AsyncConnectionTest() override;

    // Stops the run: the file system's running command is asked to end, the outcome is sent at
    // once as aborted, and the worker removes what was uploaded when its command has ended.
    // Nothing happens once the outcome of the run has been sent.
    void abort();

    // The text of a test file's template (see CheckupFiles::readTemplate).
    static QString getContent_PHP_Template(const QString &uploadedName);

    const AsyncConnectionTestInfo &info() const { return m_info; }
    QString runId() const { return m_files.runId(); }
    int step() const { return m_step; }

public slots:
    void start(const QString &name, const CustomConnexionSettings &settings, bool b_check_sql);
    void start(const QString &name, const CustomConnexionSettings &settings)
    {
        start(name, settings, true);
    }

signals:
    void messageInfo(const QString &s, bool b_saut_de_ligne);
    void errorInfo(const QString &s);
    void connexionTestFinished(AsyncConnectionTestInfo *info);

protected:
    void run() override;

private slots:
    void internal_finished();

private:
    enum Step {
        StepNone = 0,
        StepUploadRequested = 1,
        StepUploading = 2,
        StepWebAccess = 3,
        StepPhpNext = 4,
        StepPhp = 5,
        StepRemovalNext = 6,
        StepRemovalDone = 7,
        StepFinished = 8
    };

    void run_PutFile();
    void run_RemoveFile();
    void launch_basic_http_test();
    void onBasicHttpTestFinished(const QByteArray &data);
    void launch_http_test();
    void onHttpTestFinished(const QByteArray &data);
    void startRemoval();
    void terminateGlobalTest();

    // Sets the step unless the outcome of the run has been sent.
    void setStep(int step);
    bool isFinished() const { return m_step == StepFinished; }
    // The worker's view of the run's record: written only while the outcome is not sent.
    template<typename Change> void updateInfo(Change change);
    void setLastMessage(const QString &text, bool keepEarlier = false);
    // Replaces the worker's file system by a new one connected with the settings under test;
    // null, with the reason in error, when none can be made or connected.
    VirtualFileSystem *openFileSystem(QString *error);
    void closeFileSystem();
    QString remotePath(const QString &fileName) const;
    QString testAddress() const;
    void fetch(const QString &url, void (AsyncConnectionTest::*evaluate)(const QByteArray &));
    void logReply(const QString &text, const char *context) const;

    mutable QMutex m_mutex;
    // Guards the file system pointer, the last message and the record against the worker.
    mutable QMutex m_stateMutex;
    QString m_name;
    CustomConnexionSettings m_settings;
    VirtualFileSystem *m_vfs = nullptr;
    std::atomic<bool> m_aborted{false};
    std::atomic<int> m_step{StepNone};
    std::atomic<bool> m_failed{false};
    bool m_checkSql = false;
    CheckupFiles m_files;
    QString m_prefix;
    // Remote paths of the files whose upload was begun in this run.
    QStringList m_attempted;
    QStringList m_uploaded;
    QString m_lastMessage;
    AsyncConnectionTestInfo m_info;
    QNetworkAccessManager *m_network = nullptr;
    QNetworkReply *m_reply = nullptr;
    // Why the running fetch failed, when its peer's certificate was refused.
    QString m_fetchError;
};
