#pragma once

#include "components/media/SoundOptions.h"
#include "project/TlvxDataGeneric.h"

// A sound player: the browser's audio element, replaced by the site's Flash player only in
// Internet Explorer.
class TlvxDataSound : public TlvxDataGeneric
{
public:
    QString className() const override { return QStringLiteral("TlvxDataSound"); }
    void copyFrom(const XmlMapping &other) override;
    void copy(const WysiwygDataGeneric &other) override;
    void xmlSerializeData(XmlMappingContext *ctx) override;
    void applyResourceOperation(ResourceReferenceOperation *op) override;
    QString componentHtml(HTMLElementTemplateContext *ctx) override;
    void writeIntoPage(PageHTMLGenerationContext *ctx, int z) override;

    // The wrapper's position and size: one pixel wider than the component's inner width.
    QString componentStyle(HTMLElementTemplateContext *ctx, int z) const;
    QString flashElementId() const { return QStringLiteral("flash-comp-") + unid(); }

    SoundOptions &options() { return m_data; }
    const SoundOptions &options() const { return m_data; }

private:
    QString playerScript(HTMLElementTemplateContext *ctx, const QString &url) const;

    SoundOptions m_data;
};
