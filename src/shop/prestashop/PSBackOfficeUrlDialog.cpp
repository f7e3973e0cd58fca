/*
 * A line edit holds the address, and the two buttons copy or open whatever it contains.
 */
#include "shop/prestashop/PSBackOfficeUrlDialog.h"
#include "ui_PSBackOfficeUrlDialog.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

PSBackOfficeUrlDialog::PSBackOfficeUrlDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::PSBackOfficeUrlDialog)
{
    // setupUi also connects the on_..._clicked slots by name, so renaming a button or its slot
    // breaks the link.
    ui->setupUi(this);
}

PSBackOfficeUrlDialog::~PSBackOfficeUrlDialog()
{
    delete ui;
}

void PSBackOfficeUrlDialog::setUrl(const QString &url)
{
    ui->leUrl->setText(url);
    // Setting the text leaves the cursor at its end.
    ui->leUrl->setCursorPosition(0);
}

QString PSBackOfficeUrlDialog::url() const
{
    return ui->leUrl->text();
}

void PSBackOfficeUrlDialog::on_tbCopy_clicked()
{
    ui->leUrl->selectAll();
    QGuiApplication::clipboard()->setText(ui->leUrl->text());
}

void PSBackOfficeUrlDialog::on_tbOpen_clicked()
{
    QDesktopServices::openUrl(QUrl(ui->leUrl->text()));
}
