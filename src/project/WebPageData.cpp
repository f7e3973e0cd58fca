/*
 * Reads, converts, walks and saves one page of a site, together with the components it owns.
 * load() maps the file through xmlSerialize(), which turns older components into current ones and
 * keeps the elements of unknown classes as text, so that writeComponents() can put them back in
 * their places. applyResourceOperation() is the one walk behind renames, searches and indexing; it
 * goes on from the page to its template and footer. save() runs that walk twice to refresh the
 * font and search indexes before it writes the file. The snapshot methods at the end name, combine
 * and delete the page's preview images.
 */
#include "project/WebPageData.h"

#include "core/util/DebugWidget.h"
#include "core/util/FileSystemUtil.h"
#include "core/xml/XmlMappingContext.h"
#include "core/xml/XmlMappingRegistration.h"
#include "project/LanguageDependantDataPage.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ReplacedOnReading.h"
#include "project/ResourceReferenceOperation.h"
#include "project/SearchIndexBuilder.h"
#include "project/TlvxDataGeneric.h"
#include "project/VirtualDirectory.h"
#include "project/VirtualFileRecord.h"
#include "project/WebCompData.h"
#include "project/WebFontGlyphIndex.h"
#include "project/WebProject.h"
#include "widgets/GUI_PaintUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <functional>

#include <limits>
#include <memory>
#include <mutex>

