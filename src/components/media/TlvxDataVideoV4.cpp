#include "components/media/TlvxDataVideoV4.h"

#include "core/util/HtmlUtil.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/PageHTMLGenerationContext.h"

#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace {

QString &embedHost()
{
    static QString host = QStringLiteral("www.youtube.com");
    return host;
}

// The first element of the kind, from its opening tag to the nearest closing one, across
// line breaks.
QString firstElement(const QString &code, const QString &tag)
{
    const QRegularExpression element(QStringLiteral("<\\s*%1.*<\\s*/\\s*%1\\s*>").arg(tag),
                                     QRegularExpression::DotMatchesEverythingOption
                                         | QRegularExpression::CaseInsensitiveOption
                                         | QRegularExpression::InvertedGreedinessOption);
    const QRegularExpressionMatch match = element.match(code);
    return match.hasMatch() ? match.captured(0) : code;
}

// Pasted embed code, rather than an address or a key.
bool isEmbedCode(const QString &code)
{
    return code.contains(QLatin1String("object"), Qt::CaseInsensitive)
           || code.contains(QLatin1String("iframe"), Qt::CaseInsensitive);
}

} // namespace

QString TlvxDataVideoV4::youTubeEmbedHost()
{
    return embedHost();
}

void TlvxDataVideoV4::setYouTubeEmbedHost(const QString &host)
{
    embedHost() = host;
}

void TlvxDataVideoV4::copyFrom(const XmlMapping &other)
{
    if (const auto *video = dynamic_cast<const TlvxDataVideoV4 *>(&other)) {
        if (video != this)
            *this = *video;
        return;
    }
    XmlMapping::copyFrom(other);
}

void TlvxDataVideoV4::copy(const WysiwygDataGeneric &other)
{
    if (dynamic_cast<const TlvxDataVideoV4 *>(&other))
        copyFrom(other);
    else
        TlvxDataGeneric::copy(other);
}

void TlvxDataVideoV4::xmlSerializeData(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("data"), m_data);
}

QString TlvxDataVideoV4::youTubeKey(const QString &code)
{
    QString key;
    static const QRegularExpression web(QStringLiteral("^https?:"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (web.match(code).hasMatch()
        && (code.contains(QLatin1String("youtu.be"), Qt::CaseInsensitive)
            || code.contains(QLatin1String("youtube"), Qt::CaseInsensitive))) {
        key = QUrlQuery(QUrl(code)).queryItemValue(QStringLiteral("v"), QUrl::FullyDecoded);
        if (key.isEmpty() && code.contains(QLatin1Char('/')))
            key = code.mid(code.lastIndexOf(QLatin1Char('/')) + 1);
    }
    if (!code.contains(QLatin1Char('/')))
        key = code;
    return key;
}

bool TlvxDataVideoV4::isUnderstoodCode(const QString &code)
{
    const QString trimmed = code.trimmed();
    return trimmed.isEmpty() || isEmbedCode(trimmed) || !youTubeKey(trimmed).isEmpty();
}

QString TlvxDataVideoV4::embedCodeHtml(HTMLElementTemplateContext *) const
{
    QString code = m_data.online_code.trimmed();
    // A video left at its default, or whose code is not understood, shows visitors nothing;
    // the editor tells the user.
    if (code.isEmpty() || !isUnderstoodCode(code))
        return QString();
    if (isEmbedCode(code)) {
        // Pasted embed code is the user's own markup and stays raw, like HTML code; only its
        // size follows the component.
        static const QRegularExpression width(QStringLiteral("width=[\"']*[0-9]+(px)*[\"']*"));
        static const QRegularExpression height(QStringLiteral("height=[\"']*[0-9]+(px)*[\"']*"));
        code.replace(width, QStringLiteral("width=\"100%\""));
        code.replace(height, QStringLiteral("height=\"100%\""));
        code = firstElement(code, QStringLiteral("object"));
        return firstElement(code, QStringLiteral("iframe"));
    }
    const QString key = youTubeKey(code);
    // The key is typed by the user: encoded, it cannot leave the src attribute.
    return QStringLiteral("<iframe width=\"100%\" height=\"100%\" src=\"//") + embedHost()
           + QStringLiteral("/embed/") + HtmlUtil::toHtmlEntities(key)
           + QStringLiteral("\" frameborder=\"0\" allowfullscreen></iframe>");
}

QString TlvxDataVideoV4::componentHtml(HTMLElementTemplateContext *ctx)
{
    if (!ctx)
        return QString();
    return QStringLiteral("<div id=\"video-%1-div\" class=\"vq-comp\" style=\"%2\">")
               .arg(unid(), positionSizeStyle(ctx, geometry().z()))
           + embedCodeHtml(ctx) + QStringLiteral("</div>");
}

void TlvxDataVideoV4::writeIntoPage(PageHTMLGenerationContext *ctx, int z)
{
    if (ctx && ctx->isOutputEnabled())
        appendComponentHtml(ctx, z);
}
