#pragma once

#include <QString>
#include <QTemporaryDir>

// The program folder of a test that generates and loads sites: the application's site files
// copied below a temporary folder, which is the current folder (generation reads them from
// there, as the installed program does) until the object ends.
class SiteProgramFolder
{
public:
    SiteProgramFolder() = default;
    ~SiteProgramFolder();
    SiteProgramFolder(const SiteProgramFolder &) = delete;
    SiteProgramFolder &operator=(const SiteProgramFolder &) = delete;

    // Copies the site files and makes the folder current; false on failure.
    bool makeCurrent();
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    QString resourcesPath() const;

private:
    QTemporaryDir m_dir;
    QString m_earlierFolder;
};
