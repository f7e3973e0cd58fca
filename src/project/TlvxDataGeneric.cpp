#include "project/TlvxDataGeneric.h"

#include "core/util/FileSystemUtil.h"
#include "core/util/HtmlUtil.h"
#include "core/util/Util.h"
#include "core/xml/XmlElement.h"
#include "core/xml/XmlMappingContext.h"
#include "project/GenerationServices.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/ImagePublishOptions.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ResourceReferenceOperation.h"
#include "project/SharedComponentHtml.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "project/WysiwygClipboardItem.h"

#include <QCryptographicHash>
#include <QDebug>

#include <algorithm>
#include <atomic>

namespace {

// Share of the inner rectangle that a rounded corner of radius 1 takes off each side.
constexpr double cornerInset = 0.29261173083280023;

// Ids are made by several threads (page loading, generation, the editor); the counter keeps two
// objects made in one millisecond apart, also when one reuses the memory of a deleted one.
std::atomic<quint64> unidCounter{0};

// Each thread takes its numbers from a block of its own, so that threads reading pages side by
// side do not take turns at one counter for every component; no number is handed out twice.
quint64 nextUnidNumber()
{
    constexpr quint64 blockSize = 1024;
    thread_local quint64 next = 0;
    thread_local quint64 blockEnd = 0;
    if (next == blockEnd) {
        next = unidCounter.fetch_add(blockSize, std::memory_order_relaxed);
        blockEnd = next + blockSize;
    }
    return ++next;
}

void runOperation(TlvxDataGeneric *data, int type)
{
    ResourceReferenceOperation op(type);
    data->applyResourceOperation(&op);
}

} // namespace

TlvxDataGeneric::TlvxDataGeneric()
{
    newUnid();
}

bool TlvxDataGeneric::isValidUnid(const QString &unid)
{
    // A counter and a time stamp in base 36 take at most 23 digits.
    if (unid.isEmpty() || unid.size() > 32)
        return false;
    return std::all_of(unid.cbegin(), unid.cend(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z');
    });
}

QString TlvxDataGeneric::storedPlaceUnid(const XmlElement &element)
{
    return derivedUnid(QByteArray::number(element.position()) + element.toString(0).toUtf8());
}

QString TlvxDataGeneric::derivedUnid(const QByteArray &source)
{
    const QByteArray digest = QCryptographicHash::hash(source, QCryptographicHash::Sha1);
    quint64 number = 0;
    for (int i = 0; i < 8; ++i)
        number = (number << 8) | quint8(digest.at(i));
    return QString::number(number, 36);
}

void TlvxDataGeneric::newUnid()
{
    m_unid = QString::number(nextUnidNumber(), 36) + Util::uniqueId();
}

void TlvxDataGeneric::xmlSerialize(XmlMappingContext *ctx)
{
    WysiwygDataGeneric::xmlSerialize(ctx);
    const bool found = xmlMap(ctx, QStringLiteral("unid"), m_unid);
    // The id becomes an HTML id, CSS class names and file names: one that this program would
    // not have made is replaced rather than trusted. The replacement comes from the component's
    // place and content in its file, so that every reading of the file (the window's, the site
    // generator's, the next one) publishes the same page.
    if (ctx->isReading() && (!found || !isValidUnid(m_unid)))
        m_unid = storedPlaceUnid(ctx->element());
    xmlMap(ctx, QStringLiteral("hidden_langs"), m_hiddenLangs);
    xmlMap(ctx, QStringLiteral("text_vector"), m_textVector);
}

void TlvxDataGeneric::xmlSerializeData(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("background"), m_background);
}

void TlvxDataGeneric::copy(const WysiwygDataGeneric &other)
{
    WysiwygDataGeneric::copy(other);
    if (const auto *data = dynamic_cast<const TlvxDataGeneric *>(&other))
        m_ownerPageName = data->m_ownerPageName;
}

void TlvxDataGeneric::renewIdentity()
{
    newUnid();
    geometry().setLayer(-1);
}

bool TlvxDataGeneric::adoptAfterPaste(const WysiwygClipboardItem &source,
                                      const WysiwygClipboardItem &target)
{
    const bool sameProject = source.key() == target.key();
    const bool result = WysiwygDataGeneric::adoptAfterPaste(source, target);
    newUnid();
    WebProject *project = WebProject::currentProject();
    if (!project)
        return false;
    // The clipboard can be written by any program: only a page of the site's pages folder is
    // looked up.
    const QString pageName = target.keyPage();
    if (FileSystemUtil::isBareName(pageName))
        setOwnerPage(project->page(pageName, true));
    else if (!pageName.isEmpty())
        qWarning().noquote() << "paste: refused page name" << pageName;
    if (!sameProject) {
        project->importForeignImages(this, source.pathResources());
        runOperation(this, ResourceReferenceOperation::REMOVE_ALL_INTERNAL_LINKS);
    }
    runOperation(this, ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION);
    return result;
}

void TlvxDataGeneric::applyResourceOperation(ResourceReferenceOperation *op)
{
    op->setCurrentData(this);
    if (hasBackground())
        m_background.applyResourceOperation(op);
    languageDataList().applyResourceOperation(op);
}

void TlvxDataGeneric::refreshData()
{}

bool TlvxDataGeneric::blocksRotation() const
{
    return false;
}

bool TlvxDataGeneric::hasContent() const
{
    return true;
}

bool TlvxDataGeneric::hasBackground() const
{
    return false;
}

QString TlvxDataGeneric::componentHtml(HTMLElementTemplateContext *)
{
    return QString();
}

