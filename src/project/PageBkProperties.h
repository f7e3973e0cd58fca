#pragma once

#include "project/ImageResourceReference.h"
#include "project/PageSize.h"
#include "widgets/TlvxColor.h"

#include <QString>

class PageHTMLGenerationContext;
class ResourceReferenceOperation;

// The background of a page with its master page, footer page, head code and working area.
class PageBkProperties : public XmlMapping
{
public:
    PageBkProperties();
    void xmlSerialize(XmlMappingContext *ctx) override;

    TlvxColor *color() { return &m_color; }
    void setColor(const TlvxColor &color) { m_color = color; }
    ImageResourceReference *image() { return &m_img; }
    QString imageKey() const { return m_img.ref(); }
    void setImage(const QString &key);
    bool bgRepeatV() const { return m_bgRepeatV; }
    void setBgRepeatV(bool on) { m_bgRepeatV = on; }
    bool bgRepeatH() const { return m_bgRepeatH; }
    void setBgRepeatH(bool on) { m_bgRepeatH = on; }
    // The repeat flags as the property pickers edit them.
    bool *bgRepeatHField() { return &m_bgRepeatH; }
    bool *bgRepeatVField() { return &m_bgRepeatV; }
    int typeBgImg() const { return m_typeBgImg; }
    void setTypeBgImg(int type) { m_typeBgImg = type; }
    bool bgImgStatic() const { return m_bgImgStatic; }
    void setBgImgStatic(bool on) { m_bgImgStatic = on; }
    bool hasTemplate() const { return !m_templateName.isEmpty(); }
    QString templateName() const { return m_templateName; }
    void setTemplateName(const QString &name) { m_templateName = name; }
    bool hasPageFooter() const { return !m_pageFooter.isEmpty(); }
    QString pageFooter() const { return m_pageFooter; }
    void setPageFooter(const QString &name) { m_pageFooter = name; }
    QString customPageName() const { return m_customPageName; }
    void setCustomPageName(const QString &name) { m_customPageName = name; }
    // The custom name as the page-name field edits it.
    QString *customPageNameField() { return &m_customPageName; }
    QString headCode() const { return m_headCode; }
    void setHeadCode(const QString &code) { m_headCode = code; }
    int templatePageHeight() const { return m_templatePageHeight; }
    void setTemplatePageHeight(int height) { m_templatePageHeight = height; }
    PageSize *workspace() { return &m_workspace; }
    void setWorkspace(const PageSize &size);

    // The page's background declarations; the null text while the context writes no output.
    QString toCss(PageHTMLGenerationContext *ctx) const;

    // A page that uses a master page leaves its own image and footer out of every operation.
    void applyResourceOperation(ResourceReferenceOperation *op, const QString &pageName);

private:
    TlvxColor m_color;
    ImageResourceReference m_img;
    bool m_bgRepeatV = true;
    bool m_bgRepeatH = true;
    int m_typeBgImg = 0;
    bool m_bgImgStatic = false;
    QString m_templateName;
    QString m_pageFooter;
    QString m_customPageName;
    QString m_headCode;
    int m_templatePageHeight = 600;
    PageSize m_workspace;
};
