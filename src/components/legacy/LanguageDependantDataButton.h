#pragma once

#include "project/LanguageDependantData.h"

// One language's text of an oldest-format button, in the old editor's form (character
// references, "<br w>" line-break marks).
class LanguageDependantDataButton : public LanguageDependantData
{
public:
    QString className() const override { return QStringLiteral("LanguageDependantDataButton"); }
    void xmlSerialize(XmlMappingContext *ctx) override;

    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }

    bool isEmpty() const override { return false; }
    bool differsFrom(const LanguageDependantData &) const override { return true; }
    void applyResourceOperation(ResourceReferenceOperation *) override {}

private:
    QString m_text;
};
