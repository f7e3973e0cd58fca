/*
 * Collects one page's HTML as UTF-16 text and writes it as a UTF-8 file. Text is added at the end;
 * a part remembers an offset in it and may get its own text later, and output(), digest() and
 * fileBytes() weave the parts back in. A page is either opened, filled and closed, or filled and
 * handed to writeTo() or writeLater(). With output off the append methods add nothing, while
 * element ids and modules are still collected. Modules also go to the pass through the global
 * context, which may be null. RelatedPageMemo keeps pages already found, per thread.
 */
#include "project/PageHTMLGenerationContext.h"

#include "core/util/Sha1Digest.h"
#include "project/GenerationServices.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/HyperLink.h"
#include "project/TlvxDataGeneric.h"
#include "project/shop/MarketOptions.h"

#include <QHash>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

PageHTMLGenerationContext::PageHTMLGenerationContext(GlobalHTMLGenerationContext *global,
                                                     const QString &pageName)
    : m_pageName(pageName)
    , m_global(global)
{}

namespace {

// Page files use CR LF: encodes text as UTF-8 into out, with a carriage return before every line
// feed not already after one, and returns the end. Encoded straight into the page's bytes in one
// walk over the text: a page runs to hundreds of kilobytes, and an encoded copy of it first would
// be one more allocation and copy per page. A lone surrogate, or a half of a pair that the end of
// the text parts from its other half, is written as '?', as QString::toUtf8 writes it.
char *encodeWithCrLf(char *out, const char *outBegin, QStringView text)
{
    // out needs room for three bytes per unit of text. outBegin is the start of the whole file,
    // not of this piece, so a piece that begins with a line feed still sees a carriage return that
    // ended the piece before.
    const char16_t *in = text.utf16();
    const char16_t *const end = in + text.size();
    while (in != end) {
#if defined(__SSE2__)
        // Most of a page is ASCII without line feeds: sixteen units at a time, as far as they go.
        // All sixteen bytes are stored, those past the first other unit written over next.
        if (end - in >= 16) {
            // A unit with none of these bits set is below 0x80, so it is ASCII.
            const __m128i high = _mm_set1_epi16(short(0xff80));
            const __m128i lineFeed = _mm_set1_epi16(short(u'\n'));
            const auto plain = [&](__m128i units) {
                const __m128i ascii
                    = _mm_cmpeq_epi16(_mm_and_si128(units, high), _mm_setzero_si128());
                // Each unit gives two equal bits, so eight units fill 16 bits and the two halves
                // together fill 32.
                return unsigned(
                    _mm_movemask_epi8(_mm_andnot_si128(_mm_cmpeq_epi16(units, lineFeed), ascii)));
            };
            const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
            const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + 8));
            const unsigned mask = plain(first) | (plain(second) << 16);
            // The store stays within the room: at least sixteen units are left, which have 48
            // bytes reserved.
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_packus_epi16(first, second));
            // The lowest clear bit marks the first unit that is not plain. With a line feed at
            // index 5, bits 10 and 11 are clear, ctz gives 10 and units is 5. The full mask is
            // tested first because __builtin_ctz(0) is undefined.
            const int units = mask == 0xffffffffu ? 16 : __builtin_ctz(~mask) / 2;
            in += units;
            out += units;
            if (units == 16)
                continue;
        }
#endif
        // Reached with at least one unit left, as the block above took fewer than sixteen. Taking
        // one here moves the walk on even when the block took none.
        const char16_t unit = *in++;
        if (unit < 0x80) {
            if (unit == u'\n' && (out == outBegin || out[-1] != '\r'))
                *out++ = '\r';
            *out++ = char(unit);
        } else if (unit < 0x800) {
            *out++ = char(0xc0 | (unit >> 6));
            *out++ = char(0x80 | (unit & 0x3f));
        } else if (!QChar::isSurrogate(unit)) {
            *out++ = char(0xe0 | (unit >> 12));
            *out++ = char(0x80 | ((unit >> 6) & 0x3f));
            *out++ = char(0x80 | (unit & 0x3f));
        } else if (QChar::isHighSurrogate(unit) && in != end && QChar::isLowSurrogate(*in)) {
            // A pair gives four bytes for two units, within the six reserved for them.
            const char32_t point = QChar::surrogateToUcs4(unit, *in++);
            *out++ = char(0xf0 | (point >> 18));
            *out++ = char(0x80 | ((point >> 12) & 0x3f));
            *out++ = char(0x80 | ((point >> 6) & 0x3f));
            *out++ = char(0x80 | (point & 0x3f));
        } else {
            *out++ = '?';
        }
    }
    return out;
}

} // namespace

