#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class WebProject;

// A copy of the pages dock's fixture site whose project is current from construction; open()
// reads it, so that what follows the project's signals can be set up in between.
class PagesDockSite
{
public:
    PagesDockSite();
    ~PagesDockSite();

    WebProject *project() const { return m_project.get(); }
    // The site folder, ending with "/".
    QString path() const { return m_path; }
    // Opens the site and loads its folder trees, announcing the loaded project.
    bool open();
    // The SHA-1 of every file of the site, by path below the site folder.
    QMap<QString, QByteArray> fileSums() const;

private:
    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<WebProject> m_project;
};
