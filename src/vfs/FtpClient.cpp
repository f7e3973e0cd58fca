/*
 * Runs FTP commands one after another over a control socket, with a second socket for listings and
 * file contents. A queued request is taken up from the event loop, sent as a line, and ended by
 * the replies that are split into lines, assembled and passed on according to the running command.
 * A transfer goes through further phases: type, data address, data connection, command, and then
 * both a final reply and the end of the data. Ending a command closes its data connection, reports
 * the result and schedules the next request. Handlers of the emitted signals may call back into
 * the client, so code that goes on after an emit checks again that its command is still current
 * and not cut off.
 */
#include "vfs/FtpClient.h"

#include "vfs/FtpListParser.h"

#include <QBuffer>
#include <QDateTime>
#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

// Bounds on what a server may send before it counts as hostile.
constexpr int maxReplyLineLength = 4096;
// Counts the first and the closing line of a multi-line reply too.
constexpr int maxReplyLines = 256;
// Unlike an overlong reply line, which ends the session, a listing line above this length is just
// left out.
constexpr int maxListLineLength = 8192;
// The upload is read in pieces of this size while fewer than uploadBacklog bytes wait in the
// socket, so at most just under 256 + 64 = 320 KiB are buffered, however large the source is.
constexpr qint64 uploadChunk = 64 * 1024;
constexpr qint64 uploadBacklog = 256 * 1024;

// A command ends at its line break, so an argument such as "a\r\nDELE b" would reach the server as
// two commands.
bool isSafeArgument(const QString &text)
{
    return !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'))
           && !text.contains(QChar(0));
}

// Accepts "220", "220 text" and "220-text", but not "22" or "2200". The size test comes first in
// the last line, so a bare three-digit code is not read past its end.
bool isReplyCode(const QByteArray &line)
{
    if (line.size() < 3)
        return false;
    for (int i = 0; i < 3; ++i) {
        if (line.at(i) < '0' || line.at(i) > '9')
            return false;
    }
    return line.size() == 3 || line.at(3) == ' ' || line.at(3) == '-';
}

// Fills the gaps of a listing entry: a size that was not given becomes 0 and a time that was not
// given stays an invalid QDateTime. Known times count seconds in UTC and are shown in local time.
UrlInfo urlInfoOf(const FtpListEntry &entry, const QString &name)
{
    // A link is listed as a file, whatever it points to.
    const bool isDir = entry.isDirectory && !entry.isLink;
    QDateTime modified;
    if (entry.timeKind)
        modified = QDateTime::fromSecsSinceEpoch(entry.time, Qt::UTC).toLocalTime();
    return UrlInfo(name, 0, QString(), QString(), entry.sizeKind ? entry.size : 0, modified,
                   QDateTime(), isDir, !isDir, entry.isLink != 0, false,
                   entry.mayDownload || entry.mayEnter, isDir && entry.mayEnter);
}

// The port of a passive-mode reply, 0 when it names none. The address it may name is not read.
quint16 passivePort(const QString &reply, bool extended)
{
    // The extended reply gives a port alone: "(|||6446|)" yields 6446. Five digits can exceed the
    // range, so 70000 becomes 0 instead of being truncated to a wrong port.
    if (extended) {
        const QRegularExpressionMatch match
            = QRegularExpression(QStringLiteral("\\|\\|\\|(\\d{1,5})\\|")).match(reply);
        const uint port = match.hasMatch() ? match.captured(1).toUInt() : 0;
        return port <= 65535 ? quint16(port) : 0;
    }
    // Four address fields and two port fields, high byte first: "192,168,1,2,19,137" yields 19 *
    // 256 + 137 = 5001. A field above 255 makes the whole reply invalid.
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("(\\d{1,3}),(\\d{1,3}),(\\d{1,3}),(\\d{1,3}),"
                                            "(\\d{1,3}),(\\d{1,3})"))
              .match(reply);
    if (!match.hasMatch())
        return 0;
    for (int i = 1; i <= 6; ++i) {
        if (match.captured(i).toUInt() > 255)
            return 0;
    }
    return quint16(match.captured(5).toUInt() * 256 + match.captured(6).toUInt());
}

} // namespace

