#pragma once

#include <QPlainTextEdit>

// The code field of forms and sheets: blue text, no wrapping, a fixed tab width.
class PlainTextHighlighter : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit PlainTextHighlighter(QWidget *parent = nullptr);
    explicit PlainTextHighlighter(const QString &text, QWidget *parent = nullptr);
    ~PlainTextHighlighter() override;

private:
    void applyCodeSettings();
};
