/*
 * Supplies a small box component, drawn as a div, and two per-language item classes for tests of
 * the component framework. The overrides call the base class where its fields or links have to be
 * handled as well, then add their own keys; counters record refreshes and resource operations for
 * a test to check. Page output runs through writeIntoPage, which has componentHtml build the div,
 * resolves the markers in it and appends it. registerComponentTestClasses makes the classes known
 * by name, after the project's own classes.
 */
#pragma once

// Component classes of the component framework tests, registered as the component subsystems
// register theirs.

#include "core/xml/XmlMappingContext.h"
#include "core/xml/XmlMappingRegistration.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/HyperLink.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ProjectXmlClasses.h"
#include "project/ResourceReferenceOperation.h"
#include "project/TlvxDataGeneric.h"
#include "project/TlvxLanguageDataGeneric.h"

// The item of a box: a caption, and the number of operations it received.
class TestBoxLanguageData : public TlvxLanguageDataGeneric
{
public:
    QString className() const override { return QStringLiteral("TestBoxLanguageData"); }
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        TlvxLanguageDataGeneric::xmlSerialize(ctx);
        xmlMap(ctx, QStringLiteral("caption"), caption);
    }
    void applyResourceOperation(ResourceReferenceOperation *) override { ++received; }

    QString caption;
    int received = 0;
};

// An older item class of the same component, with a key of its own beside the caption.
class TestOldBoxLanguageData : public TlvxLanguageDataGeneric
{
public:
    QString className() const override { return QStringLiteral("TestOldBoxLanguageData"); }
    void xmlSerialize(XmlMappingContext *ctx) override
    {
        TlvxLanguageDataGeneric::xmlSerialize(ctx);
        xmlMap(ctx, QStringLiteral("caption"), caption);
        xmlMap(ctx, QStringLiteral("legacy"), legacy);
    }

    QString caption;
    QString legacy;
};

// A div with its id, position, size and background, and a link.
class TestBoxData : public TlvxDataGeneric
{
public:
    QString className() const override { return QStringLiteral("TestBoxData"); }
    bool hasBackground() const override { return withBackground; }
    void refreshData() override { ++refreshed; }
    void xmlSerializeData(XmlMappingContext *ctx) override
    {
        TlvxDataGeneric::xmlSerializeData(ctx);
        xmlMap(ctx, QStringLiteral("link"), link);
    }
    void applyResourceOperation(ResourceReferenceOperation *op) override
    {
        TlvxDataGeneric::applyResourceOperation(op);
        // The link is a field of this class, so the base call above does not cover it. Its address
        // is passed, which lets the operation change it in place.
        op->processLink(&link, op->currentPageName());
    }
    QString componentHtml(HTMLElementTemplateContext *ctx) override
    {
        // One arg() call with three texts fills the places in a single pass, so a text such as
        // "50%1" inside a style is not taken for a place.
        return QStringLiteral("<div id=\"%1\" style=\"%2%3\"></div>")
            .arg(htmlElementId(), positionSizeStyle(ctx, geometry().z()), backgroundStyle(ctx));
    }
    void writeIntoPage(PageHTMLGenerationContext *ctx, int z) override
    {
        TlvxDataGeneric::writeIntoPage(ctx, z);
        // The base call has run by now even when output is disabled; just the HTML of this class
        // is held back.
        if (!ctx->isOutputEnabled())
            return;
        HTMLElementTemplateContext element(ctx);
        QString html = componentHtml(&element);
        // Works on the finished text, so it must come before append(). It uses the z passed for
        // this page, while componentHtml took its z from geometry().
        HTMLElementTemplateContext::resolvePageMarkers(html, z);
        ctx->append(html);
    }

    HyperLink link;
    bool withBackground = true;
    int refreshed = 0;
};

inline void registerComponentTestClasses()
{
    registerProjectXmlClasses();
    XmlMappingRegistration::add<TestBoxData>(QStringLiteral("TestBoxData"));
    XmlMappingRegistration::add<TestBoxLanguageData>(QStringLiteral("TestBoxLanguageData"));
    XmlMappingRegistration::add<TestOldBoxLanguageData>(QStringLiteral("TestOldBoxLanguageData"));
}