// One control socket serves every session of the client: dropControl() resets it rather than
// deleting it, so these connections are made once.
FtpClient::FtpClient(QObject *parent)
    : QObject(parent)
    , m_control(new QTcpSocket(this))
{
    connect(m_control, &QTcpSocket::hostFound, this, [this] {
        if (m_state == HostLookup)
            setState(Connecting);
    });
    connect(m_control, &QTcpSocket::connected, this, &FtpClient::onControlConnected);
    connect(m_control, &QTcpSocket::readyRead, this, &FtpClient::onControlReadyRead);
    connect(m_control, &QTcpSocket::errorOccurred, this, &FtpClient::onControlError);
    connect(m_control, &QTcpSocket::disconnected, this, &FtpClient::onControlClosed);
}

FtpClient::~FtpClient()
{
    // Closes an upload device the client opened itself, so the device of a running upload must
    // still exist here. The control socket is a child that QObject deletes after the members are
    // gone, so its signals are cut first.
    closeData();
    m_control->disconnect(this);
}

FtpClient::Request FtpClient::request(Command command, const QString &argument)
{
    Request request;
    request.command = command;
    request.argument = argument;
    return request;
}

// The mode takes its turn in the queue like any command, so it applies to transfers queued after
// it and leaves earlier ones as they were.
int FtpClient::setTransferMode(TransferMode mode)
{
    Request setting = request(SetTransferMode);
    setting.mode = mode;
    return enqueue(setting);
}

int FtpClient::connectToHost(const QString &host, quint16 port)
{
    Request connection = request(ConnectToHost, host);
    connection.port = port;
    return enqueue(connection);
}

int FtpClient::login(const QString &user, const QString &password)
{
    Request credentials = request(Login, user);
    credentials.password = password;
    return enqueue(credentials);
}

int FtpClient::close()
{
    return enqueue(request(Close));
}

int FtpClient::list(const QString &folder)
{
    return enqueue(request(List, folder));
}

int FtpClient::cd(const QString &folder)
{
    return enqueue(request(Cd, folder));
}

int FtpClient::get(const QString &file, TransferType type)
{
    Request download = request(Get, file);
    download.type = type;
    return enqueue(download);
}

int FtpClient::put(QIODevice *device, const QString &file, TransferType type)
{
    Request upload = request(Put, file);
    upload.device = device;
    upload.type = type;
    return enqueue(upload);
}

// The request holds the bytes, so the caller's array need not outlive the call.
int FtpClient::put(const QByteArray &data, const QString &file, TransferType type)
{
    Request upload = request(Put, file);
    upload.data = data;
    upload.type = type;
    return enqueue(upload);
}

int FtpClient::remove(const QString &file)
{
    return enqueue(request(Remove, file));
}

int FtpClient::mkdir(const QString &folder)
{
    return enqueue(request(Mkdir, folder));
}

int FtpClient::rmdir(const QString &folder)
{
    return enqueue(request(Rmdir, folder));
}

int FtpClient::rename(const QString &from, const QString &to)
{
    Request renaming = request(Rename, from);
    renaming.target = to;
    return enqueue(renaming);
}

int FtpClient::rawCommand(const QString &command)
{
    return enqueue(request(RawCommand, command));
}

// The dropped commands get no commandFinished, and with nothing running done is not emitted
// either. For a running command this only marks it; cutOff() ends it later, and until then the
// socket handlers ignore what arrives for it.
void FtpClient::abort()
{
    m_queue.clear();
    if (m_current.command == None || cuttingOff())
        return;
    m_cutOffId = m_current.id;
    // The caller may release an upload's device as soon as this returns.
    if (m_upload && m_deviceOpened)
        m_upload->close();
    m_upload = nullptr;
    m_deviceOpened = false;
    // Flushed at once because cutOff() later aborts the socket, which discards bytes still waiting
    // to be written.
    if (m_phase == Transferring && m_state == LoggedIn) {
        sendLine("ABOR");
        m_control->flush();
    }
    // The command ends from the event loop, so that a caller reacting to a signal of this client
    // still finds the command and its error as they were.
    QMetaObject::invokeMethod(this, &FtpClient::cutOff, Qt::QueuedConnection);
}

int FtpClient::currentId() const
{
    return m_current.id;
}

FtpClient::Command FtpClient::currentCommand() const
{
    return m_current.command;
}

FtpClient::State FtpClient::state() const
{
    return m_state;
}

FtpClient::Error FtpClient::error() const
{
    return m_error;
}

