/*
 * Prepares forms and a site directory for the form tests. Designed fields are written into a form
 * as records plus texts for one language, by one template that serves both form classes. A form
 * can also be given a fixed id by way of its XML, and the PHP mail functions are placed beside the
 * scripts in one of two variants.
 */
#include "FormTestData.h"

#include "FormPostSite.h"
#include "TestFiles.h"
#include "components/forms/TlvxDataContactForm.h"
#include "components/forms/TlvxDataForm.h"
#include "components/forms/TlvxLanguageDataContactForm.h"
#include "components/forms/TlvxLanguageDataForm.h"
#include "core/util/FileSystemUtil.h"
#include "generation/sitefiles/CommonPhpFunctionsFile.h"
#include "project/CustomConnexionSettings.h"
#include "project/TlvxDataGeneric.h"
#include "project/WebPageData.h"

#include <QFile>
#include <QRegularExpression>

#include <type_traits>

namespace FormTestData {

bool placeOnPage(TlvxDataGeneric &form, const QString &pageName, const QString &unid)
{
    WebPageData page(nullptr, pageName);
    form.setOwnerPage(&page);
    // The id is changed in the stored text and the form read back from it. Every unid element in
    // the text gets the new value, nested ones included. If none matched, the final comparison
    // with unid() fails.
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

namespace {

// Record is whatever item type the form's own list holds, so both form classes share this code.
// The texts live apart from the records, in lists matched by position: label 2 belongs to item 2.
// Empty texts are therefore appended too, or later ones would shift to the wrong field.
template<typename Form>
void setFields(Form &form, const QString &language, const QList<ContactField> &fields)
{
    using Record = typename std::decay_t<decltype(form.formItems())>::value_type;
    QStringList labels;
    QStringList defaults;
    QStringList values;
    form.formItems().clear();
    for (const ContactField &field : fields) {
        Record record;
        record.setType(field.type);
        record.setMandatory(field.mandatory);
        record.setMaxChar(field.maxChar);
        if (field.type == FormFieldItem::TextArea)
            record.setHeight(80);
        form.formItems().append(record);
        labels.append(field.label);
        defaults.append(field.defaultValue);
        values.append(field.values);
    }
    // The form keeps its field count separately from the list, so it has to be set along with it.
    form.setNbFormFields(int(fields.size()));
    auto *texts = form.languageData(language);
    texts->setLabels(labels);
    texts->setDefaultValues(defaults);
    texts->setValues(values);
}

} // namespace

void setContactFields(TlvxDataContactForm &form, const QString &language,
                      const QList<ContactField> &fields)
{
    setFields(form, language, fields);
}

void setFormFields(TlvxDataForm &form, const QString &language, const QList<ContactField> &fields)
{
    setFields(form, language, fields);
}

bool installMailFunctions(FormPostSite &site, bool trusting)
{
    const QString siteFunctions
        = QStringLiteral(VELLORIA_SOURCE_DIR "/datas/resources_project/file_resources/");
    const QString trustingFunctions = QStringLiteral(VELLORIA_FIXTURES_DIR "/forms/php/");
    const QString from = trusting ? trustingFunctions : siteFunctions;
    // QFile::copy() does not overwrite, so this also returns false when the site already has the
    // file.
    if (!QFile::copy(from + "vqErrorFunction.php", site.filePath("vqErrorFunction.php")))
        return false;
    if (trusting) {
        // The site's shared functions, but for a retrieval that hands back whatever was posted
        // under the name, arrays included.
        static const QRegularExpression retrieval(
            QStringLiteral("function vqRetrievePostParameter\\(\\$name\\)\\n\\{.*?\\n\\}\\n"),
            QRegularExpression::DotMatchesEverythingOption);
        QString functions = QString::fromUtf8(
            TestFiles::readFile(siteFunctions + QStringLiteral("vqStaticFunction.php")));
        // The lazy match ends at the first closing brace at the start of a line, so indented
        // braces within the function do not cut it short.
        functions.replace(retrieval, QStringLiteral("function vqRetrievePostParameter($name)\n{\n"
                                                    "return isset($_POST[$name]) ? "
                                                    "$_POST[$name] : '';\n}\n"));
        // replace() leaves the text alone when nothing matches; looking for the new body makes
        // that a failure.
        return functions.contains(QStringLiteral("return isset($_POST[$name])"))
               && FileSystemUtil::writeFile(site.filePath("vqStaticFunction.php"),
                                            functions.toUtf8())
               && QFile::copy(from + "vqCommonFunction.php", site.filePath("vqCommonFunction.php"));
    }
    if (!QFile::copy(from + "vqStaticFunction.php", site.filePath("vqStaticFunction.php")))
        return false;
    // In this variant the common functions are generated from settings rather than copied, so that
    // the default recipient is ownerAddress.
    CustomConnexionSettings settings;
    settings.setDefaultEmail(ownerAddress);
    return FileSystemUtil::writeFile(site.filePath("vqCommonFunction.php"),
                                     CommonPhpFunctionsFile::fileContent(settings).toUtf8());
}

} // namespace FormTestData
