#include "OpenSiteFixture.h"

#include "TestEnvironment.h"

#include "core/util/FileSystemUtil.h"
#include "project/WebProject.h"

#include <QFile>

bool copyOpenSiteFixture(const QString &target)
{
    if (!FileSystemUtil::copyFolder(
            TestEnvironment::fixture(QStringLiteral("open_site/u/web_sites/site_1")), target))
        return false;
    QFile file(target + QStringLiteral("/web_project.xml"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray content = file.readAll();
    file.close();
    content.replace("@version@", WebProject::applicationVersionText().toUtf8());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) >= 0;
}
