#pragma once

#include "components/legacy/FlashPlayerOptions.h"
#include "project/WebCompData.h"

// An audio or video player of the older page format: one player record under "data". Reading a
// page turns it into the current sound or video component.
class WebCompFlashPlayerData : public WebCompData
{
public:
    XmlMapping *migrateComponent(double formatVersion) override;
    void applyResourceOperation(ResourceReferenceOperation *op) override;

    FlashPlayerOptions &options() { return m_options; }

protected:
    explicit WebCompFlashPlayerData(FlashPlayerOptions::KeyOrder order);
    void xmlSerializeFields(XmlMappingContext *ctx) override;

private:
    FlashPlayerOptions m_options;
};