void TlvxDataGeneric::writeIntoPage(PageHTMLGenerationContext *ctx, int)
{
    GenerationServices *generation = ctx ? ctx->generator() : nullptr;
    if (generation && m_background.bgImage()->isDefined())
        generation->publishImage(ctx, m_background.bgImage(), ImagePublishOptions());
}

void TlvxDataGeneric::appendComponentHtml(PageHTMLGenerationContext *ctx, int z)
{
    if (SharedComponentHtml *shared = ctx->sharedComponentHtml(m_ownerPageName)) {
        shared->append(this, ctx, z);
        return;
    }
    HTMLElementTemplateContext element(ctx);
    ctx->appendComponent(componentHtml(&element), z);
}

HyperLink *TlvxDataGeneric::componentLink()
{
    return nullptr;
}

bool TlvxDataGeneric::usesLightbox() const
{
    return false;
}

QString TlvxDataGeneric::positionStyle(HTMLElementTemplateContext *ctx, int z) const
{
    const WysiwygComponentGeometricData &g = geometry();
    const QPoint offset = ctx ? ctx->offset() : QPoint();
    double x = g.pos().x() + offset.x();
    double y = g.pos().y() + offset.y();
    // Every component of every page writes it: appended piece by piece, room taken once.
    QString text;
    text.reserve(120);
    text += QLatin1StringView("position:absolute;");
    if (g.rot() != 0) {
        // The element turns about its top-left corner, which is placed so that the turned box
        // falls on the stored bounding box.
        const QRectF box = WysiwygComponentGeometricData::rotatedBox(g.size(), g.rot());
        const QString r = QStringLiteral("#_VQ_ROTATION_(%1)#").arg(g.rot());
        for (const char *prefix : {"-webkit-", "-moz-", "-o-", "-ms-"})
            text += QLatin1String(prefix) + QStringLiteral("transform:rotate(%1deg);").arg(r);
        text += QStringLiteral("-webkit-transform-origin:0 0;-moz-transform-origin:top left;"
                               "-o-transform-origin:0 0;-ms-transform-origin:0 0;");
        text += QStringLiteral("-ms-transform-offset:%1 %2;")
                    .arg(Util::roundHalfUp(box.left()))
                    .arg(Util::roundHalfUp(box.top()));
        x -= box.left();
        y -= box.top();
    }
    text += QLatin1StringView("z-index:#_VQ_ZINDEX_(");
    HtmlUtil::appendNumber(text, z);
    text += QLatin1StringView(")#;left:#_VQ_POSITIONX_(");
    HtmlUtil::appendNumber(text, int(x));
    text += QLatin1StringView(")#px;top:#_VQ_POSITIONY_(");
    HtmlUtil::appendNumber(text, int(y));
    text += QLatin1StringView(")#px;");
    return text;
}

QString TlvxDataGeneric::positionSizeStyle(HTMLElementTemplateContext *ctx, int z) const
{
    const QSize size = geometry().size();
    const int border = m_background.borderSize();
    QString text = positionStyle(ctx, z);
    text += QLatin1StringView("width:");
    HtmlUtil::appendNumber(text, size.width() - 2 * border);
    text += QLatin1StringView("px;height:");
    HtmlUtil::appendNumber(text, size.height() - 2 * border);
    text += QLatin1StringView("px;");
    return text;
}

QString TlvxDataGeneric::backgroundStyle(HTMLElementTemplateContext *ctx) const
{
    const QSize size = geometry().size();
    QString text = HtmlUtil::cssBorderRadius(m_background.cornerSizes(), size);
    text += HtmlUtil::cssBorder(m_background.borderSize(), m_background.borderColor().toQColor());
    text += m_background.shadow().toCss(false);
    text += m_background.toCss(ctx, size);
    return text;
}

QRect TlvxDataGeneric::innerRect() const
{
    const int width = geometry().size().width();
    const int height = geometry().size().height();
    if (!hasBackground())
        return QRect(QPoint(0, 0), QPoint(width - 1, height - 1));
    const int b = m_background.borderSize();
    // Only radii stored one for each corner narrow the rectangle; a single stored radius does
    // not.
    if (m_background.storedCornerCount() != 4)
        return QRect(QPoint(b, b), QPoint(width - b - 1, height - b - 1));
    const QList<int> radii = m_background.cornerSizes();
    return QRect(QPoint(b + int(radii.at(0) * cornerInset), b + int(radii.at(1) * cornerInset)),
                 QPoint(width - b - 1 - int(radii.at(2) * cornerInset),
                        height - b - 1 - int(radii.at(3) * cornerInset)));
}

QRect TlvxDataGeneric::geometryRect() const
{
    return QRect(geometry().pos(), geometry().size());
}

QRect TlvxDataGeneric::rotatedBoundingRect() const
{
    const WysiwygComponentGeometricData &g = geometry();
    if (g.rot() == 0)
        return geometryRect();
    const QRectF box = WysiwygComponentGeometricData::rotatedBox(g.size(), g.rot());
    return QRect(g.pos(), QSize(qRound(box.width()), qRound(box.height())));
}

bool TlvxDataGeneric::isVisibleInLanguage(const WebPageData *page, const QString &code) const
{
    if (!page || !page->isMultilanguage())
        return true;
    QString language = code;
    if (language.isEmpty() && page->project())
        language = page->project()->defaultLanguage();
    return !m_hiddenLangs.contains(language, Qt::CaseSensitive);
}

void TlvxDataGeneric::setOwnerPage(const WebPageData *page)
{
    if (page)
        m_ownerPageName = page->fileName();
}
