#pragma once

#include "project/HyperLink.h"
#include "widgets/TlvxColor.h"

class FlashPlayerOptions;

// What the conversion of an older player sets in the player record of the current sound or
// video: the file, the playback options and the navigation bar's colours and flags, under the
// keys of the current record.
class PlayerConversionValues : public XmlMapping
{
public:
    explicit PlayerConversionValues(const FlashPlayerOptions &older);

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    // The keys set in the record's "navbar_graphic".
    class Navbar : public XmlMapping
    {
    public:
        void xmlSerialize(XmlMappingContext *ctx) override;

        TlvxColor progressBar;
        TlvxColor progressCursor;
        bool showAutomatically = true;
        bool visible = true;
        TlvxColor background1;
        TlvxColor background2;
        TlvxColor border;
        TlvxColor icon;
        TlvxColor iconOver;
    };

    HyperLink m_file;
    bool m_autoplay = false;
    bool m_loop = false;
    Navbar m_navbar;
};