namespace {

// Conversions may produce objects of other older classes, converted in turn.
constexpr int maxConversionRounds = 3;

const QString componentsKey = QStringLiteral("components");

// Older component classes converted into current ones right after a page is read.
const QStringList &olderComponentClasses()
{
    // Built once, at the first call. The list is asked just whether it contains a name, so neither
    // the order of the names nor a repeated one has any effect.
    static const QStringList classes
        = QStringLiteral(
              "WebCompRichTextData,WebCompSoundData,WebCompVideoData,WebCompSlideshowData,"
              "WebCompGalleryData,WebCompButtonData,WebCompSlideshowData,"
              "WebCompTextData,WebCompImageData,WebCompPhotoAlbumData,WebCompColorizedZoneData,"
              "WebCompDynamicMenuData,WebCompFrameData,WebCompCounterData,WebCompHTMLData,"
              "WebCompBlogData,WebCompFormData,WebCompFormDataV3,WebCompAnchorData,"
              "WebCompFlashData,"
              "WebCompFlashVideoData,WebCompFlashSoundData,WebCompAdvButtonData,WebCompBlogData,"
              "WebCompVideoDataV3")
              .split(QLatin1Char(','));
    return classes;
}

void setTemplateElements(const QList<XmlMapping *> &components, bool on)
{
    for (TlvxDataGeneric *data : WebPageData::componentData(components))
        data->setTemplateElement(on);
}

// Passes that describe the published page leave hidden components out; every other pass
// reaches them, so that renames, removals and usage queries miss none of them.
bool skipsHiddenComponents(int type)
{
    // An operation type added later falls to the default and reaches hidden components; one that
    // describes the published page has to be listed here.
    switch (type) {
    case ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES:
    case ResourceReferenceOperation::OP_INDEXATION_FONT_GLYPH:
    case ResourceReferenceOperation::OP_LISTING_MARKETITEM:
    case ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE:
        return true;
    default:
        return false;
    }
}

// A page keeps the element of a component that it cannot turn into a current one: an older
// component whose successor class (followed from one older class to the next) this program lacks
// counts as unknown, so that saving the page does not lose it.
bool isKnownClass(const QString &type, int depth = 0)
{
    if (!XmlMappingRegistration::creator(type))
        return false;
    if (!olderComponentClasses().contains(type))
        return true;
    // The object is made just to ask which class it converts to, and goes away with the pointer.
    // It belongs to no page.
    const std::unique_ptr<XmlMapping> object(XmlMapping::createInstance(type));
    const auto *older = dynamic_cast<const WebCompData *>(object.get());
    if (!older)
        return true;
    const QString successor = older->conversionClassName();
    // An older class that names no successor counts as known, so its component is not kept as
    // text: migrateComponents() gets it and may drop it. Otherwise the chain is followed for as
    // many steps as there are conversion rounds. With A to B to C to D, D is checked at depth 3
    // and has to be a current class, or an older one without a successor; a further step would not
    // be carried out by the rounds either.
    return successor.isEmpty()
           || (depth < maxConversionRounds && isKnownClass(successor, depth + 1));
}

// An older component the program cannot turn into a current one. One whose kind the current
// format no longer has (the counter) is dropped as designed: the debug panel notes it, the
// program's output does not call it a fault.
void reportDroppedComponent(const WebPageData *page, const WebCompData *older, bool keptInFile)
{
    // The four values go in by a single arg() call, so a percent sign followed by a digit in a
    // page name is not taken for another placeholder.
    const QString line
        = QStringLiteral("%1: component %2 (unid %3) %4")
              .arg(page->fileName(), older->className(), older->unid(),
                   keptInFile ? QStringLiteral("has no class to become: kept in the file as read")
                              : QStringLiteral("has no current class: dropped"));
    if (keptInFile)
        qWarning().noquote() << "dev error: WebPageData::migrateComponents:" << line;
    DebugWidget::log(line, QStringLiteral("default"));
}

// The element's lines with the indentation of its first line taken off the following ones.
QString dedented(const QString &text, int column)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // The first line starts at the element itself and has nothing to lose. With column 4, a line
    // with six leading spaces keeps two, and a line with two loses just those two. Tabs are not
    // counted as blanks.
    for (int i = 1; i < lines.size(); ++i) {
        int blanks = 0;
        while (blanks < column && blanks < lines.at(i).size() && lines.at(i).at(blanks) == ' ')
            ++blanks;
        lines[i].remove(0, blanks);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

WebPageData::WebPageData(WebProject *project, const QString &fileName)
    : m_fileName(fileName)
    , m_project(project)
{}

WebPageData::~WebPageData()
{
    // The page owns its components: whatever takes one out of the list has to delete it, as
    // replaceComponent() does, or pass it on.
    qDeleteAll(m_components);
}

WebProject *WebPageData::project() const
{
    return m_project.data();
}

// Empty without a project, since the folder of the pages is known to the project alone.
QString WebPageData::filePath() const
{
    return m_project ? m_project->projectContext().webPagesPath() + m_fileName : QString();
}

bool WebPageData::isTemplateName(const QString &fileName)
{
    return fileName.endsWith(QLatin1String(".wtml"));
}

namespace {

// Gives visit the page's own elements of the file at path in turn, up to its components, which
// are never read, until it answers true; visit reads or skips the element it is given. False
// when the file does not read.
bool visitStoredSettings(const QString &path, const std::function<bool(QXmlStreamReader &)> &visit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader reader(&file);
    if (!reader.readNextStartElement())
        return false;
    // Each turn expects the reader at the end of the previous element. A visitor that answers
    // false without having consumed its element would make the loop go down into that element's
    // children and take them for settings.
    while (reader.readNextStartElement()) {
        if (reader.name() == componentsKey || visit(reader))
            break;
    }
    // Stopping early is no error, so the answer covers just the part that was read: a fault in the
    // components or after them goes unnoticed here.
    return !reader.hasError();
}

} // namespace

// The result of the walk is not looked at: a file that does not open, a missing element and a
// blank value all end in the same fallback, the file name without its last suffix. For "a.b.wpml"
// that is "a.b".
QString WebPageData::storedVirtualName(const QString &path)
{
    QString name;
    visitStoredSettings(path, [&name](QXmlStreamReader &reader) {
        if (reader.name() != QLatin1String("virtual_name")) {
            reader.skipCurrentElement();
            return false;
        }
        name = reader.attributes().value(QStringLiteral("val")).toString().trimmed();
        return true;
    });
    return name.isEmpty() ? QFileInfo(path).completeBaseName() : name;
}

std::optional<QStringList> WebPageData::storedFontFamilies(const QString &path)
{
    // The family of each font of the list's items, taken as the file is read: copying the
    // element out to read it as a page does made a site's first opening with an older summary
    // list (every page looked at so) two to four times longer.
    QSet<QString> families;
    const bool read = visitStoredSettings(path, [&families](QXmlStreamReader &reader) {
        if (reader.name() != QLatin1String("fonts_glyphs")) {
            reader.skipCurrentElement();
            return false;
        }
        // Three levels are walked: the parts of the font list, the fonts under "items", then the
        // fields of each font. Every field is skipped to its end after its attribute is taken, so
        // that the next call finds its sibling.
        while (reader.readNextStartElement()) {
            if (reader.name() != QLatin1String("items")) {
                reader.skipCurrentElement();
                continue;
            }
            while (reader.readNextStartElement()) {
                while (reader.readNextStartElement()) {
                    if (reader.name() == QLatin1String("family"))
                        families.insert(
                            reader.attributes().value(QStringLiteral("val")).toString());
                    reader.skipCurrentElement();
                }
            }
        }
        // The font list has been consumed and the rest of the file is of no interest. A read error
        // inside the loops above also leads here, and is caught by the walk's final check.
        return true;
    });
    // No value means that the file could not be read, while an empty list means a page without
    // stored fonts. The families come without repeats and in no particular order.
    if (!read)
        return std::nullopt;
    return QStringList(families.cbegin(), families.cend());
}

// An empty path means the page's own file. The order matters: mapping the file fills the list of
// unknown components, and only then can their text be taken again from that same file. Texts are
// adopted before that, on components that are already converted.
bool WebPageData::load(const QString &path, QString *errorText)
{
    const QString file = path.isEmpty() ? filePath() : path;
    if (!loadFromFile(file, QString(), errorText))
        return false;
    adoptDefaultLanguageTexts();
    if (!m_unknownComponents.isEmpty())
        takeVerbatimComponents(file);
    return true;
}

bool WebPageData::loadSettings(QString *errorText)
{
    // The flag is not reset here, so a later load() of the same object would again leave out the
    // components and the search index.
    m_settingsOnly = true;
    return loadFromFile(filePath(), QString(), errorText);
}

bool WebPageData::save(QString *errorText)
{
    if (!m_project) {
        if (errorText)
            *errorText = QStringLiteral("page %1 belongs to no site").arg(m_fileName);
        return false;
    }
    // A page file that a symbolic link puts outside the site is not written through the link.
    if (!FileSystemUtil::isInside(filePath(), m_project->projectContext().projectPath())) {
        if (errorText)
            *errorText = QStringLiteral("page %1 lies outside the site").arg(m_fileName);
        return false;
    }
    {
        // The lock is held for this block alone; the two index updates below take it again
        // themselves through applyResourceOperation().
        const std::lock_guard walking(m_project->resourceOperationMutex());
        m_project->imageReferential().updatePage(this);
    }
    // Both indexes are part of the page file, so they have to be renewed before it is written.
    updateFontGlyphs();
    updateSearchIndex();
    // A project that leaves its files unwritten still gets the refreshed indexes in memory, and
    // the call counts as a success.
    if (m_project->filesUnwritten())
        return true;
    return saveToFile(filePath(), QString(), errorText);
}

// The answer concerns the page file alone; snapshots that could not be deleted do not change it.
bool WebPageData::removeFiles()
{
    removeSnapshots();
    return QFile::remove(filePath());
}

VirtualFileRecord WebPageData::virtualFile() const
{
    if (!m_project)
        return VirtualFileRecord();
    const VirtualDirectory *tree
        = isTemplate() ? m_project->templatesVirtualDir() : m_project->pagesVirtualDir();
    return VirtualFileRecord(tree, m_fileName);
}

// Gives the entries of the current component base class, in list order. Null entries and objects
// of other classes are left out, so the result can be shorter than the list and its indexes do not
// match. The pointers still belong to the list.
QList<TlvxDataGeneric *> WebPageData::componentData(const QList<XmlMapping *> &components)
{
    QList<TlvxDataGeneric *> data;
    for (XmlMapping *component : components) {
        if (auto *current = dynamic_cast<TlvxDataGeneric *>(component))
            data.append(current);
    }
    return data;
}

// A page that names itself as its template or footer gets null, like one that names nothing. While
// a memo is current, a page found once is taken from it the next time; a page that was not found
// is not remembered and is asked of the project again.
WebPageData *WebPageData::relatedPage(const QString &name) const
{
    if (name.isEmpty() || name == m_fileName || !m_project)
        return nullptr;
    RelatedPageMemo *memo = RelatedPageMemo::current();
    if (memo) {
        if (WebPageData *known = memo->find(m_project, name))
            return known;
    }
    WebPageData *page = m_project->page(name, true);
    if (memo && page)
        memo->keep(m_project, name, page);
    return page;
}

WebPageData *WebPageData::templatePage() const
{
    return relatedPage(m_bkProperties.templateName());
}

WebPageData *WebPageData::footerPage() const
{
    return relatedPage(m_bkProperties.pageFooter());
}

void WebPageData::setMultilanguageSupport(const MultilanguageSupport &support)
{
    m_multilanguage.setEnabled(support.isEnabled());
}

// Both sides have to agree: a page with its languages enabled still counts as single-language
// while its site is not multilanguage.
bool WebPageData::isMultilanguage() const
{
    return m_project && m_project->multilanguageSettings().isMultilanguage()
           && m_multilanguage.isEnabled();
}

QString WebPageData::componentLanguage(const QString &language) const
{
    return isMultilanguage() ? language : QString();
}

// Applies to pages with a single language. componentLanguage() answers the empty language for
// them, and that is the code recode() receives here beside the site's default language. Without a
// project there is no default language, and the texts stay as read.
void WebPageData::adoptDefaultLanguageTexts()
{
    if (!m_project || isMultilanguage())
        return;
    const QString preferred = m_project->defaultLanguage();
    for (XmlMapping *component : std::as_const(m_components)) {
        if (auto *data = dynamic_cast<WysiwygDataGeneric *>(component))
            data->languageDataList().recode(preferred, QString(), true);
    }
}

QString WebPageData::htmlFileName(const QString &language, bool keepLanguageSuffix) const
{
    return m_project ? m_project->pageHtmlFileName(this, language, keepLanguageSuffix) : QString();
}

// A page marked as protected counts as unprotected as long as the site has no access password.
bool WebPageData::isProtected() const
{
    return m_protectedPage && m_project && !m_project->generalSettings().accessPassword().isEmpty();
}

// Falls back on the language asked for when the page is not multilanguage, has no entry for that
// language, or has an entry that names no alternative.
QString WebPageData::alternativeLanguage(const QString &language) const
{
    if (isMultilanguage()) {
        const auto *item = dynamic_cast<const LanguageDependantDataPage *>(this->item(language));
        if (item && !item->alternativeLanguage().isEmpty())
            return item->alternativeLanguage();
    }
    return language;
}

bool WebPageData::hasComponentOfClass(const char *className) const
{
    for (const XmlMapping *component : m_components) {
        if (component && component->isClass(className))
            return true;
    }
    return false;
}

TlvxDataGeneric *WebPageData::componentByUnid(const QString &id) const
{
    for (TlvxDataGeneric *data : componentData(m_components)) {
        if (data->unid() == id)
            return data;
    }
    return nullptr;
}

void WebPageData::renewComponentIdentities()
{
    for (TlvxDataGeneric *data : componentData(m_components))
        data->renewIdentity();
}

void WebPageData::notifyComponentsModified()
{
    for (TlvxDataGeneric *data : componentData(m_components))
        data->refreshData();
}

// A hidden layer hides the component in every language. The component's own language choice counts
// on multilanguage pages alone.
bool WebPageData::isComponentVisible(const TlvxDataGeneric *data, WebPageData *page,
                                     PageHTMLGenerationContext *, const QString &language)
{
    if (page->layerContainer().isLayerHidden(data->geometry().layer()))
        return false;
    return !page->isMultilanguage() || data->isVisibleInLanguage(page, language);
}

// The page's own components are cleared first, then those of the template and the footer are
// marked on the objects of those pages. With a template, the footer is the one the template names,
// not the one this page names; footerPage() looks at this page's own setting.
void WebPageData::markTemplateComponents()
{
    setTemplateElements(m_components, false);
    WebPageData *pageTemplate = templatePage();
    if (pageTemplate)
        setTemplateElements(pageTemplate->components(), true);
    const PageBkProperties &properties
        = pageTemplate ? pageTemplate->pageProperties() : m_bkProperties;
    WebPageData *footer = relatedPage(properties.pageFooter());
    if (footer)
        setTemplateElements(footer->components(), true);
}

void WebPageData::replaceComponent(QList<XmlMapping *> &list, XmlMapping *oldObject,
                                   XmlMapping *newObject)
{
    // When the old object is not in the list, nothing is changed or deleted.
    const qsizetype position = list.indexOf(oldObject);
    if (position < 0)
        return;
    if (newObject)
        list[position] = newObject;
    // With a replacement, this takes out further entries of the same pointer; without one, it
    // takes out the component itself. Either way no entry is left pointing to the object deleted
    // next, and so the replacement must be a different object.
    list.removeAll(oldObject);
    delete oldObject;
}

void WebPageData::xmlSerialize(XmlMappingContext *ctx)
{
    const bool reading = ctx->isReading();
    // Before writing, the list of required files is rebuilt and the components are given this page
    // as their owner.
    if (!reading)
        collectRequiredFiles();
    LanguageDependantDataHolder::xmlSerialize(ctx);
    xmlMap(ctx, QStringLiteral("synchro_dhtml_page"), m_synchroDhtmlPage);
    xmlMap(ctx, QStringLiteral("bk_properties"), m_bkProperties);
    xmlMap(ctx, QStringLiteral("multilanguage"), m_multilanguage);
    xmlMap(ctx, QStringLiteral("protected_page"), m_protectedPage);
    // A page read for its settings alone leaves out what most of its file holds; its fonts are
    // a few lines of it, which its summary keeps.
    const bool settingsOnly = reading && m_settingsOnly;
    xmlMap(ctx, QStringLiteral("fonts_glyphs"), m_fontsGlyphs);
    if (!settingsOnly)
        xmlMap(ctx, QStringLiteral("search_index"), m_searchIndex);
    xmlMap(ctx, QStringLiteral("time_modification"), m_timeModification);
    xmlMap(ctx, QStringLiteral("virtual_name"), m_virtualName);
    xmlMap(ctx, QStringLiteral("layer_container"), m_layerContainer);
    xmlMap(ctx, QStringLiteral("under_construction"), m_underConstruction);
    xmlMap(ctx, QStringLiteral("ignored_by_sitemap"), m_ignoredBySitemap);
    if (reading && !settingsOnly) {
        // The stored version has no effect: older pages are converted component by component.
        double storedVersion = 1.0;
        xmlMap(ctx, QStringLiteral("version"), storedVersion);
        xmlMap(ctx, componentsKey, m_components);
        // Must stand between the two calls around it. The mapped list can still hold older
        // components that cannot be converted; their elements are recorded here, and
        // migrateComponents() then removes the objects, so that the recorded positions fit the
        // list that remains.
        readUnknownComponents(ctx);
        migrateComponents();
        m_version = currentVersion;
        // Done after the conversion, so that the components it created get their owner page too.
        collectRequiredFiles();
    } else if (!reading) {
        m_version = currentVersion;
        xmlMap(ctx, QStringLiteral("version"), m_version);
        writeComponents(ctx);
    }
    xmlMap(ctx, QStringLiteral("layout_rule_settings"), m_layoutRuleSettings);
}

void WebPageData::writeComponents(XmlMappingContext *ctx)
{
    // No empty element is written for a page without components. Unknown ones alone are enough to
    // write it.
    if (m_components.isEmpty() && m_unknownComponents.isEmpty())
        return;
    ctx->writeIndentedLine(QStringLiteral("<%1>").arg(componentsKey));
    ctx->indent();
    // Components of classes this program does not know go back as they were read and where they
    // were, so that saving a page made by a newer version neither loses nor reorders them.
    qsizetype nextUnknown = 0;
    // Writes the waiting unknown elements whose position has been reached; nextUnknown moves
    // forward only, which relies on the positions being in ascending order. With components A and
    // B and an unknown X at position 1, nothing is due before A, X is written before B, and the
    // file reads A, X, B.
    const auto writeUnknownUpTo = [&](qsizetype position) {
        for (; nextUnknown < m_unknownComponents.size()
               && m_unknownComponents.at(nextUnknown).position <= position;
             ++nextUnknown) {
            const QStringList lines
                = m_unknownComponents.at(nextUnknown).element.split(QLatin1Char('\n'));
            for (const QString &line : lines)
                ctx->writeIndentedLine(line);
        }
    };
    for (qsizetype i = 0; i < m_components.size(); ++i) {
        writeUnknownUpTo(i);
        m_components.at(i)->xmlSerializeElement(ctx, listItemTag, true);
    }
    // Writes what is left, such as unknown elements that stood behind the last component or whose
    // position is now beyond the end of a shortened list.
    writeUnknownUpTo(std::numeric_limits<qsizetype>::max());
    ctx->unindent();
    ctx->writeIndentedLine(QStringLiteral("</%1>").arg(componentsKey));
}

void WebPageData::readUnknownComponents(XmlMappingContext *ctx)
{
    m_unknownComponents.clear();
    const XmlElement list = findElement(ctx, componentsKey, XmlElement());
    qsizetype known = 0;
    for (XmlElement item = list.firstChildElement(); !item.isNull();
         item = item.nextSiblingElement()) {
        if (isKnownClass(item.attribute(QStringLiteral("type")))) {
            ++known;
            continue;
        }
        // The position is the number of known components before the element. Known, unknown,
        // unknown, known gives 1 for both unknown ones, and their order in this list keeps them
        // apart. The text is a copy made from the DOM, which stays in use if
        // takeVerbatimComponents() cannot replace it.
        m_unknownComponents.append({known, item.toString(2).trimmed()});
    }
}

// The elements of unknown components as the file spells them, in place of their DOM copies,
// so that they are written back byte for byte.
void WebPageData::takeVerbatimComponents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString content = QString::fromUtf8(file.readAll());
    QXmlStreamReader reader(content);
    QStringList verbatim;
    // Depth 1 is the page element, 2 its settings and 3, inside the component list, the single
    // components.
    int depth = 0;
    bool inComponents = false;
    qint64 tokenStart = 0;
    while (!reader.atEnd()) {
        tokenStart = reader.characterOffset();
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            if (depth == 1)
                inComponents = false;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        if (depth == 2 && reader.name() == componentsKey) {
            inComponents = true;
            continue;
        }
        if (!inComponents || depth != 3)
            continue;
        const QString type = reader.attributes().value(QStringLiteral("type")).toString();
        if (isKnownClass(type)) {
            reader.skipCurrentElement();
            // skipCurrentElement() has consumed the end tag, so the loop will not see it and the
            // depth is lowered by hand. The same holds for the unknown components below.
            --depth;
            continue;
        }
        reader.skipCurrentElement();
        --depth;
        // The reader may have looked one character ahead of each token it reports.
        const qsizetype start = content.lastIndexOf(QLatin1Char('<'), tokenStart);
        const qsizetype end = content.lastIndexOf(QLatin1Char('>'), reader.characterOffset()) + 1;
        // The number of characters before the element on its line. With the line break at 100 and
        // the element at 105, it is 4. On the first line the search gives -1, which makes the
        // column equal to the start.
        const int column = int(start - content.lastIndexOf(QLatin1Char('\n'), start) - 1);
        verbatim.append(dedented(content.mid(start, end - start), column));
    }
    // The texts are matched to the recorded components by their order alone, which holds because
    // both walks apply isKnownClass() to the same items. After a read error or with another count,
    // the DOM copies are kept.
    if (reader.hasError() || verbatim.size() != m_unknownComponents.size())
        return;
    for (qsizetype i = 0; i < verbatim.size(); ++i)
        m_unknownComponents[i].element = verbatim.at(i);
}

QStringList WebPageData::unknownComponents() const
{
    QStringList elements;
    for (const UnknownComponent &unknown : m_unknownComponents)
        elements.append(unknown.element);
    return elements;
}

QStringList WebPageData::unknownComponentClasses() const
{
    QStringList classes;
    for (const UnknownComponent &unknown : m_unknownComponents) {
        QXmlStreamReader reader(unknown.element);
        // Moves the reader to the first start tag, the component's own. If there is none, the type
        // comes out empty and the element adds no class.
        while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::StartElement) {
        }
        const QString type = reader.attributes().value(QStringLiteral("type")).toString();
        if (!type.isEmpty() && !classes.contains(type))
            classes.append(type);
    }
    return classes;
}

