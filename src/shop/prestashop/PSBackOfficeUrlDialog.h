#pragma once

#include <QDialog>

namespace Ui {
class PSBackOfficeUrlDialog;
}

// Shows the address of the store's back office, read-only, to copy or open in the browser.
class PSBackOfficeUrlDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PSBackOfficeUrlDialog(QWidget *parent = nullptr);
    ~PSBackOfficeUrlDialog() override;

    // The start of a long address stays visible.
    void setUrl(const QString &url);
    QString url() const;

private slots:
    void on_tbCopy_clicked();
    void on_tbOpen_clicked();

private:
    Ui::PSBackOfficeUrlDialog *ui;
};
