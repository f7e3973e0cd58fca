/*
 * Shows a publication as it runs, with a progress bar, the current file and a console. The
 * constructor connects the publisher's signals before it starts the thread, and the slots turn
 * each report into text or progress. Console lines and generation messages are gathered and shown
 * together by a 50 ms timer. A second timer looks every 100 ms for the end of step 2, delivers the
 * reports still queued, then shows the outcome and enables Close. Until then, trying to close the
 * dialog asks for an abort and is refused.
 */
#include "publishing/UIPublisher.h"

#include "core/util/FileSystemUtil.h"
#include "core/util/QvBrowserLauncher.h"
#include "generation/PublisherInformations.h"
#include "project/WebProject.h"
#include "publishing/Publisher.h"
#include "publishing/PublisherThread.h"
#include "widgets/DetailledView.h"
#include "widgets/QvAdvancedTextBrowser.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include <climits>

namespace {

// "img/a.png" gives "a.png"; a path without a slash is returned whole, and one ending in a slash
// gives an empty name.
QString fileNameOf(const QString &path)
{
    return path.section(QLatin1Char('/'), -1);
}

// "img/a.png" gives "img". "a.png" gives an empty text, which folderLine() words as the site's
// main folder.
QString folderOf(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash);
}

} // namespace

// infos is kept as a pointer and read until the dialog closes, so it must outlive the dialog as
// well as the thread.
UIPublisher::UIPublisher(QWidget *parent, PublisherInformations *infos)
    : QDialog(parent)
    , m_infos(infos)
    , m_thread(new PublisherThread(this, infos))
{
    m_loadingMovie = new QMovie(QStringLiteral(":/images/loading.gif"), QByteArray(), this);
    m_loadingMovie->start();
    setupForm();
    if (m_infos->preview)
        m_lInformations->setText(tr("<b>Your Website is being prepared, please wait...</b>"));

    m_dvDetails->setDetailWidget(m_teConsole);
    m_dvDetails->setResizeWindow(false);
    // The disabled Close button is also the sign that the publication still runs: closeEvent()
    // tests it.
    closeButton()->setEnabled(false);
    m_lLoading->clear();
    m_lLoading->setMovie(m_loadingMovie);
    // setupForm() gives these two labels sample texts, which must not be seen before the first
    // report.
    m_lCurrentFile->clear();
    m_lCurrentFileState->clear();

    connect(m_lInformations, &QLabel::linkActivated, this,
            &UIPublisher::lInformations_linkActivated);
    connect(m_thread, &PublisherThread::publisherStarted, this,
            &UIPublisher::internal_publisherStarted);
    connectPublisher();
    connect(m_dvDetails, &DetailledView::updateGeometryRequested, this,
            &UIPublisher::updateGeometryRequested);
    connect(m_dbbButtons, &QDialogButtonBox::clicked, this, &UIPublisher::on_dbbButtons_clicked);

    // Before the publication starts: its first step reports on this thread.
    m_reportsTimer.setSingleShot(true);
    m_reportsTimer.setInterval(50);
    connect(&m_reportsTimer, &QTimer::timeout, this, &UIPublisher::showLatestReports);
    // Step 1 runs inside this call, so its reports reach the slots before the constructor goes on.
    // The lines they log wait for m_reportsTimer, which fires only when events are handled again.
    m_thread->startPublication();

    connect(&m_threadTimer, &QTimer::timeout, this, &UIPublisher::internal_ThreadTimer);
    m_threadTimer.setInterval(100);
    m_threadTimer.start();
    updateGeometryRequested();
}

// The thread is a child of the dialog and is deleted with it; its own destructor waits for a run
// that has not ended.
UIPublisher::~UIPublisher() = default;

