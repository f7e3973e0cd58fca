#include "components/text/TlvxLanguageDataRichText.h"

#include "components/text/TlvxDataRichText.h"
#include "components/text/WebRichTextConverter.h"

#include <QDebug>
#include <QRegularExpression>

void TlvxLanguageDataRichText::xmlSerialize(XmlMappingContext *ctx)
{
    TlvxLanguageDataGeneric::xmlSerialize(ctx);
    xmlMap(ctx, QStringLiteral("text"), m_text);
    xmlMap(ctx, QStringLiteral("img_text"), m_imgText);
    xmlMap(ctx, QStringLiteral("img_text_tooltip"), m_imgTextTooltip);
}

QString TlvxLanguageDataRichText::webHtml(const HTMLElementTemplateContext *ctx,
                                          const TlvxDataRichText *component, bool *hasLinks) const
{
    WebRichTextConverter converter(ctx, m_text, component ? &component->settings() : nullptr);
    converter.convert();
    if (hasLinks)
        *hasLinks = converter.hasLinks();
    return converter.result();
}

QString TlvxLanguageDataRichText::imageFileName(const TlvxDataRichText *component) const
{
    if (!component)
        return QString();
    // Both parts come from page files and pasted dumps and end up in a file name below the
    // generation folder.
    static const QRegularExpression unidForm(QStringLiteral("^[0-9A-Za-z_-]{1,64}$"));
    static const QRegularExpression codeForm(
        QStringLiteral("^[A-Za-z]{2,3}([_-][A-Za-z0-9]{2,8})*$"));
    const QString code = lang();
    if (!unidForm.match(component->unid()).hasMatch()
        || (!code.isEmpty() && !codeForm.match(code).hasMatch())) {
        qDebug().noquote() << "text picture: no file name for" << component->unid() << code;
        return QString();
    }
    return QStringLiteral("vq_") + component->unid() + QLatin1Char('_')
           + (code.isEmpty() ? QString() : code + QLatin1Char('_')) + QStringLiteral("text.png");
}
