#pragma once

#include "project/LanguageDependantData.h"

// One language's tooltip of an older image.
class LanguageDependantDataImage : public LanguageDependantData
{
public:
    QString className() const override { return QStringLiteral("LanguageDependantDataImage"); }
    void xmlSerialize(XmlMappingContext *ctx) override;

    // The tooltip on one line: line feeds read and stored as blanks.
    QString tooltip() const;
    void setTooltip(const QString &text);

    bool isEmpty() const override { return m_tooltip.isEmpty(); }
    bool differsFrom(const LanguageDependantData &other) const override;
    void applyResourceOperation(ResourceReferenceOperation *) override {}

private:
    QString m_tooltip;
};
