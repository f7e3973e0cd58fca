/*
 * Keeps a picker's colour in one of three states: none, a fixed colour, or a theme reference
 * together with the colour resolved from it. setColor changes the state silently and drops a theme
 * reference; onColorChanged wraps it, emits the result, and serves both the popup and drops. The
 * popup calls applyThemeColor after its plain colour signal, which puts the theme reference back
 * in place when dynamic management is on. onChooseColor builds a new popup on each click and
 * places it next to the button.
 */
#include "widgets/ColorControlPicker.h"

#include "widgets/ColorCtrlFrame.h"
#include "widgets/ColorPickerResources.h"
#include "widgets/ThemePalette.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QtMath>

ColorControlPicker::ColorControlPicker(QWidget *parent, const QColor &initial,
                                       const char *objectName)
    : QToolButton(parent)
{
    // Comes before the first ":/" path is read, since a pixmap from an unregistered resource path
    // would be null.
    ColorPickerResources::ensureLoaded();
    if (objectName)
        setObjectName(QString::fromLatin1(objectName));
    connect(this, &QToolButton::clicked, this, &ColorControlPicker::onChooseColor);

    m_transparentPattern = QPixmap(QStringLiteral(":/images/img_transparent_motif.png"));
    setCursor(Qt::PointingHandCursor);
    setToolTip(QCoreApplication::translate("QColorDialog", "Select color"));

    setHasAlphaChoice(true);
    setAcceptDrops(true);
    setColor(initial);
}

ColorControlPicker::~ColorControlPicker()
{
    // The popup belongs to the window; it has no use once its picker is gone.
    if (m_popup)
        m_popup->deleteLater();
}

int ColorControlPicker::alphaToPercent(int alpha)
{
    // 128 gives 50.2 + 0.5, floored to 50. Several alphas share a percentage, so 127 also gives 50
    // and comes back as 128.
    return qFloor(alpha * 100 / 255.0 + 0.5);
}

int ColorControlPicker::percentToAlpha(int percent)
{
    // 30 gives 76.5 + 0.5, so 77, and alphaToPercent(77) is 30 again: a whole percentage survives
    // the round trip.
    return qFloor(percent * 255 / 100.0 + 0.5);
}

void ColorControlPicker::setColor(const QColor &c)
{
    // A fixed colour replaces any theme reference, so setDynamicColor must not go through here.
    m_themeIndex = -1;
    if (c.isValid()) {
        m_colour = c;
        if (!m_keepAlpha)
            m_colour.setAlpha(255);
        m_noColour = false;
    } else {
        m_colour = QColor();
        m_noColour = true;
    }
    update();
}

void ColorControlPicker::setColorAndSendSignal(const QColor &c)
{
    onColorChanged(c);
}

void ColorControlPicker::onColorChanged(const QColor &c)
{
    m_themeIndex = -1;
    setColor(c);
    // Sends the stored colour, not the argument: setColor may have made it opaque.
    emit colorChanged(m_colour);
}

void ColorControlPicker::setHasAlphaChoice(bool b)
{
    m_hasAlphaChoice = b;
    m_keepAlpha = b;
    // Runs the current colour through setColor again so that switching alpha off takes effect at
    // once. The alpha lost this way does not return when it is switched on again, and a theme
    // reference is dropped.
    setColor(m_colour);
}

void ColorControlPicker::enableDynamicColorManagement(bool enabled)
{
    m_dynamicEnabled = enabled;
}

void ColorControlPicker::setDynamicColor(int n, int role, int alpha)
{
    m_themeIndex = n;
    m_themeRole = role;
    m_noColour = false;
    // The colour is looked up once, here; a later change of the palette shows only after another
    // call.
    m_colour = ThemePalette::current().color(n, role);
    m_colour.setAlpha(percentToAlpha(alpha));
    update();
}

