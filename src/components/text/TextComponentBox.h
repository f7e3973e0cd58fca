#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class BackgroundProperties;
class TextSettings;

// The text box of a text component, from its background, settings and size: the insets that
// keep the text off the border and the rounded corners, and the upgrade of texts stored by
// earlier versions, which lays Qt rich text out at the box's width. Holds references: it must
// not outlive the component it reads.
class TextComponentBox
{
public:
    TextComponentBox(const BackgroundProperties &background, const TextSettings &settings,
                     const QSize &size);

    int cornerInset() const;
    int textInset() const;
    // Right and bottom inclusive, invalid when the insets consume the size.
    QRect textRect() const;
    // The text in the current markup; a text in it already is returned as it is.
    QString upgradedText(const QString &text) const;

private:
    const BackgroundProperties &m_background;
    const TextSettings &m_settings;
    QSize m_size;
};
