#include "editor/WysiwygInspector.h"

#include "editor/WysiwygScene.h"
#include "editor/WysiwygView.h"
#include "widgets/StylizedSizeGrip.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QTimeLine>

WysiwygInspector::WysiwygInspector(QWidget *parent, WysiwygScene *scene)
    : QWidget(parent, Qt::Tool)
    , m_timeLine(new QTimeLine(300, this))
    , m_scene(scene)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The tab bar and the stack of sheets come with the inspector sheets; this box holds them.
    auto *sheets = new QHBoxLayout;
    sheets->setSpacing(0);
    sheets->setContentsMargins(8, 4, 8, 8);
    layout->addLayout(sheets);
    auto *grip = new StylizedSizeGrip(this);
    grip->setThreshold(0);
    grip->setMargin(6);
    grip->setPixmap(QPixmap(QStringLiteral(":/inspectors/sizegrip.png")));
    layout->addWidget(grip, 0, Qt::AlignRight | Qt::AlignBottom);

    setWindowOpacity(0);
    setWindowTitle(QStringLiteral("Inspector"));
    connect(m_timeLine, &QTimeLine::frameChanged, this, &WysiwygInspector::setOpacityValue);

    resize(210, 350);
    keepInsideDesktop();
    move(m_position);
    m_closedByUser = false;
    fadeOut(true);
}

void WysiwygInspector::setOpacityValue(int value)
{
    setWindowOpacity(value / 100.0);
    if (value == 0)
        setVisible(false);
    else if (value == 100)
        setVisible(true);
}

void WysiwygInspector::fadeOut(bool immediately)
{
    setVisible(true);
    if (immediately) {
        setOpacityValue(0);
        return;
    }
    m_timeLine->setFrameRange(int(windowOpacity() * 100), 0);
    if (m_timeLine->state() != QTimeLine::Running)
        m_timeLine->start();
}

void WysiwygInspector::fadeIn()
{
    m_timeLine->setFrameRange(int(windowOpacity() * 100), 100);
    if (m_timeLine->state() != QTimeLine::Running)
        m_timeLine->start();
    keepInsideDesktop();
    move(m_position);
    setVisible(true);
    // The editor keeps the keyboard focus.
    if (QWidget *owner = parentWidget()) {
        owner->raise();
        owner->activateWindow();
    }
}

void WysiwygInspector::keepInsideDesktop()
{
    const QRect area = screen()->availableGeometry();
    m_position.setX(qMin(area.right() - width(), qMax(m_position.x(), area.left())));
    m_position.setY(qMin(area.bottom() - 20, qMax(m_position.y(), area.top())));
}

void WysiwygInspector::reopen()
{
    fadeOut(false);
    m_closedByUser = false;
    fadeIn();
}

void WysiwygInspector::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
    if (event->isAccepted() || !m_scene)
        return;
    if (WysiwygView *view = m_scene->getView())
        view->handleKeyPress(event);
}

void WysiwygInspector::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange) {
        // Neither minimised nor maximised.
        event->ignore();
        setWindowState(windowState() & Qt::WindowActive);
        return;
    }
    QWidget::changeEvent(event);
}

void WysiwygInspector::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    m_position = pos();
}

void WysiwygInspector::closeEvent(QCloseEvent *event)
{
    if (m_scene)
        m_scene->endInPlaceEditing();
    m_closedByUser = true;
    fadeOut(false);
    QWidget::closeEvent(event);
}