PageHTMLGenerationContext::~PageHTMLGenerationContext() = default;

GenerationServices *PageHTMLGenerationContext::generator() const
{
    return m_global ? m_global->generator() : nullptr;
}

WebProject *PageHTMLGenerationContext::project() const
{
    if (!m_global)
        return nullptr;
    // The pass's own project comes first; the global context's serves when there is no pass.
    GenerationServices *pass = m_global->generator();
    return pass ? pass->project() : m_global->project();
}

bool PageHTMLGenerationContext::isPreview() const
{
    return m_global && m_global->isPreview();
}

void PageHTMLGenerationContext::setLanguages(const QString &language, const QString &urlLanguage)
{
    m_language = language;
    m_urlLanguage = urlLanguage;
}

bool PageHTMLGenerationContext::open(const QString &path)
{
    m_fileName = path;
    m_file.discard();
    // With output off the result is false but no reason is set, so false alone does not mean that
    // a file could not be made.
    if (!m_outputEnabled)
        return false;
    if (!m_file.open(path)) {
        m_errorString = m_file.errorString();
        return false;
    }
    // Cleared only once the file is open, so a failed open keeps the text collected so far.
    // clear() also gives up the buffer, and the next append reserves a new one.
    m_output.clear();
    m_parts.clear();
    m_stampPart = -1;
    return true;
}

bool PageHTMLGenerationContext::writeTo(const QString &path)
{
    m_fileName = path;
    // Drops an unfinished file left from open(), as PageFile::write() makes one of its own.
    m_file.discard();
    noteSize();
    return PageFile::write(path, fileBytes(), &m_errorString);
}

void PageHTMLGenerationContext::writeLater(const QString &path, PageFileQueue::Failure failed)
{
    m_fileName = path;
    m_file.discard();
    PageFileQueue *queue = m_global ? m_global->pageFileQueue() : nullptr;
    // Without a queue the file is written before this returns, and failed is called directly, so
    // it must hold a function.
    if (!queue) {
        if (!writeTo(path))
            failed(m_errorString);
        return;
    }
    noteSize();
    // The bytes are a copy, so the text here may change while the file waits. The result is not
    // looked at: on this path a failure is told through failed and m_errorString stays as it was.
    queue->write(path, fileBytes(), std::move(failed));
}

void PageHTMLGenerationContext::noteSize() const
{
    // Counted in UTF-16 units without the parts' text, as reserve() in textToAppendTo() counts
    // them.
    if (m_global)
        m_global->notePageSize(m_output.size());
}

QString &PageHTMLGenerationContext::textToAppendTo()
{
    // A capacity of 0 means nothing has been appended yet: the hint is used once, so that a long
    // page need not grow its buffer step by step.
    if (m_output.capacity() == 0 && m_global)
        m_output.reserve(m_global->pageSizeHint());
    return m_output;
}

void PageHTMLGenerationContext::append(const QString &text)
{
    if (m_outputEnabled)
        textToAppendTo() += text;
}

void PageHTMLGenerationContext::appendComponent(QStringView html, int z)
{
    if (m_outputEnabled)
        HTMLElementTemplateContext::appendResolvingPageMarkers(textToAppendTo(), html, z);
}

SharedComponentHtml *PageHTMLGenerationContext::sharedComponentHtml(const QString &ownerPage) const
{
    // Only a component owned by another page can be shared; the page's own, and one with no owner
    // named, get null.
    if (!m_global || !m_outputEnabled || ownerPage.isEmpty() || ownerPage == m_pageName)
        return nullptr;
    return m_global->sharedComponentHtml();
}

int PageHTMLGenerationContext::appendPart()
{
    // fillPart() ignores -1, so callers need not test whether output is on.
    if (!m_outputEnabled)
        return -1;
    // The offset stays right because text is added only at the end. With "ab" appended, a part
    // filled with "X" and then "cd", the page reads abXcd.
    m_parts.append({m_output.size(), QString()});
    return int(m_parts.size() - 1);
}