void UIPublisher::setupForm()
{
    setObjectName(QStringLiteral("UIPublisher"));
    setWindowTitle(tr("Publisher"));
    resize(647, 429);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    m_lInformations
        = new QLabel(tr("<b>Your Website is being published, please wait...</b>"), this);
    m_lInformations->setObjectName(QStringLiteral("lInformations"));
    m_lInformations->setAlignment(Qt::AlignCenter);
    m_lInformations->setWordWrap(true);
    m_lInformations->setMinimumWidth(623);
    m_lInformations->setMaximumHeight(200);
    m_lInformations->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    verticalLayout->addWidget(m_lInformations);

    m_pbProgress = new QProgressBar(this);
    m_pbProgress->setObjectName(QStringLiteral("pbProgress"));
    verticalLayout->addWidget(m_pbProgress);

    auto *hboxLayout = new QHBoxLayout();
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    hboxLayout->setSpacing(3);
    m_lLoading = new QLabel(this);
    m_lLoading->setObjectName(QStringLiteral("lLoading"));
    m_lCurrentFile = new QLabel(tr("filename.ext"), this);
    m_lCurrentFile->setObjectName(QStringLiteral("lCurrentFile"));
    // File names go into this label, so a name with angle brackets must not be read as rich text.
    m_lCurrentFile->setTextFormat(Qt::PlainText);
    m_lCurrentFile->setWordWrap(true);
    m_lCurrentFile->setIndent(5);
    m_lCurrentFileState = new QLabel(tr("100/100"), this);
    m_lCurrentFileState->setObjectName(QStringLiteral("lCurrentFileState"));
    m_lCurrentFileState->setTextFormat(Qt::PlainText);
    for (QLabel *label : {m_lLoading, m_lCurrentFile, m_lCurrentFileState})
        hboxLayout->addWidget(label, 0, Qt::AlignLeft | Qt::AlignVCenter);
    verticalLayout->addLayout(hboxLayout);

    m_dvDetails = new DetailledView(this);
    m_dvDetails->setObjectName(QStringLiteral("dvDetails"));
    verticalLayout->addWidget(m_dvDetails);

    m_teConsole = new QTextEdit(this);
    m_teConsole->setObjectName(QStringLiteral("teConsole"));
    m_teConsole->setReadOnly(true);
    m_teConsole->setMinimumHeight(250);
    m_teConsole->setTabStopDistance(40);
    m_teConsole->setFrameShape(QFrame::StyledPanel);
    m_teConsole->setFrameShadow(QFrame::Plain);
    QPalette palette = m_teConsole->palette();
    // The inactive group gets the same colours, so the console stays white on black when the
    // window loses the focus. The disabled group is set apart below, in greys.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, Qt::white);
        palette.setColor(group, QPalette::Base, Qt::black);
    }
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(106, 104, 100));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(212, 208, 200));
    m_teConsole->setPalette(palette);
    verticalLayout->addWidget(m_teConsole);

    m_dbbButtons = new QDialogButtonBox(QDialogButtonBox::Abort | QDialogButtonBox::Close, this);
    m_dbbButtons->setObjectName(QStringLiteral("dbbButtons"));
    verticalLayout->addWidget(m_dbbButtons);
}

// Out of line: the header names the thread's class only.
PublisherThread *UIPublisher::publisherThread() const
{
    return m_thread;
}

// The default connection type depends on the emitting thread: a report from step 1 calls its slot
// at once, while one from step 2 is posted to the dialog. The slots therefore run on the GUI
// thread in both cases and may touch widgets.
void UIPublisher::connectPublisher()
{
    Publisher *publisher = m_thread->publisher();
    connect(publisher, &Publisher::busyChanged, this, &UIPublisher::internal_busyChanged);
    connect(publisher, &Publisher::stateChanged, this, &UIPublisher::internal_stateChanged);
    connect(publisher, &Publisher::transfertStarted, this, &UIPublisher::internal_transfertStarted);
    connect(publisher, &Publisher::bytesUploaded, this, &UIPublisher::internal_bytesUploaded);
    connect(publisher, &Publisher::transfertFinished, this,
            &UIPublisher::internal_transfertFinished);
    connect(publisher, &Publisher::resourceRemoved, this, &UIPublisher::internal_resourceRemoved);
    connect(publisher, &Publisher::message, this, &UIPublisher::internal_message);
    connect(publisher, &Publisher::generalInformations, this,
            &UIPublisher::internal_generalInformations);
    connect(publisher, &Publisher::informations, this, &UIPublisher::internal_informations);
    connect(publisher, &Publisher::consoleInformations, this,
            &UIPublisher::internal_consoleInformations);
    connect(publisher, &Publisher::generationProgress, this,
            &UIPublisher::internal_generationProgress);
}

QAbstractButton *UIPublisher::abortButton() const
{
    return m_dbbButtons->button(QDialogButtonBox::Abort);
}

QAbstractButton *UIPublisher::closeButton() const
{
    return m_dbbButtons->button(QDialogButtonBox::Close);
}

