/*
 * Runs a backup or restore from a dialog by handing the work to a BackupManager and turning its
 * signals into log lines, progress and button states. A click on the zip or unzip button goes to
 * startTask, which passes both paths to the worker, checks the target and starts it. While it
 * runs, m_taskRunning keeps reject() from closing the dialog. The worker's taskFinished signal
 * leads to internal_taskFinished, which records the result in success and calls endTask to free
 * the buttons. Closing then accepts or rejects by that recorded result.
 */
#include "vfs/UIBackupManager.h"

#include "ui_UIBackupManager.h"

#include "core/language/LanguageManager.h"
#include "vfs/BackupManager.h"
#include "widgets/StylizedMessageBox.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMovie>
#include <QTextCursor>

// The pictures live in static libraries: register them before the form uses them. The loading
// animation is the site loader's. (Resource registration cannot be declared inside a namespace.)
static void initBackupPictures()
{
    // A function-local static is initialised once, so later dialogs pass through here without
    // registering the resources again.
    static const bool done = [] {
        Q_INIT_RESOURCE(backup_pictures);
        Q_INIT_RESOURCE(project_loader);
        return true;
    }();
    Q_UNUSED(done);
}

UIBackupManager::UIBackupManager(const QString &source, const QString &target, int mode,
                                 QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::UIBackupManager>())
{
    initBackupPictures();
    // The movie is a child of the dialog and starts here, but stays unseen until startTask puts it
    // on the state label.
    loadingMovie = new QMovie(QStringLiteral(":/images/loading.gif"), QByteArray(), this);
    loadingMovie->start();
    ui->setupUi(this);

    ui->pbProgress->hide();
    ui->pbAbort->setEnabled(false);
    for (QToolButton *browse : {ui->tbZipFolder, ui->tbZipFile, ui->tbUnZipFile, ui->tbUnZipFolder})
        browse->setText(QStringLiteral("..."));
    ui->pbAbort->setText(LanguageManager::translate("QDialogButtonBox", "Abort"));
    ui->pbClose->setText(LanguageManager::translate("QDialogButtonBox", "Close"));

    // Created after setupUi, because the slots connected below write to the form's widgets. The
    // slots are virtual, so a signal connected to the base slot still reaches a subclass's
    // override.
    worker = new BackupManager(source, target, mode, this);
    connect(worker, &BackupManager::requestUserConfirmation, this,
            &UIBackupManager::internal_requestUserConfirmation);
    connect(worker, &BackupManager::taskFinished, this, &UIBackupManager::internal_taskFinished);
    connect(worker, &BackupManager::message, this, &UIBackupManager::internal_message);
    connect(worker, &BackupManager::error, this, &UIBackupManager::internal_error);
    connect(worker, &BackupManager::zipFileStarted, this,
            &UIBackupManager::internal_zipFileStarted);
    connect(worker, &BackupManager::zipFileFinished, this,
            &UIBackupManager::internal_zipFileFinished);
    connect(worker, &BackupManager::unZipFileStarted, this,
            &UIBackupManager::internal_unZipFileStarted);
    connect(worker, &BackupManager::unZipFileFinished, this,
            &UIBackupManager::internal_unZipFileFinished);
    connect(worker, &BackupManager::progressChanged, this,
            &UIBackupManager::internal_progressChanged);

    // The fields are filled from the worker rather than from the arguments, so they show the paths
    // the worker holds. Later the flow reverses: startTask copies the fields back into the worker.
    if (mode == BackupManager::Zip) {
        ui->gbUnZip->hide();
        ui->pbUnZip->hide();
        ui->leZipFolder->setText(worker->source());
        ui->leZipFile->setText(worker->target());
    } else {
        ui->gbZip->hide();
        ui->pbZip->hide();
        ui->leUnZipFile->setText(worker->source());
        ui->leUnZipFolder->setText(worker->target());
    }
}

// The worker is also a child of the dialog, but QObject deletes children after the members of this
// class, among them ui, are gone. Deleting it in the body keeps the form alive until the worker
// has ended, and a deleted child leaves its parent's list, so it is not deleted twice.
UIBackupManager::~UIBackupManager()
{
    // Stops a running task and waits for it before the receivers of its signals go.
    delete worker;
}

// The source is the folder in a backup and the archive in a restore, so one field of each group is
// set and the mode need not be checked. The browse buttons are disabled too, since their setText
// would change even a read-only field.
void UIBackupManager::setSourceReadOnly(bool readOnly)
{
    ui->leZipFolder->setReadOnly(readOnly);
    ui->leUnZipFile->setReadOnly(readOnly);
    ui->tbZipFolder->setEnabled(!readOnly);
    ui->tbUnZipFile->setEnabled(!readOnly);
}

