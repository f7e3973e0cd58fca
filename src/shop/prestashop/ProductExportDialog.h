#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class MarketStockModel;
class WebProject;

namespace Ui {
class ProductExportDialog;
}

// Lists the e-shop articles of the whole site with a check box each and exports the checked
// rows still shown by the filter as the CSV files of a PrestaShop product import, into a
// folder the profile remembers.
class ProductExportDialog : public QDialog
{
    Q_OBJECT

public:
    // languages: the codes exported, one products file each; language: the code whose texts
    // the list shows.
    ProductExportDialog(QWidget *parent, const QStringList &languages, const QString &language);
    ~ProductExportDialog() override;

    // The site address that image addresses begin with (the signed-in identity's site).
    void setImageBaseUrl(const QString &url);
    // Model row numbers of the checked rows the filter shows, in display order.
    QList<int> checkedRows() const;

public slots:
    void accept() override;
    void selectAll(bool select);

private slots:
    void selectAll();
    void unselectAll();
    void requestHelp();

private:
    Ui::ProductExportDialog *ui;
    WebProject *m_project;
    MarketStockModel *m_model;
    QStringList m_languages;
    QString m_language;
    QString m_imageBaseUrl;
};
