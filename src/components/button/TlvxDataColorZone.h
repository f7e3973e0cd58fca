#pragma once

#include "project/HyperLink.h"
#include "project/TlvxDataGeneric.h"

// The data of a colour zone: a box filled with the colour, gradient or picture of its
// background (with corners, border, shadow and opacity), which a click may follow as a link.
class TlvxDataColorZone : public TlvxDataGeneric
{
public:
    TlvxDataColorZone() = default;
    TlvxDataColorZone(const TlvxDataColorZone &) = default;
    TlvxDataColorZone &operator=(const TlvxDataColorZone &) = default;
    ~TlvxDataColorZone() override = default;

    QString className() const override { return QStringLiteral("TlvxDataColorZone"); }
    // Assigns every field of another zone, the inherited ones included; other sources are
    // copied through their XML.
    void copyFrom(const XmlMapping &other) override;
    void copy(const WysiwygDataGeneric &other) override;
    void xmlSerializeData(XmlMappingContext *ctx) override;
    // The base pass (background picture included), then the link, which follows renamed and
    // removed pages and files.
    void applyResourceOperation(ResourceReferenceOperation *op) override;
    bool hasBackground() const override { return true; }
    // An empty span carrying position, inner size and fill, inside an a element when the zone
    // has a link.
    QString componentHtml(HTMLElementTemplateContext *ctx) override;
    // Publishes the background picture, then appends the markup with its markers resolved when
    // the page collects output.
    void writeIntoPage(PageHTMLGenerationContext *ctx, int z) override;
    HyperLink *componentLink() override { return &m_link; }

    HyperLink &link() { return m_link; }
    const HyperLink &link() const { return m_link; }

private:
    HyperLink m_link;
};
