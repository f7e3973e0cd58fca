#include "project/SearchIndexContainer.h"

#include "core/util/FileSystemUtil.h"
#include "core/util/HtmlUtil.h"
#include "core/util/Util.h"
#include "project/ComponentLanguageDataList.h"
#include "project/GenerationServices.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/LanguageDependantDataPage.h"
#include "project/SearchIndexBuilder.h"
#include "project/TemplateFrameHooks.h"
#include "project/TlvxDataGeneric.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QMap>
#include <QMultiMap>
#include <QSet>
#include <QtConcurrentMap>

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

// What the index needs of a component asked for by an item.
struct ComponentFacts
{
    bool found = false;
    bool hasItem = false;
    bool market = false;
    bool album = false;
    QString className;
    // The page that holds the component: the asked one, or the template it shows in a frame.
    QString holderName;
    bool holderIsTemplate = false;
};

// What the index needs of a page, kept in place of the page itself, so that the pages of a large
// site are read one at a time and let go.
struct PageFacts
{
    QString fileName;
    bool underConstruction = false;
    bool isTemplate = false;
    QString url;
    QString title;
    QString description;
    // By component request key (see ItemPlace::requestKey).
    QHash<QString, ComponentFacts> components;
};

// Where an item of the index points: its page, and for an article or an album image the page and
// component that hold it.
struct ItemPlace
{
    explicit ItemPlace(const QString &pageKey)
    {
        const qsizetype at = pageKey.indexOf(atSign);
        const QString pagePart = at < 0 ? pageKey : pageKey.left(at);
        const QString location = at < 0 ? QString() : pageKey.mid(at + 1);
        fileName = pagePart.section(QLatin1Char('|'), 0, 0);
        explicitLanguage = pagePart.contains(QLatin1Char('|'));
        if (explicitLanguage)
            language = pagePart.section(QLatin1Char('|'), 1);
        const qsizetype dash = location.indexOf(QLatin1Char('-'));
        indexText = dash < 0 ? QString() : location.mid(dash + 1);
        const QString beforeDash = location.left(dash);
        const qsizetype slash = beforeDash.lastIndexOf(QLatin1Char('/'));
        if (slash > 0) {
            holderName = beforeDash.left(slash);
            componentId = beforeDash.mid(slash + 1);
        }
    }
    bool isArticle() const { return !indexText.isEmpty(); }
    QString requestKey() const
    {
        return componentId + QLatin1Char('\n')
               + (explicitLanguage ? QLatin1Char('|') + language : QString());
    }

    QString fileName;
    QString indexText;
    QString holderName;
    QString componentId;
    bool explicitLanguage = false;
    QString language;
};

PageFacts pageFacts(WebProject *project, const WebPageData *page, const QString &indexLanguage,
                    const QString &urlLanguage, bool preview)
{
    PageFacts facts;
    facts.fileName = page->fileName();
    facts.underConstruction = page->isUnderConstruction();
    facts.isTemplate = page->isTemplate();
    const auto *texts = dynamic_cast<const LanguageDependantDataPage *>(
        page->item(page->isMultilanguage() ? indexLanguage : QString()));
    if (texts) {
        facts.title = texts->webTitle();
        facts.description = texts->webDescription();
    }
    facts.url = project->pageHtmlFileName(page, urlLanguage, preview);
    return facts;
}

// What the item needs of its component on a holder page that has it.
ComponentFacts heldComponentFacts(const WebPageData *holder, TlvxDataGeneric *component,
                                  const ItemPlace &place, const QString &indexLanguage)
{
    ComponentFacts facts;
    facts.found = true;
    facts.holderName = holder->fileName();
    facts.holderIsTemplate = holder->isTemplate();
    // The words were gathered without their language: an article's texts are the ones its page
    // shows in the index's language.
    const QString language = place.explicitLanguage
                                 ? place.language
                                 : (holder->isMultilanguage() ? indexLanguage : QString());
    facts.hasItem = component->languageDataList().find(language, false, QString());
    facts.market = component->isClass("TlvxDataMarketPlace");
    facts.album = component->isClass("TlvxDataPhotoAlbum");
    facts.className = component->className();
    return facts;
}

