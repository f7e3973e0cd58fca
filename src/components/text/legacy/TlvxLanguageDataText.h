#pragma once

#include "components/text/TlvxLanguageDataRichText.h"

// One language's text of the older text component: the text and the reference of its picture,
// without a picture tooltip. It writes no HTML and draws no picture: the text component that
// replaces its component does both.
class TlvxLanguageDataText : public TlvxLanguageDataRichText
{
public:
    QString className() const override { return QStringLiteral("TlvxLanguageDataText"); }
    void xmlSerialize(XmlMappingContext *ctx) override;
    // Names the picture and has the operation process it whatever the operation, then the text
    // steps of the current text component.
    void applyResourceOperation(ResourceReferenceOperation *op) override;
};
