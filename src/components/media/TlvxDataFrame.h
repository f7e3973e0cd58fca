#pragma once

#include "components/shared/FrameLinkData.h"
#include "project/TlvxDataGeneric.h"

#include <QString>

// An inline frame showing a web address, a page of the site or a file of its resources. Its
// name, derived from the description, lets links of the page open their targets inside it.
class TlvxDataFrame : public TlvxDataGeneric
{
public:
    TlvxDataFrame();

    QString className() const override { return QStringLiteral("TlvxDataFrame"); }
    void copyFrom(const XmlMapping &other) override;
    void copy(const WysiwygDataGeneric &other) override;
    void xmlSerializeData(XmlMappingContext *ctx) override;
    void applyResourceOperation(ResourceReferenceOperation *op) override;
    bool blocksRotation() const override { return true; }
    bool hasContent() const override { return link().isDefined(); }
    QString componentHtml(HTMLElementTemplateContext *ctx) override;
    void writeIntoPage(PageHTMLGenerationContext *ctx, int z) override;

    // "frm-" and the description (else the unid) trimmed, blanks and "#" as "_", characters
    // outside Latin-1 as "?".
    static QString frameName(const TlvxDataFrame *data);
    // Only web addresses are shown in the editor.
    bool isPreviewAllowed() const { return link().isWebLink() && m_enabledPreview; }

    HyperLink &link() { return m_frameData.link(); }
    const HyperLink &link() const { return m_frameData.link(); }
    QString description() const { return m_compDesc; }
    void setDescription(const QString &text) { m_compDesc = text; }
    bool isPreviewEnabled() const { return m_enabledPreview; }
    void setPreviewEnabled(bool on) { m_enabledPreview = on; }
    // The fields themselves, for the inspector's bindings.
    QString &descriptionField() { return m_compDesc; }
    bool &previewEnabledField() { return m_enabledPreview; }

private:
    QString m_compDesc;
    FrameLinkData m_frameData;
    bool m_enabledPreview = true;
};
