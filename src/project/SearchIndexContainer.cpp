#include "project/SearchIndexContainer.h"

#include "core/util/FileSystemUtil.h"
#include "core/util/HtmlUtil.h"
#include "core/util/Util.h"
#include "project/ComponentLanguageDataList.h"
#include "project/GenerationServices.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/LanguageDependantDataPage.h"
#include "project/SearchIndexBuilder.h"
#include "project/TlvxDataGeneric.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"

#include <QDebug>
#include <QMap>
#include <QMultiMap>

namespace {

const QLatin1Char atSign('@');

// One result item of the index: its type and the members written after it.
struct SearchItem
{
    int type = -1;
    bool valid = false;
    int pageNumber = 0;
    QString anchor;
    QString itemId;
};

// Numbers the pages named by the index in order of first use.
class PageNumbers
{
public:
    int number(const QString &name)
    {
        auto it = m_numbers.constFind(name);
        if (it != m_numbers.constEnd())
            return it.value();
        m_names.append(name);
        return *m_numbers.insert(name, int(m_names.size() - 1));
    }
    int find(const QString &name) const { return m_numbers.value(name, 0); }
    const QStringList &names() const { return m_names; }

private:
    QHash<QString, int> m_numbers;
    QStringList m_names;
};

bool isIndexedPage(const WebPageData *page)
{
    return page && !page->isUnderConstruction() && !page->isTemplate() && !page->isProtected();
}

SearchItem resolveItem(WebProject *project, const QString &pageKey, const QString &indexLanguage,
                       PageNumbers &pages)
{
    SearchItem item;
    const qsizetype at = pageKey.indexOf(atSign);
    const QString pagePart = at < 0 ? pageKey : pageKey.left(at);
    const QString location = at < 0 ? QString() : pageKey.mid(at + 1);
    const QString fileName = pagePart.section(QLatin1Char('|'), 0, 0);
    WebPageData *page = project->page(fileName);
    if (!page || page->isUnderConstruction())
        return item;
    item.pageNumber = pages.number(fileName);
    const qsizetype dash = location.indexOf(QLatin1Char('-'));
    const QString indexText = dash < 0 ? QString() : location.mid(dash + 1);
    if (indexText.isEmpty()) {
        item.type = 0;
        item.valid = true;
        return item;
    }
    const QString beforeDash = location.left(dash);
    const qsizetype slash = beforeDash.lastIndexOf(QLatin1Char('/'));
    QString holderName;
    QString componentId;
    if (slash > 0) {
        holderName = beforeDash.left(slash);
        componentId = beforeDash.mid(slash + 1);
        if (!holderName.isEmpty())
            pages.number(holderName);
    }
    WebPageData *holder = holderName.isEmpty() ? nullptr : project->page(holderName);
    if (!holder)
        holder = page;
    TlvxDataGeneric *component = holder->componentByUnid(componentId);
    item.valid = true;
    if (!component) {
        qDebug() << "TlvxDataGeneric is NULL id_comp=" << componentId << " index_page=" << pageKey;
        return item;
    }
    item.anchor = holder->fileName().section(QLatin1Char('.'), 0, -2) + QLatin1Char('_')
                  + (holder->isTemplate() ? QLatin1Char('t') : QLatin1Char('p'));
    item.itemId = componentId + QLatin1Char('-') + QString::number(indexText.toInt());
    // The words were gathered without their language: an article's texts are the ones its page
    // shows in the index's language.
    const QString language = pagePart.contains(QLatin1Char('|'))
                                 ? pagePart.section(QLatin1Char('|'), 1)
                                 : (holder->isMultilanguage() ? indexLanguage : QString());
    const bool hasItem = component->languageDataList().find(language, false, QString());
    if (component->isClass("TlvxDataMarketPlace")) {
        item.type = hasItem ? 1 : -1;
    } else if (component->isClass("TlvxDataPhotoAlbum")) {
        const bool images
            = project->generalSettings().searchIndexationSettings().enableImageIndexation();
        item.type = images && hasItem ? 2 : -1;
    } else {
        qDebug() << "is_doc_valid = false " << component->className();
        item.valid = false;
    }
    return item;
}

} // namespace

SearchIndexContainer::SearchIndexContainer()
{
    setFileName(QStringLiteral("tlvx_search_index.xml"));
}

