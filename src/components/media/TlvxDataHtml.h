#pragma once

#include "components/shared/HtmlCodeItem.h"
#include "project/TlvxDataGeneric.h"

#include <QString>

// A block of the user's own HTML code at a fixed place of the page. The code may name files of
// the site's resources through markers "VQ_INTERN_URL[name]"; each is written as the path under
// which the editor's rendering, the preview or the published site finds the file, and the
// attached file links make publication copy those files.
class TlvxDataHtml : public TlvxDataGeneric
{
public:
    TlvxDataHtml();

    QString className() const override { return QStringLiteral("TlvxDataHtml"); }
    void copyFrom(const XmlMapping &other) override;
    void copy(const WysiwygDataGeneric &other) override;
    void xmlSerializeData(XmlMappingContext *ctx) override;
    void applyResourceOperation(ResourceReferenceOperation *op) override;
    bool blocksRotation() const override { return true; }
    bool hasContent() const override { return m_htmlData.isActive(); }
    // The wrapper with the code between its two comments; empty while the code is off, and in
    // the editor's rendering while the preview is off.
    QString componentHtml(HTMLElementTemplateContext *ctx) override;
    void writeIntoPage(PageHTMLGenerationContext *ctx, int z) override;

    // The code as written for the context: older rich text flattened, invalid markers removed,
    // the others resolved; empty while the code is off.
    QString codeForContext(const HTMLElementTemplateContext *ctx) const;
    // Every character from code 128 up as a decimal numeric entity of its code point.
    static QString toNumericEntities(const QString &text);

    HtmlCodeItem &htmlData() { return m_htmlData; }
    const HtmlCodeItem &htmlData() const { return m_htmlData; }
    QString description() const { return m_htmlDesc; }
    void setDescription(const QString &text) { m_htmlDesc = text; }
    bool isPreviewEnabled() const { return m_enabledPreview; }
    void setPreviewEnabled(bool on) { m_enabledPreview = on; }
    // The fields themselves, for the inspector's bindings.
    QString &descriptionField() { return m_htmlDesc; }
    bool &previewEnabledField() { return m_enabledPreview; }

private:
    HtmlCodeItem m_htmlData;
    QString m_htmlDesc;
    bool m_enabledPreview = false;
};
