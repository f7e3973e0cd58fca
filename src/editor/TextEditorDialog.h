#pragma once

#include <QDialog>

class QAbstractButton;
class QDialogButtonBox;
class TextEditor;

// A text editor with Ok and Cancel; its title names the document and shows its modified state.
// It saves nothing: the caller reads the text after acceptance.
class TextEditorDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TextEditorDialog(QWidget *parent = nullptr);

    TextEditor *editor() const { return m_editor; }
    QDialogButtonBox *buttonBox() const { return m_buttonBox; }

public slots:
    void editor_documentOpened();
    void editor_documentClosed();
    void buttonBox_clicked(QAbstractButton *button);

private:
    TextEditor *m_editor = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
};
