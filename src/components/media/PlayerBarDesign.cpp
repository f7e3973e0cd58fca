/*
 * Holds the look of a player's navigation bar and gives it out in three forms: mapped to XML, as a
 * text of options for the player, and as a drawing for the editor. The drawing lays out slots from
 * the bar height, and each icon painter first sets the brush, then builds a path at the origin and
 * has it moved into its slot. The painters change pen, brush and antialiasing freely, because the
 * enclosing paint saves and restores the painter.
 */
#include "components/media/PlayerBarDesign.h"

#include "core/util/HtmlUtil.h"
#include "widgets/GUI_PaintUtils.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// The icons' horizontal sizes lie a hair above the plain fraction of the bar height.
double iconWidth(double fraction, int r)
{
    // The tiny excess matters where callers truncate the centring offset. In a bar of 30 with a
    // slot of 20, fraction 0.4 gives just over 12, so half the remaining space is just under 4 and
    // becomes 3; an exact 12 would move the icon one pixel to the right.
    return fraction / 2 * r / 0.49999999999999994;
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Fills the path with its origin moved to (x, y).
void fillAt(QPainter *painter, double x, double y, const QPainterPath &path)
{
    // Moving the painter instead of the path also moves the brush, so a gradient that starts at 0
    // begins at the icon's own top. The caller must have set the brush; the pen stays off
    // afterwards.
    painter->translate(x, y);
    painter->setPen(Qt::NoPen);
    painter->drawPath(path);
    painter->translate(-x, -y);
}

} // namespace

PlayerBarDesign::PlayerBarDesign()
    : color_progressbar(QColor(QStringLiteral("#ffffff")))
    , color_progress_cursor(QColor(QStringLiteral("#ffffff")))
    , main_col_icon(QColor(QStringLiteral("#ffffff")))
    , main_col_icon_over(QColor(QStringLiteral("#888ea1")))
    , nav_bg_col_1(QColor(QStringLiteral("#000000")))
    , nav_bg_col_2(QColor(QStringLiteral("#cccccc")))
    , nav_border_col(QColor(QStringLiteral("#333333")))
    , nav_col_separator(QColor(QStringLiteral("#333333")))
{
    // Half opacity lets the bar's background show through the separator line.
    nav_col_separator.setAlphaF(0.5);
}

// The names are the storage format: changing one would lose that setting in projects already
// saved.
void PlayerBarDesign::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("color_progressbar"), color_progressbar);
    xmlMap(ctx, QStringLiteral("color_progress_cursor"), color_progress_cursor);
    xmlMap(ctx, QStringLiteral("is_visible"), is_visible);
    xmlMap(ctx, QStringLiteral("show_navbar_automatically"), show_navbar_automatically);
    xmlMap(ctx, QStringLiteral("main_col_icon"), main_col_icon);
    xmlMap(ctx, QStringLiteral("main_col_icon_over"), main_col_icon_over);
    xmlMap(ctx, QStringLiteral("nav_bg_col_1"), nav_bg_col_1);
    xmlMap(ctx, QStringLiteral("nav_bg_col_2"), nav_bg_col_2);
    xmlMap(ctx, QStringLiteral("nav_border_col"), nav_border_col);
    xmlMap(ctx, QStringLiteral("nav_col_separator"), nav_col_separator);
    xmlMap(ctx, QStringLiteral("nav_display_button_gradient"), nav_display_button_gradient);
    xmlMap(ctx, QStringLiteral("nav_display_vol_control"), nav_display_vol_control);
}

