#pragma once

#include "components/forms/Form5Item.h"

#include <QList>
#include <QPair>
#include <QString>

class TlvxDataContactForm5;

// Designed forms for the tests of the form components.
namespace FormTestData {

// Puts the form on a page of that name and gives it the id; false when it cannot be read back.
bool placeOnPage(TlvxDataContactForm5 &form, const QString &pageName, const QString &unid);
Form5Item item(const QString &type, const QList<QPair<QString, QString>> &vars);

} // namespace FormTestData

Q_DECLARE_METATYPE(Form5Item)
