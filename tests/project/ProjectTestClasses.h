#pragma once

// Component classes of the page tests, registered as the component subsystems register theirs.

#include "core/xml/XmlMappingContext.h"
#include "core/xml/XmlMappingRegistration.h"
#include "project/ImageResourceReference.h"
#include "project/ProjectXmlClasses.h"
#include "project/ResourceOperationTarget.h"
#include "project/ResourceReferenceOperation.h"
#include "project/WebCompData.h"

// A current component holding one image reference, handed to every operation.
class TestImageHolder : public XmlMapping, public ResourceOperationTarget
{
public:
    QString className() const override { return QStringLiteral("TestImageHolder"); }
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        xmlMap(ctx, QStringLiteral("label"), label);
        xmlMap(ctx, QStringLiteral("image"), image);
    }
    void applyResourceOperation(ResourceReferenceOperation *op) override
    {
        op->processImageReference(&image, op->currentPageName());
    }

    QString label;
    ImageResourceReference image;
};

// An older text component: converts into an image holder carrying its text and geometry.
class TestOlderText : public WebCompData
{
public:
    QString className() const override { return QStringLiteral("WebCompRichTextData"); }
    XmlMapping *migrateComponent(double formatVersion) override
    {
        auto *current = new TestImageHolder;
        current->label = QStringLiteral("%1 from %2 at %3,%4")
                             .arg(text, pageFileName(), QString::number(formatVersion))
                             .arg(rect().x());
        return current;
    }

    QString text;

protected:
    void xmlSerializeFields(XmlMappingContext *ctx) override
    {
        xmlMap(ctx, QStringLiteral("text"), text);
    }
};

// An older component whose conversion gives nothing.
class TestOlderSound : public WebCompData
{
public:
    QString className() const override { return QStringLiteral("WebCompSoundData"); }
    const char *languageDataClassName() const override { return "LanguageDependantDataPage"; }

protected:
    void xmlSerializeFields(XmlMappingContext *) override {}
};

inline void registerProjectTestClasses()
{
    registerProjectXmlClasses();
    XmlMappingRegistration::add<TestImageHolder>(QStringLiteral("TestImageHolder"));
    XmlMappingRegistration::add<TestOlderText>(QStringLiteral("WebCompRichTextData"));
    XmlMappingRegistration::add<TestOlderSound>(QStringLiteral("WebCompSoundData"));
}
