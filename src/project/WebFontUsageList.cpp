/*
 * Keeps a page's font usages as a stored list and answers two questions from the font catalogue.
 * headHtml turns one list into style-sheet links and a script naming the linked families, while
 * missingWebFonts compares the whole project's families with the installed ones. Both create the
 * catalogue source for the call and treat an absent one as an empty catalogue.
 */
#include "project/WebFontUsageList.h"

#include "core/util/HtmlUtil.h"
#include "project/TextStyle.h"
#include "project/WebFontCatalogSource.h"
#include "project/WebFontGlyphIndex.h"
#include "project/WebProject.h"

#include <QHash>
#include <QMultiMap>
#include <QSet>
#include <QUrl>

#include <set>
#include <vector>

WebFontUsageList::WebFontUsageList(const QList<WebFontUsage> &usages)
{
    m_items.items = QVector<WebFontUsage>(usages.cbegin(), usages.cend());
}

WebFontUsageList::WebFontUsageList(const WebFontGlyphIndex &index)
    : WebFontUsageList(index.usages())
{}

// Replaces the items only; the state of the SynchronizedContainer base stays that of this object.
WebFontUsageList &WebFontUsageList::operator=(const WebFontUsageList &other)
{
    m_items.items = other.m_items.items;
    return *this;
}

void WebFontUsageList::xmlSerialize(XmlMappingContext *ctx)
{
    SynchronizedContainer::xmlSerialize(ctx);
    xmlMap(ctx, QStringLiteral("items"), m_items);
}

QList<WebFontUsage> WebFontUsageList::usages() const
{
    return QList<WebFontUsage>(m_items.items.cbegin(), m_items.items.cend());
}

// Each family appears once, in no defined order, since the names pass through a QSet.
QStringList WebFontUsageList::families() const
{
    QSet<QString> families;
    for (const WebFontUsage &usage : m_items.items)
        families.insert(usage.family());
    return QStringList(families.cbegin(), families.cend());
}

namespace {

// The catalogue name of a family as pages store it. Every page's head asks for the families of
// its texts, and a site uses a handful of them: each thread keeps what it worked out, rather
// than decoding and stripping the style words again for every page.
const QString &catalogueName(const QString &family)
{
    constexpr qsizetype kept = 256;
    thread_local QHash<QString, QString> known;
    auto found = known.constFind(family);
    if (found == known.cend()) {
        // Emptying the whole table at 256 names bounds its size; a dropped name is simply worked
        // out again when next asked for.
        if (known.size() >= kept)
            known.clear();
        found = known.insert(family, TextStyle::parseFamilyName(family.trimmed().toLower()));
    }
    // The reference points into the table, so it holds only until the next call on the same
    // thread, which may insert or clear.
    return *found;
}

} // namespace

QString WebFontUsageList::headHtml(const WebFontUsageList &list)
{
    const std::unique_ptr<WebFontCatalogSource> catalog = WebFontCatalogSource::create();
    const QHash<QString, QString> urlForms
        = catalog ? catalog->urlForms() : QHash<QString, QString>();
    QString result;
    QStringList declared;
    if (!urlForms.isEmpty()) {
        // values() answers the usage inserted last first: its style stands for the family.
        QMultiMap<QString, WebFontUsage> byFamily;
        for (const WebFontUsage &usage : list.m_items.items)
            byFamily.insert(usage.family(), usage);
        const QString host = catalog->cssHost();
        // The keys come out in ascending order, so the links of an unchanged list keep their order
        // from one generation to the next.
        for (const QString &family : byFamily.uniqueKeys()) {
            const QList<WebFontUsage> usages = byFamily.values(family);
            const auto form = urlForms.constFind(catalogueName(family));
            if (form == urlForms.constEnd())
                continue;
            // Two stored families can lead to the same catalogue form: the script then names it
            // once, though each family still gets its own link.
            if (!declared.contains(*form))
                declared.append(*form);
            // One link serves all styles of the family, so their characters are merged without
            // duplicates: usages with "ab" and "bc" ask for "abc". Working in code points keeps a
            // surrogate pair together.
            std::set<char32_t> characters;
            for (const WebFontUsage &usage : usages) {
                const QList<uint> points = usage.glyphs().toUcs4();
                characters.insert(points.cbegin(), points.cend());
            }
            const std::vector<char32_t> points(characters.cbegin(), characters.cend());
            const QString glyphs = QString::fromUcs4(points.data(), qsizetype(points.size()));
            // The variant comes from page files: encoded, it cannot leave the address.
            result += QStringLiteral("<link href='//") + host + QStringLiteral("/css?family=")
                      + *form + QLatin1Char(':')
                      + QString::fromLatin1(QUrl::toPercentEncoding(usages.first().variant()))
                      + QStringLiteral("&amp;text=")
                      + QString::fromLatin1(QUrl::toPercentEncoding(glyphs))
                      + QStringLiteral("' rel=\"stylesheet\" type=\"text/css\" />\n");
        }
    }
    // The script is written even when no family was linked, with an empty list, so the variable is
    // defined in either case.
    QStringList quoted;
    for (const QString &form : qAsConst(declared))
        quoted.append(QLatin1Char('"') + HtmlUtil::escapeJavaScript(form) + QLatin1Char('"'));
    result += QStringLiteral("<script type=\"text/javascript\">\n"
                             "var vqWebFontDescription={families:[")
              + QStringLiteral("\n") + quoted.join(QLatin1Char(','))
              + QStringLiteral("]}\n</script>\n");
    return result;
}

// False only for a null project, and then missing is left untouched. True says that the check ran,
// not that fonts are missing: the list may be empty, and its order is not defined.
bool WebFontUsageList::missingWebFonts(WebProject *project, QStringList &missing)
{
    if (!project)
        return false;
    const QStringList installedList = TextStyle::fontFamilies();
    const QSet<QString> installed(installedList.cbegin(), installedList.cend());
    QHash<QString, QString> catalogSpelling;
    if (const std::unique_ptr<WebFontCatalogSource> catalog = WebFontCatalogSource::create()) {
        for (const QString &family : catalog->googleFamilies())
            catalogSpelling.insert(family.toLower(), family);
    }
    const QSet<QString> used = project->pageFontFamilies();
    QStringList result;
    for (const QString &family : qAsConst(used)) {
        const auto spelling = catalogSpelling.constFind(family);
        // Installed names are compared in the catalogue's exact spelling, so a family installed
        // under different capitals counts as missing.
        if (spelling != catalogSpelling.constEnd() && !installed.contains(*spelling)
            && !result.contains(*spelling))
            result.append(*spelling);
    }
    missing = result;
    return true;
}
