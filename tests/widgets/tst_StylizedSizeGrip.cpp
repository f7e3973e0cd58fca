/*
 * Feeds a size grip synthetic mouse events and checks how its container is resized. press() starts
 * at the grip's origin, so the offsets given to drag() are also the travel since the press. The
 * tests read the dialog's size directly and count the grip's signals with spies, without showing a
 * window.
 */
#include "TestMain.h"
#include "widgets/StylizedSizeGrip.h"

#include <QDialog>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

class tst_StylizedSizeGrip : public QObject
{
    Q_OBJECT

private:
    static void send(QWidget *w, QEvent::Type type, const QPoint &pos, Qt::MouseButtons buttons)
    {
        // A move is caused by no button, so button() is empty while buttons() still reports the
        // left one held.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(w, &event);
    }
    static void press(QWidget *w) { send(w, QEvent::MouseButtonPress, {}, Qt::LeftButton); }
    static void drag(QWidget *w, int dx, int dy)
    {
        send(w, QEvent::MouseMove, QPoint(dx, dy), Qt::LeftButton);
    }

private slots:
    void thresholdDelaysTheResize();
    void sizeIsRoundedDownToTheStep();
    void minimumSizeHolds();
    void containerIsTheNearestDialog();
    void sizeHintIsPixmapPlusMargins();
};

void tst_StylizedSizeGrip::thresholdDelaysTheResize()
{
    QDialog dialog;
    dialog.resize(400, 300);
    auto *grip = new StylizedSizeGrip(&dialog);
    QSignalSpy started(grip, &StylizedSizeGrip::containerResizingStarted);
    QSignalSpy resized(grip, &StylizedSizeGrip::containerResized);
    QSignalSpy finished(grip, &StylizedSizeGrip::containerResizingFinished);

    press(grip);
    QCOMPARE(started.count(), 1);
    // The two offsets add up to 10 here and in the (5, 5) drag below, which leaves the size alone;
    // (7, 4) makes 11 and resizes. The whole travel then counts, not just the part beyond the dead
    // zone: 400 + 7 and 300 + 4.
    drag(grip, 6, 4);
    QCOMPARE(dialog.size(), QSize(400, 300));
    QCOMPARE(resized.count(), 0);
    drag(grip, 7, 4);
    QCOMPARE(dialog.size(), QSize(407, 304));
    QCOMPARE(resized.count(), 1);

    send(grip, QEvent::MouseButtonRelease, QPoint(7, 4), Qt::NoButton);
    QCOMPARE(finished.count(), 1);

    // A new press waits for the dead zone again.
    press(grip);
    drag(grip, 5, 5);
    QCOMPARE(dialog.size(), QSize(407, 304));
}

void tst_StylizedSizeGrip::sizeIsRoundedDownToTheStep()
{
    QDialog dialog;
    dialog.resize(203, 150);
    auto *grip = new StylizedSizeGrip(&dialog);
    grip->setStep(10);
    grip->setThreshold(0);
    QSignalSpy resized(grip, &StylizedSizeGrip::containerResized);

    press(grip);
    // 203 + 5 = 208 rounds down to 200, so the dialog shrinks although the drag goes right. The
    // height, 150, is already a multiple of 10.
    drag(grip, 5, 0);
    QCOMPARE(dialog.size(), QSize(200, 150));
    QCOMPARE(resized.count(), 1);

    // 200 + 3 still rounds down to 200: no resize, no signal.
    drag(grip, 3, 0);
    QCOMPARE(dialog.size(), QSize(200, 150));
    QCOMPARE(resized.count(), 1);
}

void tst_StylizedSizeGrip::minimumSizeHolds()
{
    QDialog dialog;
    dialog.setMinimumWidth(300);
    dialog.resize(320, 200);
    auto *grip = new StylizedSizeGrip(&dialog);
    grip->setThreshold(0);

    press(grip);
    // 320 - 50 = 270 is held at the minimum of 300, while the height still follows the drag to
    // 210.
    drag(grip, -50, 10);
    QCOMPARE(dialog.size(), QSize(300, 210));
}

void tst_StylizedSizeGrip::containerIsTheNearestDialog()
{
    QWidget top;
    auto *dialog = new QDialog(&top);
    auto *panel = new QWidget(dialog);
    auto *grip = new StylizedSizeGrip(panel);
    // The search passes over the plain panel and stops at the dialog, although that has a parent
    // itself. With no dialog above the grip, as below, it ends at the top-level widget.
    QCOMPARE(grip->container(), dialog);

    QWidget plain;
    auto *inner = new StylizedSizeGrip(new QWidget(&plain));
    QCOMPARE(inner->container(), &plain);
}

void tst_StylizedSizeGrip::sizeHintIsPixmapPlusMargins()
{
    QWidget parent;
    // Declared after its parent, so it is destroyed first and the parent does not delete an object
    // on the stack.
    StylizedSizeGrip grip(&parent);
    QVERIFY(grip.pixmap().isNull());
    QPixmap pixmap(12, 9);
    pixmap.fill(Qt::gray);
    grip.setPixmap(pixmap);
    grip.setMargin(3);
    // The margin counts on both sides: 12 + 2 * 3 = 18 and 9 + 2 * 3 = 15.
    QCOMPARE(grip.sizeHint(), QSize(18, 15));
    QCOMPARE(grip.minimumSizeHint(), QSize(18, 15));
}

VELLORIA_TEST_MAIN(tst_StylizedSizeGrip)
#include "tst_StylizedSizeGrip.moc"
