#pragma once

#include "shop/prestashop/PSBaseBlockingThread.h"

#include <QGroupBox>

class QLabel;

// A clickable notice that the shop or its interface can be upgraded with what the program
// carries; its mode is the task a click asks for.
class PSNotification : public QGroupBox
{
    Q_OBJECT

public:
    explicit PSNotification(QWidget *parent = nullptr);

    // 0 until the notice is set up.
    PSBaseBlockingThread::Mode mode() const { return m_mode; }

    void setShopUpgrade(const QString &prestashopVersion, const QString &newPrestashopVersion);
    void setApiUpgrade(const QString &prestashopVersion, const QString &apiVersion,
                       const QString &newApiVersion);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setUpgrade(PSBaseBlockingThread::Mode mode, const QString &text, const QString &toolTip);

    PSBaseBlockingThread::Mode m_mode = PSBaseBlockingThread::Mode(0);
    QLabel *m_iconLabel;
    QLabel *m_textLabel;
};
