#include "project/WebProjectInfos.h"

#include "core/util/FileSystemUtil.h"
#include "project/WebProject.h"

#include <QDir>
#include <QFileInfo>

WebProjectInfos::WebProjectInfos(const QString &folderPath)
{
    loadFromFile(folderPath + QLatin1Char('/') + fileName, rootName);
}

void WebProjectInfos::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("last_modified"), m_lastModified);
    xmlMap(ctx, QStringLiteral("size"), m_size);
}

QString WebProjectInfos::filePath(const WebProject *project)
{
    return project->projectContext().projectPath() + QStringLiteral("../../") + fileName;
}

void WebProjectInfos::load(const WebProject *project)
{
    loadFromFile(filePath(project), rootName);
}

void WebProjectInfos::refresh(const WebProject *project)
{
    m_lastModified = QDateTime::currentDateTime();
    if (isInProfile(project))
        m_size = FileSystemUtil::folderSize(QFileInfo(filePath(project)).absolutePath());
}

void WebProjectInfos::save(const WebProject *project) const
{
    if (isInProfile(project))
        saveToFile(filePath(project), rootName);
}

bool WebProjectInfos::isInProfile(const WebProject *project)
{
    const QFileInfo site(QDir::cleanPath(project->projectContext().projectPath()));
    return site.dir().dirName() == QLatin1String("web_sites");
}
