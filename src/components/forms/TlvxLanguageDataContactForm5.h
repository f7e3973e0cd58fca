#pragma once

#include "project/TlvxLanguageDataGeneric.h"

// The per-language item of a designed form: only its language code, since every text of the
// form lives in its fields.
class TlvxLanguageDataContactForm5 : public TlvxLanguageDataGeneric
{
public:
    QString className() const override { return QStringLiteral("TlvxLanguageDataContactForm5"); }
    void copyFrom(const XmlMapping &other) override;
};
