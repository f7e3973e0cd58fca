/*
 * The checked state of the arrow button is the only record of whether the details are open. A
 * change of it reaches updateView, which swaps arrow and size policy and shows or hides the detail
 * widget. The layout change then arrives as a resize event, and only that event starts the
 * measuring of the window, through the m_geometryUpdatePending flag. The window is finally resized
 * here or, with m_resizeWindow off, by whoever listens to updateGeometryRequested.
 */
#include "widgets/DetailledView.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

// The pictures live in a static library: register them before first use.
static void initDetailledViewResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(DetailledView);
        return true;
    }();
    Q_UNUSED(done);
}

DetailledView::DetailledView(QWidget *parent)
    : QFrame(parent)
{
    initDetailledViewResources();
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    policy.setVerticalStretch(99);
    setSizePolicy(policy);

    m_collapsedIcon = QIcon(QStringLiteral(":/images/right_arrow.png"));
    m_expandedIcon = QIcon(QStringLiteral(":/images/down_arrow.png"));

    m_toggle = new QToolButton(this);
    m_toggle->setCheckable(true);
    m_toggle->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    m_toggle->setIcon(m_collapsedIcon);
    m_toggle->installEventFilter(this);

    m_titleLabel = new QLabel(this);
    m_titleLabel->setStyleSheet(QStringLiteral("*{font-size:11px}"));
    m_titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    m_titleLabel->installEventFilter(this);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(0);
    header->addWidget(m_toggle);
    header->addWidget(m_titleLabel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(header);

    connect(m_toggle, &QToolButton::toggled, this, &DetailledView::manualUpdateView);
    m_titleLabel->setText(tr("Details"));
}

// The current detail widget belongs to the view. The guarded pointer is null if the widget was
// deleted elsewhere, and deleting null does nothing.
DetailledView::~DetailledView()
{
    delete m_detailWidget.data();
}

void DetailledView::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
}

QString DetailledView::title() const
{
    return m_titleLabel->text();
}

void DetailledView::setDetailWidget(QWidget *widget)
{
    // The former widget only leaves the layout; it is not deleted and keeps its parent.
    if (m_detailWidget)
        layout()->removeWidget(m_detailWidget);
    m_detailWidget = widget;
    if (widget)
        layout()->addWidget(widget);
    // A hidden view needs no update now, since showEvent applies the state later.
    if (isVisible())
        updateView(m_toggle->isChecked());
}

bool DetailledView::isDetailled() const
{
    return m_toggle->isChecked();
}

void DetailledView::setDetailled(bool detailled)
{
    m_toggle->setChecked(detailled);
}

// The frame value is used directly as the window height in pixels.
void DetailledView::setTimeLineValue(int frame)
{
    window()->resize(window()->width(), frame);
}

// Keeps the width and sets the height from the minimum size hint: a hint of 200 gives 215.
void DetailledView::internalUpdateGeometry()
{
    QWidget *top = window();
    top->resize(top->width(), top->minimumSizeHint().height() + 15);
}

void DetailledView::updateView(bool detailled)
{
    m_geometryUpdatePending = false;
    if (detailled) {
        m_toggle->setIcon(m_expandedIcon);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    } else {
        m_toggle->setIcon(m_collapsedIcon);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    }
    if (!m_detailWidget)
        return;
    // The flag must be set before setVisible, because the resize event that consumes it follows
    // from that change. While the window is hidden the detail widget is left alone.
    if (window()->isVisible()) {
        m_geometryUpdatePending = true;
        m_detailWidget->setVisible(detailled);
    }
    // True means that the details are shown. The signal follows each update that has a detail
    // widget, including one caused by showing the view, and not just a toggle.
    emit detailledChanged(detailled);
}

void DetailledView::manualUpdateView(bool detailled)
{
    updateView(detailled);
}

// Hides the non-virtual QWidget function of the same name, so Qt's own calls do not come here.
// With this view as context, the timer call is dropped if the view is destroyed first.
void DetailledView::updateGeometry()
{
    // Wait for the layout to settle before the window is measured.
    QTimer::singleShot(0, this, [this] {
        if (m_resizeWindow)
            internalUpdateGeometry();
        else
            emit updateGeometryRequested();
    });
}

bool DetailledView::eventFilter(QObject *watched, QEvent *event)
{
    // The press is still passed on after toggling, so a click on the title works like one on the
    // arrow.
    if (watched == m_titleLabel && event->type() == QEvent::MouseButtonPress) {
        m_toggle->toggle();
    } else if (watched == m_toggle && event->type() == QEvent::Paint) {
        QPainter painter(m_toggle);
        const QIcon &icon = m_toggle->isChecked() ? m_expandedIcon : m_collapsedIcon;
        icon.paint(&painter, m_toggle->rect(), Qt::AlignHCenter | Qt::AlignVCenter, QIcon::Normal,
                   QIcon::Off);
        // Returning true keeps the button from painting itself, so just the arrow appears, without
        // a button frame.
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void DetailledView::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    if (m_geometryUpdatePending)
        updateGeometry();
    // One change of the details allows one window adjustment; otherwise each resize by the user
    // would snap the window back.
    m_geometryUpdatePending = false;
}

void DetailledView::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    updateView(m_toggle->isChecked());
}
