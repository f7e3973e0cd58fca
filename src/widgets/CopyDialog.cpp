/*
 * Follows a FileCopier through its signals and turns them into a label, a percentage and a dialog
 * result. A started request sets the label and the size that later progress reports are measured
 * against, and a question goes back to the copier through answer(). Errors and cancels collect in
 * m_failed, while m_finished marks the one moment when the copier has nothing left to do. After
 * that moment the button or Escape only closes the dialog with the stored result.
 */
#include "widgets/CopyDialog.h"

#include "widgets/StylizedMessageBox.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

CopyDialog::CopyDialog(FileCopier *copier, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_copier(copier)
    , m_fileLabel(new QLabel(this))
    , m_progress(new QProgressBar(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Cancel, this))
{
    setWindowTitle(tr("Copy"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_fileLabel);
    layout->addWidget(m_progress);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &CopyDialog::reject);
    connect(copier, &FileCopier::started, this, &CopyDialog::copyStarted);
    connect(copier, &FileCopier::dataTransferProgress, this, &CopyDialog::copyProgress);
    connect(copier, &FileCopier::done, this, &CopyDialog::copierDone);
    connect(copier, &FileCopier::questionAsked, this, &CopyDialog::questionAsked);
    // The direct connection runs on the emitting thread, so the flag is set at once, even while
    // the queued signals to this dialog still wait in the event loop.
    connect(
        copier, &FileCopier::started, this, [this] { m_copierWorked = true; },
        Qt::DirectConnection);
    // Requests finished before the dialog was made still end it. Requests queued after it report
    // their own end (a failure among them included), which must not be overtaken by this one.
    if (copier->state() == FileCopier::Idle) {
        // Queued, so that the dialog does not end inside its own constructor and a request started
        // in the meantime can still set m_copierWorked.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!m_copierWorked)
                    copierDone(false);
            },
            Qt::QueuedConnection);
    }
}

void CopyDialog::setAutoClose(bool autoClose)
{
    m_autoClose = autoClose;
}

void CopyDialog::copyStarted(int id)
{
    m_currentSize = m_copier->size(id);
    m_fileLabel->setText(tr("Copying %1").arg(QFileInfo(m_copier->sourceFilePath(id)).fileName()));
    // An empty or unknown size shows a full bar at once, because copyProgress skips such files to
    // avoid dividing by zero.
    m_progress->setValue(m_currentSize > 0 ? 0 : 100);
}

void CopyDialog::copyProgress(int id, qint64 progress)
{
    // With a size of 2000 bytes, a progress of 500 gives 25. The bounds keep the bar within 0 to
    // 100 if the file turns out larger than the size read at the start.
    Q_UNUSED(id)
    if (m_currentSize > 0)
        m_progress->setValue(int(qBound(qint64(0), progress * 100 / m_currentSize, qint64(100))));
}

void CopyDialog::copierDone(bool error)
{
    // Recorded before the early return, so a failure in one batch still makes the dialog end
    // Rejected when a later batch succeeds.
    m_failed = m_failed || error;
    // A later batch may already run: the dialog ends with the copier's queue.
    if (m_finished || m_copier->state() == FileCopier::Busy)
        return;
    m_finished = true;
    m_progress->setValue(100);
    if (m_autoClose) {
        done(m_failed ? Rejected : Accepted);
        return;
    }
    m_fileLabel->setText(m_failed ? tr("The copy is incomplete.") : tr("The copy is complete."));
    // Close has the reject role like Cancel, so its click also arrives in reject(), which then
    // ends the dialog.
    m_buttons->setStandardButtons(QDialogButtonBox::Close);
}

void CopyDialog::questionAsked(int id, FileCopier::Question question)
{
    const QString file = QFileInfo(m_copier->destinationFilePath(id)).fileName();
    if (question == FileCopier::DestinationExists) {
        const int button = StylizedMessageBox::question(
            this, windowTitle(), tr("%1 already exists.").arg(file),
            tr("Do you want to replace it?"), QString(),
            QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel,
            QDialogButtonBox::No);
        // Any result other than Yes or No counts as Cancel.
        m_copier->answer(button == QDialogButtonBox::Yes  ? FileCopier::Overwrite
                         : button == QDialogButtonBox::No ? FileCopier::Skip
                                                          : FileCopier::Cancel);
        return;
    }
    const int button = StylizedMessageBox::question(
        this, windowTitle(), tr("%1 could not be copied.").arg(file), m_copier->errorString(id),
        QString(), QDialogButtonBox::Retry | QDialogButtonBox::Ignore | QDialogButtonBox::Abort,
        QDialogButtonBox::Retry);
    m_copier->answer(button == QDialogButtonBox::Retry    ? FileCopier::Retry
                     : button == QDialogButtonBox::Ignore ? FileCopier::Skip
                                                          : FileCopier::Cancel);
}

// Escape and closing the window come here as well as the button, so none of them can end the
// dialog while the copier still works.
void CopyDialog::reject()
{
    if (m_finished) {
        done(m_failed ? Rejected : Accepted);
        return;
    }
    // Set before cancelling, so the result is Rejected even if the copier then reports its end
    // without an error.
    m_failed = true;
    m_copier->cancelAll();
}
