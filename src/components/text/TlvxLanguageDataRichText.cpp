/*
 * Keeps one language's markup and hands it to a converter for each use: web HTML, plain words,
 * glyph indexing and link changes. The picture path runs from generateTextImage, which lists the
 * file and finds out whether it needs drawing, through renderTextImage, which writes the PNG, to
 * drawTextImage, which lays the text out. The picture's file name is derived from the component's
 * id and the language, and applyResourceOperation brings the reference in line with it before an
 * operation sees the reference.
 */
#include "components/text/TlvxLanguageDataRichText.h"

#include "components/text/FontGlyphConverter.h"
#include "components/text/LinkOperationConverter.h"
#include "components/text/PlainTextConverter.h"
#include "components/text/QtRichTextConverter.h"
#include "components/text/RichTextConverterContext.h"
#include "components/text/TlvxDataRichText.h"
#include "components/text/WebRichTextConverter.h"
#include "project/GenerationServices.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ResourceReferenceOperation.h"
#include "project/SearchIndexBuilder.h"

#include <QDebug>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextDocument>

void TlvxLanguageDataRichText::xmlSerialize(XmlMappingContext *ctx)
{
    TlvxLanguageDataGeneric::xmlSerialize(ctx);
    // Right after reading, this may still be in an earlier version's form; the component upgrades
    // it at the end of its own reading.
    xmlMap(ctx, QStringLiteral("text"), m_text);
    xmlMap(ctx, QStringLiteral("img_text"), m_imgText);
    xmlMap(ctx, QStringLiteral("img_text_tooltip"), m_imgTextTooltip);
}

QString TlvxLanguageDataRichText::webHtml(const HTMLElementTemplateContext *ctx,
                                          const TlvxDataRichText *component, bool *hasLinks) const
{
    // Without a component there are no settings, and the converter then writes no heading
    // elements. Whether there are links is known once convert has run.
    WebRichTextConverter converter(ctx, m_text, component ? &component->settings() : nullptr);
    converter.convert();
    if (hasLinks)
        *hasLinks = converter.hasLinks();
    return converter.result();
}

QString TlvxLanguageDataRichText::imageFileName(const TlvxDataGeneric *component) const
{
    if (!component)
        return QString();
    // Both parts come from page files and pasted dumps and end up in a file name below the
    // generation folder.
    static const QRegularExpression unidForm(QStringLiteral("^[0-9A-Za-z_-]{1,64}$"));
    static const QRegularExpression codeForm(
        QStringLiteral("^[A-Za-z]{2,3}([_-][A-Za-z0-9]{2,8})*$"));
    // The id "ab12" with the code "en" gives "vq_ab12_en_text.png", and with an empty code
    // "vq_ab12_text.png". A code such as "pt_BR" passes, while a slash or a dot in either part
    // leads to the empty name, which callers have to expect.
    const QString code = lang();
    if (!unidForm.match(component->unid()).hasMatch()
        || (!code.isEmpty() && !codeForm.match(code).hasMatch())) {
        qDebug().noquote() << "text picture: no file name for" << component->unid() << code;
        return QString();
    }
    return QStringLiteral("vq_") + component->unid() + QLatin1Char('_')
           + (code.isEmpty() ? QString() : code + QLatin1Char('_')) + QStringLiteral("text.png");
}

QString TlvxLanguageDataRichText::plainText() const
{
    PlainTextConverter converter(m_text);
    converter.convert();
    return converter.result();
}

void TlvxLanguageDataRichText::applyResourceOperation(ResourceReferenceOperation *op)
{
    const auto *component = dynamic_cast<const TlvxDataRichText *>(op->currentData());
    if (component && component->isDisplayTextAsImage()) {
        // Must come before the reference is shown to the operation, which would otherwise work
        // with the name of an earlier id or language.
        nameTextImage(component);
        // The picture is drawn by generation: it is never listed as an image of the library.
        if (op->type() != ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF
            && !m_imgText.key().isEmpty())
            op->processImageReference(&m_imgText, op->currentPageName());
    }
    applyTextOperation(op);
}

