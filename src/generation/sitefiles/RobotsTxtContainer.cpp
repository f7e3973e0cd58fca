#include "generation/sitefiles/RobotsTxtContainer.h"

#include "core/util/FileSystemUtil.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/SitemapContainer.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"

RobotsTxtContainer::RobotsTxtContainer()
{
    setFileName(publishedName);
    setContentValid(false);
}

void RobotsTxtContainer::xmlSerialize(XmlMappingContext *ctx)
{
    SynchronizedContainer::xmlSerialize(ctx);
    xmlMap(ctx, QStringLiteral("content"), m_content);
    xmlMap(ctx, QStringLiteral("is_enabled"), m_enabled);
    xmlMap(ctx, QStringLiteral("auto_manage"), m_autoManage);
}

bool RobotsTxtContainer::buildFile(GlobalHTMLGenerationContext *ctx, const QString &path)
{
    return !path.isEmpty()
           && FileSystemUtil::writeFile(path, robotsText(ctx ? ctx->project() : nullptr).toUtf8());
}

void RobotsTxtContainer::updateSynchro(WebProject *project, GlobalHTMLGenerationContext *)
{
    synchroModification().setId(
        QString::number(qChecksum(QByteArrayView(robotsText(project).toUtf8())), 16));
}

QString RobotsTxtContainer::robotsText(WebProject *project) const
{
    QString result;
    if (m_autoManage) {
        result += QStringLiteral("User-agent: *\nDisallow:\n\n");
        QStringList hidden;
        if (project) {
            const MultilanguageSettings &multilanguage = project->multilanguageSettings();
            const QStringList languages = multilanguage.isMultilanguage()
                                              ? multilanguage.languages()
                                              : QStringList{QString()};
            const QStringList names = project->pageNames(WebProject::Pages);
            for (const QString &language : languages) {
                for (const QString &name : names) {
                    const WebPageData *page = project->page(name, true);
                    if (!page
                        || !(page->isProtected() || page->isIgnoredBySitemap()
                             || page->isUnderConstruction()))
                        continue;
                    const QString file = page->htmlFileName(language, false);
                    if (!file.isEmpty() && !hidden.contains(file))
                        hidden.append(file);
                }
            }
        }
        if (!hidden.isEmpty()) {
            result += QStringLiteral("\nUser-agent: *\n");
            // Encoded, so that no page name can end its line.
            for (const QString &file : std::as_const(hidden))
                result += QStringLiteral("Disallow: /")
                          + SitemapContainer::encodedPageName(
                              file.startsWith(QLatin1Char('/')) ? file.mid(1) : file)
                          + QLatin1Char('\n');
        }
    }
    return result + m_content;
}