QString FtpClient::errorString() const
{
    return m_errorString;
}

qint64 FtpClient::bytesAvailable() const
{
    return m_received.size();
}

// The swap hands over the bytes without copying and leaves the buffer empty for the next ones.
QByteArray FtpClient::readAll()
{
    QByteArray bytes;
    bytes.swap(m_received);
    return bytes;
}

// Ids start at 1, which leaves 0 to mean no command. The start is left to the event loop, so the
// caller has the id before commandStarted reports it. While a command runs nothing is scheduled
// here, as finish() does that.
int FtpClient::enqueue(Request request)
{
    request.id = ++m_lastId;
    m_queue.append(request);
    if (!m_startScheduled && m_current.command == None) {
        m_startScheduled = true;
        QMetaObject::invokeMethod(this, &FtpClient::startNext, Qt::QueuedConnection);
    }
    return request.id;
}

void FtpClient::startNext()
{
    m_startScheduled = false;
    // An abort() between scheduling and this call may have emptied the queue.
    if (m_current.command != None || m_queue.isEmpty())
        return;
    m_current = m_queue.takeFirst();
    // The error is reset when the next command starts, not when one ends, so it stays readable
    // after a failure until then.
    m_error = NoError;
    m_errorString.clear();
    // A handler of commandStarted may call abort(); the command then ends through cutOff() without
    // having been sent.
    const int id = m_current.id;
    emit commandStarted(id);
    if (m_current.id == id && !cuttingOff())
        execute();
}

void FtpClient::execute()
{
    // All three texts are checked before the first line goes out, because the password and the
    // rename target are sent later, from the reply handlers, without another check.
    if (!isSafeArgument(m_current.argument) || !isSafeArgument(m_current.password)
        || !isSafeArgument(m_current.target)) {
        fail(UnknownError, tr("A command argument holds a line break or NUL character"));
        return;
    }
    switch (m_current.command) {
    case SetTransferMode:
        m_mode = m_current.mode;
        finish(false);
        return;
    case ConnectToHost:
        // Connecting again gives up the present session, without QUIT, before the socket is
        // reused.
        if (m_state != Unconnected)
            dropControl();
        setState(HostLookup);
        m_control->connectToHost(m_current.argument, m_current.port);
        return;
    // Closing an unconnected client succeeds at once. Otherwise the command ends with the reply to
    // QUIT or with the server closing the connection, whichever comes first.
    case Close:
        if (m_state == Unconnected) {
            finish(false);
            return;
        }
        setState(Closing);
        sendLine("QUIT");
        return;
    default:
        break;
    }
    if (m_state == Unconnected) {
        fail(NotConnected, tr("Not connected"));
        return;
    }
    const QByteArray argument = m_current.argument.toUtf8();
    switch (m_current.command) {
    case Login:
        m_passwordSent = false;
        sendLine("USER " + argument);
        break;
    case Cd:
        sendLine("CWD " + argument);
        break;
    case Mkdir:
        sendLine("MKD " + argument);
        break;
    case Remove:
        sendLine("DELE " + argument);
        break;
    case Rmdir:
        sendLine("RMD " + argument);
        break;
    case Rename:
        m_renameTargetSent = false;
        sendLine("RNFR " + argument);
        break;
    case RawCommand:
        sendLine(argument);
        break;
    // Only List, Get and Put are left here, the kinds that need a data connection.
    default:
        beginTransfer();
        break;
    }
}

void FtpClient::sendLine(const QByteArray &line)
{
    m_control->write(line + "\r\n");
}

// The order matters to handlers of commandFinished. The data connection is already gone and a
// failure has already emptied the queue, so what a handler queues in response is kept and run. The
// request is reset only afterwards, so currentId() still names the command that ended; enqueue()
// therefore schedules nothing during the signal, and the last branch does it.
void FtpClient::finish(bool failed, bool keepQueued)
{
    const int id = m_current.id;
    closeData();
    m_phase = Idle;
    if (failed && !keepQueued) {
        m_queue.clear();
        m_sequenceFailed = true;
    }
    emit commandFinished(id, failed);
    m_current = Request();
    m_cutOffId = 0;
    if (m_queue.isEmpty()) {
        // Cleared before the signal, so that commands queued by a handler of done start a sequence
        // with a clean record.
        const bool sequenceFailed = m_sequenceFailed;
        m_sequenceFailed = false;
        emit done(sequenceFailed);
    } else if (!m_startScheduled) {
        m_startScheduled = true;
        QMetaObject::invokeMethod(this, &FtpClient::startNext, Qt::QueuedConnection);
    }
}

