#include "SiteProgramFolder.h"

#include "core/util/FileSystemUtil.h"

#include <QDir>
#include <QFile>

SiteProgramFolder::~SiteProgramFolder()
{
    if (!m_earlierFolder.isEmpty())
        QDir::setCurrent(m_earlierFolder);
}

QString SiteProgramFolder::resourcesPath() const
{
    return m_dir.filePath(QStringLiteral("datas/resources_project/file_resources"));
}

bool SiteProgramFolder::makeCurrent()
{
    if (!m_dir.isValid()
        || !FileSystemUtil::copyFolder(QStringLiteral(VELLORIA_SITE_RESOURCES_DIR),
                                       resourcesPath()))
        return false;
    m_earlierFolder = QDir::currentPath();
    return QDir::setCurrent(m_dir.path());
}

bool SiteProgramFolder::addSiteScriptFixtures(const QString &work)
{
    for (const char *name : {"vq_site_global_settings.js", "vq_global_style.css",
                             "vq_common_messages_en.js", "vq_common_messages_fr.js", "probe.js"}) {
        QFile::remove(work + QLatin1String(name));
        if (!QFile::copy(QStringLiteral(VELLORIA_FIXTURES_DIR "/sitescripts/")
                             + QLatin1String(name),
                         work + QLatin1String(name)))
            return false;
    }
    return true;
}

bool SiteProgramFolder::writeProbePage(const QString &work, const QString &pageFile,
                                       const QString &probe)
{
    QFile written(work + pageFile);
    if (!written.open(QIODevice::ReadOnly))
        return false;
    QString html = QString::fromUtf8(written.readAll());
    if (html.count(QStringLiteral("</body>")) != 1)
        return false;
    html.replace(QStringLiteral("</body>"), probe);
    return FileSystemUtil::writeFile(work + QStringLiteral("probe.html"), html.toUtf8());
}