void WebPageData::migrateComponents()
{
    // Older components this program cannot convert were kept as unknown elements when read.
    for (qsizetype i = m_components.size() - 1; i >= 0; --i) {
        // Going from the end, a removal does not shift the entries still to be looked at.
        XmlMapping *component = m_components.at(i);
        if (!component || isKnownClass(component->className()))
            continue;
        if (const auto *older = dynamic_cast<const WebCompData *>(component))
            reportDroppedComponent(this, older, true);
        m_components.removeAt(i);
        delete component;
    }
    // Taken after the removals above, so a component that is merely kept as text does not count as
    // a conversion. The copy serves to compare pointers and must not be followed: the objects in
    // it may have been deleted.
    const QList<XmlMapping *> read = m_components;
    migrateComponents(m_components);
    m_convertedOnReading = m_components != read;
}

void WebPageData::migrateComponents(QList<XmlMapping *> &list)
{
    const QStringList &olderClasses = olderComponentClasses();
    for (int round = 0; round < maxConversionRounds; ++round) {
        bool converted = false;
        // The loop runs over a copy, because replaceComponent() changes the list itself.
        const QList<XmlMapping *> components = list;
        for (XmlMapping *component : components) {
            if (!component || !olderClasses.contains(component->className()))
                continue;
            auto *older = dynamic_cast<WebCompData *>(component);
            if (!older)
                continue;
            // Set even when the component ends up dropped, so another round follows. The rounds
            // end with the first one that finds nothing to convert: an older object that becomes
            // another older one is converted in round two, and round three finds nothing.
            converted = true;
            // The older component knows its page for the time of the conversion alone.
            older->setPage(this);
            XmlMapping *replacement = older->migrateComponent(2.5);
            older->setPage(nullptr);
            if (!replacement) {
                reportDroppedComponent(this, older, false);
                // Positions of unknown components refer to the page's own list, so other lists
                // passed in do not touch them. The index has to be looked up before
                // replaceComponent() removes the object.
                if (&list == &m_components)
                    forgetComponentPosition(list.indexOf(older));
            }
            replaceComponent(list, older, replacement);
        }
        if (!converted)
            break;
    }
    // Then the components of the current format's earlier classes.
    const QList<XmlMapping *> current = list;
    for (XmlMapping *component : current) {
        auto *replaced = dynamic_cast<ReplacedOnReading *>(component);
        if (!replaced)
            continue;
        QList<XmlMapping *> appended;
        XmlMapping *replacement = replaced->replacementOnReading(&appended);
        replaceComponent(list, component, replacement);
        // Additional components go to the end, which leaves the indexes of the earlier ones, and
        // so the positions of unknown components, as they are.
        list.append(appended);
    }
}

