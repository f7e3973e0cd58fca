#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

// Puts a copy of the previous major version's data folder in place as this version's default
// data folder, so that its profiles become this version's. The previous folder is only read.
// The copy is made beside it first and moved in only when it is complete; the folder it replaces
// is renamed aside, never deleted, since it may hold settings, removed profiles or profiles of a
// data folder used before.
class PreviousVersionMigration
{
    Q_DECLARE_TR_FUNCTIONS(UsersChoiceDlg)

public:
    // The previous version's folder and the temporary copy, both in the Documents folder.
    static QString previousFolderName();
    static QString temporaryFolderName();
    // The name the replaced folder is kept under, before a number that makes it unique.
    static QString asideFolderBaseName();

    explicit PreviousVersionMigration(QWidget *parent);

    // Asks first, then copies with a progress dialog that can be cancelled; what failed is told
    // to the user. True when the default data folder was replaced.
    bool run();

private:
    // Copies source into temporary, which must not exist; false unless every entry was copied.
    bool copyTree(const QString &source, const QString &temporary, QString *error);
    // Renames the folder target aside (its new path in asidePath, empty when there was none)
    // and temporary into its place; on failure every folder keeps its name, unless the aside
    // folder could not be renamed back (asidePath then still names it).
    bool putInPlace(const QString &temporary, const QString &target, QString *asidePath,
                    QString *error);
    void tell(const QString &text, const QString &informativeText);

    QWidget *m_parent;
};
