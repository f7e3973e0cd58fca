#include "project/ProjectFileResources.h"

#include "core/util/FileSystemUtil.h"
#include "project/ApplicationSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

ProjectFileResources::ProjectFileResources(WebProject *project)
    : m_project(project)
{}

QString ProjectFileResources::folder()
{
    return ApplicationSettings::resourcesProjectFolder() + QStringLiteral("file_resources/");
}

void ProjectFileResources::reload()
{
    m_resources.items.clear();
    scanFolder(folder(), QString());
}

void ProjectFileResources::scanFolder(const QString &root, const QString &relativePath)
{
    const QDir dir(root + relativePath);
    const QFileInfoList entries = dir.entryInfoList(
        {QStringLiteral("*")}, QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    QString prefix = relativePath;
    if (!prefix.isEmpty() && !prefix.endsWith(QLatin1Char('/')))
        prefix += QLatin1Char('/');
    for (const QFileInfo &entry : entries) {
        const QString path = prefix + entry.fileName();
        if (entry.isDir()) {
            scanFolder(root, path);
            continue;
        }
        if (!entry.isFile() || FileSystemUtil::isInterruptedWriteName(entry.fileName()))
            continue;
        QFile file(entry.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        MultilangResourceReference reference(path);
        reference.setSyncModification(versionId(file.readAll()));
        reference.setSyncPublication(path);
        m_resources.items.append(reference);
    }
}

QString ProjectFileResources::versionId(const QByteArray &content)
{
    return QString::number(qChecksum(content), 32);
}

QString ProjectFileResources::url(const QString &name, bool localFile) const
{
    for (const MultilangResourceReference &reference : m_resources.items) {
        if (reference.key() != name)
            continue;
        if (!localFile)
            return reference.key() + QStringLiteral("?v=") + reference.syncModification();
        QString path = QDir(folder()).absolutePath() + QLatin1Char('/') + reference.key();
        return path.replace(QLatin1Char('#'), QStringLiteral("%23"));
    }
    return QString();
}

QString ProjectFileResources::includeTag(const QString &name, bool localFile) const
{
    if (name.isEmpty())
        return QString();
    const QString source = url(name, localFile);
    if (name.endsWith(QLatin1String(".js"), Qt::CaseInsensitive))
        return QStringLiteral("<script type=\"text/javascript\"  src=\"%1\"></script>\n")
            .arg(source);
    if (name.endsWith(QLatin1String(".css"), Qt::CaseInsensitive))
        return QStringLiteral(
                   "<link href=\"%1\" rel=\"stylesheet\" type=\"text/css\" media=\"all\"/>\n")
            .arg(source);
    if (name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return QStringLiteral("<img src=\"%1\" style=\"border:0px;\"/>\n").arg(source);
    return QString();
}

void ProjectFileResources::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("resources"), m_resources);
}
