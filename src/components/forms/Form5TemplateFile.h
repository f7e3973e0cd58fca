#pragma once

#include "project/DefinitionFileResource.h"

// A file that every designed form publishes, made from a template of the form designer's
// application data: one file for every language, named by the form, and empty when the template
// is missing.
class Form5TemplateFile : public DefinitionFileResource
{
public:
    bool isPerLanguage() const override { return false; }
    using DefinitionFileResource::writeContent;
    void writeContent(PageHTMLGenerationContext *ctx, QIODevice *file,
                      TlvxDataGeneric *owner) override;

protected:
    // The file named definitionName until the form names it, made from the template of that
    // name.
    Form5TemplateFile(const QString &definitionName, const QString &templateName);
    // The file's text for the form in the page being generated; the template's text as it is
    // in the base.
    virtual QString content(const QString &templateText, PageHTMLGenerationContext *ctx,
                            const TlvxDataGeneric *owner) const;

private:
    QString m_templateName;
};
