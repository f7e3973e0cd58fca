#pragma once

#include "components/legacy/OldestPlayerData.h"

// The player settings of the oldest format's video component.
class VideoPlayerData : public OldestPlayerData
{
public:
    bool displayConsole() const { return m_displayConsole; }
    void setDisplayConsole(bool on) { m_displayConsole = on; }

    // An object/embed player of the file; empty when no link is defined.
    QString playerHtml() const;

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    bool m_displayConsole = true;
};
