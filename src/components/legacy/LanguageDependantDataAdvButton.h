#pragma once

#include "project/LanguageDependantData.h"

// One language's label and tooltip of an older advanced button.
class LanguageDependantDataAdvButton : public LanguageDependantData
{
public:
    QString className() const override { return QStringLiteral("LanguageDependantDataAdvButton"); }
    void xmlSerialize(XmlMappingContext *ctx) override;

    QString tooltip() const { return m_tooltip; }
    void setTooltip(const QString &text) { m_tooltip = text; }
    QString label() const { return m_label; }
    // Stores the label on one line: line feeds become blanks.
    void setLabel(const QString &label);

    bool isEmpty() const override { return m_tooltip.isEmpty() && m_label.isEmpty(); }
    // Equal when both texts equal the other item's texts with its line feeds read as blanks.
    bool differsFrom(const LanguageDependantData &other) const override;
    void applyResourceOperation(ResourceReferenceOperation *) override {}

private:
    QString m_tooltip;
    QString m_label;
};
