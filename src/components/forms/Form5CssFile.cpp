/*
 * Renames every occurrence of the generic class in the template; the owner is used unchecked
 * because the base class's writeContent calls content only with an owner.
 */
#include "components/forms/Form5CssFile.h"

#include "components/forms/Form5Templates.h"
#include "project/TlvxDataGeneric.h"

Form5CssFile::Form5CssFile()
    : Form5TemplateFile(QStringLiteral("vq_form5.css"), Form5Templates::styleSheetTemplate)
{}

QString Form5CssFile::content(const QString &templateText, PageHTMLGenerationContext *,
                              const TlvxDataGeneric *owner) const
{
    return QString(templateText)
        .replace(QStringLiteral("vq_form5-default"), QStringLiteral("vq_form5-") + owner->unid());
}
