#pragma once

#include "components/text/RichTextConverterContext.h"

// The bare text of a stored text, for the site search index: each run decoded and followed by
// one blank, lines one after the other.
class PlainTextConverter : public RichTextConverterContext
{
public:
    explicit PlainTextConverter(const QString &source);

protected:
    void run(QStringView text, QString &out) override;
    void paragraph(QStringView content, QString &out) override;
    QString emptyLines(int count) override;
};
