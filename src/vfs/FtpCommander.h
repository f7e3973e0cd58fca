#pragma once

#include "vfs/FtpClient.h"
#include "vfs/FtpCommanderItem.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

// Runs file commands against one FTP server, one at a time: each queued FtpCommanderItem is
// walked to its folder a level at a time (creating missing folders for uploads) and run; the
// queue connects and logs in when the first command meets an unconnected client, retries failed
// uploads and gives up after a spell without client activity. A run ends with finished(success)
// and errorMessage().
//
// The queue, its client and its items belong to the thread that created the queue; whoever
// waits for a run there must keep processing that thread's events.
class FtpCommander : public QObject
{
    Q_OBJECT

public:
    explicit FtpCommander(QObject *parent = nullptr);
    ~FtpCommander() override;

    void setServer(const QString &host, quint16 port, FtpClient::TransferMode transferMode,
                   const QString &rootPath);
    void setCredentials(const QString &user, const QString &password);
    void addCommand(const FtpCommanderItem &item);
    // Starts a run over the queued items; false when one is in progress or the queue is empty.
    bool start();
    // Ends the run at once as failed and empties the queue; the client's running command is cut
    // off.
    void abort();

    QString errorMessage() const { return m_errorMessage; }
    bool connectionFailed() const { return m_connectionFailed; }
    QString homeDir() const { return m_homeDir; }
    bool pwdReceived() const { return m_pwdReceived; }
    bool isRunning() const { return m_running; }
    FtpClient *client() const { return m_ftp; }

    // The next folder to change to on the way from currentDir to folder: "..", a folder name,
    // or empty when already there. Both are split on "/" without empty parts.
    static QString nextDirectoryStep(const QString &currentDir, const QString &folder);
    // The folder of a PWD reply without its leading "/" and ending in "/"; empty when the reply
    // quotes none, or quotes "/" or "\".
    static QString pwdFolder(const QString &reply);
    // The inactivity limit and the delay between upload attempts, in milliseconds, for every
    // queue; 25000 and 2000 unless set.
    static void setTimings(int inactivityLimit, int retryDelay);

signals:
    void finished(bool success);
    void commandBegin(const QString &cmd);
    void commandFinished(const QString &cmd, bool b_success);
    void ftp_command_progress(const FtpCommanderItem *comm);
    void stateChanged(int state);
    void progressUpload(const QString &uri, qint64 transferred, qint64 contentlength);

protected slots:
    void executeAtomicFtpCommand();
    void onTimeout();
    void done(bool error);
    void commandStarted(int id);
    void commandFinished(int id, bool error);
    void internal_stateChanged(int state);
    void dataTransferProgress(qint64 done, qint64 total);
    void rawCommandReply(int code, const QString &text);
    void listInfo(const UrlInfo &i);

private:
    int issued(int id);
    void connectToServer();
    void loginFailed();
    void commandDone();
    void finish();
    void cutOff();
    void touch();
    void startUpload();
    void enterStep(const QString &step);
    void transferDone(FtpClient::Command command, bool error);

    QList<FtpCommanderItem *> m_queue;
    FtpCommanderItem *m_current = nullptr;
    QString m_currentDir;
    QString m_rootPath;
    FtpClient *m_ftp = nullptr;
    bool m_positioning = false;
    bool m_aborted = false;
    QString m_errorMessage;
    bool m_connectionFailed = false;
    bool m_success = true;
    bool m_ended = false;
    int m_loginId = -1;
    bool m_mayReconnect = true;
    // Connections opened for the current item: its first login and one more after a lost
    // connection, so that a server that drops every session is not tried again and again.
    int m_connects = 0;
    QString m_homeDir;
    bool m_pwdReceived = false;
    QString m_host;
    QString m_user;
    QString m_password;
    FtpClient::TransferMode m_transferMode = FtpClient::Active;
    quint16 m_port = 21;
    QTimer m_timer;
    QTimer m_retryTimer;
    bool m_running = false;
    // Ids of the client's commands: the last one issued, and the last one issued before a cut-off
    // (whose completions belong to a run already ended).
    int m_lastId = 0;
    int m_staleId = 0;
};
