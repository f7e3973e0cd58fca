/*
 * Composes robots.txt from the stored text and, when managed, from the project's pages. The same
 * composition serves twice: buildFile writes it and updateSynchro takes its checksum. A change to
 * a page's flags or file names can therefore change the id although no field of this object did.
 */
#include "generation/sitefiles/RobotsTxtContainer.h"

#include "core/util/FileSystemUtil.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/SitemapContainer.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"

#include <QSet>

RobotsTxtContainer::RobotsTxtContainer()
{
    setFileName(publishedName);
    // Agrees with m_enabled, which starts as false.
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
    // Without a context there is no project, so no page is listed.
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
        // An empty Disallow blocks nothing, so this header alone leaves the whole site open.
        result += QStringLiteral("User-agent: *\nDisallow:\n\n");
        QStringList hidden;
        if (project) {
            const MultilanguageSettings &multilanguage = project->multilanguageSettings();
            // A site in one language gets a single empty entry, so the loops below still run once.
            const QStringList languages = multilanguage.isMultilanguage()
                                              ? multilanguage.languages()
                                              : QStringList{QString()};
            // Each page is read once and let go: of a hidden page only its files are kept, one
            // per language.
            QList<QStringList> hiddenFiles;
            project->visitPages(project->pageFileNames(WebProject::Pages),
                                [&](const QString &, WebPageData *page) {
                                    if (!(page->isProtected() || page->isIgnoredBySitemap()
                                          || page->isUnderConstruction()))
                                        return;
                                    QStringList files;
                                    // Empty names are kept here, because the position in the list
                                    // is the language's index when it is read below.
                                    for (const QString &language : languages)
                                        files.append(page->htmlFileName(language, false));
                                    hiddenFiles.append(files);
                                });
            QSet<QString> listed;
            // Language outside, pages inside: pages A and B in fr and en come out as A fr, B fr, A
            // en, B en. A name shared by several languages is listed once.
            for (qsizetype language = 0; language < languages.size(); ++language) {
                for (const QStringList &files : std::as_const(hiddenFiles)) {
                    const QString &file = files.at(language);
                    if (!file.isEmpty() && !listed.contains(file)) {
                        listed.insert(file);
                        hidden.append(file);
                    }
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
    // The user's text comes last, and is the whole file when management is off.
    return result + m_content;
}
