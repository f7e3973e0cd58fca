#pragma once

#include "components/menu/DynMenuNode.h"
#include "components/menu/TlvxDataDynMenu.h"

#include <QStringList>

// Menus of the menu tests.
namespace MenuTestData {

// An item with that label and, when given, a link to that web address.
DynMenuNode item(const QString &label, const QString &url = QString());
// Top-level items of those labels, the first holding sub-items when subLabels is not empty.
void fill(TlvxDataDynMenu &menu, const QString &language, const QStringList &labels,
          const QStringList &subLabels = {});
// The labels of the items in pre-order.
QStringList preOrderLabels(const DynMenuTree &tree);

} // namespace MenuTestData
