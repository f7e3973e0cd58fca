/*
 * Gives resource operations small components to work on: one hands over a link, one an image and a
 * file, one nothing. The name a class returns from className() is also the one it is registered
 * under, and for two of them it differs from the C++ name. registerResourceTestClasses() has to
 * run before a site naming these classes is read.
 */
#pragma once

// Component classes of the resource tests, registered as the component subsystems register
// theirs.

#include "core/xml/XmlMappingContext.h"
#include "core/xml/XmlMappingRegistration.h"
#include "project/HyperLink.h"
#include "project/ImageResourceReference.h"
#include "project/MultilangResourceReference.h"
#include "project/ProjectXmlClasses.h"
#include "project/ResourceOperationTarget.h"
#include "project/ResourceReferenceOperation.h"
#include "project/TlvxDataGeneric.h"

// A component holding one link.
class TestPageLink : public XmlMapping, public ResourceOperationTarget
{
public:
    QString className() const override { return QStringLiteral("TestPageLink"); }
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        xmlMap(ctx, QStringLiteral("link"), link);
    }
    void applyResourceOperation(ResourceReferenceOperation *op) override
    {
        // Handed over by address, so that the operation can change the link in place.
        op->processLink(&link, op->currentPageName());
    }

    HyperLink link;
};

// A shop block: only its class name matters.
class TestShopBlock : public XmlMapping
{
public:
    QString className() const override { return QStringLiteral("TlvxDataPrestaShop"); }
    void xmlSerialize(XmlMappingContext *) override {}
};

// A sized component holding an image and a library file as references.
class TestPictureData : public TlvxDataGeneric
{
public:
    // Has to stay equal to the name passed to add<TestPictureData>() below.
    QString className() const override { return QStringLiteral("TlvxDataRichText"); }
    void xmlSerializeData(XmlMappingContext *ctx) override
    {
        // Without the base call, the data that TlvxDataGeneric maps itself would be left out.
        TlvxDataGeneric::xmlSerializeData(ctx);
        xmlMap(ctx, QStringLiteral("image"), image);
        xmlMap(ctx, QStringLiteral("file"), file);
    }
    void applyResourceOperation(ResourceReferenceOperation *op) override
    {
        TlvxDataGeneric::applyResourceOperation(op);
        // Images and other files go through separate calls, so an operation can treat them
        // differently.
        op->processImageReference(&image, op->currentPageName());
        op->processReference(&file, op->currentPageName());
    }

    ImageResourceReference image;
    MultilangResourceReference file;
};

inline void registerResourceTestClasses()
{
    registerProjectXmlClasses();
    XmlMappingRegistration::add<TestPageLink>(QStringLiteral("TestPageLink"));
    XmlMappingRegistration::add<TestShopBlock>(QStringLiteral("TlvxDataPrestaShop"));
    XmlMappingRegistration::add<TestPictureData>(QStringLiteral("TlvxDataRichText"));
}