QString PlayerBarDesign::graphicOptions(const QRect &componentRect) const
{
    const auto colour = [](const TlvxColor &c) {
        return HtmlUtil::cssColor(c.toQColor());
    };
    // These keys are the player's and differ in part from the XML names: color_progressbar goes
    // out as col_progress_bar, main_col_icon as col_icon1. A component 200 pixels high ends the
    // text with "navbar_height=30,", one 24 high with "navbar_height=24,".
    const QList<QPair<QString, QString>> items = {
        {QStringLiteral("col_progress_bar"), colour(color_progressbar)},
        {QStringLiteral("col_progress_bar_cursor"), colour(color_progress_cursor)},
        {QStringLiteral("auto_show_navbar"), flag(show_navbar_automatically)},
        {QStringLiteral("is_visible"), flag(is_visible)},
        {QStringLiteral("col_icon1"), colour(main_col_icon)},
        {QStringLiteral("col_icon1_over"), colour(main_col_icon_over)},
        {QStringLiteral("nav_bg_col_1"), colour(nav_bg_col_1)},
        {QStringLiteral("nav_bg_col_2"), colour(nav_bg_col_2)},
        {QStringLiteral("nav_border_col"), colour(nav_border_col)},
        {QStringLiteral("nav_col_separator"), colour(nav_col_separator)},
        {QStringLiteral("nav_display_button_gradient"), flag(nav_display_button_gradient)},
        {QStringLiteral("nav_display_vol_control"), flag(nav_display_vol_control)},
        {QStringLiteral("navbar_height"), QString::number(std::min(componentRect.height(), 30))},
    };
    QString text;
    for (const auto &item : items)
        text += item.first + QLatin1Char('=') + item.second + QLatin1Char(',');
    return text;
}

// Works from left to right: background, start icon, play icon, separator, then the volume group
// set against the right end if there is room for it.
void PlayerBarDesign::paint(QPainter *painter, const QRect &rect) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    const int height = rect.height();
    const int width = rect.width();
    // A component 100 pixels high gets a bar of 30 starting 35 below its top; one 20 high is
    // filled by the bar.
    const int r = height <= 29 ? height : 30;
    const int top = height <= 29 ? rect.top() : rect.top() + (height - 30) / 2;

    // The last colour stop is at the middle, and a gradient keeps its last colour beyond it, so
    // the lower half is plain nav_bg_col_1.
    QLinearGradient background(0, top, 0, top + r - 1);
    background.setColorAt(0, nav_bg_col_2.toQColor());
    background.setColorAt(0.5, nav_bg_col_1.toQColor());
    painter->setBrush(background);
    painter->setPen(nav_border_col.toQColor());
    painter->setRenderHint(QPainter::Antialiasing, false);
    GUI_PaintUtils::drawRoundedRect(painter, QRect(rect.left(), top, width, r), 0);

    // Computed from single-precision factors, as the player's own layout does: 0.7 of 20 gives
    // a slot of 13 pixels, not 14.
    const int a = int(double(0.2f) * r);
    // In a bar of 30 the margin a is 6, the slot s 20 and the gap g 1: the start slot begins at 6,
    // the play slot at 27 and the separator stands at 48, counted from the left edge.
    const int s = int(double(0.7f) * r);
    const int g = int(double(0.05f) * r);
    painter->setPen(Qt::NoPen);
    paintStartIcon(painter, rect.left() + a, top, s, r);
    paintPlayIcon(painter, rect.left() + a + s + g, top, s, r);

    const int x = rect.left() + a + 2 * (s + g);
    // The icon painters leave antialiasing on, which would blur the one-pixel separator.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(nav_col_separator.toQColor());
    painter->drawLine(x, top, x, top + r);
    painter->setPen(Qt::NoPen);

    // With a bar of 30 and the volume control on, 45 pixels are needed right of the separator at
    // 48. At width 300 the speaker slot starts at 255 and the ramp spans 275 to 295; below width
    // 93 the group is left out.
    const double needed = nav_display_vol_control ? 1.5 * r : r;
    const int room = rect.left() + width - x;
    if (room >= needed) {
        const int right = x + int(room - needed);
        if (nav_display_vol_control) {
            paintSpeakerIcon(painter, right, top, s, r);
            paintRampIcon(painter, right + s, top, s, r);
        } else {
            paintRampIcon(painter, right, top, s, r);
        }
    }
    painter->restore();
}