void TlvxLanguageDataRichText::nameTextImage(const TlvxDataGeneric *component)
{
    const QString name = imageFileName(component);
    // An empty name keeps the old reference, and an equal one is not set again.
    if (!name.isEmpty() && m_imgText.key() != name)
        m_imgText.setRef(name);
}

void TlvxLanguageDataRichText::applyTextOperation(ResourceReferenceOperation *op)
{
    const TlvxDataGeneric *component = op->currentData();
    switch (op->type()) {
    case ResourceReferenceOperation::OP_INDEXATION_FONT_GLYPH:
        // An operation without a component counts as allowed. The converter is run for the index
        // it is given: its result is not read, and m_text stays as it is.
        if (op->fontGlyphIndex() && (!component || component->fontGlyphIndexationEnabled())) {
            FontGlyphConverter converter(m_text, op->fontGlyphIndex());
            converter.convert();
        }
        break;
    case ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE:
        if (op->searchIndexBuilder())
            op->searchIndexBuilder()->addText(lang(), plainText(), QString(), 1);
        break;
    default: {
        // Only links are looked at or changed: a text without any the operation acts on is left
        // as it is unread.
        if (!LinkOperationConverter::mayConcern(op, m_text))
            break;
        LinkOperationConverter converter(op, m_text);
        converter.convert();
        // The markup is replaced only when the converter reports a change, so other texts keep
        // their stored form exactly.
        if (converter.isChanged())
            m_text = converter.result();
        break;
    }
    }
}

bool TlvxLanguageDataRichText::drawTextImage(const TlvxDataRichText *component, QImage *image) const
{
    if (!component || !image)
        return false;
    const QRect rect = component->textRect();
    if (rect.width() <= 0 || rect.height() <= 0)
        return false;
    // The link style is the document's default style sheet, which only the loading reads.
    QTextDocument document;
    applyLinkStyleSheet(component->settings(), &document);
    loadMarkupIntoDocument(&document, m_text);
    setEditorDocumentMargin(&document);
    document.setPageSize(QSizeF(rect.width(), 100000.0));
    document.setTextWidth(rect.width());

    *image = QImage(rect.size(), QImage::Format_ARGB32);
    // A new QImage has undefined pixels; 0 in ARGB32 is fully transparent, so the component's
    // background shows behind the text. Lines below the rectangle's height fall outside the image
    // and are not drawn.
    image->fill(0);
    QPainter painter(image);
    // Drawing over what is drawn already: glyphs and underlines that touch keep both.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    document.drawContents(&painter);
    painter.end();
    return true;
}

bool TlvxLanguageDataRichText::renderTextImage(const TlvxDataRichText *component,
                                               const QString &path) const
{
    QImage image;
    if (drawTextImage(component, &image)) {
        QSaveFile file(path);
        // QSaveFile writes to a temporary file and replaces path on commit. The commit is last in
        // the chain, so a failed save leaves an earlier picture in place.
        if (file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit())
            return true;
    }
    qWarning() << "error img creation !";
    return false;
}

bool TlvxLanguageDataRichText::generateTextImage(PageHTMLGenerationContext *ctx,
                                                 const TlvxDataRichText *component) const
{
    GenerationServices *generation = ctx ? ctx->generator() : nullptr;
    if (!generation || !component)
        return false;
    const QString name = m_imgText.publishedName(ctx);
    // The file is listed before the reference is checked, so a picture that needs no new drawing
    // is listed as well.
    if (!generation->addGeneratedFile(name))
        return false;
    if (generation->synchronizationId(ctx, &m_imgText, name))
        return true;
    generation->notifyGeneratedResource(name, false);
    if (renderTextImage(component, generation->outputPath(name)))
        return true;
    // An empty text rectangle has nothing to draw, now or on the next pass.
    const QRect rect = component->textRect();
    if (rect.width() > 0 && rect.height() > 0)
        generation->reportFailure(name);
    return false;
}
