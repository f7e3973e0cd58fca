#pragma once

#include "core/xml/XmlMapping.h"
#include "widgets/TlvxColor.h"

#include <QRect>
#include <QString>

class QPainter;

// The design of a media player's navigation bar: its colours and flags, handed to the player
// movie as one text and drawn by the editor in place of the player.
class PlayerBarDesign : public XmlMapping
{
public:
    PlayerBarDesign();

    void xmlSerialize(XmlMappingContext *ctx) override;

    // "key=value," for each design item, ending with navbar_height: the smaller of the
    // component's height and 30.
    QString graphicOptions(const QRect &componentRect) const;

    // The bar as the editor shows it: at most 30 pixels high, centred vertically.
    void paint(QPainter *painter, const QRect &rect) const;
    void setIconBrush(QPainter *painter, double top, int height) const;
    // Each icon lies in a slot of width s at x of a bar r pixels high starting at top.
    void paintStartIcon(QPainter *painter, int x, int top, int s, int r) const;
    void paintPlayIcon(QPainter *painter, int x, int top, int s, int r) const;
    void paintSpeakerIcon(QPainter *painter, int x, int top, int s, int r) const;
    void paintRampIcon(QPainter *painter, int x, int top, int s, int r) const;

    TlvxColor color_progressbar;
    TlvxColor color_progress_cursor;
    bool is_visible = true;
    bool show_navbar_automatically = false;
    TlvxColor main_col_icon;
    TlvxColor main_col_icon_over;
    TlvxColor nav_bg_col_1;
    TlvxColor nav_bg_col_2;
    TlvxColor nav_border_col;
    TlvxColor nav_col_separator;
    bool nav_display_button_gradient = true;
    bool nav_display_vol_control = true;
};
