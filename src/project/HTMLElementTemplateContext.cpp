#include "project/HTMLElementTemplateContext.h"

#include "project/PageHTMLGenerationContext.h"
#include "project/WebProject.h"

#include <QRegularExpression>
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
    const QString prefix = QStringLiteral("#_") + name + QStringLiteral("_(");
    const QString suffix = QStringLiteral(")#");
    const QRegularExpression marker(QStringLiteral("#_") + name
                                    + QStringLiteral("_\\((-?\\d+)\\)#"));
    QStringList numbers;
    QRegularExpressionMatchIterator matches = marker.globalMatch(html);
    while (matches.hasNext()) {
        const QString number = matches.next().captured(1);
        if (!numbers.contains(number))
            numbers.append(number);
    }
    for (const QString &number : std::as_const(numbers)) {
        // Positions keep the single-precision sum and its six significant digits.
        const QString replacement = replaceByValue
                                        ? QString::number(value)
                                        : QString::number(number.toFloat() + float(value), 'g', 6);
        html.replace(prefix + number + suffix, replacement, Qt::CaseSensitive);
    }
}

void HTMLElementTemplateContext::resolvePageMarkers(QString &html, int z)
{
    resolveMacro(positionXMarker, html, 0, false);
    resolveMacro(positionYMarker, html, 0, false);
    resolveMacro(zIndexMarker, html, z, true);
    resolveMacro(rotationMarker, html, 0, false);
}
