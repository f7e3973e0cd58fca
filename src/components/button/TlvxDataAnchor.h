#pragma once

#include "project/TlvxDataGeneric.h"

// The data of an anchor: a named place on a page that links jump to. It stores its name only,
// no background, link or per-language text.
class TlvxDataAnchor : public TlvxDataGeneric
{
public:
    TlvxDataAnchor();
    TlvxDataAnchor(const TlvxDataAnchor &) = default;
    TlvxDataAnchor &operator=(const TlvxDataAnchor &) = default;
    ~TlvxDataAnchor() override = default;

    QString className() const override { return QStringLiteral("TlvxDataAnchor"); }
    // Assigns every field of another anchor, the inherited ones included; other sources are
    // copied through their XML.
    void copyFrom(const XmlMapping &other) override;
    void copy(const WysiwygDataGeneric &other) override;
    // "anchor_name" alone: the base's background is neither written nor read.
    void xmlSerializeData(XmlMappingContext *ctx) override;
    // Named anchors have content.
    bool hasContent() const override;
    // A positioned block holding the named target "anchor-" + name; the name is written as
    // HTML entities where needed, so that a name read from a foreign page file stays a name.
    QString componentHtml(HTMLElementTemplateContext *ctx) override;
    // Appends the markup with its markers resolved when the page collects output; an anchor
    // publishes nothing.
    void writeIntoPage(PageHTMLGenerationContext *ctx, int z) override;

    QString anchorName() const { return m_anchorName; }
    void setAnchorName(const QString &name) { m_anchorName = name; }
    QString &anchorNameField() { return m_anchorName; }

private:
    QString m_anchorName;
};