void UIBackupManager::setTargetReadOnly(bool readOnly)
{
    ui->leZipFile->setReadOnly(readOnly);
    ui->leUnZipFolder->setReadOnly(readOnly);
    ui->tbZipFile->setEnabled(!readOnly);
    ui->tbUnZipFolder->setEnabled(!readOnly);
}

void UIBackupManager::setExcludedFolderPattern(const QString &pattern)
{
    worker->setExcludedFolderPattern(pattern);
}

void UIBackupManager::setForbiddenFolders(const QStringList &folders)
{
    // The new list replaces the old one. The closing slash makes an entry match whole folder
    // names: "/srv/www" is kept as "/srv/www/", which "/srv/www2/a.zip" does not contain.
    m_forbiddenFolders.clear();
    // An empty entry stays empty (and is passed over): as "/" it would forbid every folder.
    for (const QString &folder : folders)
        m_forbiddenFolders.append(folder.isEmpty() || folder.endsWith(QLatin1Char('/'))
                                      ? folder
                                      : folder + QLatin1Char('/'));
}

QString UIBackupManager::source() const
{
    return worker->source();
}

QString UIBackupManager::target() const
{
    return worker->target();
}

QString UIBackupManager::archiveRootFolder() const
{
    return worker->archiveRootFolder();
}

// Looks for each forbidden folder anywhere in the worker's target, ignoring case: "/www/" refuses
// "/home/WWW/a.zip", and the box then names "/home/WWW", the target's own folder. The first match
// ends the search. Restores pass unchecked.
bool UIBackupManager::checkForbiddenFolders()
{
    if (worker->mode() != BackupManager::Zip)
        return true;
    const QString target = worker->target();
    for (const QString &folder : std::as_const(m_forbiddenFolders)) {
        if (folder.isEmpty() || !target.contains(folder, Qt::CaseInsensitive))
            continue;
        StylizedMessageBox::information(
            this, QString(), tr("this folder %1 is forbidden").arg(QFileInfo(target).path()),
            tr("Please choose a valid folder."), QString(), QDialogButtonBox::Ok,
            QDialogButtonBox::NoButton);
        return false;
    }
    return true;
}

void UIBackupManager::reject()
{
    if (!m_taskRunning)
        QDialog::reject();
}

// With newline false the text continues the last line, which is how a file's result lands behind
// its name: "Compressing /a.html..." followed by "OK". The first entry opens no block, so the log
// does not begin with an empty line.
void UIBackupManager::log(QString msg, bool newline)
{
    // Inserted as plain text: file names and errors are never read as markup.
    QTextCursor cursor(ui->teLog->document());
    cursor.movePosition(QTextCursor::End);
    if (newline && !ui->teLog->document()->isEmpty())
        cursor.insertBlock();
    cursor.insertText(msg);
    ui->teLog->setTextCursor(cursor);
}

void UIBackupManager::internal_requestUserConfirmation(QString msg)
{
    const int answer = StylizedMessageBox::question(
        window(), tr("Need Confirmation..."), msg, QString(), QString(),
        QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No);
    // Anything other than Yes, including closing the box, is passed on as a refusal.
    worker->setUserConfirmation(answer == QDialogButtonBox::Yes);
}