// The error is stored before finish() so that handlers of commandFinished can read it. Callers
// must return right after this, as the data connection and the current request are gone.
void FtpClient::fail(Error error, const QString &text)
{
    m_error = error;
    m_errorString = text;
    finish(true);
}

bool FtpClient::cuttingOff() const
{
    // Both ids are 0 between commands, so comparing them alone would report a cut-off with nothing
    // running.
    return m_current.command != None && m_cutOffId == m_current.id;
}

void FtpClient::cutOff()
{
    // The command may have ended by itself between abort() and this call, for instance when
    // abort() was called from a handler of its commandFinished.
    if (!cuttingOff())
        return;
    if (m_state != Unconnected)
        dropControl();
    // What was queued since the abort is new work, not part of the aborted sequence.
    m_error = UnknownError;
    m_errorString = tr("Operation aborted");
    finish(true, true);
}

void FtpClient::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

// The TCP connection does not yet complete connectToHost; the greeting the server sends next does,
// in onReply().
void FtpClient::onControlConnected()
{
    m_awaitingGreeting = true;
    setState(Connected);
}

void FtpClient::onControlReadyRead()
{
    if (cuttingOff()) {
        m_control->readAll();
        return;
    }
    // A read may bring part of a line or several lines. Complete ones are taken off the front, and
    // the rest waits for more bytes.
    m_controlBuffer += m_control->readAll();
    int newline = -1;
    while ((newline = m_controlBuffer.indexOf('\n')) >= 0) {
        QByteArray line = m_controlBuffer.left(newline);
        m_controlBuffer.remove(0, newline + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.size() > maxReplyLineLength || !takeReplyLine(line)) {
            protocolError();
            return;
        }
        // The reply may have ended the session, or a signal handler may have aborted the command;
        // lines still buffered must then not be taken as replies.
        if (m_state == Unconnected || cuttingOff())
            return;
    }
    // Catches a line that has not ended yet, so a server that sends no line break cannot make the
    // buffer grow without limit.
    if (m_controlBuffer.size() > maxReplyLineLength)
        protocolError();
}

// Returns false for a line that breaks the reply format. m_replyCode is 0 outside a multi-line
// reply and holds its code inside one. "220-Welcome", " text", "220 Ready" become one reply 220
// with the text "Welcome\n text\nReady"; a further "220-" line in between would be kept whole,
// since only the code alone or followed by a space closes the reply.
bool FtpClient::takeReplyLine(const QByteArray &line)
{
    const QString text = QString::fromUtf8(line);
    if (m_replyCode == 0) {
        if (!isReplyCode(line))
            return false;
        const int code = line.left(3).toInt();
        if (line.size() > 3 && line.at(3) == '-') {
            m_replyCode = code;
            m_replyLines = QStringList{text.mid(4)};
            return true;
        }
        onReply(code, text.mid(4).trimmed());
        return true;
    }
    if (m_replyLines.size() >= maxReplyLines)
        return false;
    if (line.startsWith(QByteArray::number(m_replyCode) + ' ')
        || line == QByteArray::number(m_replyCode)) {
        const int code = m_replyCode;
        m_replyLines.append(text.mid(4));
        const QString reply = m_replyLines.join(QLatin1Char('\n')).trimmed();
        // The reply state is reset before the reply is handled, because handling it can end the
        // command or drop the session.
        m_replyCode = 0;
        m_replyLines.clear();
        onReply(code, reply);
    } else {
        m_replyLines.append(text);
    }
    return true;
}

// After an invalid line the start of the next reply is unknown, so the session is given up instead
// of read further. With no command running, the state change is all that is reported.
void FtpClient::protocolError()
{
    dropControl();
    if (m_current.command != None && !cuttingOff())
        fail(UnknownError, tr("The server sent an invalid reply"));
}

