/*
 * Runs a backup or restore of the open site without asking for paths, and after a restore swaps
 * the unpacked copy into the site's folder. The constructor triggers the base dialog's own start
 * button, so the task takes the usual way through startTask. When the worker reports success for a
 * restore, installRestoredProject checks the copy, stages it beside the site, closes the project,
 * exchanges the folders by renaming and reloads the site. Each outcome ends in showTaskResult,
 * which reads the success member and releases the dialog through endTask.
 */
#include "vfs/UITolvexBackupManager.h"

#include "ui_UIBackupManager.h"

#include "core/util/FileCopier.h"
#include "core/util/FileSystemUtil.h"
#include "project/ApplicationSettings.h"
#include "project/WebProject.h"
#include "vfs/BackupManager.h"
#include "widgets/CopyDialog.h"
#include "widgets/StylizedMessageBox.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

namespace {

// These log words do not go through tr(), so they read the same in each interface language.
const QString okText = QStringLiteral("OK");
const QString failedText = QStringLiteral("Failed");

QString renamingText(const QString &from, const QString &to)
{
    return QStringLiteral("Renaming: '%1' to '%2'").arg(from, to);
}

QString cannotRenameText(const QString &from, const QString &to)
{
    return QStringLiteral("Can't rename: '%1' to '%2'").arg(from, to);
}

} // namespace

// The base constructor has already hidden the other mode's group and filled the path fields, which
// startTask reads although they are hidden here. startTask is private to the base class, so a
// click on the hidden button is the way to reach it. With the button as context, the timer does
// nothing if the button is destroyed first.
UITolvexBackupManager::UITolvexBackupManager(const QString &source, const QString &target, int mode,
                                             QWidget *parent, WebProject *project,
                                             QWidget *mainWindow)
    : UIBackupManager(source, target, mode, parent)
    , project(project)
    , mainWindow(mainWindow)
{
    ui->dvDetails->setTitle(tr("Details."));
    ui->dvDetails->setDetailWidget(ui->teLog);
    // Both path groups hidden; the task starts once the dialog's event loop runs.
    if (mode == BackupManager::Zip) {
        ui->gbZip->hide();
        ui->pbZip->hide();
        QTimer::singleShot(0, ui->pbZip, &QAbstractButton::click);
    } else {
        ui->gbUnZip->hide();
        ui->pbUnZip->hide();
        QTimer::singleShot(0, ui->pbUnZip, &QAbstractButton::click);
    }
}

void UITolvexBackupManager::internal_requestUserConfirmation(QString msg)
{
    // The worker gets its yes at once; the question is neither shown nor logged.
    Q_UNUSED(msg)
    worker->setUserConfirmation(true);
}

// Replaces the base handling without calling it, so endTask has to be reached through
// showTaskResult. Until then m_taskRunning stays true, which keeps Escape from closing the dialog
// while folders are being exchanged. For a restore, the worker's success covers just the
// unpacking, and failRestore may still turn it to false.
void UITolvexBackupManager::internal_taskFinished(bool success)
{
    this->success = success;
    if (success && worker->mode() == BackupManager::Unzip)
        installRestoredProject();
    else
        showTaskResult();
}