void SearchIndexContainer::xmlSerialize(XmlMappingContext *ctx)
{
    SynchronizedContainer::xmlSerialize(ctx);
    xmlMap(ctx, QStringLiteral("index_crc"), m_indexCrc);
}

QString SearchIndexContainer::publishedName(const QString &language) const
{
    QString name = fileName();
    name.replace(QStringLiteral(".xml"), QLatin1Char('_') + language + QStringLiteral(".js"));
    return name.replace(QStringLiteral("tlvx_"), QStringLiteral("vq_"));
}

void SearchIndexContainer::publish(GlobalHTMLGenerationContext *ctx, GenerationServices *generation)
{
    WebProject *project = ctx ? ctx->project() : nullptr;
    if (!project || !generation)
        return;
    const MultilanguageSettings &settings = project->multilanguageSettings();
    const QStringList languages
        = settings.isMultilanguage()
              ? settings.languages()
              : QStringList{project->generalSettings().defaultMessageLanguage()};
    for (const QString &language : languages) {
        SynchroModification stamp(publishedName(language));
        stamp.setId(modificationId() + language);
        if (generation->markResourceGenerated(stamp))
            continue;
        const QString name = stamp.fileName();
        generation->notifyGeneratedResource(name, false);
        if (writeIndexFile(project, generation->outputPath(name), language,
                           generation->isPreview()))
            generation->emitConsoleInformations(name + QStringLiteral(" updated !"));
        else
            generation->reportFailure(name);
    }
}

bool SearchIndexContainer::writeIndexFile(WebProject *project, const QString &path,
                                          const QString &language, bool preview)
{
    if (path.isEmpty())
        return false;
    // Written beside the file and renamed over it: a failed write leaves the earlier index.
    return FileSystemUtil::writeFile(path,
                                     buildJavascriptIndex(project, language, preview).toUtf8());
}

