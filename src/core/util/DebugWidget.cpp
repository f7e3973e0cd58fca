/*
 * Collects diagnostic lines from any thread in a single window that is built when first needed.
 * The static entry points carry their work to the GUI thread, find the view through instance() and
 * call its ordinary methods there. Qt's own messages can be routed into the same log while the
 * message handler is installed. A mutex guards the reference to the view and the handler flag. The
 * toggle action and the visibility of the window follow each other through the show and hide
 * events.
 */
#include "core/util/DebugWidget.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSaveFile>
#include <QThread>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>

namespace {

const char *const selfContext = "DebugWidget";

// Shared by instance() and the message handler switch. It is not recursive, so code that holds it
// must not call either of them again. As a function-local static it is built on first use,
// whatever the order in which other statics are set up.
QMutex &debugMutex()
{
    static QMutex mutex;
    return mutex;
}

// The QPointer turns null when the widget is destroyed, for instance along with its parent, and
// the next instance() call then builds a new view.
QPointer<DebugWidget> &viewReference()
{
    static QPointer<DebugWidget> view;
    return view;
}

bool messageHandlerFlag = false;

// False as long as no application object exists, so callers must handle that case apart from being
// on another thread.
bool onGuiThread()
{
    return QCoreApplication::instance()
           && QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

DebugWidget::DebugWidget(QWidget *parent)
    : QWidget(parent, Qt::Tool)
{
    // Lets the mode travel by name as an argument of queued calls to the slots.
    qRegisterMetaType<DebugWidget::AppendMode>("DebugWidget::AppendMode");

    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DebugWidget"));
    resize(640, 480);

    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    pteLog = new QPlainTextEdit(this);
    pteLog->setObjectName(QStringLiteral("pteLog"));
    pteLog->setReadOnly(true);
    // Without this the editor would keep an undo history of the log.
    pteLog->setUndoRedoEnabled(false);
    pteLog->setTabChangesFocus(true);
    pteLog->setTabStopDistance(40);
    pteLog->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                    | Qt::LinksAccessibleByMouse);
    QPalette palette = pteLog->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setBrush(group, QPalette::Text, QBrush(QColor(255, 255, 255)));
        palette.setBrush(group, QPalette::Base, QBrush(QColor(0, 0, 0)));
    }
    palette.setBrush(QPalette::Disabled, QPalette::Text, QBrush(QColor(69, 69, 69)));
    palette.setBrush(QPalette::Disabled, QPalette::Base, QBrush(QColor(212, 208, 200)));
    pteLog->setPalette(palette);
    pteLog->setFont(QFont(QStringLiteral("Arial")));
    verticalLayout->addWidget(pteLog);

    dbbButtons = new QDialogButtonBox(this);
    dbbButtons->setObjectName(QStringLiteral("dbbButtons"));
    dbbButtons->setStandardButtons(QDialogButtonBox::Save | QDialogButtonBox::Close
                                   | QDialogButtonBox::Reset);
    verticalLayout->addWidget(dbbButtons);

    setWindowTitle(tr("Debug View"));
    // The slot is named in the style of Qt's automatic connections, but the constructor does not
    // call connectSlotsByName(), so this line is what links the buttons to it.
    connect(dbbButtons, &QDialogButtonBox::clicked, this, &DebugWidget::on_dbbButtons_clicked);

    m_toggleAction = new QAction(this);
    m_toggleAction->setCheckable(true);
    retranslateToggleAction();
    connect(m_toggleAction, &QAction::toggled, this, &DebugWidget::toggleAction_toggled);
}

DebugWidget::~DebugWidget() = default;

// Runs the action before returning when already on the GUI thread; otherwise queues it, to run
// once that thread's event loop gets to it. Without an application object the action is dropped. A
// queued action outlives the caller's frame, so it must capture by value.
void DebugWidget::runOnGuiThread(const std::function<void()> &action)
{
    if (onGuiThread())
        action();
    else if (QCoreApplication::instance())
        QMetaObject::invokeMethod(QCoreApplication::instance(), action, Qt::QueuedConnection);
}