void PageHTMLGenerationContext::fillPart(int part, const QString &text)
{
    if (part >= 0 && part < m_parts.size())
        m_parts[part].text = text;
}

void PageHTMLGenerationContext::appendStamp(const QString &text)
{
    // digest() leaves out this one part. A second stamp takes the place over, and the first then
    // counts like any other part.
    m_stampPart = appendPart();
    fillPart(m_stampPart, text);
}

QByteArray PageHTMLGenerationContext::digest() const
{
    // Hashes the UTF-16 units as they lie in memory, before the UTF-8 and CR LF step. Pages that
    // differ only in the stamp's text get the same digest, and where the text is cut into parts
    // makes no difference.
    Sha1Digest hash;
    const auto add = [&hash](QStringView text) {
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(text.utf16()),
                                    text.size() * qsizetype(sizeof(char16_t))));
    };
    qsizetype from = 0;
    for (qsizetype part = 0; part < m_parts.size(); ++part) {
        const Part &piece = m_parts.at(part);
        add(QStringView(m_output).mid(from, piece.at - from));
        if (part != m_stampPart)
            add(piece.text);
        // Moves to the part's offset and not past it, as the part's text is not in m_output. Two
        // parts at one offset have an empty slice between them and keep their order.
        from = piece.at;
    }
    add(QStringView(m_output).mid(from));
    return hash.result().toHex();
}

QByteArray PageHTMLGenerationContext::fileBytes() const
{
    // A UTF-16 unit takes at most three bytes, a line feed with its carriage return two.
    qsizetype size = m_output.size();
    for (const Part &part : m_parts)
        size += part.text.size();
    QByteArray bytes(size * 3, Qt::Uninitialized);
    char *const begin = bytes.data();
    char *end = begin;
    qsizetype from = 0;
    for (const Part &part : m_parts) {
        end = encodeWithCrLf(end, begin, QStringView(m_output).mid(from, part.at - from));
        end = encodeWithCrLf(end, begin, part.text);
        from = part.at;
    }
    end = encodeWithCrLf(end, begin, QStringView(m_output).mid(from));
    // Only the length shrinks; the allocation stays until the queue squeezes a file that has to
    // wait.
    bytes.truncate(end - begin);
    return bytes;
}

QString PageHTMLGenerationContext::output() const
{
    // The string is implicitly shared, so this returns the page without copying its text.
    if (m_parts.isEmpty())
        return m_output;
    qsizetype size = m_output.size();
    for (const Part &part : m_parts)
        size += part.text.size();
    QString text;
    text.reserve(size);
    qsizetype from = 0;
    // Offsets never fall from one part to the next, so a single walk puts the text together.
    for (const Part &part : m_parts) {
        text += QStringView(m_output).mid(from, part.at - from);
        text += part.text;
        from = part.at;
    }
    text += QStringView(m_output).mid(from);
    return text;
}

bool PageHTMLGenerationContext::close()
{
    // Nothing open counts as success, so closing a page whose output is off is no error.
    if (!m_file.isOpen())
        return true;
    noteSize();
    if (m_file.finish(fileBytes()))
        return true;
    m_errorString = m_file.errorString();
    return false;
}

bool PageHTMLGenerationContext::claimElementId(const QString &id)
{
    // The first request for an id gets it; each later one on this page gets false.
    if (m_elementIds.contains(id))
        return false;
    m_elementIds.insert(id);
    return true;
}

void PageHTMLGenerationContext::addModule(const QString &id)
{
    // Every component of a kind asks for the same ids: the pass has heard of this one already.
    if (m_modules.contains(id))
        return;
    // Noted here even without a global context, so the page knows its own modules either way.
    m_modules.insert(id, true);
    if (m_global)
        m_global->addModule(id);
}

void PageHTMLGenerationContext::addNonEmptyModule(const QString &id)
{
    if (!id.isEmpty())
        addModule(id);
}

