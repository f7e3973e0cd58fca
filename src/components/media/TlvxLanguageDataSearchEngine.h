#pragma once

#include "project/TlvxLanguageDataGeneric.h"

// One language's texts of a search box: the label written on its button and the button's
// tooltip (stored under the key "toolip").
class TlvxLanguageDataSearchEngine : public TlvxLanguageDataGeneric
{
public:
    QString className() const override { return QStringLiteral("TlvxLanguageDataSearchEngine"); }
    void copyFrom(const XmlMapping &other) override;
    void xmlSerialize(XmlMappingContext *ctx) override;
    // Adds the label, never the tooltip, to the site search and to the font glyph index.
    void applyResourceOperation(ResourceReferenceOperation *op) override;

    QString tooltip() const { return m_toolip; }
    void setTooltip(const QString &text) { m_toolip = text; }
    QString label() const { return m_label; }
    void setLabel(const QString &text) { m_label = text; }

private:
    QString m_toolip;
    QString m_label;
};
