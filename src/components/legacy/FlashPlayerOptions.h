#pragma once

#include "components/legacy/FlashPlayerNavbarGraphic.h"
#include "project/HyperLink.h"

// The player record of an older sound or video component: the file, the playback options and
// the navigation bar. The sound and the video store the same keys in a different order.
class FlashPlayerOptions : public XmlMapping
{
public:
    enum KeyOrder { SoundOrder, VideoOrder };

    explicit FlashPlayerOptions(KeyOrder order);

    HyperLink &file() { return m_file; }
    const HyperLink &file() const { return m_file; }
    bool autoplay() const { return m_autoplay; }
    bool loop() const { return m_loop; }
    int defaultVolume() const { return m_defaultVolume; }
    FlashPlayerNavbarGraphic &navbar() { return m_navbarGraphic; }
    const FlashPlayerNavbarGraphic &navbar() const { return m_navbarGraphic; }

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    KeyOrder m_order;
    bool m_autoplay = false;
    bool m_loop = false;
    int m_defaultVolume = 100;
    HyperLink m_file;
    FlashPlayerNavbarGraphic m_navbarGraphic;
};
