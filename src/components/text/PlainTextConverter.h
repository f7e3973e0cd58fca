#pragma once

#include "components/text/RichTextConverterContext.h"

// The bare text of a stored text, for the site search index: each run decoded and followed by
// one blank, lines one after the other.
class PlainTextConverter : public RichTextConverterContext
{
public:
    explicit PlainTextConverter(const QString &source);

protected:
    QString run(QStringView text) override;
    QString paragraph(const QString &content) override;
    QString emptyLines(int count) override;
};