void WebPageData::forgetComponentPosition(qsizetype position)
{
    if (position < 0)
        return;
    for (UnknownComponent &unknown : m_unknownComponents) {
        // After the component at index 0 is dropped, an unknown element at position 2 had one
        // known component fewer before it and moves to 1. One at position 0 stood before the
        // dropped component and stays.
        if (unknown.position > position)
            --unknown.position;
    }
}

void WebPageData::collectRequiredFiles(QStringList *files)
{
    // Every page needs the same files, whatever its master and footer: reading a page does not
    // have to fetch them, nor wait for another thread reading them.
    QStringList &target = files ? *files : m_requiredFiles;
    // With a list from the caller, names are added to what it already holds, without repeats, and
    // the page stays as it is. Without one, the page's own list is built anew and the owner page
    // is set below.
    if (!files)
        m_requiredFiles.clear();
    for (const QString &name : {QStringLiteral("quorvel.css"), QStringLiteral("tlvx_resources.swf"),
                                QStringLiteral("tlvx_tolvex.swf")}) {
        if (!target.contains(name))
            target.append(name);
    }
    if (files)
        return;
    // Only the page's own components: the master and footer, cached and perhaps read by other
    // threads at the same time, are left as they are.
    for (TlvxDataGeneric *data : componentData(m_components))
        data->setOwnerPage(this);
}