bool UITolvexBackupManager::renameFolder(const QString &from, const QString &to)
{
    // The encoded names are temporaries that live until the whole expression ends, so their
    // pointers stay valid during the call. rename() returns 0 on success; it fails across file
    // systems, which stageCopy answers by copying.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Takes the outcome from the success member, so callers set it first. A failure that is neither an
// abort nor a corrupt archive adds no line here, its cause having been logged where it occurred.
void UITolvexBackupManager::showTaskResult()
{
    if (success)
        log(QStringLiteral("Finished"), true);
    else if (worker->isAborted())
        log(QStringLiteral("Abort by user"), true);
    else if (worker->isArchiveCorrupted())
        log(QStringLiteral("The archive seem corrupt"), true);

    ui->lStateLogo->clear();
    ui->lStateLogo->setPixmap(QPixmap(success ? QStringLiteral(":/mod_backup/ok.png")
                                              : QStringLiteral(":/mod_backup/failed.png")));
    if (worker->mode() == BackupManager::Zip)
        ui->lState->setText(success ? tr("Backup succesfully done.") : tr("Backup failed."));
    else
        ui->lState->setText(success ? tr("Restore succesfully done.") : tr("Restore failed."));
    endTask();
    ui->teLog->moveCursor(QTextCursor::End);

    if (worker->isArchiveCorrupted())
        StylizedMessageBox::information(
            this, ApplicationSettings::applicationName(), tr("The archive seem corrupted"),
            tr("You can backup your website directly save your folder %1")
                .arg(ApplicationSettings::dataFolderPath()),
            QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}

void UITolvexBackupManager::failRestore()
{
    // The member still holds the worker's true from the unpacking; it must be false before the
    // result is drawn and before Close reads it.
    success = false;
    showTaskResult();
}

// The copy takes the site's place in steps that each leave a whole site under the site's name:
// the copy is checked and moved beside the site first, the site is renamed aside, the copy
// renamed into its place, and the old site removed only once the restored one is in place.
void UITolvexBackupManager::installRestoredProject()
{
    // project is a QPointer and turns null if the project is destroyed while the worker runs.
    if (!project || !project->isOpened()) {
        log(tr("No valid project to use."), true);
        failRestore();
        return;
    }
    // Both site paths are read now, while the project is open, because they are needed after it
    // has been closed. Of the state folder just the name is kept, so that it can be found in the
    // old and the restored site alike.
    const QString siteFolder = QDir::cleanPath(project->projectContext().projectPath());
    const QString stateFolder = QDir(project->projectContext().synchroPath()).dirName();
    const QString newCopy = QDir::cleanPath(worker->target() + worker->archiveRootFolder());
    if (!isSiteFolder(newCopy)) {
        StylizedMessageBox::information(this, ApplicationSettings::applicationName(),
                                        tr("novalid_selected_project"),
                                        tr("Please select a valid project."), QString(),
                                        QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        log(tr("novalid_selected_project"), true);
        failRestore();
        return;
    }

    // For a site "/home/a/site" the copy waits in "/home/a/.site.restore" and the old site goes to
    // "/home/a/.site.old-" plus a time stamp. Sharing the site's parent folder normally means
    // sharing its file system, which the renames below need.
    const QFileInfo siteInfo(siteFolder);
    const QString besideSite = siteInfo.absolutePath() + QStringLiteral("/.") + siteInfo.fileName();
    const QString staging = besideSite + QStringLiteral(".restore");
    log(tr("Copying new copy..."), true);
    // The slow and most fallible step runs while the site is still open under its own name, so a
    // failure here needs nothing undone.
    if (!stageCopy(newCopy, staging)) {
        log(failedText, false);
        log(cannotRenameText(newCopy, staging), true);
        showMoveFailure(worker->target());
        failRestore();
        return;
    }
    log(okText, false);

    // The project is closed before its folder moves. If it refuses, the staged copy is removed,
    // and with it the unpacked copy, which had been moved there.
    if (!project->close(WebProject::CloseWithoutSaving)) {
        FileSystemUtil::removeFolder(staging, true);
        log(tr("The site %1 could not be closed.").arg(siteFolder), true);
        failRestore();
        return;
    }
    // The time stamp, down to the second, keeps the name apart from an old copy that an earlier
    // restore could not remove.
    const QString oldCopy
        = besideSite + QStringLiteral(".old-")
          + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    log(renamingText(staging, siteFolder), true);
    if (!renameFolder(siteFolder, oldCopy)) {
        log(failedText, false);
        log(cannotRenameText(siteFolder, oldCopy), true);
        FileSystemUtil::removeFolder(staging, true);
        // The site never left its name, but the project was closed above and has to be opened
        // again, without saving.
        reloadSite(siteFolder, false);
        showMoveFailure(worker->target());
        failRestore();
        return;
    }
    if (!renameFolder(staging, siteFolder)) {
        log(failedText, false);
        log(cannotRenameText(staging, siteFolder), true);
        // The site's name is free at this point, so the old folder is renamed back and reloaded.
        // If that fails too, the site remains under the oldCopy name, which the log line gives.
        if (renameFolder(oldCopy, siteFolder))
            reloadSite(siteFolder, false);
        else
            log(cannotRenameText(oldCopy, siteFolder), true);
        FileSystemUtil::removeFolder(staging, true);
        showMoveFailure(worker->target());
        failRestore();
        return;
    }
    log(okText, false);
    // The publication state describes the web spaces, which a restore does not change: without
    // it the next publication would send every file again and leave on the server the pages
    // that the restored site no longer has.
    keepPublicationState(oldCopy + QLatin1Char('/') + stateFolder,
                         siteFolder + QLatin1Char('/') + stateFolder);

    // The restored site is in place: an old copy that stays is only reported. It goes before
    // the site is loaded, whose saving records the size of the user's sites.
    log(tr("Removing old copy..."), true);
    QStringList errors;
    if (FileSystemUtil::removeFolder(oldCopy, true, &errors)) {
        log(okText, false);
    } else {
        log(tr("Failed"), false);
        if (!errors.isEmpty())
            log(QStringLiteral("Errors:\n") + errors.join(QLatin1Char('\n')), true);
    }

    log(QStringLiteral("Loading Site..."), true);
    log(reloadSite(siteFolder, true) ? okText : failedText, false);
    showTaskResult();
}

void UITolvexBackupManager::keepPublicationState(const QString &kept, const QString &restored)
{
    // Without a state folder in the old site, the restored site keeps the one that came with it.
    if (!QFileInfo(kept).isDir())
        return;
    // A folder cannot be renamed onto one with contents, so the restored site's own state goes
    // first. The caller must do this before it removes the old copy, from which the kept folder is
    // taken.
    if (QFileInfo::exists(restored))
        FileSystemUtil::removeFolder(restored, true);
    if (!renameFolder(kept, restored))
        log(cannotRenameText(kept, restored), true);
}

bool UITolvexBackupManager::isSiteFolder(const QString &folder) const
{
    // A temporary project tries the folder, so the project object of the open site is not touched.
    WebProject probe;
    return probe.open(folder, false);
}

bool UITolvexBackupManager::stageCopy(const QString &copy, const QString &staging)
{
    // What an interrupted restore left there is no site of the user's.
    const QFileInfo leftover(staging);
    // exists() follows links and is false for a dangling one, so isSymLink() is asked as well:
    // such a link would also occupy the staging name.
    if ((leftover.exists() || leftover.isSymLink()) && !FileSystemUtil::removeFolder(staging, true))
        return false;
    if (renameFolder(copy, staging))
        return true;

    // Another file system: the copier moves the tree, checked file by file.
    auto *copier = new FileCopier(this);
    // A negative id means no move was started; moved then stays false and the staging folder is
    // cleared below.
    const int id = copier->moveDirectory(copy, staging, FileCopier::NonInteractive);
    bool moved = false;
    if (id >= 0) {
        CopyDialog dialog(copier, this);
        dialog.setAutoClose(true);
        // Both tests are needed: the dialog must be accepted and the copier must report no error
        // for this id. The error is read before the copier is deleted, and the dialog using it has
        // left its scope by then.
        moved = dialog.exec() == QDialog::Accepted && copier->errorString(id).isEmpty();
    }
    delete copier;
    if (!moved) {
        FileSystemUtil::removeFolder(staging, true);
        return false;
    }
    // Clears what the move left of the source. The staged tree is complete, so leftovers here do
    // not make the step fail.
    if (QFileInfo::exists(copy))
        FileSystemUtil::removeFolder(copy, true);
    return true;
}

bool UITolvexBackupManager::reloadSite(const QString &siteFolder, bool saveAfterLoading)
{
    if (!mainWindow)
        return project && project->open(siteFolder);
    // The main window lies in an area above this one: its slot is reached by name.
    bool loaded = false;
    // The direct connection runs the slot before invokeMethod returns, so loaded is set when the
    // right side of && reads it. The name and argument types are matched at run time: a changed
    // loadProject would still compile, but this would return false.
    return QMetaObject::invokeMethod(mainWindow, "loadProject", Qt::DirectConnection,
                                     Q_RETURN_ARG(bool, loaded), Q_ARG(QString, siteFolder),
                                     Q_ARG(bool, saveAfterLoading), Q_ARG(bool, false))
           && loaded;
}

// The box blocks until it is closed; callers show it before failRestore, so the failed icon and
// sentence follow it.
void UITolvexBackupManager::showMoveFailure(const QString &folder)
{
    StylizedMessageBox::information(this, ApplicationSettings::applicationName(),
                                    tr("Can't move new copy: %1").arg(folder),
                                    tr("The restoration will abort."), QString(),
                                    QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}
