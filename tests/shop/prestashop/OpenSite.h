#pragma once

#include "project/WebProject.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

// A site folder opened in the current project, so that the shop cache has its "$cache/".
class OpenSite
{
public:
    OpenSite()
    {
        WebProject::setCurrentProject(&project);
        opened = QDir().mkpath(folder()) && project.open(folder(), true);
    }
    ~OpenSite()
    {
        project.close(WebProject::CloseWithoutSaving);
        WebProject::setCurrentProject(nullptr);
    }
    QString folder() const { return root.path() + QStringLiteral("/u/web_sites/site/"); }
    QString cacheFile() const
    {
        return folder() + QStringLiteral("$cache/") + PrestaShopSynchronizer::cacheFileName;
    }

    QTemporaryDir root;
    WebProject project;
    bool opened = false;
};
