/*
 * Fills two placeholders of the post script's template: the list of fields with their lengths, and
 * the page's language. The fields are gathered first into a map from name to length, so the
 * written list is ordered by name and holds each name once.
 */
#include "components/forms/Form5PostDefinitionFile.h"

#include "components/forms/Form5Item.h"
#include "components/forms/Form5Templates.h"
#include "components/forms/FormMailScript.h"
#include "components/forms/TlvxDataContactForm5.h"
#include "generation/sitefiles/PhpText.h"
#include "project/PageHTMLGenerationContext.h"

#include <QMap>

namespace {

// The posted names of the form's fields, each with the characters it may hold.
QMap<QString, int> declaredFields(const TlvxDataContactForm5 &form)
{
    // When two items share a name, the later one's length replaces the earlier.
    QMap<QString, int> fields;
    for (const Form5Item &item : form.items()) {
        QString name;
        int maxChar = 0;
        for (const Form5ItemVar &var : item.vars()) {
            if (var.name() == QLatin1String("name"))
                name = var.value();
            else if (var.name() == QLatin1String("maxlength"))
                maxChar = var.value().toInt();
        }
        // A missing, non-numeric, zero or negative maxlength takes the default length; an item
        // without a name is left out.
        if (!name.isEmpty())
            fields.insert(name, maxChar > 0 ? maxChar : FormMailScript::defaultMaxChar);
    }
    return fields;
}

} // namespace

Form5PostDefinitionFile::Form5PostDefinitionFile()
    : Form5TemplateFile(QStringLiteral("vq_form5_post.php"), Form5Templates::postScriptTemplate)
{}

QString Form5PostDefinitionFile::content(const QString &templateText,
                                         PageHTMLGenerationContext *ctx,
                                         const TlvxDataGeneric *owner) const
{
    const auto *form = dynamic_cast<const TlvxDataContactForm5 *>(owner);
    QString fields;
    if (form) {
        const QMap<QString, int> declared = declaredFields(*form);
        for (auto it = declared.cbegin(); it != declared.cend(); ++it)
            fields += PhpText::literal(it.key()) + QStringLiteral(" => ")
                      + QString::number(it.value()) + QStringLiteral(", ");
    }
    // The language's placeholder includes its quotes because the literal that replaces it brings
    // its own.
    return QString(templateText)
        .replace(QStringLiteral("/*$$VQ_FORM5_FIELDS*/"), fields)
        .replace(QStringLiteral("'$$VQ_FORM5_LANGUAGE'"),
                 PhpText::literal(ctx ? ctx->language() : QString()));
}
