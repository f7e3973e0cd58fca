/*
 * Sets the default colours of a player's control bar and maps them, with its display switches, to
 * XML. The constructor fills the look before anything is read, so a new object is usable as it
 * stands.
 */
#include "components/legacy/FlashPlayerNavbarGraphic.h"

#include "core/util/Util.h"

FlashPlayerNavbarGraphic::FlashPlayerNavbarGraphic()
    : m_colorProgressbar(QStringLiteral("#be320c"))
    , m_colorProgressCursor(Util::colorFromHex(QStringLiteral("#00ff00")))
{
    m_buttonProps.setButtonStyle(ButtonGraphicProperties::GradientStyle);
    ButtonStateProperties &normal = m_buttonProps.stateNormal();
    // Members are initialised before the constructor body runs, so the progress bar colour can be
    // reused here: both start as #be320c.
    normal.background().color().setColor(m_colorProgressbar);
    normal.borderColor().setColor(QColor(QStringLiteral("#e3886d")));
    normal.fontColor().setColor(Qt::white);
    ButtonStateProperties &over = m_buttonProps.stateOver();
    over.background().color().setColor(QColor(QStringLiteral("#ff6600")));
    over.borderColor().setColor(QColor(QStringLiteral("#ffcc00")));
    over.fontColor().setColor(Qt::white);
}

// The names given here identify the stored values; renaming one would cut it off from data saved
// earlier.
void FlashPlayerNavbarGraphic::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("button_props"), m_buttonProps);
    xmlMap(ctx, QStringLiteral("color_progressbar"), m_colorProgressbar);
    xmlMap(ctx, QStringLiteral("color_progress_cursor"), m_colorProgressCursor);
    xmlMap(ctx, QStringLiteral("is_visible"), m_isVisible);
    xmlMap(ctx, QStringLiteral("show_navbar_automatically"), m_showNavbarAutomatically);
    xmlMap(ctx, QStringLiteral("has_shadow"), m_hasShadow);
    xmlMap(ctx, QStringLiteral("has_3d_effect"), m_has3dEffect);
}
