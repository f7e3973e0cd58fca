#pragma once

#include "core/xml/XmlMapping.h"
#include "project/HyperLink.h"

#include <QString>

class ResourceReferenceOperation;

// One custom script payment method of the e-shop: the script the shop runs, five files attached
// to it, and the label the buyer sees.
class TypePayment : public XmlMapping
{
public:
    static constexpr int attachedFileCount = 5;

    TypePayment() = default;
    ~TypePayment() override = default;

    // The script holds merchant keys: it is stored encrypted (a clear older value is read).
    QString payment_script;
    HyperLink script_attached_files[attachedFileCount];
    QString type_label;
    QString custom_label;

    // The element name of attachment index: the first has no number.
    static QString attachedFileKey(int index);

    // Applies op to the five attached files, in order.
    void runReferenceOperation(ResourceReferenceOperation *op);

    void xmlSerialize(XmlMappingContext *ctx) override;
};