// Changes the stamps in memory and writes nothing. A change to the home page also counts for the
// site and, with automatic screenshots enabled, touches the screenshot stamp.
void WebPageData::markModified()
{
    m_synchroDhtmlPage.setModified(true);
    m_synchroDhtmlPage.updateSyncModification();
    if (m_project && m_fileName == m_project->projectContext().homePage()) {
        m_project->projectContext().markHomePageModified();
        const ProjectGeneralSettings &settings = m_project->generalSettings();
        if (settings.isScreenshotEnabled() && settings.isScreenshotAuto())
            m_project->screenshotStamp().touch();
    }
    m_timeModification = QDateTime::currentDateTime();
}

// Collects the characters by a walk over the page, its template and its footer, leaving out hidden
// layers. The walk must not report a modification: applyResourceOperation() would then call
// save(), which calls this method again.
void WebPageData::updateFontGlyphs()
{
    ResourceReferenceOperation op;
    op.initIndexationFontGlyph();
    applyResourceOperation(&op);
    if (const WebFontGlyphIndex *index = op.fontGlyphIndex())
        m_fontsGlyphs = WebFontUsageList(*index);
}

void WebPageData::updateSearchIndex()
{
    ResourceReferenceOperation op;
    op.initIndexationSearchEngine();
    applyResourceOperation(&op);
    if (const SearchIndexBuilder *builder = op.searchIndexBuilder())
        m_searchIndex = PageSearchIndex(*builder);
}

