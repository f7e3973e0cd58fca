#pragma once

#include "components/forms/Form5TemplateFile.h"

// The post script of a designed form: the installed template, given the fields the form declares
// (the items' "name" vars, each with its "maxlength" var or the scripts' default length) and the
// language of the page it is written with.
class Form5PostDefinitionFile : public Form5TemplateFile
{
public:
    Form5PostDefinitionFile();

protected:
    QString content(const QString &templateText, PageHTMLGenerationContext *ctx,
                    const TlvxDataGeneric *owner) const override;
};
