/*
 * Keeps a link's kind, address and way of opening, derives the browser target from them and maps
 * them to XML. The kind is stored apart from the address, so a change to one leaves the other
 * alone unless a method here resets both.
 */
#include "editor/HyperLink.h"

#include "project/WebProject.h"

#include "core/xml/XmlMappingContext.h"

bool HyperLink::isDefined() const
{
    // A click script alone makes a link, even with no target.
    return m_type != NoLink || !m_jsOnClick.isEmpty();
}

void HyperLink::setWebUrl(const QString &url)
{
    m_url = url;
    m_type = WebLink;
    // Zero means the same window; the default of -1 would open a web link in a new one.
    m_opening = 0;
}

void HyperLink::clear()
{
    // The anchor, opening mode, language, frame and script keep their values, so isDefined() stays
    // true while a script is set.
    m_url = QString();
    m_type = NoLink;
}

void HyperLink::setLinkType(int type)
{
    m_type = type;
    if (type == MarketCardLink)
        m_url = QString();
}

QString HyperLink::targetWindow() const
{
    if (m_type == MarketCardLink || m_type == BlogLink)
        return QString();
    if (!m_frameTarget.isEmpty())
        return m_frameTarget;
    if (m_opening == 1 || (m_opening == -1 && m_type == WebLink))
        return QStringLiteral("_blank");
    return QString();
}

// Web addresses typed without a scheme, or with a short or malformed one, are read as http.
void HyperLink::repairWebUrl()
{
    const int colon = m_url.indexOf(QLatin1Char(':'));
    if (colon >= 0 && colon <= 5)
        m_url = QStringLiteral("http:") + m_url.mid(colon + 1);
    else
        m_url = QStringLiteral("http:") + m_url;
    if (m_url.startsWith(QLatin1String("http:")) && !m_url.startsWith(QLatin1String("http:/")))
        m_url.replace(QLatin1String("http:"), QLatin1String("http://"));
    if (m_url.startsWith(QLatin1String("http:/")) && !m_url.startsWith(QLatin1String("http://")))
        m_url.replace(QLatin1String("http:/"), QLatin1String("http://"));
}

void HyperLink::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("url"), m_url);
    xmlMap(ctx, QStringLiteral("type"), m_type);
    xmlMap(ctx, QStringLiteral("opening"), m_opening);
    xmlMap(ctx, QStringLiteral("anchor"), m_anchor);
    xmlMap(ctx, QStringLiteral("target_language"), m_targetLanguage);
    xmlMap(ctx, QStringLiteral("frm_target"), m_frameTarget);
    // The repair needs the address and type already read, and it leaves the value alone when
    // writing.
    if (ctx->isReading() && m_type == WebLink && !m_url.isEmpty()
        && !m_url.contains(QLatin1String("://"))) {
        repairWebUrl();
    }
    xmlMap(ctx, QStringLiteral("js_onclick"), m_jsOnClick);
}

QString HyperLink::effectiveTargetLanguage(const WebProject *project) const
{
    if (!project)
        return m_targetLanguage;
    const MultilanguageSettings &languages = project->multilanguageSettings();
    if (!languages.isMultilanguage()
        || !languages.languages().contains(m_targetLanguage, Qt::CaseInsensitive))
        return QString();
    return m_targetLanguage;
}
