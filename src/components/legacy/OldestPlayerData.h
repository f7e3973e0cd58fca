#pragma once

#include "core/xml/XmlMapping.h"
#include "project/HyperLink.h"

// What the video and sound players of the oldest page format share: the media file and the
// playback options, and the address under which a generated page reaches the file.
class OldestPlayerData : public XmlMapping
{
public:
    bool autoRepeat() const { return m_autoRepeat; }
    void setAutoRepeat(bool on) { m_autoRepeat = on; }
    bool autoStart() const { return m_autoStart; }
    void setAutoStart(bool on) { m_autoStart = on; }
    HyperLink &link() { return m_link; }
    const HyperLink &link() const { return m_link; }

protected:
    // The file's address, ready for an attribute value: it comes from a page file, so the
    // characters that could close the attribute or open markup are written as entities. Empty
    // for a link to neither the web nor a site file.
    QString mediaAddress() const;

    bool m_autoRepeat = false;
    bool m_autoStart = false;
    HyperLink m_link;
};
