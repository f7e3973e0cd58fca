/*
 * Checks with QFontInfo the font that really resolves, and returns the system font unchanged when
 * no installed family is fixed-pitch.
 */
#include "widgets/CodeFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

QFont CodeFont::font()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (QFontInfo(font).fixedPitch())
        return font;
    for (const QString &family : QFontDatabase::families()) {
        if (QFontDatabase::isFixedPitch(family)) {
            font.setFamily(family);
            break;
        }
    }
    return font;
}