void WebPageData::applyResourceOperation(ResourceReferenceOperation *op)
{
    std::unique_lock<ResourceOperationLock> walking;
    // Held until the method returns, through the calls for the related pages and save(), which
    // lock it again. The lock therefore has to allow the same thread to take it more than once. A
    // page without a project walks unlocked.
    if (m_project)
        walking = std::unique_lock(m_project->resourceOperationMutex());
    if (op->visitedPages().value(m_fileName))
        return;
    // Entered before the walk goes on to other pages, so that pages naming each other as template
    // or footer do not lead it round in circles.
    op->visitedPages().insert(m_fileName, true);
    if (!op->project())
        op->setProject(m_project);
    bool cached = false;
    // A stored result stands for the walk: neither the components nor the related pages are
    // visited, and nothing is saved.
    if (op->cachedPageResult(m_fileName, &cached)) {
        op->setModified(cached);
        return;
    }
    if (op->isStopped())
        return;

    const QString passPageName = op->passPageName();
    op->setPassPageName(m_fileName);
    op->setModified(false);
    op->setCurrentPage(this);
    if (m_project && m_fileName == m_project->projectContext().homePage()) {
        // The favicon is kept in the site's settings and not in a page, so the walk reaches it
        // along with the home page.
        op->processImageReference(&m_project->generalSettings().favicon(), m_fileName);
        m_project->nameSiteIcon();
    }
    list().applyResourceOperation(op);
    op->processPageReference(&m_synchroDhtmlPage, m_fileName);
    m_bkProperties.applyResourceOperation(op, op->currentPageName());
    const bool skipHidden = skipsHiddenComponents(op->type());
    for (XmlMapping *component : std::as_const(m_components)) {
        const auto *data = dynamic_cast<TlvxDataGeneric *>(component);
        if (skipHidden && data && m_layerContainer.isLayerHidden(data->geometry().layer()))
            continue;
        if (auto *target = dynamic_cast<ResourceOperationTarget *>(component))
            target->applyResourceOperation(op);
    }
    // Stores the result of this page alone, before the related pages set the flag to their own.
    op->storePageResult(m_fileName, op->isModified());
    bool changed = op->isModified();

    // A change in the template or the footer also makes this page save itself, through the flag
    // gathered in changed. A stopped operation leaves from inside this loop, even with no related
    // page, so it neither restores the pass name nor saves.
    for (WebPageData *related : {templatePage(), footerPage()}) {
        if (op->isStopped())
            return;
        if (!related)
            continue;
        related->applyResourceOperation(op);
        changed = changed || op->isModified();
        if (op->isStopped())
            return;
    }
    op->setPassPageName(passPageName);
    if (changed || op->type() == ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION)
        save();
}

