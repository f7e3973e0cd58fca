#pragma once

#include "components/forms/FormFieldItem.h"

// One field of a mail form: the contact form's field record with a row height of its own (25
// pixels at first) and its stored keys in the order type, height, is_mandatory, max_char, align.
// Type codes above TextArea other than Email give an empty row and nothing in the mail.
class FormV3FieldItem : public FormFieldItem
{
public:
    FormV3FieldItem() { setHeight(25); }

    void xmlSerialize(XmlMappingContext *ctx) override;
};
