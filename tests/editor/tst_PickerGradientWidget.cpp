/*
 * Tests the gradient picker from the outside, with synthetic mouse events on its small editor,
 * clicks on its check box and colours set on its second colour button. A moved handle or a changed
 * setting updates the gradient value, and the picker answers with changed and a dump, which the
 * tests read back into a fresh value. The scene inside the editor is also tested alone, for handle
 * placement and for colours that are not valid.
 */
#include "TestMain.h"
#include "editor/GradiantEditorWidget.h"
#include "editor/GradientEditorScene.h"
#include "editor/GradientStopItem.h"
#include "editor/PickerColorWidget.h"
#include "editor/PickerGradientWidget.h"
#include "project/GradientValue.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

// Builds one left-button event and delivers it synchronously, so signal counts can be checked on
// the next line. The buttons argument is the state after the event: LeftButton for a press or
// drag, NoButton for a release. A move is caused by no button, so its own button is NoButton even
// while the left one is held.
void mouseOnPicker(QWidget *target, QEvent::Type type, const QPoint &at, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// A 200 x 100 picker on its own value, gradient on, shown: its editor is 50 x 50.
bool showWithGradient(PickerGradientWidget &picker)
{
    picker.resize(200, 100);
    picker.attachValue(nullptr, nullptr, nullptr, nullptr);
    picker.setChecked(true);
    picker.show();
    return QTest::qWaitForWindowExposed(&picker);
}

} // namespace

class tst_PickerGradientWidget : public QObject
{
    Q_OBJECT

private slots:
    void editorSideFollowsWidget_data();
    void editorSideFollowsWidget();
    void pointsPlaceHandleCentres();
    void dragStopsInsideAndEmitsPerMove();
    void clickWithoutMoveEmitsNothing();
    void clearingGradientHidesAndKeepsColour2();
    void colourChoiceEmitsDump();
    void invalidColourDrawnTransparent();

private:
    static GradientValue readDump(const QString &dump);
};

GradientValue tst_PickerGradientWidget::readDump(const QString &dump)
{
    GradientValue value;
    value.fromXmlString(dump, QStringLiteral("dump"));
    return value;
}

void tst_PickerGradientWidget::editorSideFollowsWidget_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("side");
    // The side is not a fixed share of the height: 39 is 0.65 of 60, while 50 is half of 100.
    QTest::newRow("120 x 60") << QSize(120, 60) << 39;
    QTest::newRow("200 x 100") << QSize(200, 100) << 50;
}

void tst_PickerGradientWidget::editorSideFollowsWidget()
{
    QFETCH(QSize, size);
    QFETCH(int, side);
    PickerGradientWidget picker;
    picker.resize(size);
    picker.attachValue(nullptr, nullptr, nullptr, nullptr);
    QCOMPARE(picker.editor()->size(), QSize(side, side));
    QCOMPARE(picker.text(), QStringLiteral("Has gradient"));
}

void tst_PickerGradientWidget::pointsPlaceHandleCentres()
{
    GradientValue value;
    GradiantEditorWidget editor;
    editor.setFixedSize(50, 50);
    // The position is rounded to whole pixels: (6.8, 16) becomes (7, 16).
    editor.setGradient(&value);
    const GradientStopItem *stop1 = editor.editorScene()->stop(1);
    // The centre lies 7.5 right of and below the item's position, so (7, 16) gives (14.5, 23.5).
    QCOMPARE(stop1->center(), QPointF(14.5, 23.5));
    QCOMPARE(editor.scene()->sceneRect(), QRectF(0, 0, 48, 48));

    GradientEditorScene bare;
    bare.setSceneRect(0, 0, 48, 48);
    // setFlags replaces the whole set, which turns off ItemSendsGeometryChanges. Without it the
    // item is not told about position changes, and the unrounded place stays: 6.8 + 7.5 = 14.3. It
    // has to happen before setGradient, which places the handle.
    bare.stop(1)->setFlags(QGraphicsItem::ItemIsMovable);
    bare.setGradient(&value);
    QCOMPARE(bare.stop(1)->center().x(), 14.3);
    QCOMPARE(bare.stop(1)->center().y(), 23.5);
}