// Console lines hold file names and server texts: they are inserted as plain text, never
// guessed to be rich text.
void UIPublisher::appendLog(const QString &msg, bool newline)
{
    // The first line after a refresh opens an edit block, which holds for the whole document, so
    // text inserted through the other cursor below belongs to it too. The console is laid out once
    // for the batch rather than for each line. showLatestReports() must close the block.
    if (m_logBlock.isNull()) {
        m_logBlock = QTextCursor(m_teConsole->document());
        m_logBlock.beginEditBlock();
        showReportsSoon();
    }
    QTextCursor cursor(m_teConsole->document());
    cursor.movePosition(QTextCursor::End);
    // Without newline the text continues the last line: "a.png..." then "OK" reads "a.png...OK".
    // An empty console gets no blank first line.
    if (newline && !m_teConsole->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(msg);
}

void UIPublisher::showReportsSoon()
{
    // A running timer is not restarted: a steady flow of reports less than 50 ms apart would
    // otherwise put off the display until the flow stopped.
    if (!m_reportsTimer.isActive())
        m_reportsTimer.start();
}

// Called by the timer, and directly when the publication ends, hence the stop(). A null m_logBlock
// means that no block is open, so each block begun is ended exactly once and the next line opens a
// new one.
void UIPublisher::showLatestReports()
{
    m_reportsTimer.stop();
    if (!m_logBlock.isNull()) {
        m_logBlock.endEditBlock();
        m_logBlock = QTextCursor();
        // The console's cursor goes to the end, and its view with it, once the lines are laid
        // out: moved while the block was open, it took the view to where the layout did not
        // know them yet, the top of the console.
        m_teConsole->moveCursor(QTextCursor::End);
    }
    // Only the latest message is kept; those it replaced between two refreshes are never shown.
    if (m_pendingFile) {
        m_lCurrentFile->setText(*m_pendingFile);
        m_pendingFile.reset();
    }
}

void UIPublisher::lInformations_linkActivated(const QString &url)
{
    if (url == QLatin1String("web_site")) {
        // Set before accept() so that a close event cannot emit openWebSite() a second time.
        m_openWebSiteEmitted = true;
        emit openWebSite();
        accept();
        return;
    }
    QvBrowserLauncher::open(QvAdvancedTextBrowser::linkUrl(url), true);
}

void UIPublisher::internal_publisherStarted()
{
    appendLog(QStringLiteral("*** ") + tr("Synchronization started"));
}

void UIPublisher::internal_ThreadTimer()
{
    if (!m_thread || !m_thread->isTraitmentFinished())
        return;
    // Stopped first, so that the end is handled only once.
    m_threadTimer.stop();
    // The reports step 2 sent before its end are shown before the end is handled, so that the
    // last file's outcome is not dropped as a late report. The generation's lines come through
    // the publisher, which relays them on this thread: those still queued to it go first.
    if (Publisher *publisher = m_thread->publisher())
        QCoreApplication::sendPostedEvents(publisher, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    internal_publisherFinished(m_thread->traitmentResult());
}

// The argument is not used: the outcome comes from the publisher's status, which tells an abort
// from an error. The order matters here: pending reports are shown first, and Close is enabled
// before the dialog may close itself.
void UIPublisher::internal_publisherFinished(bool)
{
    showLatestReports();
    // From here on internal_transfertFinished() ignores what it receives.
    m_finished = true;
    WebProject::setCurrentProject(m_infos->project);
    abortButton()->setEnabled(false);

    const QString size = FileSystemUtil::sizeText(m_thread ? m_thread->generatedSize() : 0);
    // Kept in a member because closeEvent() needs it later, through opensPreview().
    m_finalStatus = m_thread ? m_thread->publisherStatus() : 0;
    // A status that no case handles keeps the text already shown.
    QString text = m_lInformations->text();
    switch (m_finalStatus) {
    case Publisher::StatusNone:
        text = QStringLiteral("NONE CASE");
        break;
    case Publisher::StatusAccountError:
        text = tr("There is a problem connecting to your .Mac account. Please check in your system "
                  "settings that you define your .Mac account.");
        break;
    case Publisher::StatusAbortedByUser:
        text = tr("end_synchro_aborted_by_user");
        break;
    case Publisher::StatusPublished:
    case Publisher::StatusAlreadyPublished: {
        appendLog(QStringLiteral("*** %1").arg(tr("synchro_finished size=%1").arg(size)));
        // The label shows rich text, so an ampersand or an angle bracket in the address has to be
        // escaped.
        const QString address = m_infos->webSiteUrl.toHtmlEscaped();
        // Preview is tested first: it gives the same text for both statuses, without an address,
        // and leaves out the advice to save the site.
        if (m_infos->preview)
            text = tr("you_can_preview_your_site");
        else if (m_finalStatus == Publisher::StatusAlreadyPublished)
            text = tr("your web site is already published and available at %1").arg(address);
        else
            text = tr("you_can_view_your_site at adress %1").arg(address);
        if (!m_infos->preview)
            text += QStringLiteral("<br><br>")
                    + tr("warning save your site, you can can't retrieve it from internet");
        break;
    }
    // Escaping comes before the newlines are replaced; the other way round, the inserted break
    // tags would be shown as text.
    case Publisher::StatusError:
        // Server replies may hold markup: shown as text, a line for each of their lines.
        text = (m_thread ? m_thread->errorMessage() : QString())
                   .toHtmlEscaped()
                   .replace(QLatin1Char('\n'), QLatin1String("<br>"));
        break;
    case Publisher::StatusAbortedByTimeout:
        text = tr("end_synchro_aborted_by_timeout");
        break;
    default:
        break;
    }
    m_lInformations->setText(QStringLiteral("<center>") + text + QStringLiteral("</center>"));

    for (QWidget *widget :
         {static_cast<QWidget *>(m_pbProgress), static_cast<QWidget *>(m_lLoading),
          static_cast<QWidget *>(m_lCurrentFile), static_cast<QWidget *>(m_lCurrentFileState)})
        widget->hide();
    updateGeometryRequested();
    m_teConsole->moveCursor(QTextCursor::End);
    closeButton()->setEnabled(true);
    // Close was enabled just above, otherwise closeEvent() would refuse this and ask for an abort.
    // A preview that ended well thus closes by itself, and closeEvent() emits openWebSite().
    if (opensPreview())
        reject();
}

// Errors, aborts and timeouts are left out, so that their message stays on screen. The answer
// counts only once internal_publisherFinished() has stored the final status; closeEvent() asks
// after Close is enabled, which comes later.
bool UIPublisher::opensPreview() const
{
    return m_infos->preview
           && (m_finalStatus == Publisher::StatusNone || m_finalStatus == Publisher::StatusPublished
               || m_finalStatus == Publisher::StatusAlreadyPublished);
}

void UIPublisher::internal_busyChanged(bool busy)
{
    setCursor(busy ? Qt::WaitCursor : Qt::ArrowCursor);
}

void UIPublisher::internal_stateChanged(int state)
{
    QString text;
    switch (state) {
    case Publisher::StateIdle:
        text = QStringLiteral("IDLE");
        break;
    case Publisher::StateGenerating:
        text = tr("Generating website");
        break;
    case Publisher::StateInitializing:
        text = tr("Initializing files for publication");
        break;
    case Publisher::StateUpdating: {
        const qint64 total = m_thread ? m_thread->bytesToUpload() : 0;
        // QProgressBar counts in int. Beyond INT_MAX bytes the bar counts units of 1024:
        // 3221225472 bytes become 3145728. A total of 0 gives the range 0 to 0, which QProgressBar
        // shows as a busy indicator.
        m_barShift = total > INT_MAX ? 10 : 0;
        m_sentBytes = 0;
        m_pbProgress->setRange(0, barValue(total));
        text = tr("Updating files");
        break;
    }
    default:
        break;
    }
    appendLog(QStringLiteral("*** ") + text);
}

// The range and the value must both go through here, so that they use the same shift. With a shift
// of 10, totals from 2 TiB up no longer fit an int and are held at INT_MAX.
int UIPublisher::barValue(qint64 bytes) const
{
    return int(qMin<qint64>(bytes >> m_barShift, INT_MAX));
}

// The bar moves at once while the text waits for the timer. The counts are set as they come, not
// through barValue(); the updating state later sets a new range in bytes.
void UIPublisher::internal_generationProgress(const QString &msg, int current, int total)
{
    m_pendingFile = msg;
    showReportsSoon();
    m_pbProgress->setMaximum(total);
    m_pbProgress->setValue(current);
}

// Writes a heading only when the folder changes: after "img/a.png", "img/b.png" adds none and
// "index.html" does. Transfers and removals share m_currentFolder, so either can make the other
// write a new heading.
void UIPublisher::folderLine(const QString &filename)
{
    const QString folder = folderOf(filename);
    if (folder == m_currentFolder)
        return;
    m_currentFolder = folder;
    appendLog(folder.isEmpty() ? tr("In the site's main folder:")
                               : tr("In the folder %1:").arg(folder));
}

void UIPublisher::internal_transfertStarted(const QString &filename)
{
    folderLine(filename);
    // A generation message still waiting would otherwise replace the text set below when the timer
    // fires.
    m_pendingFile.reset();
    m_lCurrentFile->setText(tr("Sending File '%1'...").arg(fileNameOf(filename)));
    m_lCurrentFileState->setText(QStringLiteral(".. / .."));
    // The line is left open for internal_transfertFinished() to complete.
    appendLog(fileNameOf(filename) + QStringLiteral("..."));
}

void UIPublisher::internal_bytesUploaded(const QString &url, qint64 transferred, qint64 total)
{
    // transferred is the running count for one file, so its previous count is taken out before the
    // new one is added. Reports of 100 then 250 for one file and 40 for the next give 100, 250 and
    // 290. If a file starts again from a lower count, the sum goes down with it.
    if (url != m_lastUploadUrl || transferred != m_lastTransferred || total != m_lastTotal) {
        if (url == m_lastUploadUrl)
            m_sentBytes -= m_lastTransferred;
        m_sentBytes += transferred;
        m_lastUploadUrl = url;
        m_lastTransferred = transferred;
        m_lastTotal = total;
    }
    m_pbProgress->setValue(barValue(m_sentBytes));
    m_lCurrentFileState->setText(QStringLiteral("%1 / %2").arg(
        FileSystemUtil::sizeText(transferred), FileSystemUtil::sizeText(total)));
}

void UIPublisher::internal_transfertFinished(const QString &, bool b_success)
{
    // A report that comes after the end would add its "OK" to the closing line of the console.
    if (m_finished)
        return;
    // A failed transfer adds nothing, so its line stays at "...".
    appendLog(b_success ? QStringLiteral("OK") : QString(), false);
}

void UIPublisher::internal_resourceRemoved(const QString &filename, bool b_success)
{
    folderLine(filename);
    // Both values go through one arg() call, so a "%2" inside a file name is not taken for a
    // placeholder.
    appendLog(tr("Deleting %1...%2")
                  .arg(fileNameOf(filename), b_success ? QStringLiteral("OK") : QString()));
}

void UIPublisher::internal_message(const QString &message)
{
    appendLog(tr("Message: %1").arg(message));
}

void UIPublisher::internal_generalInformations(const QString &)
{}

void UIPublisher::internal_informations(const QString &)
{}

void UIPublisher::internal_consoleInformations(const QString &msg)
{
    // The generation and the publisher mark these lines in a notation that the site generator's
    // console shows as it is; here they are said in words.
    const struct
    {
        QLatin1String mark;
        // QT_TR_NOOP only marks the wording for the translation tools; tr() translates it once a
        // mark has matched.
        const char *wording;
    } marks[] = {
        {QLatin1String("##remove #"), QT_TR_NOOP("Removed from the site: %1")},
        {QLatin1String("# Cleaning empty folders... "),
         QT_TR_NOOP("Removing the empty folders...")},
        {QLatin1String("remove empty folder: "), QT_TR_NOOP("Empty folder removed: %1")},
    };
    for (const auto &mark : marks) {
        // The text after the mark fills the wording: "remove empty folder: img/old" gives "Empty
        // folder removed: img/old". A wording without "%1" is used alone and the rest of the line
        // is dropped. Lines with no mark are logged unchanged.
        if (msg.startsWith(mark.mark)) {
            const QString text = tr(mark.wording);
            appendLog(text.contains(QLatin1String("%1")) ? text.arg(msg.mid(mark.mark.size()))
                                                         : text);
            return;
        }
    }
    appendLog(msg);
}

void UIPublisher::on_dbbButtons_clicked(QAbstractButton *button)
{
    if (button == abortButton()) {
        // One request is enough. The dialog stays open until the thread timer sees the end and
        // shows the status.
        button->setEnabled(false);
        if (m_thread)
            m_thread->abort();
    } else if (button == closeButton()) {
        reject();
    }
}

void UIPublisher::updateGeometryRequested()
{
    // Widgets just shown or hidden count only once the layout has taken them in.
    layout()->activate();
    // The window takes its smallest size plus 50 pixels each way, so a size set by the user is
    // lost at every call.
    resize(minimumSizeHint() + QSize(50, 50));
}

// Goes through close() so that Escape and the Close button meet the same test in closeEvent();
// QDialog::reject() would hide the dialog even during a run.
void UIPublisher::reject()
{
    close();
}

void UIPublisher::closeEvent(QCloseEvent *event)
{
    // Still running: the close becomes an abort request, and the dialog has to stay to receive the
    // end.
    if (!closeButton()->isEnabled()) {
        if (m_thread)
            m_thread->abort();
        event->ignore();
        return;
    }
    // The flag keeps openWebSite() to a single emission, whether it comes from the link or from
    // closing.
    if (opensPreview() && !m_openWebSiteEmitted) {
        m_openWebSiteEmitted = true;
        emit openWebSite();
    }
    event->accept();
}
