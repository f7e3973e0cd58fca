#pragma once

#include "project/TlvxLanguageDataGeneric.h"

// One language's tooltip of an image component (stored under the key "toolip").
class TlvxLanguageDataImage : public TlvxLanguageDataGeneric
{
public:
    QString className() const override { return QStringLiteral("TlvxLanguageDataImage"); }
    void copyFrom(const XmlMapping &other) override;
    void xmlSerialize(XmlMappingContext *ctx) override;

    QString tooltip() const { return m_toolip; }
    void setTooltip(const QString &text) { m_toolip = text; }

private:
    QString m_toolip;
};
