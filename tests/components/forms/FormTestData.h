#pragma once

#include "components/forms/Form5Item.h"

#include <QList>
#include <QPair>
#include <QString>

class FormPostSite;
class TlvxDataContactForm;
class TlvxDataForm;
class TlvxDataGeneric;

// Designed forms for the tests of the form components.
namespace FormTestData {

// Puts the form on a page of that name and gives it the id; false when it cannot be read back.
bool placeOnPage(TlvxDataGeneric &form, const QString &pageName, const QString &unid);
Form5Item item(const QString &type, const QList<QPair<QString, QString>> &vars);

// One field of a contact form with its texts.
struct ContactField
{
    int type = 1;
    QString label;
    QString defaultValue;
    QString values;
    bool mandatory = false;
    int maxChar = 512;
};
// Replaces the fields of the form by these, their texts in the language.
void setContactFields(TlvxDataContactForm &form, const QString &language,
                      const QList<ContactField> &fields);
void setFormFields(TlvxDataForm &form, const QString &language, const QList<ContactField> &fields);

// The address the site's mail functions send to when a script names none.
inline const QString ownerAddress = QStringLiteral("owner@site.test");
// The site-wide mail functions beside the scripts: the program's own, or stand-ins that put
// whatever they get into the mail headers.
bool installMailFunctions(FormPostSite &site, bool trusting);

} // namespace FormTestData

Q_DECLARE_METATYPE(Form5Item)