// Also switches antialiasing on, which the icons' slanted edges need. The gradient lies in the
// painter's current coordinates: the icon painters pass 0 as top and rely on fillAt to move it
// along with the path.
void PlayerBarDesign::setIconBrush(QPainter *painter, double top, int height) const
{
    const QColor icon = main_col_icon.toQColor();
    if (nav_display_button_gradient) {
        QLinearGradient gradient(0, top, 0, top + height);
        QColor faded = icon;
        // Runs from white through the icon colour to the same colour at a fifth of its opacity, so
        // the icon fades out towards its foot.
        faded.setAlphaF(0.2f);
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(0.5, icon);
        gradient.setColorAt(1, faded);
        painter->setBrush(gradient);
    } else {
        painter->setBrush(icon);
    }
    painter->setRenderHint(QPainter::Antialiasing, true);
}

void PlayerBarDesign::paintStartIcon(QPainter *painter, int x, int top, int s, int r) const
{
    // At r = 30 this is a bar 1.2 wide and 12 high, touched by the tip of a triangle that points
    // left and opens to 13.2. Starting 0.3 r down centres the height of 0.4 r.
    const double w = iconWidth(0.4, r);
    const double h = 0.4 * r;
    setIconBrush(painter, 0, int(h));
    QPainterPath path;
    path.addRect(QRectF(QPointF(0, 0), QPointF(iconWidth(0.04, r), h)));
    QPolygonF triangle;
    triangle << QPointF(iconWidth(0.44, r), 0) << QPointF(iconWidth(0.04, r), 0.2 * r)
             << QPointF(iconWidth(0.44, r), h);
    path.addPolygon(triangle);
    path.closeSubpath();
    fillAt(painter, x + int((s - w) / 2), top + 0.3 * r, path);
}

void PlayerBarDesign::paintPlayIcon(QPainter *painter, int x, int top, int s, int r) const
{
    // A triangle pointing right, 18 by 18 at r = 30; 0.2 r above and below it make up the bar
    // height.
    const double w = iconWidth(0.6, r);
    setIconBrush(painter, 0, int(0.6 * r));
    QPainterPath path;
    path.addPolygon(QPolygonF() << QPointF(0, 0) << QPointF(w, 0.3 * r) << QPointF(0, 0.6 * r));
    path.closeSubpath();
    fillAt(painter, x + int((s - w) / 2), top + 0.2 * r, path);
}

void PlayerBarDesign::paintSpeakerIcon(QPainter *painter, int x, int top, int s, int r) const
{
    // A box and a horn widening to the right, kept apart by 0.05 r. At r = 30 the box ends at 4.5,
    // the horn starts at 6 and reaches its full height of 15 at x = 15.
    const double w = iconWidth(0.5, r);
    setIconBrush(painter, 0, int(0.5 * r));
    QPainterPath path;
    path.addRect(QRectF(QPointF(0, 0.15 * r), QPointF(iconWidth(0.15, r), 0.35 * r)));
    path.addPolygon(QPolygonF() << QPointF(iconWidth(0.2, r), 0.15 * r) << QPointF(w, 0)
                                << QPointF(w, 0.5 * r) << QPointF(iconWidth(0.2, r), 0.35 * r));
    path.closeSubpath();
    fillAt(painter, x + int((s - w) / 2), top + 0.25 * r, path);
}

void PlayerBarDesign::paintRampIcon(QPainter *painter, int x, int top, int s, int r) const
{
    // The ramp rises from the lower left to the upper right over the whole slot width, so unlike
    // the other icons it needs no horizontal centring.
    setIconBrush(painter, 0, int(0.3 * r));
    QPainterPath path;
    path.addPolygon(QPolygonF() << QPointF(0, 0.3 * r) << QPointF(s, 0) << QPointF(s, 0.3 * r));
    path.closeSubpath();
    fillAt(painter, x, top + 0.35 * r, path);
}
