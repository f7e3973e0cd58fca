/*
 * Exercises the upgrade notices of a shop and the bar that holds them, through real widgets, mouse
 * clicks and signals. A notice gets its mode and its texts from the upgrade set on it, and the bar
 * takes it over when it is added. A click travels from the notice to the bar, which emits the
 * notice's mode, drops the notice and hides itself once none is left. Deletion and layout may
 * finish later in the event loop, so those results are polled, while signals and the bar's
 * visibility are checked at once.
 */
#include "TestMain.h"
#include "shop/prestashop/PSNotification.h"
#include "shop/prestashop/PSNotificationContainer.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

class tst_ShopNotifications : public QObject
{
    Q_OBJECT

private slots:
    void describesTheUpgrades();
    void linesNoticesUpOnTheRight();
    void clickRequestsTheTaskAndRemovesTheNotice();
    void clearHidesTheBar();
};

void tst_ShopNotifications::describesTheUpgrades()
{
    PSNotification blank;
    // A notice without an upgrade has mode 0, compared as a number rather than as a named mode.
    QCOMPARE(int(blank.mode()), 0);

    PSNotification shop;
    shop.setShopUpgrade(QStringLiteral("1.5.2.0"), QStringLiteral("1.6.1.4"));
    QCOMPARE(shop.mode(), PSBaseBlockingThread::ModeInstall);
    QCOMPARE(shop.toolTip(),
             QStringLiteral("A shop upgrade (1.6.1.4) is available for your shop (1.5.2.0)"));
    const QList<QLabel *> labels = shop.findChildren<QLabel *>();
    // The labels come back in the order of the child list, so the picture has to be created before
    // the text: index 0 is the 24 pixel picture, index 1 the title.
    QCOMPARE(labels.size(), 2);
    QCOMPARE(labels.at(0)->pixmap().width(), 24);
    QCOMPARE(labels.at(1)->text(), QStringLiteral("Shop upgrade available"));
    QCOMPARE(shop.cursor().shape(), Qt::PointingHandCursor);

    PSNotification api;
    api.setApiUpgrade(QStringLiteral("1.5.2.0"), QStringLiteral("0.9"), QStringLiteral("1.0"));
    QCOMPARE(api.mode(), PSBaseBlockingThread::ModeUpdateApi);
    QCOMPARE(api.toolTip(),
             QStringLiteral("A shop api upgrade (1.0) is available for your shop (1.5.2.0/0.9)"));
    QCOMPARE(api.findChildren<QLabel *>().at(1)->text(), QStringLiteral("Api upgrade available"));

    // Versions come from the server: markup in them is shown, not obeyed.
    PSNotification odd;
    odd.setShopUpgrade(QStringLiteral("<b>x</b>"), QStringLiteral("1.6.1.4"));
    QVERIFY(odd.toolTip().contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt;")));
}

void tst_ShopNotifications::linesNoticesUpOnTheRight()
{
    PSNotificationContainer bar;
    // Hidden explicitly, so the visibility checked below can only come from adding a notice.
    bar.hide();
    auto *shop = new PSNotification;
    shop->setShopUpgrade(QStringLiteral("1.5.2.0"), QStringLiteral("1.6.1.4"));
    auto *api = new PSNotification;
    api->setApiUpgrade(QStringLiteral("1.5.2.0"), QStringLiteral("0.9"), QStringLiteral("1.0"));
    bar.addNotification(shop);
    QVERIFY(bar.isVisible());
    bar.addNotification(api);
    QCOMPARE(shop->parentWidget(), &bar);
    bar.resize(1000, bar.sizeHint().height());
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // The layout is applied through events, hence the polling. In a bar 1000 wide the right edge
    // of the last notice has to lie beyond 995, with the earlier one to its left but still in the
    // right half.
    QTRY_VERIFY(api->geometry().right() > bar.width() - 5);
    QVERIFY(shop->geometry().right() < api->geometry().left());
    QVERIFY(shop->geometry().left() > bar.width() / 2);
    QVERIFY(shop->geometry().top() >= 3);
}

void tst_ShopNotifications::clickRequestsTheTaskAndRemovesTheNotice()
{
    PSNotificationContainer bar;
    // The guarded pointer turns null when the notice is deleted, which is how the test sees its
    // removal.
    QPointer<PSNotification> shop = new PSNotification;
    shop->setShopUpgrade(QStringLiteral("1.5.2.0"), QStringLiteral("1.6.1.4"));
    QPointer<PSNotification> api = new PSNotification;
    api->setApiUpgrade(QStringLiteral("1.5.2.0"), QStringLiteral("0.9"), QStringLiteral("1.0"));
    bar.addNotification(shop);
    bar.addNotification(api);
    bar.resize(600, 60);
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QSignalSpy clicked(&bar, &PSNotificationContainer::clicked);

    QTest::mouseClick(shop, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).value<PSBaseBlockingThread::Mode>(),
             PSBaseBlockingThread::ModeInstall);
    // One notice is left after the first click, so the bar stays. After the second click it has to
    // be hidden at once, without waiting for the deletion.
    QVERIFY(bar.isVisible());
    QTRY_VERIFY(!shop);

    QTest::mouseClick(api, Qt::LeftButton);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(1).at(0).value<PSBaseBlockingThread::Mode>(),
             PSBaseBlockingThread::ModeUpdateApi);
    QVERIFY(!bar.isVisible());
    QTRY_VERIFY(!api);
}

void tst_ShopNotifications::clearHidesTheBar()
{
    PSNotificationContainer bar;
    QPointer<PSNotification> first = new PSNotification;
    QPointer<PSNotification> second = new PSNotification;
    bar.addNotification(first);
    bar.addNotification(second);
    bar.clear();
    QVERIFY(!bar.isVisible());
    QTRY_VERIFY(!first && !second);

    // A bar cleared and filled again shows only the new notice.
    auto *again = new PSNotification;
    again->setApiUpgrade(QStringLiteral("1.5.2.0"), QStringLiteral("0.9"), QStringLiteral("1.0"));
    bar.addNotification(again);
    QVERIFY(bar.isVisible());
    QSignalSpy clicked(&bar, &PSNotificationContainer::clicked);
    QTest::mouseClick(again, Qt::LeftButton);
    // One signal and a hidden bar show that the two cleared notices no longer count: had one
    // remained, the bar would still be visible.
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!bar.isVisible());
}

VELLORIA_TEST_MAIN(tst_ShopNotifications)
#include "tst_ShopNotifications.moc"
