#pragma once

#include "project/LanguageDependantData.h"

#include <QPointer>

class TextCompDocument;

// One language's text of an older text component, as rich-text HTML whose point sizes are
// normalised when read and written.
class LanguageDependantDataText : public LanguageDependantData
{
public:
    LanguageDependantDataText() = default;
    LanguageDependantDataText(const LanguageDependantDataText &) = delete;
    LanguageDependantDataText &operator=(const LanguageDependantDataText &) = delete;
    ~LanguageDependantDataText() override;

    QString className() const override { return QStringLiteral("LanguageDependantDataText"); }
    void xmlSerialize(XmlMappingContext *ctx) override;

    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    // A document holding the text as it was when first asked for; the item owns it.
    TextCompDocument *document();

    bool isEmpty() const override { return false; }
    bool differsFrom(const LanguageDependantData &) const override { return true; }
    void applyResourceOperation(ResourceReferenceOperation *) override {}

private:
    QString m_text;
    QPointer<TextCompDocument> m_document;
};
