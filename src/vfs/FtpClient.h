#pragma once

#include "vfs/UrlInfo.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QIODevice;
class QTcpServer;
class QTcpSocket;

// A small FTP client on QTcpSocket. Commands are queued and run one at a time: each call returns
// the id that commandStarted and commandFinished report, and done follows once the queue has run
// empty. A failed command drops the commands queued after it. A command other than
// connectToHost, setTransferMode and close fails with NotConnected while the client is
// unconnected, without touching the network.
//
// Data connections go only to or from the control connection's peer: in passive mode the address
// of the server's reply is ignored, in active mode a connection from any other address is refused.
// Arguments go out as UTF-8; one holding CR, LF or NUL fails its command before anything is sent.
class FtpClient : public QObject
{
    Q_OBJECT

public:
    enum State { Unconnected, HostLookup, Connecting, Connected, LoggedIn, Closing };
    enum Error { NoError, UnknownError, HostNotFound, ConnectionRefused, NotConnected };
    enum Command {
        None,
        SetTransferMode,
        ConnectToHost,
        Login,
        Close,
        List,
        Cd,
        Get,
        Put,
        Remove,
        Mkdir,
        Rmdir,
        Rename,
        RawCommand
    };
    enum TransferMode { Active, Passive };
    enum TransferType { Binary, Ascii };

    explicit FtpClient(QObject *parent = nullptr);
    ~FtpClient() override;

    int setTransferMode(TransferMode mode);
    int connectToHost(const QString &host, quint16 port = 21);
    // USER, then PASS when the server asks for it. A login the server refuses (530) ends in error
    // with error() NoError: the credentials failed, not the client; errorString() holds the reply.
    int login(const QString &user, const QString &password);
    // QUIT, then the connection is closed.
    int close();
    // LIST of the folder (the current one when empty); every entry arrives by listInfo, links as
    // files.
    int list(const QString &folder = QString());
    int cd(const QString &folder);
    // RETR into a buffer that readAll() empties.
    int get(const QString &file, TransferType type = Binary);
    // STOR of the device, which the client opens for reading when the transfer starts and closes
    // at its end; the device must outlive the command.
    int put(QIODevice *device, const QString &file, TransferType type = Binary);
    int put(const QByteArray &data, const QString &file, TransferType type = Binary);
    int remove(const QString &file);
    int mkdir(const QString &folder);
    int rmdir(const QString &folder);
    // RNFR then RNTO: the file takes the new name, replacing a file of that name where the
    // server allows it.
    int rename(const QString &from, const QString &to);
    // The command line as given; its reply, whatever its code, comes by rawCommandReply and the
    // command itself succeeds.
    int rawCommand(const QString &command);
    // Drops the queued commands and ends the running one in error. A command already sent is cut
    // off: ABOR is sent, the data connection and the session are closed, as the server's replies
    // to what was cut off cannot be told apart reliably from later ones.
    void abort();

    // Id and kind of the running command; 0 and None between commands.
    int currentId() const;
    Command currentCommand() const;
    State state() const;
    Error error() const;
    QString errorString() const;
    qint64 bytesAvailable() const;
    QByteArray readAll();

signals:
    void stateChanged(int state);
    void listInfo(const UrlInfo &info);
    void readyRead();
    void dataTransferProgress(qint64 done, qint64 total);
    void rawCommandReply(int replyCode, const QString &detail);
    void commandStarted(int id);
    void commandFinished(int id, bool error);
    void done(bool error);

private:
    struct Request
    {
        int id = 0;
        Command command = None;
        QString argument;
        QString password;
        // The new name of a rename.
        QString target;
        quint16 port = 0;
        TransferMode mode = Active;
        TransferType type = Binary;
        QIODevice *device = nullptr;
        QByteArray data;
    };
    // Where a transfer (list, get, put) stands.
    enum Phase { Idle, TypeSent, AddressSent, WaitingForData, CommandSent, Transferring };

    static Request request(Command command, const QString &argument = QString());
    int enqueue(Request request);
    void startNext();
    void execute();
    void sendLine(const QByteArray &line);
    // Ends the running command; a failure drops the queued commands unless keepQueued.
    void finish(bool failed, bool keepQueued = false);
    void fail(Error error, const QString &text);
    void cutOff();
    void setState(State state);

    void onControlConnected();
    void onControlReadyRead();
    void onControlError();
    void onControlClosed();
    void dropControl();
    void onReply(int code, const QString &text);
    void onTransferReply(int code, const QString &text);
    void onLoginReply(int code, const QString &text);

    void beginTransfer();
    void requestDataAddress();
    void openDataConnection(const QString &reply);
    void onDataConnection();
    void attachData(QTcpSocket *socket);
    void sendTransferCommand();
    void onDataReadyRead();
    void onDataClosed();
    void takeListLines(bool atEnd);
    void takeListLine(QByteArray line);
    void onBytesWritten(qint64 bytes);
    void protocolError();
    bool takeReplyLine(const QByteArray &line);
    bool cuttingOff() const;
    void writeUpload();
    void closeData();
    void endTransferIfComplete();

    QTcpSocket *m_control = nullptr;
    QPointer<QTcpSocket> m_data;
    QTcpServer *m_listener = nullptr;
    State m_state = Unconnected;
    Error m_error = NoError;
    QString m_errorString;
    TransferMode m_mode = Active;
    int m_lastId = 0;
    QList<Request> m_queue;
    Request m_current;
    bool m_startScheduled = false;
    // Id of the command that abort() cut off, until that command has ended.
    int m_cutOffId = 0;
    bool m_sequenceFailed = false;

    // Reply being read on the control connection.
    QByteArray m_controlBuffer;
    int m_replyCode = 0;
    QStringList m_replyLines;
    bool m_awaitingGreeting = false;

    Phase m_phase = Idle;
    bool m_dataEnded = false;
    bool m_finalReplied = false;
    bool m_preliminaryReplied = false;
    bool m_passwordSent = false;
    bool m_renameTargetSent = false;
    bool m_deviceOpened = false;
    bool m_uploadSent = false;
    QByteArray m_dataBuffer;
    bool m_skippingLine = false;
    QByteArray m_received;
    qint64 m_transferred = 0;
    qint64 m_total = 0;
    QIODevice *m_upload = nullptr;
    // The source of an upload of bytes.
    std::unique_ptr<QIODevice> m_ownedUpload;
};