namespace {

// The module ids a component may need, one bit each, in the order of their names.
enum Need : unsigned {
    // A bit's position is the index of its name in needId(), so a new id goes into both lists at
    // the same place.
    NeedAdmin = 1u << 0,
    NeedBlog = 1u << 1,
    NeedCommonPhp = 1u << 2,
    NeedCriticalPhp = 1u << 3,
    NeedDialog = 1u << 4,
    NeedDynMenu = 1u << 5,
    NeedFancybox = 1u << 6,
    NeedFlash = 1u << 7,
    NeedForm = 1u << 8,
    NeedForm5 = 1u << 9,
    NeedGallery = 1u << 10,
    NeedMarketPagSeguro = 1u << 11,
    NeedMarketwell = 1u << 12,
    NeedMultimedia = 1u << 13,
    NeedPrestaShop = 1u << 14,
    NeedSearch = 1u << 15,
};

// The ids, bit by bit.
const QString &needId(int bit)
{
    // Built on the first call and then handed out by reference; bit must be 0 to 15.
    static const QString ids[] = {
        QStringLiteral("ADMIN"),      QStringLiteral("BLOG"),
        QStringLiteral("COMMON_PHP"), QStringLiteral("CRITICAL_PHP"),
        QStringLiteral("DIALOG"),     QStringLiteral("DYNMENU"),
        QStringLiteral("FANCYBOX"),   QStringLiteral("FLASH"),
        QStringLiteral("FORM"),       QStringLiteral("FORM5"),
        QStringLiteral("GALLERY"),    QStringLiteral("MARKET_PAGSEGURO"),
        QStringLiteral("MARKETWELL"), QStringLiteral("MULTIMEDIA"),
        QStringLiteral("PRESTASHOP"), QStringLiteral("SEARCH"),
    };
    return ids[bit];
}

// What a class of components needs of itself, before its settings are looked at.
enum class ComponentKind {
    Other,
    Shop,
    Image,
    LinkedBox,
    ButtonV4,
    PhotoAlbum,
    MarketPlace,
    Form5,
    Form,
    Multimedia,
    Search,
    Menu,
    Flash
};

// Every component of every page is looked up: by its class name in a table made once.
ComponentKind componentKind(const QString &className)
{
    static const QHash<QString, ComponentKind> kinds{
        {QStringLiteral("TlvxDataPrestaShop"), ComponentKind::Shop},
        {QStringLiteral("TlvxDataPrestaShopAccount"), ComponentKind::Shop},
        {QStringLiteral("TlvxDataPrestaShopCart"), ComponentKind::Shop},
        {QStringLiteral("TlvxDataPrestaShopCurrency"), ComponentKind::Shop},
        {QStringLiteral("TlvxDataImage"), ComponentKind::Image},
        {QStringLiteral("TlvxDataColorZone"), ComponentKind::LinkedBox},
        {QStringLiteral("TlvxDataButton"), ComponentKind::LinkedBox},
        {QStringLiteral("TlvxDataButtonV4"), ComponentKind::ButtonV4},
        {QStringLiteral("TlvxDataPhotoAlbum"), ComponentKind::PhotoAlbum},
        {QStringLiteral("TlvxDataMarketPlace"), ComponentKind::MarketPlace},
        {QStringLiteral("TlvxDataContactForm5"), ComponentKind::Form5},
        {QStringLiteral("TlvxDataContactForm"), ComponentKind::Form},
        {QStringLiteral("TlvxDataForm"), ComponentKind::Form},
        {QStringLiteral("TlvxDataVideoV4"), ComponentKind::Multimedia},
        {QStringLiteral("TlvxDataVideo"), ComponentKind::Multimedia},
        {QStringLiteral("TlvxDataSound"), ComponentKind::Multimedia},
        {QStringLiteral("TlvxDataSearchEngine"), ComponentKind::Search},
        {QStringLiteral("TlvxDataDynMenu"), ComponentKind::Menu},
        {QStringLiteral("TlvxDataFlash"), ComponentKind::Flash},
    };
    // Names must match exactly. A class not in the table becomes Other and has no needs beyond its
    // own name.
    return kinds.value(className, ComponentKind::Other);
}

// The ids of one component's own needs, from its class and settings.
unsigned componentNeeds(TlvxDataGeneric *data, const QString &className, WebProject *project)
{
    const HyperLink *link = data->componentLink();
    // A component without a link counts as NoLink, so the cases below need no null test.
    const int linkType = link ? link->type() : HyperLink::NoLink;
    unsigned needs = 0;
    switch (componentKind(className)) {
    case ComponentKind::Shop:
        return NeedPrestaShop | NeedFancybox;
    case ComponentKind::Image:
        if (data->usesLightbox())
            needs |= NeedFancybox;
        // An image has a linked box's needs too: with a lightbox and a blog link it gets both
        // FANCYBOX and BLOG.
        [[fallthrough]];
    case ComponentKind::LinkedBox:
        if (linkType == HyperLink::MarketCardLink)
            needs |= NeedMarketwell;
        if (linkType == HyperLink::BlogLink)
            needs |= NeedBlog;
        return needs;
    case ComponentKind::ButtonV4:
        return linkType == HyperLink::BlogLink ? unsigned(NeedBlog) : 0u;
    case ComponentKind::PhotoAlbum:
        return NeedGallery;
    case ComponentKind::MarketPlace:
        // Payments in reais go through the PagSeguro scripts.
        if (project && MarketOptions::options(project)->currencyCode() == QLatin1String("BRL"))
            return NeedMarketwell | NeedMarketPagSeguro;
        // Also the answer when there is no project to ask for a currency.
        return NeedMarketwell;
    case ComponentKind::Form5:
        return NeedForm5;
    case ComponentKind::Form:
        return NeedForm;
    case ComponentKind::Multimedia:
        return NeedMultimedia;
    case ComponentKind::Search:
        return NeedSearch;
    case ComponentKind::Menu:
        return NeedDynMenu;
    case ComponentKind::Flash:
        return NeedFlash;
    case ComponentKind::Other:
        break;
    }
    return 0;
}

// What the component's own ids bring along, each rule seeing what the earlier ones added.
unsigned withDerivedNeeds(unsigned needs)
{
    // The order matters: CRITICAL_PHP must be settled before COMMON_PHP is tested. BLOG alone (2)
    // gains DIALOG (16), CRITICAL_PHP (8), COMMON_PHP (4) and ADMIN (1), which makes 31.
    if (needs & (NeedMarketwell | NeedBlog | NeedSearch | NeedForm | NeedForm5))
        needs |= NeedDialog;
    if (needs & (NeedMarketwell | NeedGallery))
        needs |= NeedFancybox;
    if (needs & (NeedMarketwell | NeedBlog))
        needs |= NeedCriticalPhp;
    if (needs & (NeedForm | NeedCriticalPhp))
        needs |= NeedCommonPhp;
    if (needs & NeedMultimedia)
        needs |= NeedFlash;
    if (needs & NeedBlog)
        needs |= NeedAdmin;
    return needs;
}

} // namespace