DebugWidget *DebugWidget::instance(QWidget *parent)
{
    QMutexLocker locker(&debugMutex());
    QPointer<DebugWidget> &view = viewReference();
    if (view)
        return view;
    // Widgets need a QApplication; under a plain QCoreApplication, or none, callers get null and
    // must cope.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return nullptr;
    if (!onGuiThread()) {
        // A widget may only be built on the GUI thread: hand the creation over and let the
        // caller go on without a view.
        locker.unlock();
        // The parent may be destroyed before the queued call runs. The pointer is then null and
        // the view is built without a parent.
        QPointer<QWidget> guardedParent(parent);
        runOnGuiThread([guardedParent] { instance(guardedParent); });
        return nullptr;
    }
    // The mutex stays locked while the constructor runs, so nothing the constructor triggers may
    // call instance() directly.
    view = new DebugWidget(parent);
    return view;
}

// The strings are captured by value, so the caller's may go at once. A call on the GUI thread
// writes immediately and can therefore come before entries that other threads queued earlier.
void DebugWidget::log(const QString &message, const QString &context, AppendMode mode)
{
    // Entries from other threads travel through the GUI thread's event queue, so the entries of
    // one thread keep their order and the caller never waits for the GUI.
    runOnGuiThread([message, context, mode] {
        if (DebugWidget *view = instance())
            view->appendLog(message, context, mode);
        else if (mode == PlainText || mode == Html)
            // A program without widgets has no view: keep the entry on the error stream.
            std::fprintf(stderr, "%s\n", qPrintable(logLine(message, context, mode)));
    });
}

void DebugWidget::showView()
{
    runOnGuiThread([] {
        if (DebugWidget *view = instance())
            view->show();
    });
}

void DebugWidget::closeView()
{
    runOnGuiThread([] {
        if (DebugWidget *view = instance())
            view->close();
    });
}

void DebugWidget::clearView()
{
    runOnGuiThread([] {
        if (DebugWidget *view = instance())
            view->clear();
    });
}

// Reads the reply on the calling thread and passes on only the finished text, so the reply need
// not outlive the call. A null reply still gives an entry, and the body is added in either case.
void DebugWidget::logNetworkReply(QNetworkReply *reply, const QString &context,
                                  const QByteArray &body)
{
    QStringList lines;
    if (!reply) {
        lines << QStringLiteral("Invalid / Null reply");
    } else {
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // The log never shows a password, neither in the URL nor in the error text quoting it.
        const QUrl url = reply->request().url();
        const QString shownUrl = url.toString(QUrl::RemovePassword);
        QString errorText = reply->errorString();
        if (!url.password().isEmpty())
            errorText.replace(url.toString(), shownUrl);
        // All markers are filled in one pass: a URL holding "%2F" must not receive later values.
        lines << QStringLiteral(
                     "Url: %1 - HTTP Status Code: %2 - Networ Reply Error: %3 - Error String: %4")
                     .arg(shownUrl, status.isValid() ? QString::number(status.toInt()) : QString(),
                          QString::number(int(reply->error())), errorText);
    }
    if (!body.isEmpty()) {
        // The body is shown up to its first zero byte: of "ab", a zero byte and "cd", only "ab" is
        // logged.
        const qsizetype zero = body.indexOf('\0');
        lines << QLatin1Char('\n') + QString::fromUtf8(zero < 0 ? body : body.left(zero));
    }
    log(lines.join(QLatin1Char('\n')), context, PlainText);
}

// Qt calls this on whichever thread raised the message. Types other than the four named, such as
// QtInfoMsg, are neither logged nor printed.
void DebugWidget::messageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    const char *context = nullptr;
    switch (type) {
    case QtDebugMsg:
        context = "QtDebug";
        break;
    case QtWarningMsg:
        context = "QtWarning";
        break;
    case QtCriticalMsg:
        context = "QtCritical";
        break;
    case QtFatalMsg:
        context = "QtFatal";
        break;
    default:
        return;
    }
    // Always queued: a message raised while the view is being built or written to must not
    // re-enter it.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        const QString contextText = QString::fromLatin1(context);
        QMetaObject::invokeMethod(
            app, [message, contextText] { log(message, contextText, PlainText); },
            Qt::QueuedConnection);
    }
    // Written directly besides the queued entry. For a fatal message this line is what remains, as
    // the process ends before the event loop could deliver the entry.
    std::fprintf(stderr, "%s: %s\n", context, message.toLocal8Bit().constData());
    if (type == QtFatalMsg)
        std::abort();
}

void DebugWidget::setMessageHandlerEnabled(bool enabled)
{
    // Held across both steps so that the flag and the installed handler change together. Passing
    // nullptr brings back Qt's default handler.
    QMutexLocker locker(&debugMutex());
    qInstallMessageHandler(enabled ? &DebugWidget::messageHandler : nullptr);
    messageHandlerFlag = enabled;
}

