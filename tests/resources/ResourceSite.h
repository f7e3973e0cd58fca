#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

class WebProject;

// A copy of a fixture site (the resources site by default), open as the current project with its
// trees loaded.
class ResourceSite
{
public:
    explicit ResourceSite(const QString &fixture = QStringLiteral("resources/site"));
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
