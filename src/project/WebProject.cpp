#include "project/WebProject.h"

#include "project/FilesInfo.h"
#include "project/VirtualDirectory.h"
#include "project/WebPageData.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QPointer<WebProject> WebProject::s_currentProject;

WebProject::WebProject(QObject *parent)
    : QObject(parent)
    , m_filesInfo(new FilesInfo)
{}

WebProject::~WebProject()
{
    clearPageCache();
    delete m_imagesVirtualDir;
    delete m_pagesVirtualDir;
    delete m_templatesVirtualDir;
    delete m_filesVirtualDir;
    delete m_filesInfo;
}

WebProject *WebProject::currentProject()
{
    return s_currentProject.data();
}

void WebProject::setCurrentProject(WebProject *project)
{
    if (s_currentProject != project)
        s_currentProject = project;
}

WebProject *WebProject::openedProject()
{
    WebProject *project = currentProject();
    return project && project->isOpened() ? project : nullptr;
}

QString WebProject::defaultLanguage() const
{
    QString language = m_multilanguage.firstLanguage();
    const QString messageLanguage = m_generalSettings.defaultMessageLanguage();
    if (!messageLanguage.isEmpty()
        && m_multilanguage.languages().contains(messageLanguage, Qt::CaseInsensitive))
        language = messageLanguage;
    if (language.isEmpty())
        language = messageLanguage;
    return language.isEmpty() ? QStringLiteral("en") : language;
}

void WebProject::setGeneralSettings(const ProjectGeneralSettings &settings)
{
    m_generalSettings = settings;
}

void WebProject::setMultilanguageSettings(const MultilanguageSettings &settings)
{
    m_multilanguage.setMultilanguage(settings.isMultilanguage());
    m_multilanguage.setLanguages(settings.languages());
}

void WebProject::setPrestaShopSecurityToken(const QString &key, const QString &value)
{
    if (value.isEmpty())
        m_prestashopSecurityTokens.remove(key);
    else
        m_prestashopSecurityTokens.insert(key, value);
}

void WebProject::setPrestaShopSecurityTokens(const QMap<QString, QString> &tokens)
{
    m_prestashopSecurityTokens = tokens;
}

WebPageData *WebProject::page(const QString &name, bool useCache, QString *errorText)
{
    if (name.isEmpty())
        return nullptr;
    if (useCache) {
        if (WebPageData *cached = m_pageCache.value(name))
            return cached;
    }
    if (m_loadingPages.contains(name))
        return nullptr;
    auto *page = new WebPageData(this, name);
    QString error;
    m_loadingPages.insert(name);
    const bool loaded = page->load(QString(), &error);
    m_loadingPages.remove(name);
    if (!loaded) {
        if (errorText)
            *errorText = error;
        const QString path = page->filePath();
        QFile file(path);
        // Only a file that can be read but holds no page is moved aside; a file that cannot be
        // opened stays where it is.
        if (file.open(QIODevice::ReadOnly)) {
            file.close();
            qWarning().noquote() << "corrupted page file:" << name;
            qWarning().noquote() << "error:" << error;
            moveCorruptedPage(m_context.webPagesPath(), name);
        }
        delete page;
        return nullptr;
    }
    if (useCache)
        cachePage(page);
    return page;
}

QString WebProject::moveCorruptedPage(const QString &folder, const QString &fileName)
{
    QString target = corruptedPrefix + fileName;
    for (int counter = 1; QFileInfo::exists(folder + target); ++counter)
        target = corruptedPrefix + QString::number(counter) + QLatin1Char('_') + fileName;
    if (!QDir(folder).rename(fileName, target)) {
        qWarning().noquote() << "dev error: WebProject::page cannot move aside" << fileName;
        return QString();
    }
    return target;
}

void WebProject::cachePage(WebPageData *page)
{
    removeCachedPage(page->fileName());
    m_pageCache.insert(page->fileName(), page);
}

bool WebProject::removeCachedPage(const QString &name)
{
    WebPageData *cached = m_pageCache.take(name);
    delete cached;
    return cached != nullptr;
}

void WebProject::clearPageCache()
{
    qDeleteAll(m_pageCache);
    m_pageCache.clear();
}

QStringList WebProject::pageNames(int kinds)
{
    const QDir folder(m_context.webPagesPath());
    if (!folder.exists())
        return QStringList();
    QStringList filters;
    if (kinds & Pages)
        filters.append(QStringLiteral("*.wpml"));
    if (kinds & Templates)
        filters.append(QStringLiteral("*.wtml"));
    // Index.wpml and index.wpml are two pages on this system.
    const QStringList files = folder.entryList(
        filters, QDir::Files | QDir::NoDotAndDotDot | QDir::CaseSensitive, QDir::Name);
    QStringList names;
    for (const QString &file : files) {
        if (!file.startsWith(QLatin1Char('$')) && page(file, true))
            names.append(file);
    }
    return names;
}
