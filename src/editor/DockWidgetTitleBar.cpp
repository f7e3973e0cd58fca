/*
 * Paints and runs a title band for a dock window. The constructor builds a toolbar from an icon,
 * two buttons and a title, then watches the dock through its signals and an event filter. Changes
 * of features, floating state, title or icon all end in dockWidgetPropertiesChanged(), which
 * copies the dock's state into the band. Clicks go the other way and act on the dock, which is
 * held by a guarded pointer and checked before use.
 */
#include "editor/DockWidgetTitleBar.h"

#include "editor/DockWidgetTitleBarButton.h"
#include "editor/DockWidgetTitleBarLabel.h"
#include "editor/LayerResources.h"
#include "widgets/GUI_WidgetUtils.h"

#include <QDockWidget>
#include <QEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>

DockWidgetTitleBar::DockWidgetTitleBar(QDockWidget *dock)
    : QToolBar(dock)
    , m_dock(dock)
{
    LayerResources::ensureLoaded();
    setIconSize(QSize(16, 16));
    m_iconLabel = new QLabel(this);
    m_iconLabel->setAlignment(Qt::AlignCenter);
    m_iconLabel->setScaledContents(true);
    m_iconLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    m_floatButton = new DockWidgetTitleBarButton(this, iconSize());
    m_floatButton->setIcon(QIcon(QStringLiteral(":/dockwidget/button-float.png")));
    m_closeButton = new DockWidgetTitleBarButton(this, iconSize());
    m_closeButton->setIcon(QIcon(QStringLiteral(":/dockwidget/button-close.png")));
    m_titleLabel = new DockWidgetTitleBarLabel(this);
    m_background = makeBackgroundPixmap(22);

    // A toolbar shows and hides its widgets through the actions addWidget() returns, so these are
    // kept. The order of the calls is the order in the band.
    m_iconAction = addWidget(m_iconLabel);
    m_closeAction = addWidget(m_closeButton);
    m_titleAction = addWidget(m_titleLabel);
    m_floatAction = addWidget(m_floatButton);
    // Also runs dockWidgetPropertiesChanged(), which uses the labels and actions, so it must
    // follow their creation.
    setIconVisible(false);

    dock->installEventFilter(this);
    connect(dock, &QDockWidget::featuresChanged, this,
            &DockWidgetTitleBar::dockWidgetPropertiesChanged);
    connect(dock, &QDockWidget::topLevelChanged, this,
            &DockWidgetTitleBar::dockWidgetPropertiesChanged);
    connect(m_floatButton, &QToolButton::clicked, this, &DockWidgetTitleBar::aFloat_triggered);
    connect(m_closeButton, &QToolButton::clicked, this, &DockWidgetTitleBar::aClose_triggered);
}

QPixmap DockWidgetTitleBar::makeBackgroundPixmap(int height)
{
    QPixmap strip(1, height);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    QLinearGradient gradient(0, 0, 0, height - 1);
    gradient.setColorAt(0, QColor(QStringLiteral("#6f7070")));
    // The two middle stops nearly meet, which gives a sharp edge: at height 22 it lies near row 10
    // (0.5 * 21 = 10.5).
    gradient.setColorAt(0.5, QColor(QStringLiteral("#4b4c4c")));
    gradient.setColorAt(0.51, QColor(QStringLiteral("#353736")));
    gradient.setColorAt(1, QColor(QStringLiteral("#1d1f1e")));
    painter.setPen(Qt::NoPen);
    painter.fillRect(QRect(0, 1, 1, height - 2), gradient);
    painter.fillRect(QRect(0, 0, 1, 1), QColor(QStringLiteral("#c5c5c5")));
    painter.fillRect(QRect(0, height - 1, 1, 1), QColor(QStringLiteral("#000000")));
    return strip;
}

void DockWidgetTitleBar::setIconVisible(bool visible)
{
    m_iconAction->setVisible(visible);
    updateGeometry();
    dockWidgetPropertiesChanged();
}

void DockWidgetTitleBar::dockWidgetPropertiesChanged()
{
    if (!m_dock)
        return;
    m_iconLabel->setPixmap(m_dock->windowIcon().pixmap(iconSize(), QIcon::Normal, QIcon::Off));
    const QDockWidget::DockWidgetFeatures features = m_dock->features();
    m_floatAction->setVisible(features.testFlag(QDockWidget::DockWidgetFloatable));
    m_closeAction->setVisible(features.testFlag(QDockWidget::DockWidgetClosable));
    m_titleLabel->setText(m_dock->windowTitle());
    if (m_dock->isVisible() && m_dock->isFloating())
        GUI_WidgetUtils::keepInside(m_dock, nullptr);
}

void DockWidgetTitleBar::aFloat_triggered()
{
    qWarning("floating clicked");
    // A floating dock is a window of its own, so isWindow() tells the current state and the click
    // flips it.
    if (m_dock)
        m_dock->setFloating(!m_dock->isWindow());
}

void DockWidgetTitleBar::aClose_triggered()
{
    // Hiding sends no close event, so the dock stays and can be shown again.
    if (m_dock)
        m_dock->hide();
}

bool DockWidgetTitleBar::eventFilter(QObject *watched, QEvent *event)
{
    // The filter also sees the last events of a dock being destroyed, which is no longer a dock
    // widget then: those pass through without being taken for the dock's.
    auto *dock = qobject_cast<QDockWidget *>(watched);
    if (dock && dock == m_dock) {
        switch (event->type()) {
        case QEvent::Move:
            // A move event arrives after the position has changed. When keepInside() returns true,
            // the event ends here and the dock's own handler does not see it.
            if (dock->isFloating() && GUI_WidgetUtils::keepInside(dock, nullptr)) {
                event->ignore();
                return true;
            }
            break;
        case QEvent::WindowTitleChange:
        case QEvent::WindowIconChange:
            dockWidgetPropertiesChanged();
            break;
        default:
            break;
        }
    }
    return QToolBar::eventFilter(watched, event);
}

QSize DockWidgetTitleBar::sizeHint() const
{
    // The height is the strip's, so the gradient fits once; in a taller band it would repeat
    // downward.
    return QSize(QToolBar::sizeHint().width(), m_background.height());
}

void DockWidgetTitleBar::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The offset ties the tile to the band's corner: a repaint from row 5 starts with strip row 5,
    // so partial repaints join up.
    painter.drawTiledPixmap(event->rect(), m_background, event->rect().topLeft());
}
