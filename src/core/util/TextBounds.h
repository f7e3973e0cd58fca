#pragma once

#include <QFont>
#include <QRect>
#include <QString>

// The bounding rectangle of a text on one line in a font, as QFontMetrics::boundingRect() gives
// it, measured once per font and text for the process: a measurement looks the font up in the
// system's fonts again, which cost more than the rest of a contact form's writing, and every
// form of a site measures the same button texts.
namespace TextBounds {

QRect of(const QFont &font, const QString &text);

} // namespace TextBounds
