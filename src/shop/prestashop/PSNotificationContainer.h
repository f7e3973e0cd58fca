#pragma once

#include "shop/prestashop/PSBaseBlockingThread.h"

#include <QWidget>

class PSNotification;
class QHBoxLayout;

// The bar of upgrade notices under a separating line, right-aligned; it hides itself when it
// holds none and reports the task the clicked notice asks for.
class PSNotificationContainer : public QWidget
{
    Q_OBJECT

public:
    explicit PSNotificationContainer(QWidget *parent = nullptr);

    // Takes the notice, after the earlier ones, and shows the bar.
    void addNotification(PSNotification *notification);
    void clear();

signals:
    void clicked(PSBaseBlockingThread::Mode mode);

private slots:
    void notificationClicked();

private:
    // The notices still lined up in the bar.
    QList<PSNotification *> notifications() const;
    void removeNotification(PSNotification *notification);

    QHBoxLayout *m_row;
};