void tst_PickerGradientWidget::dragStopsInsideAndEmitsPerMove()
{
    PickerGradientWidget picker;
    QVERIFY(showWithGradient(picker));
    QSignalSpy changed(&picker, &PickerGradientWidget::changed);
    QSignalSpy dumps(&picker, &PickerGradientWidget::valueXmlChanged);

    GradiantEditorWidget *editor = picker.editor();
    QWidget *viewport = editor->viewport();
    GradientStopItem *stop2 = editor->editorScene()->stop(2);
    // mapFromScene gives viewport coordinates, which is why the events go to the viewport and not
    // to the editor.
    const QPoint grab = editor->mapFromScene(stop2->center());
    mouseOnPicker(viewport, QEvent::MouseButtonPress, grab, Qt::LeftButton);
    mouseOnPicker(viewport, QEvent::MouseMove, grab + QPoint(5, 5), Qt::LeftButton);
    // 80 pixels reach far beyond the 48 pixel scene, so this move has to end at the limit and
    // still emits once.
    mouseOnPicker(viewport, QEvent::MouseMove, grab + QPoint(80, 80), Qt::LeftButton);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(dumps.count(), 2);
    mouseOnPicker(viewport, QEvent::MouseButtonRelease, grab + QPoint(80, 80), Qt::NoButton);
    QCOMPARE(changed.count(), 2);

    QCOMPARE(stop2->center(), QPointF(45.5, 45.5));
    // The handle's centre stops at 45.5 of 48, but the stored point is the full 100 on both axes.
    QCOMPARE(readDump(dumps.last().at(0).toString()).pt2(), QPointF(100, 100));

    // The handle has moved, so the grab point is worked out again from its new centre.
    mouseOnPicker(viewport, QEvent::MouseButtonPress, editor->mapFromScene(stop2->center()),
                  Qt::LeftButton);
    mouseOnPicker(viewport, QEvent::MouseMove, QPoint(-60, -60), Qt::LeftButton);
    QCOMPARE(stop2->center(), QPointF(0.5, 0.5));
    mouseOnPicker(viewport, QEvent::MouseButtonRelease, QPoint(-60, -60), Qt::NoButton);
}

void tst_PickerGradientWidget::clickWithoutMoveEmitsNothing()
{
    PickerGradientWidget picker;
    QVERIFY(showWithGradient(picker));
    QSignalSpy changed(&picker, &PickerGradientWidget::changed);
    const QPoint at
        = picker.editor()->mapFromScene(picker.editor()->editorScene()->stop(1)->center());
    QTest::mouseClick(picker.editor()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(changed.count(), 0);
}

void tst_PickerGradientWidget::clearingGradientHidesAndKeepsColour2()
{
    GradientValue stored;
    stored.setHasGradient(true);
    stored.col2() = TlvxColor(QColor(Qt::red));
    PickerGradientWidget picker;
    picker.resize(200, 100);
    picker.attachValue(nullptr, nullptr, nullptr, nullptr);
    // isVisible is true only when the parents are shown as well, so the picker has to be on screen
    // before the editor's visibility means anything.
    picker.show();
    picker.setXmlValue(stored.toXmlString(QStringLiteral("dump"), true));
    QVERIFY(picker.editor()->isVisible());
    // The spy starts after the value is set, so it counts the click alone.
    QSignalSpy dumps(&picker, &PickerGradientWidget::valueXmlChanged);

    QTest::mouseClick(picker.findChild<QCheckBox *>(), Qt::LeftButton);
    QVERIFY(!picker.isChecked());
    QVERIFY(!picker.editor()->isVisible());
    QVERIFY(!picker.color2Button()->isVisible());
    QCOMPARE(dumps.count(), 1);
    const GradientValue sent = readDump(dumps.last().at(0).toString());
    QVERIFY(!sent.hasGradient());
    // The second colour is still written while the gradient is off. HexArgb puts alpha first, so
    // this is opaque red.
    QCOMPARE(sent.col2().toQColor().name(QColor::HexArgb), QStringLiteral("#ffff0000"));
}

void tst_PickerGradientWidget::colourChoiceEmitsDump()
{
    PickerGradientWidget picker;
    picker.resize(200, 100);
    picker.attachValue(nullptr, nullptr, nullptr, nullptr);
    QSignalSpy dumps(&picker, &PickerGradientWidget::valueXmlChanged);
    picker.color2Button()->applyThemeColor(1, QPalette::Light, 50);
    QCOMPARE(dumps.count(), 1);
    const GradientValue sent = readDump(dumps.last().at(0).toString());
    QCOMPARE(sent.col2().themeIndex(), 1);
    QCOMPARE(sent.col2().alphaPercent(), 50);
}

void tst_PickerGradientWidget::invalidColourDrawnTransparent()
{
    GradientValue value;
    // An invalid QColor reports alpha 255 and would paint as solid black if used as it is, so the
    // 0 expected below shows that it was replaced.
    value.col1() = TlvxColor(QColor());
    GradientEditorScene scene;
    scene.setSceneRect(0, 0, 48, 48);
    scene.setGradient(&value);
    QCOMPARE(scene.stop(1)->color().toQColor().alpha(), 0);
}

VELLORIA_TEST_MAIN(tst_PickerGradientWidget)
#include "tst_PickerGradientWidget.moc"
