#pragma once

#include "project/ImageReferential.h"
#include "project/MultilanguageSettings.h"
#include "project/ProjectContext.h"
#include "project/ProjectGeneralSettings.h"
#include "project/SynchroModification.h"
#include "project/WebPageHistory.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

class FilesInfo;
class VirtualDirectory;
class WebPageData;

// The one open web site: its folder and home page, settings, the pages read from its files,
// the page history, the resource trees and files list, and the image referential. Exists for
// the whole run; a site is open while the project name is not empty.
class WebProject : public QObject
{
    Q_OBJECT

public:
    enum PageKind { Pages = 1, Templates = 2, AllPageKinds = Pages | Templates };

    static inline const QString imagesTreeKey = QStringLiteral("vdir_my_images");
    static inline const QString pagesTreeKey = QStringLiteral("vdir_pages");
    static inline const QString templatesTreeKey = QStringLiteral("vdir_templates");
    static inline const QString filesTreeKey = QStringLiteral("vdir_my_files");
    static inline const QString corruptedPrefix = QStringLiteral("$corrupted_");

    explicit WebProject(QObject *parent = nullptr);
    ~WebProject() override;

    static WebProject *currentProject();
    static void setCurrentProject(WebProject *project);
    // The current project when a site is open in it.
    static WebProject *openedProject();
    bool isOpened() const { return !m_projectName.isEmpty(); }

    QString projectName() const { return m_projectName; }
    QString projectFileName() const { return m_projectFileName; }
    ProjectContext &projectContext() { return m_context; }
    const ProjectContext &projectContext() const { return m_context; }
    WebPageHistory &pageHistory() { return m_history; }
    MultilanguageSettings &multilanguageSettings() { return m_multilanguage; }
    const MultilanguageSettings &multilanguageSettings() const { return m_multilanguage; }
    ProjectGeneralSettings &generalSettings() { return m_generalSettings; }
    const ProjectGeneralSettings &generalSettings() const { return m_generalSettings; }
    QString currentPageName() const { return m_currentPageName; }
    // The language of the texts written into the site: the default message language when the
    // site lists it, else the main language of a multi-language site, else the default message
    // language, else "en".
    QString defaultLanguage() const;
    QString idModification() const { return m_idModification; }
    FilesInfo *filesInfo() const { return m_filesInfo; }
    ImageReferential &imageReferential() { return m_imageReferential; }
    const QMap<QString, WebPageData *> &pageCache() const { return m_pageCache; }
    SynchroModification &screenshotStamp() { return m_screenshotStamp; }
    QMap<QString, QString> prestaShopSecurityTokens() const { return m_prestashopSecurityTokens; }
    VirtualDirectory *imagesVirtualDir() const { return m_imagesVirtualDir; }
    VirtualDirectory *pagesVirtualDir() const { return m_pagesVirtualDir; }
    VirtualDirectory *templatesVirtualDir() const { return m_templatesVirtualDir; }
    VirtualDirectory *filesVirtualDir() const { return m_filesVirtualDir; }
    QString versionApplicationUsed() const { return m_versionApplicationUsed; }
    double versionGlobalWebpage() const { return m_versionGlobalWebpage; }
    int versionWebEngine() const { return m_versionWebEngine; }

    void setGeneralSettings(const ProjectGeneralSettings &settings);
    void setMultilanguageSettings(const MultilanguageSettings &settings);
    // An empty value removes the key.
    void setPrestaShopSecurityToken(const QString &key, const QString &value);
    void setPrestaShopSecurityTokens(const QMap<QString, QString> &tokens);

    // The page of a file: with useCache the cached object (read on first use, owned by the
    // project); without it a new object the caller owns. Null for an empty name or a file that
    // cannot be read; a file that is read but is no page is moved aside as "$corrupted_".
    WebPageData *page(const QString &name, bool useCache = true, QString *errorText = nullptr);
    // File names of the readable pages (1), templates (2) or both (3), in name order.
    QStringList pageNames(int kinds);
    // Deletes the cached page of that name; false when none is cached.
    bool removeCachedPage(const QString &name);
    void clearPageCache();

private:
    void cachePage(WebPageData *page);
    static QString moveCorruptedPage(const QString &folder, const QString &fileName);

    static QPointer<WebProject> s_currentProject;

    QString m_projectName;
    QString m_projectFileName;
    ProjectContext m_context;
    WebPageHistory m_history;
    QString m_currentPageName;
    // Pages stay cached until they are erased or the site closes: callers keep pointers to them.
    QMap<QString, WebPageData *> m_pageCache;
    // Pages being read: a template or footer chain that leads back to one of them ends there.
    QSet<QString> m_loadingPages;
    VirtualDirectory *m_imagesVirtualDir = nullptr;
    VirtualDirectory *m_pagesVirtualDir = nullptr;
    VirtualDirectory *m_templatesVirtualDir = nullptr;
    VirtualDirectory *m_filesVirtualDir = nullptr;
    FilesInfo *m_filesInfo;
    ImageReferential m_imageReferential;
    MultilanguageSettings m_multilanguage;
    SynchroModification m_screenshotStamp;
    QString m_idModification;
    QString m_prestashopCurrentInstall;
    QMap<QString, QString> m_prestashopSecurityTokens;
    QString m_versionApplicationUsed;
    double m_versionGlobalWebpage = 0;
    int m_versionWebEngine = 0;
    ProjectGeneralSettings m_generalSettings;
};