QString SearchIndexContainer::buildJavascriptIndex(WebProject *project, const QString &language,
                                                   bool preview)
{
    qDebug() << " start buildJavascriptIndex " << language;
    const bool multilanguage = project->multilanguageSettings().isMultilanguage();
    const QString urlLanguage = multilanguage ? project->nonDefaultLanguage(language) : QString();

    // Word with location -> page key -> count.
    QMap<QString, QMap<QString, int>> wordPlaces;
    for (const QString &name : project->pageNames(WebProject::Pages)) {
        WebPageData *page = project->page(name);
        if (!isIndexedPage(page))
            continue;
        const QStringList keys{page->componentLanguage(language), QStringLiteral("all")};
        for (const QString &key : keys) {
            for (const QString &entry : page->searchIndex().words(key)) {
                QString word = Util::removeAccents(entry).simplified();
                int count = 0;
                const qsizetype colon = word.indexOf(QLatin1Char(':'));
                if (colon >= 0) {
                    count = word.mid(colon + 1).toInt();
                    word.truncate(colon);
                }
                const qsizetype at = word.indexOf(atSign);
                const QString location = at < 0 ? QString() : word.mid(at + 1);
                const QString pageKey = location.isEmpty() ? name : name + atSign + location;
                wordPlaces[word][pageKey] = count;
            }
        }
    }

    QHash<QString, int> itemNumbers;
    QStringList items;
    QMultiMap<QString, std::pair<QString, int>> wordItems;
    for (auto place = wordPlaces.cbegin(); place != wordPlaces.cend(); ++place) {
        const qsizetype at = place.key().lastIndexOf(atSign);
        const QString word = at < 0 ? place.key() : place.key().left(at);
        for (auto it = place.value().cbegin(); it != place.value().cend(); ++it) {
            if (!itemNumbers.contains(it.key())) {
                itemNumbers.insert(it.key(), int(items.size()));
                items.append(it.key());
            }
            wordItems.insert(word, {it.key(), it.value()});
        }
    }

    const SearchIndexBuilder builder;
    QString text = QStringLiteral("var CONST_VQ_SEARCH_INDEX2 = {\n");
    text += HtmlUtil::jsonNumber(QStringLiteral("min_lenght_word"), builder.minWordLength())
            + QStringLiteral(",\n");
    text += HtmlUtil::jsonNumber(QStringLiteral("min_lenght_number"), builder.minNumberLength())
            + QStringLiteral(",\n");
    text += QStringLiteral("\"index\":{\n");
    const QStringList words = wordItems.uniqueKeys();
    QStringList members;
    for (const QString &word : words) {
        QStringList pairs;
        // The multimap gives a key's most recently added value first.
        for (auto it = wordItems.constFind(word); it != wordItems.cend() && it.key() == word; ++it)
            pairs.append(QStringLiteral("[%1,%2]")
                             .arg(itemNumbers.value(it.value().first, -1))
                             .arg(it.value().second));
        members.append(QLatin1Char('"') + HtmlUtil::escapeJavaScript(word) + QStringLiteral("\":[")
                       + pairs.join(QLatin1Char(',')) + QLatin1Char(']'));
    }
    text += members.join(QStringLiteral(",\n"));
    text += QStringLiteral("\n}\n,\"result_items\":[\n");

    PageNumbers pages;
    bool marketItems = false;
    bool imageItems = false;
    QStringList objects;
    for (const QString &pageKey : std::as_const(items)) {
        const SearchItem item = resolveItem(project, pageKey, language, pages);
        const QString fileName = pageKey.section(atSign, 0, 0).section(QLatin1Char('|'), 0, 0);
        QString object = QLatin1Char('{') + HtmlUtil::jsonNumber(QStringLiteral("typ"), item.type)
                         + QLatin1Char(',');
        if (item.type == 0) {
            object += HtmlUtil::jsonNumber(QStringLiteral("p"), pages.find(fileName));
        } else if (item.type == 1 || item.type == 2) {
            marketItems = marketItems || item.type == 1;
            imageItems = imageItems || item.type == 2;
            object += HtmlUtil::jsonNumber(QStringLiteral("p"), pages.find(fileName))
                      + QStringLiteral(",\"info\":{")
                      + HtmlUtil::jsonString(QStringLiteral("p"), item.anchor) + QLatin1Char(',')
                      + HtmlUtil::jsonString(QStringLiteral("id"), item.itemId) + QLatin1Char('}');
        } else {
            object += HtmlUtil::jsonString(QStringLiteral("doc"), QStringLiteral("invalid"))
                      + QLatin1Char(',')
                      + HtmlUtil::jsonNumber(QStringLiteral("p"), pages.find(fileName))
                      + QLatin1Char(',')
                      + HtmlUtil::jsonString(QStringLiteral("source_page"), fileName)
                      + QLatin1Char(',')
                      + HtmlUtil::jsonString(QStringLiteral("info"), pageKey.section(atSign, 1))
                      + QLatin1Char(',') + HtmlUtil::jsonString(QStringLiteral("info2"), pageKey);
        }
        objects.append(object + QLatin1Char('}'));
    }
    text += objects.join(QStringLiteral(",\n"));
    text += QStringLiteral("\n],\n\"page_info\":[");

    QStringList entries;
    for (const QString &name : pages.names()) {
        // A page that cannot be read keeps its place, so that the page numbers stay right.
        QString url;
        QString title;
        QString description;
        if (WebPageData *page = project->page(name)) {
            const auto *texts = dynamic_cast<const LanguageDependantDataPage *>(
                page->item(page->isMultilanguage() ? language : QString()));
            if (texts) {
                title = texts->webTitle();
                description = texts->webDescription();
            }
            url = project->pageHtmlFileName(page, urlLanguage, preview);
        }
        entries.append(QStringLiteral("\n{") + HtmlUtil::jsonString(QStringLiteral("url"), url)
                       + QLatin1Char(',') + HtmlUtil::jsonString(QStringLiteral("title"), title)
                       + QLatin1Char(',')
                       + HtmlUtil::jsonString(QStringLiteral("desc"), description)
                       + QLatin1Char('}'));
    }
    text += entries.join(QLatin1Char(','));
    text += QStringLiteral("\n]\n,\n")
            + HtmlUtil::jsonBool(QStringLiteral("has_market_item_index"), marketItems)
            + QStringLiteral(",\n")
            + HtmlUtil::jsonBool(QStringLiteral("has_image_index"), imageItems)
            + QStringLiteral("\n}\n");
    return text;
}
