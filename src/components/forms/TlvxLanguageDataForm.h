#pragma once

#include "components/forms/TlvxLanguageDataContactForm.h"

// The texts of a mail form's fields in one language: labels, default values and list entries,
// stored and cleaned as the contact form's.
class TlvxLanguageDataForm : public TlvxLanguageDataContactForm
{
public:
    QString className() const override { return QStringLiteral("TlvxLanguageDataForm"); }
};