// The component of the item on the holder page, or else on the template that the holder's
// first template frame showing one holds: the words of a framed template's components are
// gathered under the page that shows them.
ComponentFacts componentFacts(WebProject *project, WebPageData *holder, const ItemPlace &place,
                              const QString &indexLanguage)
{
    if (TlvxDataGeneric *component = holder->componentByUnid(place.componentId))
        return heldComponentFacts(holder, component, place, indexLanguage);
    ComponentFacts facts;
    const auto &framedTemplate = TemplateFrameHooks::instance().framedTemplate;
    if (!framedTemplate)
        return facts;
    for (const XmlMapping *item : holder->components()) {
        const auto *frame = dynamic_cast<const TlvxDataGeneric *>(item);
        const QString name = frame ? framedTemplate(*frame) : QString();
        if (name.isEmpty())
            continue;
        bool shown = false;
        project->visitPages({name}, [&](const QString &, WebPageData *framed) {
            shown = true;
            if (TlvxDataGeneric *component = framed->componentByUnid(place.componentId))
                facts = heldComponentFacts(framed, component, place, indexLanguage);
        });
        if (shown)
            break;
    }
    return facts;
}

SearchItem resolveItem(const QString &pageKey, const QHash<QString, PageFacts> &facts,
                       bool imageIndexation, PageNumbers &pages)
{
    SearchItem item;
    const ItemPlace place(pageKey);
    const auto page = facts.constFind(place.fileName);
    if (page == facts.cend() || page->underConstruction)
        return item;
    item.pageNumber = pages.number(place.fileName);
    if (!place.isArticle()) {
        item.type = 0;
        item.valid = true;
        return item;
    }
    if (!place.holderName.isEmpty())
        pages.number(place.holderName);
    auto holder = place.holderName.isEmpty() ? facts.cend() : facts.constFind(place.holderName);
    if (holder == facts.cend())
        holder = page;
    const ComponentFacts component = holder->components.value(place.requestKey());
    item.valid = true;
    if (!component.found) {
        qDebug() << "TlvxDataGeneric is NULL id_comp=" << place.componentId
                 << " index_page=" << pageKey;
        return item;
    }
    item.anchor = component.holderName.section(QLatin1Char('.'), 0, -2) + QLatin1Char('_')
                  + (component.holderIsTemplate ? QLatin1Char('t') : QLatin1Char('p'));
    item.itemId = place.componentId + QLatin1Char('-') + QString::number(place.indexText.toInt());
    if (component.market) {
        item.type = component.hasItem ? 1 : -1;
    } else if (component.album) {
        item.type = imageIndexation && component.hasItem ? 2 : -1;
    } else {
        qDebug() << "is_doc_valid = false " << component.className;
        item.valid = false;
    }
    return item;
}

// Pages read at once for their words: enough for every thread, few enough to hold.
constexpr qsizetype pageBatchSize = 64;

// One entry of a page's words: the word with its location, the page key and the count.
struct WordPlace
{
    QString word;
    QString pageKey;
    int count = 0;
};

// What the index takes of one page of the site.
struct PageWords
{
    QString name;
    bool indexed = false;
    PageFacts facts;
    QList<WordPlace> places;
};

// The page's words for the language, in the order the index counts them: the language's (or
// the main language's) list, then the list of every language.
QList<WordPlace> wordsOf(const WebPageData *page, const QString &name, const QString &language)
{
    QList<WordPlace> places;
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
            places.append({word, pageKey, count});
        }
    }
    return places;
}

