#pragma once

#include "project/DefinitionFileResource.h"

// The PHP script of a contact form that mails the posted fields to the form's recipient and
// answers the page with one line of JSON. One script serves every language of the form.
class ContactFormPostScript : public DefinitionFileResource
{
public:
    ContactFormPostScript();

    bool isPerLanguage() const override { return false; }
    // The script for the form, owner being its TlvxDataContactForm.
    void writeContent(PageHTMLGenerationContext *ctx, QIODevice *file,
                      TlvxDataGeneric *owner) override;
    using DefinitionFileResource::writeContent;
};
