#pragma once

#include "components/legacy/WebCompButtonStyle.h"
#include "components/legacy/WebCompRichTextData.h"
#include "project/HyperLink.h"
#include "project/ImageResourceReference.h"

#include <array>

// A text button of the oldest page format. Reading a page turns it into an older advanced
// button, which converts in turn into a current button.
class WebCompButtonData : public WebCompRichTextData
{
public:
    WebCompButtonData();

    QString className() const override { return QStringLiteral("WebCompButtonData"); }
    const char *languageDataClassName() const override { return "LanguageDependantDataButton"; }
    QString conversionClassName() const override { return QStringLiteral("WebCompAdvButtonData"); }
    // Link, text style, state colours and images, and the texts decoded; margin, text effect
    // and opacity are left behind.
    XmlMapping *migrateComponent(double formatVersion) override;

    // The text with its decimal character references and "&nbsp;" decoded. A reference to no
    // character that a page file can hold, and every other "&", stay as written.
    static QString decodeEntities(const QString &text);

    HyperLink &link() { return m_link; }
    WebCompButtonStyle &style() { return m_style; }
    // The image of the normal (0), over (1) or active (2) state.
    ImageResourceReference &image(int state) { return m_images.at(state); }

protected:
    void xmlSerializeFields(XmlMappingContext *ctx) override;

private:
    HyperLink m_link;
    WebCompButtonStyle m_style;
    std::array<ImageResourceReference, 3> m_images;
};
