#pragma once

#include <QPoint>
#include <QString>

class PageHTMLGenerationContext;
class WebProject;

// What one component's HTML is written for: the languages, the page, the position offset and
// whether it is rendered inside the editor. Built on the stack of the writer from the page
// context, or by default for the editor's own rendering; it must not outlive its page context.
// Component HTML carries its position as markers "#_NAME_(number)#" that the writer resolves.
class HTMLElementTemplateContext
{
public:
    static inline const QString positionXMarker = QStringLiteral("VQ_POSITIONX");
    static inline const QString positionYMarker = QStringLiteral("VQ_POSITIONY");
    static inline const QString zIndexMarker = QStringLiteral("VQ_ZINDEX");
    static inline const QString rotationMarker = QStringLiteral("VQ_ROTATION");

    // The editor's rendering context.
    HTMLElementTemplateContext();
    explicit HTMLElementTemplateContext(PageHTMLGenerationContext *pageContext);

    QString language() const { return m_language; }
    QString urlLanguage() const { return m_urlLanguage; }
    bool isEditorRendering() const { return m_editorRendering; }
    bool isPreview() const { return m_preview; }
    QString pageName() const
    {
        m_readsPage = true;
        return m_pageName;
    }
    // The context's project, else the current project.
    WebProject *project() const;
    QPoint offset() const { return m_offset; }
    QString siteLanguage() const { return m_siteLanguage; }
    QString ftpLogin() const { return m_ftpLogin; }
    QString css() const { return m_css; }
    PageHTMLGenerationContext *pageContext() const
    {
        m_readsPage = true;
        return m_pageContext;
    }
    // True once the page's name or its context was asked for: HTML written without either is
    // the same on every page that shows the component with the same languages and offset.
    bool readsPage() const { return m_readsPage; }
    // How many template frames enclose the component being written.
    int nestingDepth() const { return m_nestingDepth; }
    void setNestingDepth(int depth) { m_nestingDepth = depth; }

    // What the editor's rendering context renders for.
    void setPageName(const QString &name) { m_pageName = name; }
    void setLanguage(const QString &code) { m_language = code; }
    void setSiteLanguage(const QString &code) { m_siteLanguage = code; }

    // Adds CSS rules to the page head (when there is a page) and to this context's own text.
    void addCss(const QString &css);
    // Replaces "$tlvx.FTP_LOGIN", "$tlvx.LANG" and "$vq_var.LANG" (letter case as written).
    void expandVariables(QString &text) const;

    // Replaces every marker of the name whose number is an optional minus sign and digits: by
    // value itself, or by the marker's number plus value.
    static void resolveMacro(const QString &name, QString &html, int value, bool replaceByValue);
    // The page writer's resolution: positions and rotation keep their numbers, every z-index
    // becomes z.
    static void resolvePageMarkers(QString &html, int z);
    // Appends html to out with the page writer's resolution of its markers, reading it once.
    static void appendResolvingPageMarkers(QString &out, QStringView html, int z);

private:
    QString m_language;
    QString m_urlLanguage;
    bool m_editorRendering = true;
    bool m_preview = false;
    QString m_pageName;
    WebProject *m_project = nullptr;
    QPoint m_offset{0, 0};
    QString m_siteLanguage;
    QString m_ftpLogin;
    QString m_css;
    PageHTMLGenerationContext *m_pageContext = nullptr;
    int m_nestingDepth = 0;
    mutable bool m_readsPage = false;
};