// Reads the pages the items name beyond the indexed ones, and those holding the items'
// components, one at a time, for what the items need of them.
void gatherItemFacts(WebProject *project, const QStringList &items, const QString &indexLanguage,
                     const QString &urlLanguage, bool preview, QHash<QString, PageFacts> &facts)
{
    QStringList toRead;
    QSet<QString> listed;
    QHash<QString, QList<ItemPlace>> requests;
    const auto need = [&](const QString &name) {
        if (!listed.contains(name)) {
            listed.insert(name);
            toRead.append(name);
        }
    };
    for (const QString &pageKey : items) {
        const ItemPlace place(pageKey);
        if (!facts.contains(place.fileName))
            need(place.fileName);
        if (!place.isArticle())
            continue;
        // A holder page that cannot be read leaves the component to the item's own page.
        for (const QString &name : {place.holderName, place.fileName}) {
            if (name.isEmpty())
                continue;
            need(name);
            requests[name].append(place);
        }
    }
    project->visitPages(toRead, [&](const QString &name, WebPageData *page) {
        PageFacts read = pageFacts(project, page, indexLanguage, urlLanguage, preview);
        for (const ItemPlace &place : requests.value(name))
            read.components.insert(place.requestKey(),
                                   componentFacts(project, page, place, indexLanguage));
        facts.insert(name, read);
    });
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
        // The index shows the words, titles, descriptions and addresses of every page, which
        // many edits change without touching the stamp: the file is told unchanged by what it
        // holds, so that a pass writes it whenever a pass from scratch would write another.
        const QString text = buildJavascriptIndex(project, language, generation->isPreview());
        SynchroModification stamp(publishedName(language));
        stamp.setId(modificationId() + language + QLatin1Char('#')
                    + QString::fromLatin1(
                        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex()));
        if (generation->markResourceGenerated(stamp))
            continue;
        const QString name = stamp.fileName();
        generation->notifyGeneratedResource(name, false);
        if (FileSystemUtil::writeFile(generation->outputPath(name), text.toUtf8()))
            generation->emitConsoleInformations(name + QStringLiteral(" updated !"));
        else
            generation->reportFailure(name);
    }
}

QString SearchIndexContainer::buildJavascriptIndex(WebProject *project, const QString &language,
                                                   bool preview)
{
    qDebug() << " start buildJavascriptIndex " << language;
    const bool multilanguage = project->multilanguageSettings().isMultilanguage();
    const QString urlLanguage = multilanguage ? project->nonDefaultLanguage(language) : QString();

    // Word with location -> page key -> count.
    QMap<QString, QMap<QString, int>> wordPlaces;
    QHash<QString, PageFacts> facts;
    const QStringList names = project->pageFileNames(WebProject::Pages);
    for (qsizetype first = 0; first < names.size(); first += pageBatchSize) {
        // A batch of pages is read on several threads, each page let go once its words and
        // facts are taken; the words are then counted in the pages' order.
        QList<PageWords> batch;
        for (const QString &name : names.mid(first, pageBatchSize))
            batch.append({name, false, {}, {}});
        QtConcurrent::blockingMap(batch, [&](PageWords &read) {
            project->visitPages({read.name}, [&](const QString &name, WebPageData *page) {
                read.indexed = isIndexedPage(page);
                if (!read.indexed)
                    return;
                read.facts = pageFacts(project, page, language, urlLanguage, preview);
                read.places = wordsOf(page, name, language);
            });
        });
        for (const PageWords &read : std::as_const(batch)) {
            if (!read.indexed)
                continue;
            facts.insert(read.name, read.facts);
            for (const WordPlace &place : read.places)
                wordPlaces[place.word][place.pageKey] = place.count;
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

    gatherItemFacts(project, items, language, urlLanguage, preview, facts);
    const bool imageIndexation
        = project->generalSettings().searchIndexationSettings().enableImageIndexation();
    PageNumbers pages;
    bool marketItems = false;
    bool imageItems = false;
    QStringList objects;
    for (const QString &pageKey : std::as_const(items)) {
        const SearchItem item = resolveItem(pageKey, facts, imageIndexation, pages);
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
        const PageFacts page = facts.value(name);
        const QString &url = page.url;
        const QString &title = page.title;
        const QString &description = page.description;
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