// Kinds 1 and 4 look for the name among the image references, kind 2 among the internal pages;
// other kinds answer false. The walk includes the template and the footer, so a reference made
// there counts for this page as well.
bool WebPageData::referencesResource(int kind, const QString &name)
{
    if (kind == 1 || kind == 4) {
        ResourceReferenceOperation op(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
        applyResourceOperation(&op);
        return op.imageKeys().contains(name);
    }
    if (kind == 2) {
        ResourceReferenceOperation op;
        op.initRetrieveAllInternalPages();
        applyResourceOperation(&op);
        return op.collectedNames().contains(name);
    }
    return false;
}

// "index.wpml" becomes "index_wpml_snap.png". removeSnapshotFiles() builds its prefix by the same
// replacement, so the two have to change together.
QString WebPageData::snapshotName(const QString &pageFileName)
{
    return QString(pageFileName).replace(QLatin1Char('.'), QLatin1Char('_'))
           + QStringLiteral("_snap.png");
}

QString WebPageData::compositeSnapshotName(WebPageData *templatePage)
{
    // The name carries the stamps of both pages, as in "index_wpml_snap.png_", own stamp, "-",
    // template stamp. A new stamp on either side gives a new name, so an outdated image is not
    // found under it.
    const QString name = snapshotName(m_fileName) + QLatin1Char('_')
                         + m_synchroDhtmlPage.syncModification() + QLatin1Char('-')
                         + templatePage->pageStamp().syncModification();
    // The stamps are read from the page files: a name they would turn into a path is none.
    return FileSystemUtil::isBareName(name) ? name : QString();
}

QString WebPageData::snapshotFileName()
{
    if (!m_project)
        return QString();
    const QString folder = m_project->projectContext().snapsPath();
    if (!hasTemplate())
        return folder + snapshotName(m_fileName);
    WebPageData *pageTemplate = templatePage();
    if (!pageTemplate)
        return QString();
    const QString composite = compositeSnapshotName(pageTemplate);
    if (composite.isEmpty())
        return QString();
    // Makes the image if it is missing. The path is returned in any case, so the file may not
    // exist, for instance when one of the two single snapshots is missing.
    refreshCompositeSnapshot(false);
    return folder + composite;
}

void WebPageData::refreshCompositeSnapshot(bool force)
{
    if (!hasTemplate() || !m_project)
        return;
    WebPageData *pageTemplate = templatePage();
    if (!pageTemplate)
        return;
    const QString folder = m_project->projectContext().snapsPath();
    const QString composite = compositeSnapshotName(pageTemplate);
    if (composite.isEmpty()
        || !FileSystemUtil::isInside(folder + composite, m_project->projectContext().projectPath()))
        return;
    // An existing file of this name was made for the same two stamps, so it is kept unless the
    // caller forces a new one.
    if (!force && QFile::exists(folder + composite))
        return;
    const QString own = snapshotName(m_fileName);
    const QString templateOwn = snapshotName(pageTemplate->fileName());
    if (!QFile::exists(folder + own) || !QFile::exists(folder + templateOwn))
        return;
    // Removes earlier composites of this page before the new one is made. The pattern asks for an
    // underscore after "_snap.", which "png_" followed by stamps has and the page's own "png"
    // lacks, so the single snapshot needed next remains.
    removeSnapshotFiles(QStringLiteral(".*_.*"));
    GUI_PaintUtils::overlayImageFiles(folder, templateOwn, own, QColor(), composite);
}

void WebPageData::removeSnapshots()
{
    removeSnapshotFiles(QStringLiteral(".*"));
}

// Snapshot names are matched exactly (letter case included) after the converted page name, so
// index.wpml's never match those of index2.wpml or Index.wpml.
void WebPageData::removeSnapshotFiles(const QString &pattern) const
{
    if (!m_project
        || !FileSystemUtil::isInside(m_project->projectContext().snapsPath(),
                                     m_project->projectContext().projectPath()))
        return;
    const QString prefix = QString(m_fileName).replace(QLatin1Char('.'), QLatin1Char('_'))
                           + QStringLiteral("_snap.");
    // The prefix is escaped, so that its dot matches only a dot, while the callers' pattern is
    // used as an expression. The whole file name has to match, not just a part of it.
    const QRegularExpression name(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(prefix) + pattern));
    QDir folder(m_project->projectContext().snapsPath());
    // The names are listed before the first removal, so deleting files does not disturb the loop.
    // Hidden files are included, for pages whose name begins with a dot.
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden);
    for (const QString &file : files) {
        if (name.match(file).hasMatch())
            folder.remove(file);
    }
}
