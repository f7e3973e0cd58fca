#pragma once

#include "components/legacy/LanguageDependantDataForm.h"

// One language's field labels of an older mail form, stored as the older contact form's.
class LanguageDependantDataFormV3 : public LanguageDependantDataForm
{
public:
    QString className() const override { return QStringLiteral("LanguageDependantDataFormV3"); }
};