void ColorControlPicker::applyThemeColor(int n, int role, int alphaPercent)
{
    if (m_dynamicEnabled) {
        setDynamicColor(n, role, alphaPercent);
        emit colorChanged(n, QPalette::ColorRole(role), alphaPercent);
    } else {
        // No signal in this branch: on a pick, the popup's colorChanged has already gone through
        // onColorChanged.
        setColor(ThemePalette::current().color(n, role));
    }
    update();
}

bool ColorControlPicker::isDynamicColor() const
{
    return m_dynamicEnabled && m_themeIndex >= 0;
}

void ColorControlPicker::dynamicColor(int *n, int *role, int *alphaPercent) const
{
    // Each pointer may be null when the caller does not need that value. The index is -1 when no
    // theme colour is held.
    if (n)
        *n = m_themeIndex;
    if (role)
        *role = m_themeRole;
    if (alphaPercent)
        *alphaPercent = alphaToPercent(m_colour.alpha());
}

void ColorControlPicker::setPopupOwner(QWidget *owner)
{
    m_popupOwner = owner;
}

QWidget *ColorControlPicker::popupOwner() const
{
    // The QPointer turns null when the owner is destroyed, and the picker's own window takes over.
    return m_popupOwner ? m_popupOwner.data() : window();
}

ColorCtrlFrame *ColorControlPicker::popup() const
{
    return m_popup;
}

void ColorControlPicker::onChooseColor()
{
    const QPoint buttonTopLeft = mapToGlobal(QPoint(0, 0));
    // The popup overlaps the button's last pixel row: a button at y 100 with height 24 puts it at
    // 123.
    QPoint position = buttonTopLeft + QPoint(0, height() - 1);

    // One popup per picker: the previous one would otherwise stay hidden in the window.
    if (m_popup)
        m_popup->deleteLater();
    auto *popup = new ColorCtrlFrame(this, m_colour, m_hasAlphaChoice, m_keepAlpha);
    m_popup = popup;
    popup->setOwnerWindow(popupOwner());
    connect(popup, &ColorCtrlFrame::colorChanged, this, &ColorControlPicker::onColorChanged);

    if (const QScreen *s = screen()) {
        const QRect desktop = s->virtualGeometry();
        const int right = desktop.x() + desktop.width();
        const int bottom = desktop.y() + desktop.height();
        if (position.x() + popup->width() > right)
            position.setX(right - popup->width());
        // Too low, the popup goes above the button instead. With a bottom at 1080, a button top at
        // 900 and a popup 220 high, 923 + 220 is too much and y becomes 680.
        if (position.y() + popup->height() > bottom)
            position.setY(buttonTopLeft.y() - popup->height());
    }
    popup->move(position);
    popup->show();
}

void ColorControlPicker::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    if (!isEnabled())
        return;

    QPainter painter(this);
    // Both corners are inclusive: a width of 24 gives columns 3 to 19.
    const QRect swatch(QPoint(3, 3), QPoint(width() - 5, height() - 5));
    // The pattern goes first so that it shows through a translucent colour, and alone when there
    // is no colour.
    painter.drawTiledPixmap(swatch, m_transparentPattern);
    if (m_colour.isValid())
        painter.fillRect(swatch, m_colour);

    painter.setPen(Qt::black);
    if (m_noColour) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.drawLine(4, 4, width() - 4, height() - 4);
        painter.setRenderHint(QPainter::Antialiasing, false);
    } else if (isDynamicColor()) {
        painter.drawText(swatch, Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("D"));
    }
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(swatch);
}

void ColorControlPicker::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasColor()) {
        // Without this acceptance Qt would not deliver the drop to the widget.
        event->acceptProposedAction();
        return;
    }
    QToolButton::dragEnterEvent(event);
}

void ColorControlPicker::dropEvent(QDropEvent *event)
{
    if (!event->mimeData()->hasColor()) {
        QToolButton::dropEvent(event);
        return;
    }
    // Goes through the emitting path, so a drop is announced like a pick and ends a theme
    // reference.
    onColorChanged(qvariant_cast<QColor>(event->mimeData()->colorData()));
    event->acceptProposedAction();
}
