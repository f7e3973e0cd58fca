/*
 * Lines up upgrade notices in a row and forwards the mode of a clicked one. A notice enters
 * through addNotification() and leaves by its click or by clear(). Membership in the row layout,
 * not parenthood, decides whether a notice still counts, since a removed one stays a child until
 * the event loop deletes it.
 */
#include "shop/prestashop/PSNotificationContainer.h"

#include "shop/prestashop/PSNotification.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

PSNotificationContainer::PSNotificationContainer(QWidget *parent)
    : QWidget(parent)
    , m_row(new QHBoxLayout)
{
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(3);
    // The stretch takes up the free width on the left and so pushes the notices to the right edge.
    m_row->addStretch();
    auto *line = new QFrame(this);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 3, 0, 0);
    layout->setMenuBar(line);
    layout->addLayout(m_row);
}

void PSNotificationContainer::addNotification(PSNotification *notification)
{
    // Joining the row also makes the notice a child of this widget, which findChildren() in
    // notifications() depends on.
    m_row->insertWidget(m_row->count(), notification);
    connect(notification, &PSNotification::clicked, this,
            &PSNotificationContainer::notificationClicked);
    show();
}

QList<PSNotification *> PSNotificationContainer::notifications() const
{
    QList<PSNotification *> result;
    for (PSNotification *notification : findChildren<PSNotification *>()) {
        // One removed earlier may wait for its deletion.
        if (m_row->indexOf(notification) >= 0)
            result.append(notification);
    }
    return result;
}

void PSNotificationContainer::removeNotification(PSNotification *notification)
{
    m_row->removeWidget(notification);
    notification->hide();
    // Deferred because this also runs inside the notice's own clicked signal, while its mouse
    // handler is still on the stack.
    notification->deleteLater();
}

void PSNotificationContainer::notificationClicked()
{
    auto *notification = qobject_cast<PSNotification *>(sender());
    if (!notification || m_row->indexOf(notification) < 0)
        return;
    // Mode and removal come before the signal: a receiver may clear or refill the bar, and the
    // test for emptiness below then sees the resulting row.
    const PSBaseBlockingThread::Mode mode = notification->mode();
    removeNotification(notification);
    emit clicked(mode);
    if (notifications().isEmpty())
        hide();
}

void PSNotificationContainer::clear()
{
    for (PSNotification *notification : notifications())
        removeNotification(notification);
    hide();
}
