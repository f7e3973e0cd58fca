#pragma once

#include "components/text/legacy/RichTextData.h"
#include "project/LanguageDependantData.h"

// One language's stored rich text of an oldest-format text, blog or button.
class LanguageDependantDataRichText : public LanguageDependantData
{
public:
    QString className() const override { return QStringLiteral("LanguageDependantDataRichText"); }
    void xmlSerialize(XmlMappingContext *ctx) override;

    RichTextData &richTextData() { return m_richText; }
    const RichTextData &richTextData() const { return m_richText; }

    bool isEmpty() const override { return m_richText.text().isEmpty(); }
    bool differsFrom(const LanguageDependantData &) const override { return true; }
    // Each link of the text, in order.
    void applyResourceOperation(ResourceReferenceOperation *op) override;

private:
    RichTextData m_richText;
};
