/*
 * Carries an older player's settings over into the current player record. The constructor takes
 * everything from the FlashPlayerOptions at once, and the two xmlSerialize methods then map the
 * values, the navigation bar as a nested record under its own key.
 */
#include "components/legacy/PlayerConversionValues.h"

#include "components/legacy/FlashPlayerOptions.h"

PlayerConversionValues::PlayerConversionValues(const FlashPlayerOptions &older)
    : m_file(older.file())
    , m_autoplay(older.autoplay())
    , m_loop(older.loop())
{
    // Colours come from two places: the progress bar and cursor from the navigation bar itself,
    // the background and icons from its button properties.
    const FlashPlayerNavbarGraphic &navbar = older.navbar();
    const ButtonGraphicProperties &buttons = navbar.buttonProps();
    m_navbar.progressBar.setColor(navbar.progressBarColor());
    m_navbar.progressCursor.setColor(navbar.progressCursorColor());
    m_navbar.showAutomatically = navbar.showsAutomatically();
    m_navbar.visible = navbar.isVisible();
    m_navbar.background1 = buttons.stateNormal().background().color();
    // The second background is white whatever the older player held.
    m_navbar.background2.setColor(Qt::white);
    // The border repeats the first background, so this line has to follow the one that sets
    // background1.
    m_navbar.border = m_navbar.background1;
    m_navbar.icon = buttons.stateNormal().fontColor();
    m_navbar.iconOver = buttons.stateOver().fontColor();
}

void PlayerConversionValues::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("navbar_graphic"), m_navbar);
    xmlMap(ctx, QStringLiteral("file"), m_file);
    xmlMap(ctx, QStringLiteral("option_autoplay"), m_autoplay);
    xmlMap(ctx, QStringLiteral("option_loop"), m_loop);
}

// These keys differ from the member names; renaming a member is harmless, but changing a key
// changes what is stored in the record.
void PlayerConversionValues::Navbar::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("color_progressbar"), progressBar);
    xmlMap(ctx, QStringLiteral("color_progress_cursor"), progressCursor);
    xmlMap(ctx, QStringLiteral("show_navbar_automatically"), showAutomatically);
    xmlMap(ctx, QStringLiteral("is_visible"), visible);
    xmlMap(ctx, QStringLiteral("nav_bg_col_1"), background1);
    xmlMap(ctx, QStringLiteral("nav_bg_col_2"), background2);
    xmlMap(ctx, QStringLiteral("nav_border_col"), border);
    xmlMap(ctx, QStringLiteral("main_col_icon"), icon);
    xmlMap(ctx, QStringLiteral("main_col_icon_over"), iconOver);
}
