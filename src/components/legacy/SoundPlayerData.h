#pragma once

#include "components/legacy/OldestPlayerData.h"

// The player settings of the oldest format's sound component.
class SoundPlayerData : public OldestPlayerData
{
public:
    bool isVisible() const { return m_visible; }
    void setVisible(bool on) { m_visible = on; }

    // An object/embed player of the file, the embed element alone for a wave file; empty when
    // no link is defined.
    QString playerHtml() const;

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    bool m_visible = true;
};
