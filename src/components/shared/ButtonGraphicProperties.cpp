/*
 * Holds the look of a button and resolves which of its resting, mouse-over and active states
 * supplies each part. Background and text fall back to the resting state when the chosen one is
 * not personalized, while a pictogram has no such fallback. The active look depends on the link
 * and the page being written, and the same test decides which pictures are published. Reading also
 * accepts older keys and converts them to the present fields, which is why the order of the
 * mappings matters.
 */
#include "components/shared/ButtonGraphicProperties.h"

#include "core/xml/XmlMappingContext.h"
#include "project/ColorImageFill.h"
#include "project/ResourceReferenceOperation.h"

namespace {

// The corner rounding that the older shape codes stood for; other codes keep the stored corner.
int cornerOfShapeType(int shapeType, int corner)
{
    switch (shapeType) {
    case 0:
    case 2:
        return 0;
    case 1:
        return 100;
    case 3:
        return 50;
    case 4:
        return 30;
    default:
        return corner;
    }
}

// Writers ask with the component's context, page writers with the page's.
template<typename Context>
bool activeLook(const HyperLink &link, bool enabledActive, const Context *ctx,
                ButtonGraphicProperties::ActiveRule rule)
{
    // The null test comes first because the link is asked about the page with this context. A link
    // to an anchor of the current page passes under ActiveOnLinkedPage but fails under the
    // stricter rule.
    return ctx && enabledActive && link.isCurrentPage(ctx)
           && (rule == ButtonGraphicProperties::ActiveOnLinkedPage || link.anchor().isEmpty());
}

} // namespace

ButtonGraphicProperties::ButtonGraphicProperties()
{
    m_textStyle.setSize(12);
    m_textStyle.setAlignment(4);

    m_stateNormal.fontColor().setColor(QColor(Qt::white));
    m_stateNormal.background().color().setColor(QColor(QStringLiteral("#575f7d")));
    m_stateNormal.borderColor().setColor(QColor());

    m_stateOver.fontColor().setColor(QColor(Qt::white));
    m_stateOver.background().color().setColor(QColor(QStringLiteral("#eb8015")));
    m_stateOver.borderColor().setColor(QColor());

    // The active state copies the mouse-over colours, so these must be set before. With its three
    // flags off, background and text still come from the resting state until the user personalizes
    // them.
    m_stateActive.fontColor() = m_stateOver.fontColor();
    m_stateActive.background().color() = m_stateOver.background().color();
    m_stateActive.borderColor() = m_stateOver.borderColor();
    m_stateActive.setPersonalizedBg(false);
    m_stateActive.setPersonalizedPicto(false);
    m_stateActive.setPersonalizedText(false);
}

void ButtonGraphicProperties::backgroundForState(bool over, bool active, ColorImageFill &fill,
                                                 QColor &border, QColor &innerBorder,
                                                 QColor &color3d) const
{
    const ButtonStateProperties *state = &m_stateNormal;
    // Active wins over mouse-over. With both set and the active background not personalized, the
    // result is the resting state, even if the mouse-over state has a background of its own.
    if (active) {
        if (m_stateActive.isPersonalizedBg())
            state = &m_stateActive;
    } else if (over && m_stateOver.isPersonalizedBg()) {
        state = &m_stateOver;
    }
    // Colour and image are assigned one by one, so anything else the caller's fill holds is left
    // as it was.
    fill.color() = state->background().color();
    fill.image() = state->background().image();
    border = state->borderColor().toQColor();
    innerBorder = state->innerBorderColor().toQColor();
    color3d = state->bg3dColor().toQColor();
}

void ButtonGraphicProperties::pictoForState(bool over, bool active, ImageResourceReference &picto,
                                            int &percentSize, bool *found) const
{
    if (found)
        *found = false;
    const ButtonStateProperties &state = active ? m_stateActive
                                         : over ? m_stateOver
                                                : m_stateNormal;
    // The resting state needs the flag as well. On this return picto and percentSize keep the
    // caller's values, so the caller must preset them or look at found.
    if (!state.isPersonalizedPicto())
        return;
    if (found)
        *found = true;
    picto = state.picto();
    percentSize = state.pictoPercentSize();
}

