#pragma once

#include "components/shared/ButtonComponent.h"
#include "components/shared/ButtonGraphicProperties.h"
#include "project/TlvxDataGeneric.h"

#include <QSize>
#include <QString>

class TlvxLanguageDataButton;

// The data of a graphic button: its look and link (graphic_props) and, per language, its label
// and tooltip. Its page output is the markup of generateButtonHtml at the component's place.
class TlvxDataButton : public TlvxDataGeneric, public ButtonComponent
{
public:
    TlvxDataButton() = default;
    TlvxDataButton(const TlvxDataButton &) = default;
    TlvxDataButton &operator=(const TlvxDataButton &) = default;
    ~TlvxDataButton() override = default;

    QString className() const override { return QStringLiteral("TlvxDataButton"); }
    // Assigns every field of another button of either generation, the inherited ones included;
    // other sources are copied through their XML.
    void copyFrom(const XmlMapping &other) override;
    void copy(const WysiwygDataGeneric &other) override;
    void xmlSerializeData(XmlMappingContext *ctx) override;
    // The language items, then the pictures of the three states and the link.
    void applyResourceOperation(ResourceReferenceOperation *op) override;
    // The button markup for the language of the context, at the component's place and size.
    QString componentHtml(HTMLElementTemplateContext *ctx) override;
    // Publishes the pictures of the looks the page shows, then appends the markup with its
    // markers resolved when the page collects output. The background takes no part.
    void writeIntoPage(PageHTMLGenerationContext *ctx, int z) override;
    HyperLink *componentLink() override { return &m_graphicProps.link(); }

    ButtonGraphicProperties &graphicProps() override { return m_graphicProps; }
    const ButtonGraphicProperties &graphicProps() const { return m_graphicProps; }
    void setLabel(const QString &code, const QString &label) override;
    // The item of the language, created when missing.
    TlvxLanguageDataButton *languageData(const QString &code);

    // The markup of a graphic button of that look and size, for the editor's rendering or a
    // generated page; it shows the active look on the page (and language) its link leads to.
    // Empty without a context.
    static QString generateButtonHtml(HTMLElementTemplateContext *ctx,
                                      const ButtonGraphicProperties &gp, const QSize &size,
                                      const QString &label, const QString &tooltip,
                                      const QString &extraStyle, const QString &cssClass);

protected:
    // When the class's writer shows the active look.
    virtual ButtonGraphicProperties::ActiveRule activeRule() const;

private:
    // The stored item of the language, or null; never adds one, since pages generated at once
    // may share a template's component.
    const TlvxLanguageDataButton *storedLanguageData(const QString &code) const;

    ButtonGraphicProperties m_graphicProps;
};