void PageHTMLGenerationContext::addComponentModules(TlvxDataGeneric *data)
{
    if (!data)
        return;
    const QString className = data->className();
    // The class name is itself a module id, asked for whether or not the class has other needs.
    addNonEmptyModule(className);
    const unsigned needs = withDerivedNeeds(componentNeeds(data, className, project()));
    // Ends after the highest set bit: needs of 31 run bits 0 to 4, and needs of 0 run none.
    for (int bit = 0; needs >> bit; ++bit) {
        if (needs & (1u << bit))
            addModule(needId(bit));
    }
}

namespace {

// Each thread has its own pointer, so a memo is seen only by the thread that made it.
thread_local RelatedPageMemo *currentMemo = nullptr;

} // namespace

RelatedPageMemo::RelatedPageMemo()
    : m_previous(currentMemo)
{
    currentMemo = this;
}

RelatedPageMemo::~RelatedPageMemo()
{
    // Memos must end in reverse order on the thread that made them, or the pointer would name one
    // already gone.
    currentMemo = m_previous;
}

RelatedPageMemo *RelatedPageMemo::current()
{
    return currentMemo;
}

WebPageData *RelatedPageMemo::find(const WebProject *project, const QString &name) const
{
    // Projects are compared by address and names exactly. Only this memo is searched, not the one
    // it took over from.
    for (const Found &found : m_found) {
        if (found.project == project && found.name == name)
            return found.page;
    }
    return nullptr;
}

void RelatedPageMemo::keep(const WebProject *project, const QString &name, WebPageData *page)
{
    // Only the pointer is kept, so the page must live as long as it can be found here. Repeats are
    // not checked: find() returns the entry kept first.
    m_found.append({project, name, page});
}
