#pragma once

#include "components/legacy/SoundPlayerData.h"
#include "project/WebCompData.h"

// A sound of the oldest page format. Reading a page turns it into a current HTML code
// component that holds its player.
class WebCompSoundData : public WebCompData
{
public:
    QString className() const override { return QStringLiteral("WebCompSoundData"); }
    QString conversionClassName() const override { return QStringLiteral("WebCompHTMLData"); }
    XmlMapping *migrateComponent(double formatVersion) override;

    SoundPlayerData &playerData() { return m_htmlData; }

protected:
    void xmlSerializeFields(XmlMappingContext *ctx) override;

private:
    SoundPlayerData m_htmlData;
};
