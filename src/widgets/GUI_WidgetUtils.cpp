#include "widgets/GUI_WidgetUtils.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace {

const double fontScale = 3 * 0.25;

QRect availableArea(const QWidget *w)
{
    const QScreen *screen = w->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

namespace GUI_WidgetUtils {

void setFontSize(QWidget *w, int pixelSize, bool bold)
{
    QFont font = w->font();
    font.setPixelSize(pixelSize);
    if (bold)
        font.setWeight(QFont::Bold);
    w->setFont(font);
}

void fixDialogSize(QWidget *w)
{
    w->setFixedSize(w->size());
    // Bits 0x01 and 0x04 mark a widget that already is a window of its own kind.
    const Qt::WindowFlags flags = w->windowFlags();
    if (!(flags.toInt() & (0x01 | 0x04)))
        w->setWindowFlags(flags | Qt::Tool | Qt::MSWindowsFixedSizeDialogHint);
}

void centerOnParent(QWidget *w, QWidget *ref)
{
    if (!ref)
        ref = QApplication::activeWindow();
    const QRect area = availableArea(w);
    QPoint center;
    if (ref) {
        const QRect frame = ref->frameGeometry();
        center = QPoint((frame.left() + frame.right()) / 2, (frame.top() + frame.bottom()) / 2);
    } else {
        center = area.center();
    }

    QRect frame = w->frameGeometry();
    frame.moveCenter(center);
    if (frame.right() > area.right())
        frame.moveRight(area.right());
    if (frame.left() < area.left())
        frame.moveLeft(area.left());
    if (frame.bottom() > area.bottom())
        frame.moveBottom(area.bottom());
    if (frame.top() < area.top())
        frame.moveTop(area.top());
    w->move(frame.topLeft());
}

bool keepInside(QWidget *window, QWidget *ref)
{
    if (!window->isWindow())
        return false;

    QRect bounds;
    if (ref) {
        const QPoint topLeft = ref->mapToGlobal(QPoint(0, 0));
        bounds = QRect(topLeft, ref->size());
    } else {
        bounds = availableArea(window);
    }

    const QRect frame = window->frameGeometry();
    int x = frame.left();
    int y = frame.top();
    if (frame.right() > bounds.right())
        x -= frame.right() - bounds.right();
    if (frame.bottom() > bounds.bottom())
        y -= frame.bottom() - bounds.bottom();
    y = qMax(y, bounds.top());
    x = qMax(x, bounds.left());

    if (QPoint(x, y) == frame.topLeft())
        return false;
    window->move(x, y);
    return true;
}

double scaledFontSize(double size)
{
    return size * fontScale;
}

bool isScaledFontSize(double a, double b)
{
    return b == a * fontScale;
}

QFont scaledFont(const QFont &font)
{
    QFont scaled = font;
    scaled.setPointSizeF(font.pointSizeF() * fontScale);
    return scaled;
}

void platformFontHook(QWidget *, double)
{}

void platformWidgetHook(QWidget *, bool)
{}

} // namespace GUI_WidgetUtils
