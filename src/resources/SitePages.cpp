#include "resources/SitePages.h"

#include "project/ProjectContext.h"
#include "project/WebProject.h"

#include <QDir>

namespace SitePages {

QString firstUnreadablePage(WebProject *project)
{
    if (!project)
        return QString();
    // The folder's own list: the project lists only the pages that read.
    const QDir folder(project->projectContext().webPagesPath());
    const QStringList files
        = folder.entryList({QStringLiteral("*.wpml"), QStringLiteral("*.wtml")},
                           QDir::Files | QDir::NoDotAndDotDot | QDir::CaseSensitive, QDir::Name);
    for (const QString &file : files) {
        if (!file.startsWith(QLatin1Char('$')) && !project->page(file, true))
            return file;
    }
    return QString();
}

} // namespace SitePages
