#pragma once

#include "components/text/RichTextConverterContext.h"

class HTMLElementTemplateContext;
class TextSettings;

// Writes the stored text of one language as the HTML of a generated page (or of the editor's
// rendering): a div per line, a span with inline CSS per run, links as anchors whose address
// the link computes for the page, runs wrapped in the heading level of the text settings.
class WebRichTextConverter : public RichTextConverterContext
{
public:
    // The settings are those of the component that owns the text; both stay owned by the
    // caller and must outlive the conversion.
    WebRichTextConverter(const HTMLElementTemplateContext *context, const QString &source,
                         const TextSettings *settings);

    // Set by the first run that carries a link.
    bool hasLinks() const { return m_hasLinks; }

protected:
    void run(QStringView text, QString &out) override;
    void paragraph(QStringView content, QString &out) override;
    QString emptyLines(int count) override;

private:
    // The font-family, size and weight declarations shared by runs and empty lines.
    QString fontStyle(const QString &size, bool normalWeight) const;
    // Brings the styles of runs up to the attributes in force: most runs of a text share them.
    void updateRunStyles();

    const HTMLElementTemplateContext *m_context;
    const TextSettings *m_settings;
    bool m_hasLinks = false;
    // The style attribute of a run with and without a link, for the attributes at m_revision.
    QString m_runStyle;
    QString m_linkRunStyle;
    quint64 m_revision = 0;
};
