/*
 * Asks for a search text, starting from the previous one, selected so that typing replaces it. The
 * caller reads text() after the dialog is accepted.
 */
#include "help/SearchTraductorDialog.h"

#include "ui_SearchTraductorDialog.h"

SearchTraductorDialog::SearchTraductorDialog(QWidget *parent, const QString &text)
    : QDialog(parent)
    , ui(std::make_unique<Ui::SearchTraductorDialog>())
{
    ui->setupUi(this);
    ui->edit_text->setText(text);
    ui->edit_text->selectAll();
    // The platform's own wording of its Cancel buttons, already translated in its catalogues.
    ui->bt_cancel->setText(QCoreApplication::translate("QPlatformTheme", "Cancel"));
    connect(ui->bt_find_next, &QPushButton::clicked, this, &SearchTraductorDialog::findNext);
    connect(ui->bt_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Minimum and maximum both take the form's size, so the dialog cannot be resized.
    setMinimumSize(size());
    setMaximumSize(size());
}

SearchTraductorDialog::~SearchTraductorDialog() = default;

QString SearchTraductorDialog::text() const
{
    // Trims the ends and reduces inner runs of whitespace to one space: "  open   file " gives
    // "open file", and blanks alone give an empty text.
    return ui->edit_text->text().simplified();
}

void SearchTraductorDialog::findNext()
{
    accept();
}
