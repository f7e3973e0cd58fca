#pragma once

#include "components/text/RichTextConverterContext.h"

class QTextDocument;
class TextSettings;

// Writes stored text markup as the rich text that QTextDocument::setHtml reads, for the in-place
// editor and the drawn text picture. Sizes become points; the font variant of a run travels as
// the tool tip of its characters, from where the document's writer reads it back.
class QtRichTextConverter : public RichTextConverterContext
{
public:
    explicit QtRichTextConverter(const QString &source);

protected:
    QString header() override;
    QString footer() override;
    void run(QStringView text, QString &out) override;
    void paragraph(QStringView content, QString &out) override;
    QString emptyLines(int count) override;

private:
    QString pointSize() const;
};

// Replaces the document's content by the markup's, without the document's signals.
void loadMarkupIntoDocument(QTextDocument *document, const QString &markup);
// Links coloured and underlined as the text settings say, as in the generated page.
void applyLinkStyleSheet(const TextSettings &settings, QTextDocument *document);
void setEditorDocumentMargin(QTextDocument *document);
