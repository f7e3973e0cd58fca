#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

class WebProject;

// A copy of the resources fixture site, open as the current project with its trees loaded.
class ResourceSite
{
public:
    ResourceSite();
    ~ResourceSite();

    bool isValid() const { return m_project != nullptr; }
    WebProject *project() const { return m_project.get(); }
    // The site folder, ending with "/".
    QString path() const { return m_path; }
    QString imagesPath() const;
    QString filesPath() const;

private:
    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<WebProject> m_project;
};
