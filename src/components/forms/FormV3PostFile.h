#pragma once

#include "components/forms/ContactFormPostScript.h"

// The PHP script of a mail form: posted fields "field0", "field1"... mailed with the labels of
// the page's language to the form's recipient; the reply is one line of JSON.
class FormV3PostFile : public ContactFormPostScript
{
public:
    // The script for the form, owner being its TlvxDataForm.
    void writeContent(PageHTMLGenerationContext *ctx, QIODevice *file,
                      TlvxDataGeneric *owner) override;
    using DefinitionFileResource::writeContent;
};
