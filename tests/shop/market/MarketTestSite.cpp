/*
 * Sets up a project and a program folder side by side in one temporary folder, then makes both
 * current for the whole process. Those two settings are global, so two of these objects must not
 * overlap, and a test checks isValid() before relying on the folders.
 */
#include "MarketTestSite.h"

#include "project/WebProject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

MarketTestSite::MarketTestSite()
    : m_project(std::make_unique<WebProject>())
    , m_earlierFolder(QDir::currentPath())
{
    const QString site = m_dir.filePath(QStringLiteral("site/"));
    const QString program = m_dir.filePath(QStringLiteral("program"));
    m_project->projectContext().setProjectPath(site);
    WebProject::setCurrentProject(m_project.get());
    QImage logo(600, 200, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    // The chain stops at the first failure, so the current folder changes only once both folders
    // and the picture exist.
    m_valid = m_dir.isValid() && QDir().mkpath(site + QStringLiteral("resources/vq_files"))
              && logo.save(site + QStringLiteral("resources/vq_files/logo.png"))
              && QDir().mkpath(program) && QDir::setCurrent(program);
}

MarketTestSite::~MarketTestSite()
{
    // Both are reset before the members go, while the folder and the project still exist.
    QDir::setCurrent(m_earlierFolder);
    WebProject::setCurrentProject(nullptr);
}

bool MarketTestSite::isValid() const
{
    return m_valid;
}

bool MarketTestSite::writeProgramFile(const QString &relativePath, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(QStringLiteral("program/") + relativePath);
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly)
           && file.write(bytes) == bytes.size();
}

HyperLink MarketTestSite::fileLink(const QString &name)
{
    HyperLink link;
    link.setType(HyperLink::InternalFileLink);
    link.setUrl(name);
    return link;
}
