/*
 * Brings an earlier data folder over by copying it to a temporary folder in Documents and then
 * swapping that copy in with renames. run() drives the steps in a fixed order: question, checks,
 * removal of a leftover copy, copyTree(), putInPlace(). A step runs only when the one before it
 * succeeded, so the current data folder is not touched until a complete copy exists. The error
 * text and the aside path travel back through pointers, and run() chooses its message from them.
 */
#include "users/PreviousVersionMigration.h"

#include "core/util/FileCopier.h"
#include "core/util/FileSystemUtil.h"
#include "core/util/SystemUtil.h"
#include "core/util/Util.h"
#include "project/ApplicationSettings.h"
#include "users/EntryRename.h"
#include "widgets/CopyDialog.h"
#include "widgets/StylizedMessageBox.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

namespace {

const QString migrationTitle = QStringLiteral("Migration");

// QFileInfo::exists() follows links and is false for a link whose target is gone. Such a link
// still occupies the name, so it has to count as an entry.
bool entryExists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

QString PreviousVersionMigration::previousFolderName()
{
    return QStringLiteral("Velloria");
}

QString PreviousVersionMigration::temporaryFolderName()
{
    return QStringLiteral("$$_temp_import_Velloria_v3");
}

// The year comes first, so folders kept on different days sort by age.
QString PreviousVersionMigration::asideFolderBaseName()
{
    return ApplicationSettings::productFolderName() + QStringLiteral("_before_migration_")
           + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
}

PreviousVersionMigration::PreviousVersionMigration(QWidget *parent)
    : m_parent(parent)
{}

bool PreviousVersionMigration::run()
{
    const QString target = ApplicationSettings::documentsDataFolderPath();
    const int answer = StylizedMessageBox::question(
        m_parent, migrationTitle, migrationTitle,
        tr("All Velloria v3 files will be copied to the v4 folder '%1'").arg(target), QString(),
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel, QDialogButtonBox::Cancel);
    if (answer != QDialogButtonBox::Ok)
        return false;
    const QString documents = SystemUtil::standardFolder(0);
    if (documents.isEmpty())
        return false;
    // The folder names are appended without a separator, so the path from standardFolder() has to
    // end with one.
    const QFileInfo previous(documents + previousFolderName());
    if (!previous.isDir())
        return false;

    const QString temporary = documents + temporaryFolderName();
    QString error;
    // Stays empty unless putInPlace() moves an existing target away; the messages below depend on
    // that.
    QString asidePath;
    QStringList removalErrors;
    // A copy left by an earlier attempt is replaced by a fresh one.
    bool done
        = (!entryExists(temporary) || FileSystemUtil::removeFolder(temporary, true, &removalErrors))
          && copyTree(previous.canonicalFilePath(), temporary, &error)
          && putInPlace(temporary, QDir::cleanPath(target), &asidePath, &error);
    // When the removal stops the chain, neither copyTree() nor putInPlace() has run and error is
    // still empty, so the removal's own texts are shown.
    if (!removalErrors.isEmpty())
        error = removalErrors.join(QLatin1Char('\n'));
    if (!done) {
        // The partial copy goes; the data folder was left as it was.
        if (entryExists(temporary))
            FileSystemUtil::removeFolder(temporary, true);
        // Empty means that the old folder was never moved or was renamed back. Otherwise the
        // rename back failed and the user must learn under which name the folder now lies.
        if (asidePath.isEmpty())
            tell(tr("The migration was not completed; nothing was changed."), error);
        else
            tell(tr("The previous folder was kept as %1").arg(QDir::toNativeSeparators(asidePath)),
                 error);
        return false;
    }
    if (!asidePath.isEmpty())
        tell(tr("The previous folder was kept as %1").arg(QDir::toNativeSeparators(asidePath)),
             QString());
    return true;
}

bool PreviousVersionMigration::copyTree(const QString &source, const QString &temporary,
                                        QString *error)
{
    FileCopier copier;
    const QList<int> ids = copier.copyDirectory(source, temporary);
    // Without a request there is nothing to wait for or to check, so this counts as a failure,
    // with error left empty.
    if (ids.isEmpty())
        return false;
    // Made once the copy is queued, so that the dialog cannot end before it has begun.
    CopyDialog progress(&copier, m_parent);
    progress.setAutoClose(true);
    const bool accepted = progress.exec() == QDialog::Accepted;
    // The dialog's verdict is checked against every request: one skipped file or a cancel makes
    // the copy incomplete.
    if (copier.state() == FileCopier::Busy) {
        // The dialog ended while requests were still running. They are cancelled because run()
        // removes the temporary folder next.
        copier.cancelAll();
        return false;
    }
    // The first request with an error text decides, in the order of the ids.
    for (int id : ids) {
        const QString failure = copier.errorString(id);
        if (!failure.isEmpty()) {
            *error = failure;
            return false;
        }
    }
    return accepted;
}

// Expects asidePath to be empty on entry and sets it only after the first rename has succeeded, so
// a value there means that the old folder is out of its place.
bool PreviousVersionMigration::putInPlace(const QString &temporary, const QString &target,
                                          QString *asidePath, QString *error)
{
    if (entryExists(target)) {
        const QFileInfo targetInfo(target);
        const QString folder = targetInfo.absolutePath() + QLatin1Char('/');
        // Hidden and system entries are listed too, since a name they occupy is just as
        // unavailable to the aside folder.
        const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot
                                                         | QDir::System | QDir::Hidden);
        const QString aside = folder + Util::uniqueName(names, asideFolderBaseName(), QString());
        if (!EntryRename::renameNoReplace(target, aside, error))
            return false;
        *asidePath = aside;
    }
    if (EntryRename::renameNoReplace(temporary, target, error))
        return true;
    // Kept apart from error, so that the user reads why the copy could not be moved in and not why
    // the undo failed.
    QString restoreError;
    if (!asidePath->isEmpty() && EntryRename::renameNoReplace(*asidePath, target, &restoreError))
        asidePath->clear();
    return false;
}

void PreviousVersionMigration::tell(const QString &text, const QString &informativeText)
{
    StylizedMessageBox::information(m_parent, migrationTitle, text, informativeText, QString(),
                                    QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}
