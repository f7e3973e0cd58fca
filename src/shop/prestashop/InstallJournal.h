#pragma once

#include <QString>
#include <QStringList>

// What an installation left on the web space while it ran, kept on this computer beside its
// upload log so that a stopped job can be resumed or its leftovers removed. It names paths of
// the web root and the table prefix, never a password; a completed job deletes it.
class InstallJournal
{
public:
    // "ps-install-journal-<version>.json" in the folder; empty without a folder.
    static QString filePath(const QString &folder, const QString &version);

    // False, the journal left empty, when the file is missing or is no journal.
    bool load(const QString &filePath);
    bool save(const QString &filePath) const;
    bool isEmpty() const { return m_state.isEmpty(); }

    int mode() const { return m_mode; }
    // The last step the job reached.
    QString state() const { return m_state; }
    void setStep(int mode, const QString &state);
    // Paths relative to the web root that the job created or moved into place.
    QStringList paths() const { return m_paths; }
    void addPath(const QString &path);
    // The shop's own folder, once the unpacked shop was moved into it.
    QString shopFolder() const { return m_shopFolder; }
    void setShopFolder(const QString &folder);
    // The table prefix, once the job reached the database.
    QString prefix() const { return m_prefix; }
    void setPrefix(const QString &prefix) { m_prefix = prefix; }

private:
    int m_mode = 0;
    QString m_state;
    QStringList m_paths;
    QString m_shopFolder;
    QString m_prefix;
};
