#include "core/util/TextBounds.h"

#include <QFontMetrics>
#include <QHash>
#include <QMutex>
#include <QPair>

namespace TextBounds {

namespace {

// A site holds a few button texts in a few fonts: more than this many are let go all at once.
constexpr qsizetype mostKept = 1024;

QMutex boundsMutex;
QHash<QPair<QString, QString>, QRect> knownBounds;

} // namespace

QRect of(const QFont &font, const QString &text)
{
    const QPair<QString, QString> key(font.key(), text);
    // Measured under the lock: the threads of a pass reach their first form at about the same
    // time, and each would look the font up for itself meanwhile.
    const QMutexLocker lock(&boundsMutex);
    const auto found = knownBounds.constFind(key);
    if (found != knownBounds.cend())
        return found.value();
    const QRect bounds = QFontMetrics(font).boundingRect(text);
    if (knownBounds.size() >= mostKept)
        knownBounds.clear();
    knownBounds.insert(key, bounds);
    return bounds;
}

} // namespace TextBounds
