#pragma once

class QPainter;
class QRect;
class QString;

// The fixed texts of the block pictures, laid out and drawn once a process and shared by every
// thread. Qt keeps its fonts per thread and loads them one thread at a time: without the stamps,
// each page writer's thread would load every font of the pictures again before drawing a word.
// The fonts are sized in pixels, as the pictures' are, so a stamp holds on any device.
class PrestaShopTextStamps
{
public:
    // The text's advance in the painter's font, as the painter's font metrics give it.
    static int advance(QPainter *painter, const QString &text);
    // Draws the text into the box as QPainter::drawText does, with the painter's font, pen and
    // text hints. A painter that scales or turns draws it itself: a stamp would be blurred.
    static void draw(QPainter *painter, const QRect &box, int flags, const QString &text);
};
