#pragma once

#include <QList>
#include <QWidget>

// Stands for the program's main window: the project reports saved pages to it, and the shop
// sheets find it by its class name to open the store's back office or its style sheets.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    int backOfficeRequests = 0;
    QList<int> requestedBlocks;

public slots:
    void onPageSaved(const QString &) {}
    void displayWarning(const QString &, const QString &) {}
    void openPrestaShopBackOffice() { ++backOfficeRequests; }
    void editPrestaShopStyleSheets(int block) { requestedBlocks.append(block); }
};
