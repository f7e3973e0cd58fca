/*
 * Puts a folding details pane into a real window and checks how the pane, its detail widget and
 * the window's size act on each other. Each test builds its own Window fixture, shows it when
 * visibility matters, folds or unfolds through code or mouse clicks, then reads signals, hidden
 * flags and heights. Changes that need the event loop are awaited with QTRY macros or delivered
 * posted events. The last test is apart from these and samples pixels of a painted label.
 */
#include "TestMain.h"
#include "TestWaits.h"
#include "widgets/DetailledView.h"
#include "widgets/StylizedLabel.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

class tst_DetailledView : public QObject
{
    Q_OBJECT

private:
    // The layout parents its widgets to top, so destroying the fixture destroys the view with it.
    struct Window
    {
        QWidget top;
        DetailledView *view = nullptr;
        QTextEdit *details = nullptr;

        Window()
        {
            auto *layout = new QVBoxLayout(&top);
            layout->addWidget(new QLabel(QStringLiteral("Working...")));
            view = new DetailledView;
            layout->addWidget(view);
            details = new QTextEdit;
            // This height makes the folded and unfolded contents differ clearly, so the window has
            // to change its height.
            details->setMinimumHeight(120);
            view->setDetailWidget(details);
            // Starts far lower than the content needs, so that a fitted height can't be there by
            // chance.
            top.resize(340, 10);
        }
    };

private slots:
    void showingTheWindowAppliesTheFoldedState();
    void unfoldingResizesTheWindow();
    void unfoldingWithoutResizingAsksTheOwner();
    void clickOnTitleToggles();
    void setDetailledWhileHiddenOnlySignals();
    void replacingKeepsTheOldWidget();
    void stylizedLabelGradient();
};

void tst_DetailledView::showingTheWindowAppliesTheFoldedState()
{
    Window w;
    QCOMPARE(w.view->title(), QStringLiteral("Details"));
    QVERIFY(!w.view->isDetailled());
    w.top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.top));
    // isHidden() reads the widget's own hidden flag, so it can't be true merely because a parent
    // is not shown.
    QVERIFY(w.details->isHidden());
}

void tst_DetailledView::unfoldingResizesTheWindow()
{
    Window w;
    w.top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.top));
    // Shown folded, the view has fitted the window to its content.
    QTRY_COMPARE(w.top.height(), w.top.minimumSizeHint().height() + 15);
    const int width = w.top.width();
    QSignalSpy changed(w.view, &DetailledView::detailledChanged);

    w.view->setDetailled(true);
    // The signal is checked without waiting because it comes during the call. The new height below
    // comes later, through the event loop, and is therefore polled.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toBool(), true);
    QVERIFY(w.details->isVisible());
    QTRY_COMPARE(w.top.height(), w.top.minimumSizeHint().height() + 15);
    QCOMPARE(w.top.width(), width);

    w.view->setDetailled(false);
    QVERIFY(w.details->isHidden());
    QTRY_COMPARE(w.top.height(), w.top.minimumSizeHint().height() + 15);
}

void tst_DetailledView::unfoldingWithoutResizingAsksTheOwner()
{
    Window w;
    w.view->setResizeWindow(false);
    // At 400 pixels there is room for the details, so the layout has no need of its own to enlarge
    // the window when they appear.
    w.top.resize(340, 400);
    w.top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.top));
    // The layout's requests and the steps they defer, the view's own among them, have run.
    QVERIFY(TestWaits::postedEventsDelivered(3));
    const QSize before = w.top.size();
    QSignalSpy requested(w.view, &DetailledView::updateGeometryRequested);

    w.view->setDetailled(true);
    QTRY_COMPARE(requested.count(), 1);
    QVERIFY(TestWaits::postedEventsDelivered(3));
    // The count is compared again after more event rounds, since the first wait ends as soon as
    // one request arrives and would miss a second.
    QCOMPARE(requested.count(), 1);
    QCOMPARE(w.top.size(), before);
}

