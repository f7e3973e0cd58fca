/*
 * Reads the template, lets the subclass turn its text into the form's version through content, and
 * writes the result as UTF-8. Without a file, an owner or a readable template nothing is written,
 * so content can rely on its owner.
 */
#include "components/forms/Form5TemplateFile.h"

#include "components/forms/Form5Templates.h"

#include <QIODevice>

Form5TemplateFile::Form5TemplateFile(const QString &definitionName, const QString &templateName)
    : m_templateName(templateName)
{
    setDefinitionFileName(definitionName);
    setVersion(1);
}

void Form5TemplateFile::writeContent(PageHTMLGenerationContext *ctx, QIODevice *file,
                                     TlvxDataGeneric *owner)
{
    QString text;
    if (file && owner && Form5Templates::readTemplate(m_templateName, &text))
        file->write(content(text, ctx, owner).toUtf8());
}

QString Form5TemplateFile::content(const QString &templateText, PageHTMLGenerationContext *,
                                   const TlvxDataGeneric *) const
{
    return templateText;
}
