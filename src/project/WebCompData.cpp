/*
 * Implements what the older components share: stored common fields, per-language data, geometry
 * and the order of HTML output. Reading fills the common fields first and then calls the
 * subclass's xmlSerializeFields. The language questions depend on the page set with setPage and
 * have defined answers without one. Output goes through writeHtml, which hands the background to
 * the generator and passes the inset rectangle to writeContent.
 */
#include "project/WebCompData.h"

#include "core/util/Util.h"
#include "core/xml/XmlMappingContext.h"
#include "core/xml/XmlMappingVector.h"
#include "project/CssText.h"
#include "project/GenerationServices.h"
#include "project/ImagePublishOptions.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/TlvxDataGeneric.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"

WebCompData::WebCompData()
{
    renewUnid();
}

WebCompData::~WebCompData() = default;

void WebCompData::renewUnid()
{
    // The address keeps apart objects made within the same millisecond.
    m_unid = QString::number(quintptr(this), 36) + Util::uniqueId();
}

void WebCompData::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("rect"), m_rect);
    xmlMap(ctx, QStringLiteral("ide_settings"), m_ideSettings);
    xmlMap(ctx, QStringLiteral("z_index"), m_zIndex);
    // The codes pass through a temporary vector because the member is a QStringList. Reading
    // appends to the codes already held, so an object read twice would keep both sets.
    XmlMappingVector<QString> hiddenLang;
    if (ctx->isWriting())
        hiddenLang.items = QVector<QString>(m_hiddenLang.cbegin(), m_hiddenLang.cend());
    xmlMap(ctx, QStringLiteral("hidden_lang"), hiddenLang);
    if (ctx->isReading()) {
        for (const QString &code : std::as_const(hiddenLang.items))
            m_hiddenLang.append(code);
    }
    xmlMap(ctx, QStringLiteral("bg_properties"), m_bgProperties);
    xmlMap(ctx, QStringLiteral("unid"), m_unid);
    // Derived from the element being read and not mapped under a key of its own, so writing does
    // not store it.
    if (ctx->isReading())
        m_conversionUnid = TlvxDataGeneric::storedPlaceUnid(ctx->element());
    xmlMap(ctx, QStringLiteral("modified_datetime"), m_modifiedDateTime);
    if (const char *className = languageDataClassName())
        xmlSerializeLanguageData(ctx, className);
    xmlSerializeFields(ctx);
}

// An empty list is left out when writing, while reading looks for the key regardless.
void WebCompData::xmlSerializeLanguageData(XmlMappingContext *ctx, const char *)
{
    if (ctx->isReading() || m_dataDependLang.count() > 0)
        xmlMap(ctx, QStringLiteral("data_depend_lang"), m_dataDependLang);
}

XmlMapping *WebCompData::migrateComponent(double)
{
    return nullptr;
}

void WebCompData::applyResourceOperation(ResourceReferenceOperation *op)
{
    m_bgProperties.applyResourceOperation(op);
    m_dataDependLang.applyResourceOperation(op);
}

QString WebCompData::pageFileName() const
{
    return m_page ? m_page->fileName() : QString();
}

bool WebCompData::isOnTemplatePage() const
{
    return m_page && m_page->isTemplate();
}

bool WebCompData::isOnMultilanguagePage() const
{
    return m_page && m_page->isMultilanguage();
}

// False without a page. On a multi-language page an empty code stands for the project's first
// language; on other pages it is looked up as it is, so a component hidden only in "en" is shown
// for an empty code.
bool WebCompData::isShownInLanguage(const QString &lang) const
{
    if (!m_page)
        return false;
    QString code = lang;
    if (code.isEmpty() && m_page->isMultilanguage())
        code = m_page->project()->multilanguageSettings().firstLanguage();
    return !m_hiddenLang.contains(code);
}

LanguageDependantData *WebCompData::languageData(const QString &lang, bool create,
                                                 const char *className)
{
    return m_dataDependLang.data(lang, create, className);
}

LanguageDependantData *WebCompData::pageLanguageData(const QString &lang, bool create,
                                                     const char *className)
{
    return languageData(isOnMultilanguagePage() ? lang : QString(), create, className);
}

void WebCompData::copyLanguageData(const WebCompData &other)
{
    m_dataDependLang = other.m_dataDependLang;
}

// The copy takes over the id, so both objects share it until renewUnid is called. The page pointer
// and the language items are not copied, and of the IDE settings only the magnetism flag is.
void WebCompData::copyBaseData(const WebCompData &other)
{
    m_unid = other.m_unid;
    m_conversionUnid = other.m_conversionUnid;
    m_rect = other.m_rect;
    m_bgProperties = other.m_bgProperties;
    m_hiddenLang = other.m_hiddenLang;
    m_zIndex = other.m_zIndex;
    m_modifiedDateTime = other.m_modifiedDateTime;
    m_ideSettings.setInterCompMagnetism(other.m_ideSettings.isInterCompMagnetism());
}

int WebCompData::contentInset() const
{
    const int border = m_bgProperties.borderSize();
    const int radius = m_bgProperties.maxCornerSize();
    if (radius <= 0)
        return border;
    // The sum is cut to a whole pixel, not rounded: a border of 2 with a radius of 10 gives 4.926,
    // hence 4.
    return int(border + radius * 0.29261173083280023);
}

// Each side loses the inset, so 100 by 50 with an inset of 4 leaves 92 by 42. A rectangle smaller
// than twice the inset comes out invalid, which QRect does not prevent.
QRect WebCompData::contentRect() const
{
    const int inset = contentInset();
    return m_rect.adjusted(inset, inset, -inset, -inset);
}

void WebCompData::publishBackgroundImage(PageHTMLGenerationContext *ctx)
{
    if (GenerationServices *generation = ctx ? ctx->generator() : nullptr)
        generation->publishImage(ctx, m_bgProperties.bgImage(), ImagePublishOptions());
}

QRect WebCompData::pageRect(const PageHTMLGenerationContext *ctx) const
{
    return ctx ? m_rect.translated(ctx->offset()) : m_rect;
}

QString WebCompData::positionCss(const PageHTMLGenerationContext *ctx) const
{
    return QStringLiteral("position:absolute;") + CssText::geometry(pageRect(ctx));
}

void WebCompData::writeHtml(PageHTMLGenerationContext *ctx)
{
    publishBackgroundImage(ctx);
    // This rectangle is in the component's own coordinates; the context's offset is applied only
    // by pageRect and positionCss.
    writeContent(ctx, contentRect());
}

void WebCompData::writeContent(PageHTMLGenerationContext *, const QRect &)
{}