void FtpClient::onControlError()
{
    if (cuttingOff())
        return;
    if (m_state == HostLookup || m_state == Connecting) {
        Error error = UnknownError;
        if (m_control->error() == QAbstractSocket::HostNotFoundError)
            error = HostNotFound;
        else if (m_control->error() == QAbstractSocket::ConnectionRefusedError)
            error = ConnectionRefused;
        // Read before dropControl(), since closing the socket resets its error string.
        const QString text = m_control->errorString();
        dropControl();
        if (m_current.command == ConnectToHost)
            fail(error, text);
        return;
    }
    // An error that leaves the socket connected is ignored. Otherwise the loss is handled here,
    // and the disconnected signal that may follow finds the state already Unconnected.
    if (m_control->state() == QAbstractSocket::UnconnectedState)
        onControlClosed();
}

void FtpClient::onControlClosed()
{
    if (m_state == Unconnected || cuttingOff())
        return;
    QString reason = m_control->errorString();
    if (m_control->error() == QAbstractSocket::RemoteHostClosedError
        || m_control->error() == QAbstractSocket::UnknownSocketError)
        reason = tr("The server closed the connection");
    // dropControl() emits stateChanged, whose handlers may abort, so the command is compared again
    // before it is ended. A server that closes while no command runs causes a state change and no
    // failure.
    const int id = m_current.id;
    dropControl();
    if (m_current.command == None || m_current.id != id || cuttingOff())
        return;
    // Losing the connection while waiting for the reply to QUIT is what close() wanted, so it
    // counts as success.
    if (m_current.command == Close)
        finish(false);
    else
        fail(UnknownError, reason);
}

// Clears all that belongs to the session, so that leftovers of one connection are not read as
// replies of the next. The running command is not ended; callers do that with finish() or fail()
// afterwards. On an unconnected client no state change is emitted.
void FtpClient::dropControl()
{
    closeData();
    m_controlBuffer.clear();
    m_replyLines.clear();
    m_replyCode = 0;
    m_awaitingGreeting = false;
    const bool wasOpen = m_state != Unconnected;
    // The state changes first, so that the closing socket's own signals find the session gone.
    m_state = Unconnected;
    m_control->abort();
    if (wasOpen)
        emit stateChanged(Unconnected);
}

void FtpClient::onReply(int code, const QString &text)
{
    if (m_awaitingGreeting) {
        // A greeting such as 120 announces a delay; the real one follows and is still awaited.
        if (code / 100 == 1)
            return;
        m_awaitingGreeting = false;
        if (m_current.command != ConnectToHost)
            return;
        if (code / 100 == 2) {
            finish(false);
        } else {
            dropControl();
            fail(UnknownError, text);
        }
        return;
    }
    // Code 421 can come at any time, even with no command running, so it is handled before the
    // reply is matched to a command.
    if (code == 421) {
        // The server is closing the session.
        const int id = m_current.id;
        dropControl();
        if (m_current.command != None && m_current.id == id && !cuttingOff())
            fail(UnknownError, text);
        return;
    }
    switch (m_current.command) {
    case Login:
        onLoginReply(code, text);
        break;
    // Whatever the server answers to QUIT, the connection is closed and the command succeeds.
    case Close:
        dropControl();
        finish(false);
        break;
    case RawCommand: {
        // A handler of rawCommandReply may abort the command, in which case cutOff() ends it
        // instead.
        const int id = m_current.id;
        emit rawCommandReply(code, text);
        if (m_current.id == id && !cuttingOff())
            finish(false);
        break;
    }
    case Cd:
    case Mkdir:
    case Remove:
    case Rmdir:
        // A 1xx reply announces another one, so the command goes on waiting. Anything but 2xx
        // after that is a failure, 3xx included.
        if (code / 100 == 1)
            return;
        if (code / 100 == 2)
            finish(false);
        else
            fail(UnknownError, text);
        break;
    case Rename:
        if (code / 100 == 1)
            return;
        // RNFR must be answered with 350 before the new name is sent, and only a 2xx after RNTO
        // completes the rename. The flag makes a 2xx to RNFR, or a second 350, a failure.
        if (code == 350 && !m_renameTargetSent) {
            m_renameTargetSent = true;
            sendLine("RNTO " + m_current.target.toUtf8());
        } else if (code / 100 == 2 && m_renameTargetSent) {
            finish(false);
        } else {
            fail(UnknownError, text);
        }
        break;
    case List:
    case Get:
    case Put:
        onTransferReply(code, text);
        break;
    default:
        break;
    }
}

