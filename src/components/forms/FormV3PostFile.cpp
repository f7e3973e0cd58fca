/*
 * Lists the shown fields of the form for FormMailScript and writes the PHP text it returns;
 * nothing is written when the context, the device or a form of the right type is missing.
 */
#include "components/forms/FormV3PostFile.h"

#include "components/forms/FormMailScript.h"
#include "components/forms/TlvxDataForm.h"
#include "components/forms/TlvxLanguageDataForm.h"
#include "project/PageHTMLGenerationContext.h"

#include <QIODevice>
#include <QTextStream>

void FormV3PostFile::writeContent(PageHTMLGenerationContext *ctx, QIODevice *file,
                                  TlvxDataGeneric *owner)
{
    const auto *form = dynamic_cast<const TlvxDataForm *>(owner);
    if (!ctx || !file || !form)
        return;
    const TlvxLanguageDataForm *texts = form->storedLanguageData(ctx->language());
    const QStringList labels = texts ? texts->labels() : QStringList();

    QList<FormMailScript::Field> fields;
    for (int i = 0; i < form->shownFieldCount(); ++i) {
        const FormV3FieldItem &field = form->formItems().at(i);
        // The name has to equal the one FormV3Html gives the input. A label missing in this
        // language is mailed as an empty text.
        fields.append({QStringLiteral("field%1").arg(i),
                       FormMailScript::partOf(field.type(), false), labels.value(i),
                       field.maxChar(), field.isMandatory(), false});
    }
    const QString script = FormMailScript::script(fields, form->formEmail(), form->formEmailTitle(),
                                                  ctx->language());

    QTextStream out(file);
    out.setEncoding(QStringConverter::Utf8);
    // A byte order mark would stand before the opening PHP tag and be sent as output, too early
    // for the script to set its status.
    out.setGenerateByteOrderMark(false);
    out << script;
    out.flush();
}
