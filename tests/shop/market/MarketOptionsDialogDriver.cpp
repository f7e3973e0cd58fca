/*
 * Finds the widgets of an options dialog by object name and clicks, reads or selects in them, so
 * that tests work on what the dialog shows. The list helpers serve lists whose rows keep a code
 * under Qt::UserRole beside the shown text. Two more helpers read a saved file back, as options or
 * as a hash.
 */
#include "MarketOptionsDialogDriver.h"

#include "shop/market/TypePaymentListWidget.h"

#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace MarketOptionsDialogDriver {

TypePaymentListWidget *payments(UIMarketOptions &dialog)
{
    return namedChild<TypePaymentListWidget>(&dialog, "tplwTypesPayment");
}

QString currentTab(UIMarketOptions &dialog)
{
    return namedChild<QTabWidget>(&dialog, "twPages")->currentWidget()->objectName();
}

bool clickOk(UIMarketOptions &dialog)
{
    // Directly connected slots run before click() returns, so the result read next already
    // reflects the checks.
    namedChild<QDialogButtonBox>(&dialog, "dbbButtons")->button(QDialogButtonBox::Ok)->click();
    return dialog.result() == QDialog::Accepted;
}

QStringList texts(const QListWidget *list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result.append(list->item(row)->text());
    return result;
}

QStringList codes(const QListWidget *list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result.append(list->item(row)->data(Qt::UserRole).toString());
    return result;
}

void select(QListWidget *list, const QStringList &codes)
{
    list->clearSelection();
    for (int row = 0; row < list->count(); ++row) {
        if (codes.contains(list->item(row)->data(Qt::UserRole).toString()))
            list->item(row)->setSelected(true);
    }
}

MarketOptions readOptions(const QString &path)
{
    MarketOptions options;
    options.loadFromFile(path, MarketOptions::rootName);
    return options;
}

QByteArray sha1(const QString &path)
{
    // A file that cannot be opened gives an empty array, an empty file a 20-byte hash.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
}

} // namespace MarketOptionsDialogDriver