// A 2xx right after USER logs in without a password being sent. A 331 after PASS would ask for it
// again and fails the login, so the exchange cannot loop.
void FtpClient::onLoginReply(int code, const QString &text)
{
    if (code == 331 && !m_passwordSent) {
        m_passwordSent = true;
        sendLine("PASS " + m_current.password.toUtf8());
        return;
    }
    if (code / 100 == 2) {
        setState(LoggedIn);
        finish(false);
    } else if (code == 530) {
        fail(NoError, text);
    } else {
        fail(UnknownError, text);
    }
}

void FtpClient::beginTransfer()
{
    // The total stays 0 for a download, as its size is not asked for; dataTransferProgress then
    // reports 0 as total. An upload sets it once its source is open.
    m_transferred = 0;
    m_total = 0;
    m_dataEnded = false;
    m_finalReplied = false;
    m_preliminaryReplied = false;
    m_dataBuffer.clear();
    m_skippingLine = false;
    if (m_current.command == List) {
        requestDataAddress();
        return;
    }
    // Bytes of an earlier download that were not read are lost here. They stay available after
    // their command has ended, until the next download starts.
    if (m_current.command == Get)
        m_received.clear();
    m_phase = TypeSent;
    sendLine(m_current.type == Binary ? "TYPE I" : "TYPE A");
}

// PASV and PORT can express only IPv4 addresses, so other peers get EPSV and EPRT. An IPv4 address
// mapped into IPv6 counts as IPv4.
void FtpClient::requestDataAddress()
{
    m_phase = AddressSent;
    bool ipv4 = false;
    if (m_mode == Passive) {
        m_control->peerAddress().toIPv4Address(&ipv4);
        sendLine(ipv4 ? "PASV" : "EPSV");
        return;
    }
    // Listens on the address the control connection uses, which the server can already reach, with
    // port 0 letting the system choose a free port.
    const QHostAddress local = m_control->localAddress();
    m_listener = new QTcpServer(this);
    connect(m_listener, &QTcpServer::newConnection, this, &FtpClient::onDataConnection);
    if (!m_listener->listen(local, 0)) {
        fail(UnknownError, m_listener->errorString());
        return;
    }
    const quint16 port = m_listener->serverPort();
    const quint32 address = local.toIPv4Address(&ipv4);
    if (ipv4) {
        QStringList fields;
        for (int shift = 24; shift >= 0; shift -= 8)
            fields.append(QString::number((address >> shift) & 0xff));
        fields << QString::number(port >> 8) << QString::number(port & 0xff);
        sendLine("PORT " + fields.join(QLatin1Char(',')).toLatin1());
    } else {
        sendLine("EPRT |2|" + local.toString().toLatin1() + '|' + QByteArray::number(port) + '|');
    }
}

// The phase tells which sent line a reply answers, since the code alone does not.
void FtpClient::onTransferReply(int code, const QString &text)
{
    switch (m_phase) {
    case TypeSent:
        if (code / 100 == 2)
            requestDataAddress();
        else
            fail(UnknownError, text);
        return;
    case AddressSent:
        if (code / 100 != 2)
            fail(UnknownError, text);
        else if (m_mode == Passive)
            openDataConnection(text);
        else
            sendTransferCommand();
        return;
    // No line is awaiting a reply while the data connection is being opened, so only an error code
    // matters here.
    case WaitingForData:
        if (code >= 400)
            fail(UnknownError, text);
        return;
    case CommandSent:
    case Transferring:
        if (code / 100 == 1) {
            m_preliminaryReplied = true;
            m_phase = Transferring;
            writeUpload();
        } else if (code / 100 == 2) {
            // The final reply travels on another connection than the data and may overtake it, so
            // it does not end the transfer alone.
            m_finalReplied = true;
            endTransferIfComplete();
        } else {
            fail(UnknownError, text);
        }
        return;
    case Idle:
        return;
    }
}

void FtpClient::openDataConnection(const QString &reply)
{
    bool ipv4 = false;
    const QHostAddress peer = m_control->peerAddress();
    peer.toIPv4Address(&ipv4);
    const quint16 port = passivePort(reply, !ipv4);
    if (port == 0) {
        fail(UnknownError, tr("The server sent an invalid passive-mode reply"));
        return;
    }
    // The data connection goes to the server of the control connection whatever host the reply
    // names: a reply naming another host would turn the client against that host.
    auto *socket = new QTcpSocket(this);
    attachData(socket);
    m_phase = WaitingForData;
    // In passive mode the transfer command waits until the data connection stands; in active mode
    // it goes out first and the server connects afterwards.
    connect(socket, &QTcpSocket::connected, this, [this] {
        if (m_phase == WaitingForData)
            sendTransferCommand();
    });
    socket->connectToHost(peer, port);
}

