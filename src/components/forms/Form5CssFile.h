#pragma once

#include "components/forms/Form5TemplateFile.h"

// The style sheet of a designed form: the installed template with its generic class
// "vq_form5-default" renamed to the form's own class "vq_form5-" + id.
class Form5CssFile : public Form5TemplateFile
{
public:
    Form5CssFile();

protected:
    QString content(const QString &templateText, PageHTMLGenerationContext *ctx,
                    const TlvxDataGeneric *owner) const override;
};
