#pragma once

#include "components/shared/ButtonGraphicProperties.h"

#include <QColor>

// The navigation bar of an older sound or video player: the look of its buttons, the colours
// of its progress bar and whether it shows.
class FlashPlayerNavbarGraphic : public XmlMapping
{
public:
    FlashPlayerNavbarGraphic();

    ButtonGraphicProperties &buttonProps() { return m_buttonProps; }
    const ButtonGraphicProperties &buttonProps() const { return m_buttonProps; }
    QColor progressBarColor() const { return m_colorProgressbar; }
    QColor progressCursorColor() const { return m_colorProgressCursor; }
    bool isVisible() const { return m_isVisible; }
    bool showsAutomatically() const { return m_showNavbarAutomatically; }

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    ButtonGraphicProperties m_buttonProps;
    QColor m_colorProgressbar;
    QColor m_colorProgressCursor;
    bool m_isVisible = true;
    bool m_showNavbarAutomatically = true;
    bool m_hasShadow = true;
    bool m_has3dEffect = true;
};