void FtpClient::onDataConnection()
{
    // The listener is tested on each round because handling the data below can end the command,
    // and closeData() then removes it.
    while (QTcpSocket *socket = m_listener ? m_listener->nextPendingConnection() : nullptr) {
        // Only the server of the control connection may connect.
        if (m_data
            || !socket->peerAddress().isEqual(m_control->peerAddress(),
                                              QHostAddress::TolerantConversion)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setParent(this);
        attachData(socket);
        // A transfer uses one data connection, so no more are accepted once it is attached.
        m_listener->close();
        // Bytes that arrived before attachData() connected the signals may get no readyRead of
        // their own, so they are fetched here.
        if (socket->bytesAvailable() > 0)
            onDataReadyRead();
        // The 1xx reply may have come before this connection, when writeUpload() had no socket to
        // write to. Whichever of the two comes last starts the upload.
        writeUpload();
    }
}

// Shared by both modes. A passive connection that cannot be established also ends in the error
// handler below and fails the command.
void FtpClient::attachData(QTcpSocket *socket)
{
    m_data = socket;
    connect(socket, &QTcpSocket::readyRead, this, &FtpClient::onDataReadyRead);
    connect(socket, &QTcpSocket::bytesWritten, this, &FtpClient::onBytesWritten);
    connect(socket, &QTcpSocket::disconnected, this, &FtpClient::onDataClosed);
    connect(socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        // A listing or download ends with the server closing; disconnected reports it.
        if (error == QAbstractSocket::RemoteHostClosedError || m_dataEnded || cuttingOff()
            || !m_data)
            return;
        fail(UnknownError, m_data->errorString());
    });
}

void FtpClient::sendTransferCommand()
{
    const QByteArray argument = m_current.argument.toUtf8();
    QByteArray line;
    switch (m_current.command) {
    case List:
        line = argument.isEmpty() ? QByteArray("LIST") : "LIST " + argument;
        break;
    case Get:
        line = "RETR " + argument;
        break;
    default: {
        // The buffer works directly on the bytes in m_current, so it must be gone before the
        // request is reset; finish() ensures this by calling closeData() first. A null device also
        // takes this branch and uploads an empty file.
        if (m_current.device) {
            m_upload = m_current.device;
        } else {
            m_ownedUpload = std::make_unique<QBuffer>(&m_current.data);
            m_upload = m_ownedUpload.get();
        }
        // A device that is already open is read from its present position and left open at the
        // end; m_deviceOpened marks those the client has to close.
        if (!m_upload->isOpen()) {
            if (!m_upload->open(QIODevice::ReadOnly)) {
                fail(UnknownError, m_upload->errorString());
                return;
            }
            m_deviceOpened = true;
        }
        m_total = m_upload->size();
        line = "STOR " + argument;
        break;
    }
    }
    m_phase = CommandSent;
    sendLine(line);
}

void FtpClient::onDataReadyRead()
{
    if (!m_data || cuttingOff())
        return;
    const QByteArray bytes = m_data->readAll();
    if (m_current.command == List) {
        m_dataBuffer += bytes;
        takeListLines(false);
    } else if (m_current.command == Get && !bytes.isEmpty()) {
        m_received += bytes;
        m_transferred += bytes.size();
        emit dataTransferProgress(m_transferred, m_total);
        emit readyRead();
    }
}

void FtpClient::onDataClosed()
{
    if (!m_data || cuttingOff())
        return;
    // The socket can still hold unread bytes when it reports the disconnect, so they are taken
    // first. Their signals may lead to an abort, hence the second check.
    onDataReadyRead();
    if (!m_data || cuttingOff())
        return;
    // The last line of a listing may come without a line break.
    if (m_current.command == List)
        takeListLines(true);
    // An upload closes the connection itself after its last byte, so a close before that means the
    // server has not received everything.
    if (m_current.command == Put && !m_uploadSent) {
        fail(UnknownError, tr("The data connection closed before the upload ended"));
        return;
    }
    m_dataEnded = true;
    endTransferIfComplete();
}