bool DebugWidget::isMessageHandlerEnabled()
{
    QMutexLocker locker(&debugMutex());
    return messageHandlerFlag;
}

QString DebugWidget::timestamp(int kind)
{
    switch (kind) {
    case 0:
        return QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    case 1:
        // The quoted letters are literal and stand in for colons, which Windows does not allow in
        // file names: the time part reads like 14h07m09s.
        return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh'h'mm'm'ss's'"));
    default:
        return QString();
    }
}

QString DebugWidget::lineBreak(AppendMode mode)
{
    switch (mode) {
    case PlainText:
        return QStringLiteral("\n");
    case Html:
        return QStringLiteral("<br />\n");
    }
    // Reached by a mode value outside the enumeration, which the int underlying type permits.
    return QString();
}

QString DebugWidget::logLine(const QString &message, const QString &context, AppendMode mode)
{
    // One pass, so a context holding "%3" does not receive the line break.
    return QStringLiteral("*** %1: %2%3%4").arg(timestamp(0), context, lineBreak(mode), message);
}

void DebugWidget::retranslateToggleAction()
{
    m_toggleAction->setText(tr("Debug view visible"));
}

void DebugWidget::clear()
{
    pteLog->clear();
}

void DebugWidget::saveLog()
{
    const QString defaultName = QStringLiteral("debug_log_%1.html").arg(timestamp(1));
    const QString fileName = QFileDialog::getSaveFileName(
        this, tr("Choose a file name for saving the log"), defaultName);
    // The name is empty when the user cancels the dialog.
    if (!fileName.isEmpty())
        saveLogTo(fileName);
}

bool DebugWidget::saveLogTo(const QString &fileName)
{
    const QString context = QString::fromLatin1(selfContext);
    // QSaveFile writes to a temporary file and puts it in place of the target in commit(), so a
    // failed save leaves an existing file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        appendLog(QStringLiteral("Can't open file for writing '%1'").arg(fileName), context);
        return false;
    }
    const QByteArray html = pteLog->document()->toHtml().toUtf8();
    if (file.write(html) != html.size() || !file.commit()) {
        appendLog(QStringLiteral("Can't write content in file '%1'").arg(fileName), context);
        return false;
    }
    // Appended after the document was converted, so the saved file does not contain its own
    // success line.
    appendLog(QStringLiteral("Log successfully save to '%1'").arg(fileName), context);
    return true;
}

// In Html mode the message and the context are both read as markup, so a caller must escape plain
// text in either. In PlainText mode markup shows literally.
void DebugWidget::appendLog(const QString &message, const QString &context,
                            DebugWidget::AppendMode mode)
{
    if (mode != PlainText && mode != Html)
        return;
    const QString line = logLine(message, context, mode);
    if (mode == PlainText)
        pteLog->appendPlainText(line);
    else
        pteLog->appendHtml(line);
}

void DebugWidget::appendLog(const QString &message, const QString &context)
{
    appendLog(message, context, PlainText);
}

void DebugWidget::toggleAction_toggled(bool checked)
{
    // Breaks the circle: setVisible() leads to showEvent() or hideEvent(), which set the action to
    // the state it already has, and that emits no further toggled signal.
    if (isVisible() != checked)
        setVisible(checked);
}

void DebugWidget::on_dbbButtons_clicked(QAbstractButton *button)
{
    switch (dbbButtons->standardButton(button)) {
    case QDialogButtonBox::Save:
        saveLog();
        break;
    case QDialogButtonBox::Close:
        // The class does not set Qt::WA_DeleteOnClose, so closing merely hides the view and the
        // log is still there when it is shown again.
        close();
        break;
    case QDialogButtonBox::Reset:
        pteLog->clear();
        break;
    default:
        break;
    }
}

void DebugWidget::keyPressEvent(QKeyEvent *event)
{
    // Keys that a focused child leaves unhandled arrive here as well, so Escape also works from
    // within the log.
    QWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
}

void DebugWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, as when the window is minimized or restored.
    // They must not change the action, since the program did not show or hide the view.
    if (!event->spontaneous())
        m_toggleAction->setChecked(true);
}

void DebugWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        m_toggleAction->setChecked(false);
}

void DebugWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Texts set through tr() keep their old language until set again, so the title has to
        // match the one given in the constructor.
        setWindowTitle(tr("Debug View"));
        retranslateToggleAction();
    }
}
