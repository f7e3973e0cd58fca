#pragma once

#include "project/FileResourceReference.h"

#include <QString>

// Locates the open site: its folder (with a trailing "/") and its home page, and builds the
// path of every working folder of the site. Only the home page is stored.
class ProjectContext : public XmlMapping
{
public:
    QString xmlTagName() const override { return QStringLiteral("project_context"); }
    void xmlSerialize(XmlMappingContext *ctx) override;

    void setProjectPath(const QString &path) { m_projectPath = path; }
    QString projectPath() const { return m_projectPath; }
    QString resourcesPath() const { return m_projectPath + QStringLiteral("resources/"); }
    QString imagesPath() const { return m_projectPath + QStringLiteral("resources/images/"); }
    QString filesPath() const { return m_projectPath + QStringLiteral("resources/tolvex_files/"); }
    QString webPagesPath() const { return m_projectPath + QStringLiteral("web_pages/"); }
    QString snapsPath() const { return m_projectPath + QStringLiteral("web_pages/snaps/"); }
    QString previewPath() const { return m_projectPath + QStringLiteral("$preview/"); }
    QString distantPath() const { return m_projectPath + QStringLiteral("$distant/"); }
    QString synchroPath() const { return m_projectPath + QStringLiteral("$synchro/"); }
    QString cachePath() const { return m_projectPath + QStringLiteral("$cache/"); }
    QString snapshotPath() const { return m_projectPath + QStringLiteral("snapshot/"); }

    QString homePage() const { return m_homePage.ref(); }
    FileResourceReference &homePageReference() { return m_homePage; }
    // Makes the page the home page with fresh stamps, also when it already is.
    void setHomePage(const QString &pageFileName);
    void markHomePageModified();

private:
    FileResourceReference m_homePage;
    QString m_projectPath;
};