// Passes on the complete lines and keeps an unfinished one for the next read: "a\r\nb\r\nc" yields
// two lines, and "c" waits for its end or for atEnd. The lines taken are removed together after
// the loop, which spares moving the buffer for each.
void FtpClient::takeListLines(bool atEnd)
{
    const int id = m_current.id;
    qsizetype start = 0;
    qsizetype newline = -1;
    while ((newline = m_dataBuffer.indexOf('\n', start)) >= 0) {
        const QByteArray line = m_dataBuffer.mid(start, newline - start);
        start = newline + 1;
        // This line break ends the overlong line whose beginning was dropped earlier, so the text
        // before it is not an entry.
        if (m_skippingLine)
            m_skippingLine = false;
        else
            takeListLine(line);
        if (m_current.id != id || cuttingOff())
            return;
    }
    m_dataBuffer.remove(0, start);
    if (m_dataBuffer.size() > maxListLineLength) {
        // The rest of an overlong line is dropped up to its end.
        m_dataBuffer.clear();
        m_skippingLine = true;
    }
    if (atEnd) {
        if (!m_skippingLine)
            takeListLine(m_dataBuffer);
        m_dataBuffer.clear();
        m_skippingLine = false;
    }
}

// Lines that are empty, too long, not understood by the parser or without a usable name are
// skipped, and the listing goes on.
void FtpClient::takeListLine(QByteArray line)
{
    if (line.endsWith('\r'))
        line.chop(1);
    if (line.isEmpty() || line.size() > maxListLineLength)
        return;
    FtpListEntry entry;
    if (!parseFtpListLine(entry, line.constData(), int(line.size())))
        return;
    const QString name = listedEntryName(entry);
    if (!name.isEmpty())
        emit listInfo(urlInfoOf(entry, name));
}

// Progress counts what the socket has written out, not what was put in its buffer. A handler that
// aborts here clears m_upload, which makes writeUpload() return at once.
void FtpClient::onBytesWritten(qint64 bytes)
{
    if (m_current.command != Put || cuttingOff())
        return;
    m_transferred += bytes;
    emit dataTransferProgress(m_transferred, m_total);
    writeUpload();
}

// Called on the 1xx reply, on an incoming data connection and whenever bytes have left the socket.
// The conditions make the order of these calls irrelevant: nothing is written before the server
// has agreed and the connection stands.
void FtpClient::writeUpload()
{
    if (m_current.command != Put || !m_data || !m_upload || !m_preliminaryReplied || m_uploadSent
        || m_data->state() != QAbstractSocket::ConnectedState)
        return;
    while (m_data->bytesToWrite() < uploadBacklog && !m_upload->atEnd()) {
        const QByteArray chunk = m_upload->read(uploadChunk);
        // The source was not at its end, so an empty read means it failed; going on would loop
        // without progress.
        if (chunk.isEmpty()) {
            fail(UnknownError, m_upload->errorString());
            return;
        }
        m_data->write(chunk);
    }
    if (m_upload->atEnd()) {
        // Set before disconnecting, because the socket may report the disconnect at once and
        // onDataClosed() would take it for a premature close. The socket still writes out its
        // buffer first, and its closing tells the server where the file ends. An empty source
        // comes here directly and yields an empty file.
        m_uploadSent = true;
        m_data->disconnectFromHost();
    }
}

// Called from both sides, the final reply and the end of the data, so the later one completes the
// transfer and no data is cut off.
void FtpClient::endTransferIfComplete()
{
    if (m_finalReplied && m_dataEnded)
        finish(false);
}

// May be called repeatedly and with nothing open. Downloaded bytes in m_received are kept for the
// caller.
void FtpClient::closeData()
{
    if (m_data) {
        QTcpSocket *socket = m_data;
        // The member is cleared and the signals are cut before abort(), so that closing does not
        // call back into this client. Deletion is deferred because this may run inside a signal of
        // that very socket.
        m_data = nullptr;
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    if (m_listener) {
        m_listener->disconnect(this);
        m_listener->close();
        m_listener->deleteLater();
        m_listener = nullptr;
    }
    if (m_upload && m_deviceOpened)
        m_upload->close();
    m_upload = nullptr;
    m_ownedUpload.reset();
    m_deviceOpened = false;
    m_uploadSent = false;
    m_dataBuffer.clear();
}
