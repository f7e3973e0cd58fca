#pragma once

#include "components/shared/ButtonGraphicProperties.h"
#include "project/TlvxDataGeneric.h"

class TlvxLanguageDataSearchEngine;

// A search box: a text input with a graphic button at its right end. Its page output asks the
// generation pass for the site search index, which the site's search script reads.
class TlvxDataSearchEngine : public TlvxDataGeneric
{
public:
    TlvxDataSearchEngine();

    QString className() const override { return QStringLiteral("TlvxDataSearchEngine"); }
    void copyFrom(const XmlMapping &other) override;
    void copy(const WysiwygDataGeneric &other) override;
    void xmlSerializeData(XmlMappingContext *ctx) override;
    // The language items, then the button's pictures and link.
    void applyResourceOperation(ResourceReferenceOperation *op) override;
    // The wrapper with the input and the button, for the language of the context; empty without
    // a context.
    QString componentHtml(HTMLElementTemplateContext *ctx) override;
    // Publishes the button's pictures and asks the pass for the search index, also for a page
    // without output; then appends the markup when the page collects output.
    void writeIntoPage(PageHTMLGenerationContext *ctx, int z) override;

    // The item of the language; with create, a missing one is made and appended.
    TlvxLanguageDataSearchEngine *languageData(const QString &language, bool create);

    int buttonWidth() const { return m_buttonWidth; }
    void setButtonWidth(int width) { m_buttonWidth = width; }
    int &buttonWidthField() { return m_buttonWidth; }
    ButtonGraphicProperties &buttonGraphics() { return m_buttonGraphics; }
    const ButtonGraphicProperties &buttonGraphics() const { return m_buttonGraphics; }

private:
    // The stored item of the language, or null; never adds one, since pages generated at once
    // may share a template's component.
    const TlvxLanguageDataSearchEngine *storedLanguageData(const QString &language) const;

    int m_buttonWidth = 80;
    ButtonGraphicProperties m_buttonGraphics;
};