void UIBackupManager::internal_taskFinished(bool success)
{
    ui->lStateLogo->clear();
    // The parameter hides the member of the same name, hence this->. The member outlives the call
    // and decides what the Close button does.
    this->success = success;
    log(tr("Finished: %1").arg(int(success)), true);
    if (success)
        log(tr("Normal exit"), true);
    else if (worker->isAborted())
        log(tr("Abort by user"), true);
    else if (worker->isArchiveCorrupted())
        log(tr("The archive seem corrupt, maybe it bypass the 2Go file limit."), true);
    // The buttons are given back before the box opens, since the box blocks until it is answered.
    endTask();
    if (worker->isArchiveCorrupted())
        StylizedMessageBox::information(
            this, QString(), tr("The archive seem corrupt, maybe it bypass the 2Go file limit."),
            QString(), QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}

void UIBackupManager::internal_message(QString msg)
{
    log(msg, true);
}

void UIBackupManager::internal_error(QString error)
{
    log(tr("Error") + QLatin1Char(':') + error, true);
}

void UIBackupManager::internal_zipFileStarted(QString filename)
{
    // filename is this slot's own copy, so remove() can shorten it in place: with source
    // "/home/a/site", "/home/a/site/index.html" is logged as "/index.html".
    log(tr("Compressing %1...").arg(filename.remove(worker->source())), true);
}

void UIBackupManager::internal_zipFileFinished(QString filename, bool succes)
{
    // The name is not needed, as the result is appended to the line the matching start slot
    // opened. This relies on no other message being logged between the two.
    Q_UNUSED(filename)
    log(fileResultText(succes), false);
}

void UIBackupManager::internal_unZipFileStarted(QString filename)
{
    log(tr("Uncompressing %1...").arg(filename), true);
}

void UIBackupManager::internal_unZipFileFinished(QString filename, bool succes)
{
    Q_UNUSED(filename)
    log(fileResultText(succes), false);
}

void UIBackupManager::internal_progressChanged(int current, int total)
{
    // The range is set before the value because QProgressBar ignores a value outside its range. A
    // total of 0 gives the range 0 to 0, which Qt draws as a busy indicator.
    ui->pbProgress->setRange(0, total);
    ui->pbProgress->setValue(current);
    if (ui->pbProgress->isHidden())
        ui->pbProgress->show();
}

// No connect call names the on_..._clicked slots: setupUi links them by object and signal name, so
// renaming one cuts its link without a compile error. A cancelled file dialog returns an empty
// path, and the field then keeps its text.
void UIBackupManager::on_tbZipFolder_clicked()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Choose a folder to bakup"),
                                                             QString(), QFileDialog::ShowDirsOnly);
    if (!folder.isEmpty())
        ui->leZipFolder->setText(folder);
}

void UIBackupManager::on_tbZipFile_clicked()
{
    const QString file = QFileDialog::getSaveFileName(this, tr("Choose a file for your backup"));
    if (!file.isEmpty())
        ui->leZipFile->setText(file);
}

void UIBackupManager::on_tbUnZipFile_clicked()
{
    const QString file = QFileDialog::getOpenFileName(this, tr("Choose the file to restore"));
    if (!file.isEmpty())
        ui->leUnZipFile->setText(file);
}

void UIBackupManager::on_tbUnZipFolder_clicked()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Choose a folder to restore your bakup to"), QString(), QFileDialog::ShowDirsOnly);
    if (!folder.isEmpty())
        ui->leUnZipFolder->setText(folder);
}

void UIBackupManager::on_pbAbort_clicked()
{
    // The dialog's state is left alone here; the buttons change back when taskFinished arrives.
    worker->abort();
}

void UIBackupManager::on_pbZip_clicked()
{
    startTask(tr("Backup in progress..."), ui->leZipFolder->text(), ui->leZipFile->text());
}

void UIBackupManager::on_pbUnZip_clicked()
{
    startTask(tr("Restore in progress..."), ui->leUnZipFile->text(), ui->leUnZipFolder->text());
}

void UIBackupManager::on_pbClose_clicked()
{
    if (success)
        accept();
    else
        reject();
}

void UIBackupManager::startTask(const QString &stateText, const QString &source,
                                const QString &target)
{
    ui->lStateLogo->clear();
    ui->lStateLogo->setMovie(loadingMovie);
    ui->lState->clear();
    ui->lState->setText(stateText);
    // The paths must reach the worker before the check, which reads the target from the worker and
    // not from the field.
    worker->setSource(source);
    worker->setTarget(target);
    if (!checkForbiddenFolders())
        return;
    // Set before start(), so that Escape is already ignored when the worker begins.
    m_taskRunning = true;
    worker->start();
    ui->pbAbort->setEnabled(true);
    ui->pbZip->setEnabled(false);
    ui->pbUnZip->setEnabled(false);
    ui->pbClose->setEnabled(false);
}

void UIBackupManager::endTask()
{
    // Waiting comes first: once the flag and buttons are released, the user may close the dialog
    // or start the worker again, and neither may meet a run still ending.
    worker->wait();
    m_taskRunning = false;
    ui->pbProgress->hide();
    ui->pbAbort->setEnabled(false);
    // Both buttons are enabled whatever the mode; the one hidden by the constructor stays hidden,
    // as enabling does not show a widget.
    ui->pbZip->setEnabled(true);
    ui->pbUnZip->setEnabled(true);
    ui->pbClose->setEnabled(true);
}

QString UIBackupManager::fileResultText(bool succes) const
{
    return succes ? LanguageManager::translate("QDialogButtonBox", "OK") : tr("Failed");
}
