#include "FormTestData.h"

#include "components/forms/TlvxDataContactForm5.h"
#include "project/WebPageData.h"

#include <QRegularExpression>

namespace FormTestData {

bool placeOnPage(TlvxDataContactForm5 &form, const QString &pageName, const QString &unid)
{
    WebPageData page(nullptr, pageName);
    form.setOwnerPage(&page);
    QString xml = form.toXmlString(QStringLiteral("form"), false);
    xml.replace(QRegularExpression(QStringLiteral("<unid val=\"[^\"]*\"/>")),
                QStringLiteral("<unid val=\"%1\"/>").arg(unid));
    return form.fromXmlString(xml, QStringLiteral("form")) && form.unid() == unid;
}

Form5Item item(const QString &type, const QList<QPair<QString, QString>> &vars)
{
    Form5Item result;
    result.setType(type);
    for (const auto &var : vars)
        result.addVar(var.first, var.second);
    return result;
}

} // namespace FormTestData
