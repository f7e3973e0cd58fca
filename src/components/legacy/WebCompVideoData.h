#pragma once

#include "components/legacy/VideoPlayerData.h"
#include "project/WebCompData.h"

// A video of the oldest page format. Reading a page turns it into a current HTML code
// component that holds its player.
class WebCompVideoData : public WebCompData
{
public:
    QString className() const override { return QStringLiteral("WebCompVideoData"); }
    QString conversionClassName() const override { return QStringLiteral("WebCompHTMLData"); }
    XmlMapping *migrateComponent(double formatVersion) override;

    VideoPlayerData &playerData() { return m_htmlData; }

protected:
    void xmlSerializeFields(XmlMappingContext *ctx) override;

private:
    VideoPlayerData m_htmlData;
};
