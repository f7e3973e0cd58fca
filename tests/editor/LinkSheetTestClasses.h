#pragma once

#include "editor/TlvxModuleGeneric.h"
#include "project/HyperLink.h"
#include "project/TlvxDataGeneric.h"

#include <QString>

// Components under the class names of the real families, holding the keys that the shared
// sheets and the link editor read: a link for images, colour zones and buttons, an anchor name
// for anchors.
class LinkTestData : public TlvxDataGeneric
{
public:
    HyperLink *componentLink() override { return hasLink() ? &link : nullptr; }
    void xmlSerializeData(XmlMappingContext *context) override;
    virtual bool hasLink() const { return false; }

    HyperLink link;
    QString anchorName;
};

#define VELLORIA_LINK_TEST_DATA(Name, withLink)                                                    \
    class Name : public LinkTestData                                                               \
    {                                                                                              \
    public:                                                                                        \
        QString className() const override { return QStringLiteral(#Name); }                       \
        bool hasLink() const override { return withLink; }                                         \
    };

VELLORIA_LINK_TEST_DATA(TlvxDataImage, true)
VELLORIA_LINK_TEST_DATA(TlvxDataColorZone, true)
VELLORIA_LINK_TEST_DATA(TlvxDataButton, true)
VELLORIA_LINK_TEST_DATA(TlvxDataGoogleMap, false)
VELLORIA_LINK_TEST_DATA(TlvxDataRichText, false)
VELLORIA_LINK_TEST_DATA(TlvxDataAnchor, false)
VELLORIA_LINK_TEST_DATA(TlvxDataFrame, false)

// The modules of those components: they paint nothing and list the shared sheets.
class LinkTestModule : public TlvxModuleGeneric
{
    Q_OBJECT

public:
    void paint(QPainter *) override {}
    QStringList inspectorSheetNames() const override;
    QString inspectorTitle() const override { return QStringLiteral("Test component"); }
};

class TlvxModuleImage : public LinkTestModule
{
    Q_OBJECT
};

class TlvxModuleColorZone : public LinkTestModule
{
    Q_OBJECT
};

class TlvxModuleButton : public LinkTestModule
{
    Q_OBJECT
};

class TlvxModuleGoogleMap : public LinkTestModule
{
    Q_OBJECT
};

class TlvxModuleRichText : public LinkTestModule
{
    Q_OBJECT
};

void registerLinkSheetTestClasses();
