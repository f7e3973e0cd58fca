#pragma once

#include <QTextDocument>

class QSize;

// The text document of conversions: texts of earlier versions are loaded into one and written
// out again as stored markup, laid out at the size of their component.
class TextCompDocument : public QTextDocument
{
    Q_OBJECT

public:
    explicit TextCompDocument(QObject *parent = nullptr);

    // Orientation 0 or -1 wraps at the inner width; any other orientation (a horizontal marquee)
    // limits the height only when the text runs over more than one page.
    void fitToComponent(const QSize &size, int margin, int orientation);
};

// The document as stored text markup: one line per block, one tagged run per fragment; empty
// for a document without layout.
QString documentToMarkup(QTextDocument *document);
