#pragma once

#include "project/TlvxLanguageDataGeneric.h"

// One language's label and tooltip of a button (the tooltip is stored under the key "toolip").
class TlvxLanguageDataButton : public TlvxLanguageDataGeneric
{
public:
    QString className() const override { return QStringLiteral("TlvxLanguageDataButton"); }
    void copyFrom(const XmlMapping &other) override;
    void xmlSerialize(XmlMappingContext *ctx) override;
    // Adds the label to the site search, and its characters (with the digits of the cart count
    // for an e-shop card button) to the font glyph index.
    void applyResourceOperation(ResourceReferenceOperation *op) override;

    QString tooltip() const { return m_toolip; }
    void setTooltip(const QString &text) { m_toolip = text; }
    QString label() const { return m_label; }
    void setLabel(const QString &text) { m_label = text; }
    // The label as the button shows it: every line feed becomes one blank.
    QString singleLineLabel() const;

private:
    QString m_toolip;
    QString m_label;
};
