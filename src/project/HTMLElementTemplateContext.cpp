#include "project/HTMLElementTemplateContext.h"

#include "project/PageHTMLGenerationContext.h"
#include "project/WebProject.h"

#include <QStringList>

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
    resolveMacro(positionXMarker, html, 0, false);
    resolveMacro(positionYMarker, html, 0, false);
    resolveMacro(zIndexMarker, html, z, true);
    resolveMacro(rotationMarker, html, 0, false);
}