void ButtonGraphicProperties::textStyleForState(bool over, bool active, TextStyle &style,
                                                bool &fontShadow) const
{
    // Size, alignment and the rest of the label style are common to the states; just colour and
    // underline are replaced below, and the shadow is returned separately.
    style = m_textStyle;
    const ButtonStateProperties *state = &m_stateNormal;
    if (active) {
        if (m_stateActive.isPersonalizedText())
            state = &m_stateActive;
    } else if (over && m_stateOver.isPersonalizedText()) {
        state = &m_stateOver;
    }
    style.setColor(TlvxColor(state->fontColor().toQColor()));
    style.setUnderline(state->fontUnderline());
    fontShadow = state->fontShadow();
}

void ButtonGraphicProperties::setImagesSize(const QSize &size)
{
    m_stateNormal.setImagesSize(size);
    m_stateOver.setImagesSize(size);
    m_stateActive.setImagesSize(size);
}

bool ButtonGraphicProperties::isActiveLook(const HTMLElementTemplateContext *ctx,
                                           ActiveRule rule) const
{
    return activeLook(m_link, m_enabledActive, ctx, rule);
}

bool ButtonGraphicProperties::isActiveLook(const PageHTMLGenerationContext *ctx,
                                           ActiveRule rule) const
{
    return activeLook(m_link, m_enabledActive, ctx, rule);
}

bool ButtonGraphicProperties::generateImages(PageHTMLGenerationContext *ctx, ActiveRule rule)
{
    // A page that shows the active look gets the active pictures alone, without those of the other
    // two states.
    if (isActiveLook(ctx, rule))
        return m_stateActive.publishImages(ctx);
    bool published = m_stateNormal.publishImages(ctx);
    if (m_enabledOver)
        published = m_stateOver.publishImages(ctx) && published;
    return published;
}

bool ButtonGraphicProperties::collectResources(ResourceReferenceOperation *op)
{
    // The three states are visited whether or not their looks are enabled, so switching one on
    // later finds its resources handled.
    m_stateNormal.collectResources(op);
    m_stateOver.collectResources(op);
    m_stateActive.collectResources(op);
    return op->processLink(&m_link, op->currentPageName());
}

void ButtonGraphicProperties::xmlSerialize(XmlMappingContext *ctx)
{
    const bool reading = ctx->isReading();
    xmlMap(ctx, QStringLiteral("corner"), m_corner);
    xmlMap(ctx, QStringLiteral("link"), m_link);
    xmlMap(ctx, QStringLiteral("text-style"), m_textStyle);
    xmlMap(ctx, QStringLiteral("text-margin"), m_textMargin);
    xmlMap(ctx, QStringLiteral("shadow"), m_shadow);
    // These two keys are read but not written: saving stores their effect through the shadow and
    // the button style. They are applied before button_style is mapped, so a stored style has the
    // last word.
    if (reading) {
        bool hasShadow = false;
        xmlMap(ctx, QStringLiteral("has_shadow"), hasShadow);
        if (hasShadow)
            m_shadow.setEnabled(true);
        bool has3dEffect = false;
        xmlMap(ctx, QStringLiteral("has_3d_effect"), has3dEffect);
        if (has3dEffect)
            m_buttonStyle = AquaStyle;
    }
    xmlMap(ctx, QStringLiteral("button_style"), m_buttonStyle);
    xmlMap(ctx, QStringLiteral("state_normal"), m_stateNormal);
    xmlMap(ctx, QStringLiteral("state_over"), m_stateOver);
    xmlMap(ctx, QStringLiteral("state_active"), m_stateActive);
    xmlMap(ctx, QStringLiteral("enabled_over"), m_enabledOver);
    xmlMap(ctx, QStringLiteral("enabled_active"), m_enabledActive);
    if (!reading)
        return;
    // A resting background without a valid colour becomes a valid, fully transparent one.
    if (!m_stateNormal.background().color().isValid())
        m_stateNormal.background().color().setColor(QColor(0, 0, 0, 0));
    int shapeType = -1;
    xmlMap(ctx, QStringLiteral("but_shape_type"), shapeType);
    // The initial -1 stands for a document without this key. The corner was mapped earlier, so an
    // unlisted code can keep it: code 4 gives 30, code 9 leaves a stored 45 alone. The colours are
    // derived here, after the states have been read, since reading would otherwise overwrite them.
    if (shapeType >= 0) {
        m_corner = cornerOfShapeType(shapeType, m_corner);
        m_stateNormal.deriveColors(false);
        m_stateOver.deriveColors(false);
        m_stateActive.deriveColors(false);
    }
}