void tst_DetailledView::clickOnTitleToggles()
{
    Window w;
    w.top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.top));
    // The title is found by its text because the view may hold other labels; its position among
    // the children is not relied on.
    QLabel *title = nullptr;
    for (QLabel *label : w.view->findChildren<QLabel *>()) {
        if (label->text() == QStringLiteral("Details"))
            title = label;
    }
    QVERIFY(title);
    QTest::mouseClick(title, Qt::LeftButton);
    QVERIFY(w.view->isDetailled());
    QVERIFY(w.details->isVisible());
    // The second click goes to the tool button, which shows that both controls switch the same
    // state.
    QTest::mouseClick(w.view->findChild<QToolButton *>(), Qt::LeftButton);
    QVERIFY(!w.view->isDetailled());
    QVERIFY(w.details->isHidden());
}

void tst_DetailledView::setDetailledWhileHiddenOnlySignals()
{
    Window w;
    // In a window not yet shown, show() only clears the widget's hidden flag. This gives the later
    // isHidden() checks a known start.
    w.details->show();
    QSignalSpy changed(w.view, &DetailledView::detailledChanged);
    w.view->setDetailled(false);
    QCOMPARE(changed.count(), 0); // no change of the checked state
    w.view->setDetailled(true);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!w.details->isHidden());
    w.view->setDetailled(false);
    QCOMPARE(changed.count(), 2);
    QVERIFY(!w.details->isHidden()); // the window is not visible: left alone

    // Showing the window applies the last state set, folded, to the widget that was left alone
    // until now.
    w.top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.top));
    QVERIFY(w.details->isHidden());
}

void tst_DetailledView::replacingKeepsTheOldWidget()
{
    Window w;
    // A QPointer turns null when its object is destroyed, so it can tell whether the replaced
    // widget still exists.
    QPointer<QTextEdit> old = w.details;
    auto *next = new QLabel(QStringLiteral("other"));
    w.view->setDetailWidget(next);
    QVERIFY(old);
    QCOMPARE(w.view->layout()->indexOf(old.data()), -1);
    QVERIFY(w.view->layout()->indexOf(next) >= 0);
    QCOMPARE(w.view->detailWidget(), next);

    QPointer<QLabel> held = next;
    // The current detail widget, unlike the replaced one, goes down with the view.
    delete w.view;
    QVERIFY(!held);
}

void tst_DetailledView::stylizedLabelGradient()
{
    StylizedLabel label;
    label.resize(200, 100);
    // Rows 0 to 19 have one flat colour, and the gradient runs from row 20 towards a darker grey.
    // The last row, 99, and column 0 are grey border lines, so row 98 is the lowest gradient row.
    // The tolerances allow for rounding in the interpolated colours.
    const QImage image = label.grab().toImage();
    const int x = 150; // right of any text
    QCOMPARE(image.pixelColor(x, 10).name(), QStringLiteral("#f6f7fa"));
    QCOMPARE(image.pixelColor(x, 19).name(), QStringLiteral("#f6f7fa"));
    const QColor start = image.pixelColor(x, 20);
    QVERIFY2(qAbs(start.red() - 0xf6) <= 1 && qAbs(start.blue() - 0xfa) <= 1,
             qPrintable(start.name()));
    const QColor bottom = image.pixelColor(x, 98);
    QVERIFY2(qAbs(bottom.red() - 0x95) <= 3 && qAbs(bottom.blue() - 0x95) <= 3,
             qPrintable(bottom.name()));
    QCOMPARE(image.pixelColor(x, 99), QColor(Qt::gray));
    QCOMPARE(image.pixelColor(0, 50), QColor(Qt::gray));
}

// The .moc include after this is needed because the Q_OBJECT class is defined in a source file,
// not in a header.
VELLORIA_TEST_MAIN(tst_DetailledView)
#include "tst_DetailledView.moc"
