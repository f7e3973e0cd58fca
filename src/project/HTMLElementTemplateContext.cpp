#include "project/HTMLElementTemplateContext.h"

#include "project/PageHTMLGenerationContext.h"
#include "project/WebProject.h"

#include <QStringList>

#include <charconv>

namespace {

// Every marker of the page writer opens with '#' and this.
constexpr QLatin1StringView markerStem("_VQ_");

// Whether the marker stem stands at position at: compared unit by unit, in place, since most '#'
// of a page open a colour.
bool stemAt(QStringView html, qsizetype at)
{
    if (html.size() - at < markerStem.size())
        return false;
    for (qsizetype i = 0; i < markerStem.size(); ++i) {
        if (html[at + i] != QLatin1Char(markerStem[i]))
            return false;
    }
    return true;
}

struct PageMarker
{
    qsizetype end = -1;
    QStringView number;
    bool zIndex = false;
};

// The marker of the page writer whose '#' is at hash, if one is there.
PageMarker pageMarkerAt(QStringView html, qsizetype hash)
{
    PageMarker marker;
    const QStringView rest = html.mid(hash + 2);
    const QString *names[] = {
        &HTMLElementTemplateContext::positionXMarker, &HTMLElementTemplateContext::positionYMarker,
        &HTMLElementTemplateContext::zIndexMarker, &HTMLElementTemplateContext::rotationMarker};
    for (const QString *name : names) {
        if (!rest.startsWith(*name) || !rest.mid(name->size()).startsWith(u"_("))
            continue;
        const qsizetype numberStart = hash + 2 + name->size() + 2;
        qsizetype end = numberStart;
        if (end < html.size() && html.at(end) == u'-')
            ++end;
        const qsizetype digits = end;
        while (end < html.size() && html.at(end) >= u'0' && html.at(end) <= u'9')
            ++end;
        if (end == digits || !html.mid(end).startsWith(u")#"))
            return marker;
        marker.end = end + 2;
        marker.number = html.mid(numberStart, end - numberStart);
        marker.zIndex = name == &HTMLElementTemplateContext::zIndexMarker;
        return marker;
    }
    return marker;
}

// A number of a marker that keeps it: the single-precision value written with six significant
// digits, which is the number as written when it has no leading zero and at most six digits.
void appendKeptNumber(QString &out, QStringView number)
{
    const QStringView digits = number.startsWith(u'-') ? number.mid(1) : number;
    const bool asWritten = digits.size() <= 6 && (digits.at(0) != u'0' || number == u"0");
    if (asWritten) {
        out += number;
        return;
    }
    // Adding zero turns -0 into 0, as the sum always did.
    out += QString::number(number.toFloat() + float(0), 'g', 6);
}

void appendInteger(QString &out, int value)
{
    char text[16];
    const auto result = std::to_chars(std::begin(text), std::end(text), value);
    out += QLatin1StringView(text, result.ptr - text);
}

} // namespace

HTMLElementTemplateContext::HTMLElementTemplateContext() = default;

HTMLElementTemplateContext::HTMLElementTemplateContext(PageHTMLGenerationContext *pageContext)
    : m_language(pageContext->language())
    , m_urlLanguage(pageContext->urlLanguage())
    , m_editorRendering(false)
    , m_preview(pageContext->isPreview())
    , m_pageName(pageContext->pageName())
    , m_project(pageContext->project())
    , m_offset(pageContext->offset())
    , m_siteLanguage(pageContext->siteLanguage())
    , m_pageContext(pageContext)
{}

WebProject *HTMLElementTemplateContext::project() const
{
    return m_project ? m_project : WebProject::currentProject();
}

void HTMLElementTemplateContext::addCss(const QString &css)
{
    if (m_pageContext)
        m_pageContext->addCss(css);
    m_css += css;
}

void HTMLElementTemplateContext::expandVariables(QString &text) const
{
    text.replace(QStringLiteral("$tlvx.FTP_LOGIN"), m_ftpLogin, Qt::CaseSensitive);
    text.replace(QStringLiteral("$tlvx.LANG"), m_language, Qt::CaseSensitive);
    text.replace(QStringLiteral("$vq_var.LANG"), m_language, Qt::CaseSensitive);
}

void HTMLElementTemplateContext::resolveMacro(const QString &name, QString &html, int value,
                                              bool replaceByValue)
{
    // Every page component passes through here: a plain scan, no pattern to compile per call.
    const QString prefix = QStringLiteral("#_") + name + QStringLiteral("_(");
    const QLatin1String suffix(")#");
    qsizetype at = html.indexOf(prefix);
    if (at < 0)
        return;
    QString result;
    result.reserve(html.size());
    qsizetype from = 0;
    for (; at >= 0; at = html.indexOf(prefix, from)) {
        const qsizetype numberStart = at + prefix.size();
        qsizetype end = numberStart;
        if (end < html.size() && html.at(end) == QLatin1Char('-'))
            ++end;
        const qsizetype digits = end;
        while (end < html.size() && html.at(end) >= QLatin1Char('0')
               && html.at(end) <= QLatin1Char('9'))
            ++end;
        if (end == digits || QStringView(html).mid(end, suffix.size()) != suffix) {
            result += QStringView(html).mid(from, at + 1 - from);
            from = at + 1;
            continue;
        }
        // Positions keep the single-precision sum and its six significant digits.
        const QStringView number = QStringView(html).mid(numberStart, end - numberStart);
        result += QStringView(html).mid(from, at - from);
        result += replaceByValue ? QString::number(value)
                                 : QString::number(number.toFloat() + float(value), 'g', 6);
        from = end + suffix.size();
    }
    result += QStringView(html).mid(from);
    html = result;
}

void HTMLElementTemplateContext::resolvePageMarkers(QString &html, int z)
{
    if (!html.contains(markerStem))
        return;
    QString resolved;
    resolved.reserve(html.size());
    appendResolvingPageMarkers(resolved, html, z);
    html = resolved;
}

void HTMLElementTemplateContext::appendResolvingPageMarkers(QString &out, QStringView html, int z)
{
    const qsizetype start = out.size();
    qsizetype from = 0;
    // Looking for '#' is much quicker than looking for the marker text itself.
    for (qsizetype hash = html.indexOf(u'#'); hash >= 0; hash = html.indexOf(u'#', hash + 1)) {
        if (!stemAt(html, hash + 1))
            continue;
        const PageMarker marker = pageMarkerAt(html, hash);
        if (marker.end < 0 || stemAt(html, marker.end)) {
            // Text like a marker but not one, or a marker whose closing '#' opens another: resolved
            // one name after the other, where resolving one can make or unmake another.
            out.truncate(start);
            QString text = html.toString();
            resolveMacro(positionXMarker, text, 0, false);
            resolveMacro(positionYMarker, text, 0, false);
            resolveMacro(zIndexMarker, text, z, true);
            resolveMacro(rotationMarker, text, 0, false);
            out += text;
            return;
        }
        out += html.mid(from, hash - from);
        if (marker.zIndex)
            appendInteger(out, z);
        else
            appendKeptNumber(out, marker.number);
        from = marker.end;
        hash = marker.end - 1;
    }
    out += html.mid(from);
}
