/*
 * Maps a payment method to and from XML, passing the script through an encrypting wrapper, and
 * hands the attached links to reference operations.
 */
#include "project/shop/TypePayment.h"

#include "core/xml/XmlEncryptedString.h"
#include "core/xml/XmlMappingContext.h"
#include "project/ResourceReferenceOperation.h"

QString TypePayment::attachedFileKey(int index)
{
    const QString base = QStringLiteral("script_attached_files");
    // Index 0 gives "script_attached_files" and index 1 "script_attached_files_1". Stored projects
    // use these names, so a changed one would no longer find its attachment.
    return index == 0 ? base : base + QLatin1Char('_') + QString::number(index);
}

void TypePayment::runReferenceOperation(ResourceReferenceOperation *op)
{
    for (HyperLink &link : script_attached_files)
        op->processLink(&link, op->currentPageName());
}

void TypePayment::xmlSerialize(XmlMappingContext *ctx)
{
    XmlEncryptedString script;
    script.setValue(payment_script);
    xmlMap(ctx, QStringLiteral("payment_script"), script);
    // The wrapper is a local copy, so a value that was read must be carried back to the member.
    if (ctx->isReading())
        payment_script = script.value();
    for (int index = 0; index < attachedFileCount; ++index)
        xmlMap(ctx, attachedFileKey(index), script_attached_files[index]);
    xmlMap(ctx, QStringLiteral("type_label"), type_label);
    xmlMap(ctx, QStringLiteral("custom_label"), custom_label);
}
