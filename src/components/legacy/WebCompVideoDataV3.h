#pragma once

#include "components/legacy/VideoPlayerOptionsV3.h"
#include "project/WebCompData.h"

// The older format's video played by the browser's media plug-in. Reading a page turns it into
// an HTML code component holding its player element.
class WebCompVideoDataV3 : public WebCompData
{
public:
    QString className() const override { return QStringLiteral("WebCompVideoDataV3"); }
    QString conversionClassName() const override { return QStringLiteral("WebCompHTMLData"); }
    void copyFrom(const XmlMapping &other) override;
    XmlMapping *migrateComponent(double formatVersion) override;

    VideoPlayerOptionsV3 &options() { return m_options; }

protected:
    void xmlSerializeFields(XmlMappingContext *ctx) override;

private:
    VideoPlayerOptionsV3 m_options;
};
