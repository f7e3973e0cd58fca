#include "TestMain.h"
#include "widgets/GUI_WidgetUtils.h"

#include <QDialog>
#include <QScreen>
#include <QTest>

class tst_GUI_WidgetUtils : public QObject
{
    Q_OBJECT

private slots:
    void setFontSizeSetsPixelsAndBold();
    void fixDialogSizeKeepsDialogFlags();
    void fixDialogSizeMakesAChildAFixedTool();
    void centerOnParentCentresOverTheReference();
    void centerOnParentKeepsLargeWindowAtAreaCorner();
    void keepInsideIgnoresChildWidgets();
    void keepInsideMovesIntoTheReference();
};

void tst_GUI_WidgetUtils::setFontSizeSetsPixelsAndBold()
{
    QWidget w;
    GUI_WidgetUtils::setFontSize(&w, 13, true);
    QCOMPARE(w.font().pixelSize(), 13);
    QCOMPARE(w.font().weight(), QFont::Bold);

    QWidget plain;
    const QFont::Weight before = plain.font().weight();
    GUI_WidgetUtils::setFontSize(&plain, 9, false);
    QCOMPARE(plain.font().pixelSize(), 9);
    QCOMPARE(plain.font().weight(), before);
}

void tst_GUI_WidgetUtils::fixDialogSizeKeepsDialogFlags()
{
    QDialog dialog;
    dialog.resize(321, 123);
    const Qt::WindowFlags flags = dialog.windowFlags();
    GUI_WidgetUtils::fixDialogSize(&dialog);
    QCOMPARE(dialog.windowFlags(), flags);
    QCOMPARE(dialog.minimumSize(), QSize(321, 123));
    QCOMPARE(dialog.maximumSize(), QSize(321, 123));
}

void tst_GUI_WidgetUtils::fixDialogSizeMakesAChildAFixedTool()
{
    QWidget parent;
    auto *child = new QWidget(&parent);
    child->resize(50, 40);
    GUI_WidgetUtils::fixDialogSize(child);
    QVERIFY(child->windowFlags().testFlag(Qt::Tool));
    QVERIFY(child->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
    QCOMPARE(child->maximumSize(), QSize(50, 40));
}

void tst_GUI_WidgetUtils::centerOnParentCentresOverTheReference()
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget ref;
    ref.setGeometry(area.left() + 100, area.top() + 100, 400, 300);
    QWidget w;
    w.resize(100, 60);
    GUI_WidgetUtils::centerOnParent(&w, &ref);
    const QRect frame = ref.frameGeometry();
    const QPoint center((frame.left() + frame.right()) / 2, (frame.top() + frame.bottom()) / 2);
    QVERIFY(qAbs(w.frameGeometry().center().x() - center.x()) <= 1);
    QVERIFY(qAbs(w.frameGeometry().center().y() - center.y()) <= 1);
}

void tst_GUI_WidgetUtils::centerOnParentKeepsLargeWindowAtAreaCorner()
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget w;
    w.resize(area.width() + 200, area.height() + 100);
    GUI_WidgetUtils::centerOnParent(&w);
    QCOMPARE(w.frameGeometry().topLeft(), area.topLeft());
}

void tst_GUI_WidgetUtils::keepInsideIgnoresChildWidgets()
{
    QWidget parent;
    auto *child = new QWidget(&parent);
    child->move(500, 500);
    QVERIFY(!GUI_WidgetUtils::keepInside(child, nullptr));
    QCOMPARE(child->pos(), QPoint(500, 500));
}

void tst_GUI_WidgetUtils::keepInsideMovesIntoTheReference()
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget ref;
    ref.setGeometry(area.left() + 50, area.top() + 50, 300, 200);
    QWidget window;
    window.setGeometry(area.left() + 300, area.top() + 10, 100, 80);

    QVERIFY(GUI_WidgetUtils::keepInside(&window, &ref));
    const QPoint refTopLeft = ref.mapToGlobal(QPoint(0, 0));
    QCOMPARE(window.frameGeometry().right(), refTopLeft.x() + ref.width() - 1);
    QCOMPARE(window.frameGeometry().top(), refTopLeft.y());
    QVERIFY(!GUI_WidgetUtils::keepInside(&window, &ref));
}

VELLORIA_TEST_MAIN(tst_GUI_WidgetUtils)
#include "tst_GUI_WidgetUtils.moc"
