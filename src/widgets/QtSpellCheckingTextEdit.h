#pragma once

#include <QTextEdit>

class QAction;
class QMimeData;

// Pastes clipboard data into a rich-text editor: the program's own "velloria/html" format
// first, then HTML cut out by a Windows clipboard header, else plain text. Pasted HTML is
// cleaned of images the editor must not read (PastedHtmlCleaner).
void insertClipboardHtml(QTextEdit *edit, const QMimeData *source);
// Adds the program's own HTML format beside the HTML that a rich-text editor copied; returns
// data.
QMimeData *addProgramHtml(QMimeData *data);

// The toolkit's rich-text field. It carries a spell language on its document and exchanges rich
// text with the clipboard in the program's own HTML format beside the editor's own formats.
class QtSpellCheckingTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    static inline const QString htmlMimeType = QStringLiteral("velloria/html");

    explicit QtSpellCheckingTextEdit(QWidget *parent = nullptr);
    explicit QtSpellCheckingTextEdit(const QString &text, QWidget *parent = nullptr);

    QString spellLanguage() const;
    void setSpellLanguage(const QString &language);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData *source) override;

private slots:
    void suggestedWordSelected(QAction *action);
};
