/*
 * Wraps the editor in a dialog whose title follows the editor's signals: opening adds the file
 * name, closing removes it, and a modification toggles the window's modified flag. Ok and Cancel
 * just end the dialog.
 */
#include "editor/TextEditorDialog.h"

#include "editor/TextEditor.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QVBoxLayout>

TextEditorDialog::TextEditorDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    auto *layout = new QVBoxLayout(this);
    m_editor = new TextEditor(this);
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(m_editor);
    layout->addWidget(m_buttonBox);
    resize(800, 600);

    connect(m_editor, &TextEditor::documentOpened, this, &TextEditorDialog::editor_documentOpened);
    // Qt shows an asterisk in place of the title's [*] while this flag is set.
    connect(m_editor, &TextEditor::documentModified, this, &QWidget::setWindowModified);
    connect(m_editor, &TextEditor::documentClosed, this, &TextEditorDialog::editor_documentClosed);
    connect(m_buttonBox, &QDialogButtonBox::clicked, this, &TextEditorDialog::buttonBox_clicked);
    // The new editor has announced nothing yet, so the title without a document is set here.
    editor_documentClosed();
}

void TextEditorDialog::editor_documentOpened()
{
    setWindowTitle(tr("Text Editor") + QStringLiteral("[*] - ")
                   + QFileInfo(m_editor->displayFilePath()).fileName());
}

void TextEditorDialog::editor_documentClosed()
{
    setWindowTitle(tr("Text Editor") + QStringLiteral("[*]"));
}

void TextEditorDialog::buttonBox_clicked(QAbstractButton *button)
{
    // A button added without a standard role yields NoButton and does not end the dialog.
    switch (m_buttonBox->standardButton(button)) {
    case QDialogButtonBox::Ok:
        accept();
        break;
    case QDialogButtonBox::Cancel:
        reject();
        break;
    default:
        break;
    }
}
