#pragma once

#include "NamedChild.h"

#include "project/shop/MarketOptions.h"
#include "shop/market/UIMarketOptions.h"

#include <QByteArray>
#include <QStringList>

class QListWidget;
class TypePaymentListWidget;

// Drives the e-shop options dialog the way a user does: its named widgets, its lists and its
// OK button; and reads and writes the options files it works on.
namespace MarketOptionsDialogDriver {

TypePaymentListWidget *payments(UIMarketOptions &dialog);
QString currentTab(UIMarketOptions &dialog);
// Presses OK; true when the dialog closed accepted.
bool clickOk(UIMarketOptions &dialog);
QStringList texts(const QListWidget *list);
// The codes (Qt::UserRole) of the rows, top to bottom.
QStringList codes(const QListWidget *list);
// Selects exactly the rows whose code is listed.
void select(QListWidget *list, const QStringList &codes);

// The options stored in path (defaults for a missing file).
MarketOptions readOptions(const QString &path);
QByteArray sha1(const QString &path);

} // namespace MarketOptionsDialogDriver
