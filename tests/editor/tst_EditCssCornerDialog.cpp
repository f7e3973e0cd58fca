/*
 * Checks how corner radii travel between a box's background data, the combo box of an inspector
 * sheet and the pop-up that edits the four corners one by one. A test adds boxes with a given
 * corner text, binds them to a small sheet as a selection would, then picks an item and reads the
 * data, the combo box and the undo stack. The sheet is filled from the module's snapshot, so a
 * box's data and snapshot must agree before it is bound. Picks are made by emitting activated,
 * since changing the index from code does not emit it.
 */
#include "InspectorTestEditor.h"
#include "TestMain.h"

#include "editor/EditCssCornerDialog.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygModuleGeneric.h"
#include "editor/WysiwygPropertiesManager.h"

#include <QApplication>
#include <QComboBox>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// A sheet of the background kind: the corner combo box and the button opening the pop-up.
class CornerSheet : public WysiwygInspectorSheet
{
public:
    explicit CornerSheet(QWidget *parent = nullptr)
        : WysiwygInspectorSheet(parent)
        , cb_corner(new QComboBox(this))
        , bt_edit_corner(new QToolButton(this))
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(cb_corner);
        layout->addWidget(bt_edit_corner);
        bt_edit_corner->setIcon(QIcon(QStringLiteral(":/inspectors/edit-corner.png")));
        EditCssCornerDialog::fillCornerComboBox(cb_corner);
        // The lambda asks for currentData() when the signal fires, so a pick goes to the data
        // bound last, not to what was bound at construction.
        connect(cb_corner, &QComboBox::activated, this, [this](int index) {
            EditCssCornerDialog::applyComboChoice(this, currentData(), cb_corner, index);
        });
    }
    bool acceptsMultipleSelection() const override { return true; }
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *) override
    {
        setCurrentData(data);
        const BackgroundProperties &bg = static_cast<TlvxDataGeneric *>(data)->background();
        const QList<int> radii = bg.cornerSizes();
        // One stored radius is handed on as a list of one, several as the four corners. "5" gives
        // {5} and can match a preset; "1;2;3;4" gives {1, 2, 3, 4}.
        EditCssCornerDialog::updateCornerComboBox(
            cb_corner, bg.storedCornerCount() == 1 ? QList<int>{radii.first()} : radii);
    }

    QComboBox *cb_corner;
    QToolButton *bt_edit_corner;
};

QStringList itemsOf(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

} // namespace

class tst_EditCssCornerDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void presetsInOrder();
    void comboChoiceSetsEverySelectedComponent();
    void nullDataChangesNothing();
    void nonPresetRadiusKeepsItsValue();
    void oneCornerBecomesCustomItem();
    void equalCornersSelectPreset();
    void customItemOpensOnItsCorners();
    void formAndLook();
    void placement_data();
    void placement();

private:
    WysiwygComponent *addBox(InspectorTestEditor &editor, const QString &cornerSize, int x);
    void bind(CornerSheet &sheet, InspectorTestEditor &editor,
              const QList<WysiwygComponent *> &items);
};

void tst_EditCssCornerDialog::initTestCase()
{
    registerInspectorTestClasses();
}

WysiwygComponent *tst_EditCssCornerDialog::addBox(InspectorTestEditor &editor,
                                                  const QString &cornerSize, int x)
{
    // Boxes of one test need different x values to lie side by side: at 10 and 80, with a width of
    // 40, they do not overlap.
    WysiwygComponent *item = editor.addBox(QPoint(x, 10), QSize(40, 40));
    InspectorBoxData *data = InspectorTestEditor::data(item);
    QString dump = data->toXmlString(QStringLiteral("dump"), true);
    // The group keeps everything up to the opening quote and the old value after it is dropped.
    // With "5" the replacement reads "\15"; as the pattern has a single group, Qt takes that as
    // group 1 followed by the digit 5.
    dump.replace(QRegularExpression(QStringLiteral("(<corner_size val=\")[^\"]*")),
                 QStringLiteral("\\1") + cornerSize);
    data->fromXmlString(dump, QStringLiteral("dump"));
    // bind() fills the sheet from the snapshot, which would otherwise still hold the radius from
    // before the change.
    item->module()->getDataSnapshot()->copy(*data);
    return item;
}

// Binds the sheet the way the inspector does after a selection change.
void tst_EditCssCornerDialog::bind(CornerSheet &sheet, InspectorTestEditor &editor,
                                   const QList<WysiwygComponent *> &items)
{
    editor.select(items);
    sheet.setScene(&editor.scene);
    // Drops the modules of an earlier bind(), so a sheet can be bound again within one test, as
    // nonPresetRadiusKeepsItsValue() does.
    sheet.resetBindings();
    // Each pass calls setCurrentData(), so with several items the sheet ends up showing the last
    // one.
    for (WysiwygComponent *item : items) {
        sheet.attachModule(item->module());
        sheet.initMapProperties(item->module()->getDataSnapshot(), item->module());
    }
}

void tst_EditCssCornerDialog::presetsInOrder()
{
    const QList<int> presets = EditCssCornerDialog::cornerPresets();
    QCOMPARE(presets.size(), 33);
    QCOMPARE(presets.mid(0, 12), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15}));
    // Pins the positions as well as the values: index 18 holds 50 and index 32, the last, holds
    // 190.
    QCOMPARE(presets.mid(18, 3), (QList<int>{50, 60, 70}));
    QCOMPARE(presets.last(), 190);
    QComboBox combo;
    EditCssCornerDialog::fillCornerComboBox(&combo);
    // The sheet's combo box stores its radii as text, which is why other tests look them up with
    // findData("20") and not with a number.
    QCOMPARE(combo.itemData(5).toString(), QStringLiteral("5"));
}

void tst_EditCssCornerDialog::comboChoiceSetsEverySelectedComponent()
{
    InspectorTestEditor editor;
    // One box has a single radius and the other four different ones, so the pick has to overwrite
    // both forms.
    const QList<WysiwygComponent *> boxes
        = {addBox(editor, QStringLiteral("5"), 10), addBox(editor, QStringLiteral("1;2;3;4"), 80)};
    CornerSheet sheet;
    bind(sheet, editor, boxes);
    const int before = editor.undoStack()->count();
    sheet.cb_corner->setFocus();
    emit sheet.cb_corner->activated(sheet.cb_corner->findData(QStringLiteral("20")));
    // Two boxes change but the stack grows by one, so a single undo takes the whole pick back.
    QCOMPARE(editor.undoStack()->count(), before + 1);
    for (WysiwygComponent *box : boxes)
        QCOMPARE(InspectorTestEditor::data(box)->background().cornerSizes(),
                 (QList<int>{20, 20, 20, 20}));
    // Undo must bring back the stored text "1;2;3;4" of the second box, not merely equal radii.
    editor.undoStack()->undo();
    QCOMPARE(InspectorTestEditor::data(boxes.at(1))->background().cornerSize(),
             QStringLiteral("1;2;3;4"));
}

void tst_EditCssCornerDialog::nullDataChangesNothing()
{
    InspectorTestEditor editor;
    WysiwygComponent *box = addBox(editor, QStringLiteral("5"), 10);
    CornerSheet sheet;
    bind(sheet, editor, {box});
    const int before = editor.undoStack()->count();
    // Index 20 is a real item, the preset 70, so it is the null data that stops the change and not
    // a bad index.
    EditCssCornerDialog::applyComboChoice(&sheet, nullptr, sheet.cb_corner, 20);
    QCOMPARE(editor.undoStack()->count(), before);
    // The working copy is checked too, since a change could reach it without an undo entry.
    QCOMPARE(InspectorTestEditor::workingCopy(box)->background().cornerSize(), QStringLiteral("5"));
}

void tst_EditCssCornerDialog::nonPresetRadiusKeepsItsValue()
{
    InspectorTestEditor editor;
    WysiwygComponent *five = addBox(editor, QStringLiteral("5"), 10);
    WysiwygComponent *twelve = addBox(editor, QStringLiteral("12"), 80);
    CornerSheet sheet;
    sheet.show();
    bind(sheet, editor, {five});
    QCOMPARE(sheet.cb_corner->currentText(), QStringLiteral("5"));
    bind(sheet, editor, {twelve});
    // 12 is no preset, so the combo box shows a custom item that spells out the four corners. Its
    // text is joined with commas, its data with semicolons.
    QCOMPARE(sheet.cb_corner->currentText(), QStringLiteral("12, 12, 12, 12"));
    QCOMPARE(sheet.cb_corner->currentData().toString(), QStringLiteral("12;12;12;12"));

    const int before = editor.undoStack()->count();
    EditCssCornerDialog *popup
        = EditCssCornerDialog::popup(&sheet, sheet.cb_corner, sheet.bt_edit_corner);
    // The corner boxes must offer 12 as well, although it is not in the preset list; otherwise
    // opening the pop-up would lose the radius.
    for (int corner = 1; corner <= 4; ++corner)
        QCOMPARE(popup->cornerCombo(corner)->currentText(), QStringLiteral("12"));
    QComboBox *topLeft = popup->cornerCombo(1);
    const int ten = topLeft->findData(10);
    // The extra radius is inserted in numeric order, between 10 and 15, and not appended at the
    // end.
    QVERIFY(ten < topLeft->findData(12) && topLeft->findData(12) < topLeft->findData(15));
    topLeft->setCurrentIndex(ten);
    // setCurrentIndex() does not emit activated, which stands for a pick by the user, so the test
    // emits it after moving the index.
    emit topLeft->activated(ten);
    QCOMPARE(editor.undoStack()->count(), before + 1);
    // Changing one corner turns the single value into four: "12" becomes "10;12;12;12".
    QCOMPARE(InspectorTestEditor::data(twelve)->background().cornerSize(),
             QStringLiteral("10;12;12;12"));
    popup->reject();
    editor.undoStack()->undo();
    // Undo restores the short form "12" and not "12;12;12;12".
    QCOMPARE(InspectorTestEditor::data(twelve)->background().cornerSize(), QStringLiteral("12"));
}

void tst_EditCssCornerDialog::oneCornerBecomesCustomItem()
{
    InspectorTestEditor editor;
    WysiwygComponent *box = addBox(editor, QStringLiteral("5"), 10);
    CornerSheet sheet;
    sheet.show();
    bind(sheet, editor, {box});
    const int before = editor.undoStack()->count();
    // The pop-up is opened here without a button, which popup() has to accept.
    EditCssCornerDialog *popup = EditCssCornerDialog::popup(&sheet, sheet.cb_corner, nullptr);
    for (int corner = 1; corner <= 4; ++corner)
        QCOMPARE(popup->cornerCombo(corner)->currentText(), QStringLiteral("5"));
    QComboBox *topLeft = popup->cornerCombo(1);
    const int ten = topLeft->findData(10);
    topLeft->setCurrentIndex(ten);
    emit topLeft->activated(ten);
    QCOMPARE(topLeft->currentText(), QStringLiteral("10"));
    QCOMPARE(sheet.cb_corner->currentText(), QStringLiteral("10, 5, 5, 5"));
    QCOMPARE(sheet.cb_corner->currentData().toString(), QStringLiteral("10;5;5;5"));
    // The 33 presets plus the one custom item.
    QCOMPARE(itemsOf(sheet.cb_corner).size(), 34);
    QCOMPARE(InspectorTestEditor::data(box)->background().cornerSizes(), (QList<int>{10, 5, 5, 5}));
    QCOMPARE(editor.undoStack()->count(), before + 1);
    popup->reject();
}

void tst_EditCssCornerDialog::equalCornersSelectPreset()
{
    InspectorTestEditor editor;
    WysiwygComponent *box = addBox(editor, QStringLiteral("10;5;5;5"), 10);
    CornerSheet sheet;
    bind(sheet, editor, {box});
    // Built directly instead of through popup(), so the dialog lives on the stack and is never
    // shown.
    EditCssCornerDialog dialog(&sheet, &sheet, sheet.cb_corner);
    QComboBox *topLeft = dialog.cornerCombo(1);
    const int five = topLeft->findData(5);
    topLeft->setCurrentIndex(five);
    emit topLeft->activated(five);
    // Once the top left corner is 5 like the other three, the list shrinks to a single value and
    // the sheet's combo box returns to the preset "5".
    QCOMPARE(dialog.cornerValues(), QStringList{QStringLiteral("5")});
    QCOMPARE(sheet.cb_corner->currentText(), QStringLiteral("5"));
    // QList<int>(4, 5) is a list of four fives, not the pair 4 and 5.
    QCOMPARE(InspectorTestEditor::data(box)->background().cornerSizes(), QList<int>(4, 5));
}

void tst_EditCssCornerDialog::customItemOpensOnItsCorners()
{
    QComboBox cbCorner;
    EditCssCornerDialog::fillCornerComboBox(&cbCorner);
    EditCssCornerDialog::updateCornerComboBox(&cbCorner, {1, 2, 3, 4});
    QCOMPARE(cbCorner.currentData().toString(), QStringLiteral("1;2;3;4"));
    CornerSheet sheet;
    EditCssCornerDialog dialog(&sheet, &sheet, &cbCorner);
    // The radii equal the corner numbers, so a swapped pair of corners would show up. The dialog
    // takes them from the combo box it is given, not from the sheet's own one.
    for (int corner = 1; corner <= 4; ++corner)
        QCOMPARE(dialog.cornerCombo(corner)->currentData().toInt(), corner);
    QCOMPARE(dialog.cornerValues(), (QStringList{"1", "2", "3", "4"}));
    // Showing another custom value replaces the custom item.
    EditCssCornerDialog::updateCornerComboBox(&cbCorner, {4, 3, 2, 1});
    QCOMPARE(cbCorner.count(), 34);
    // A preset value takes the custom item away again, so the count drops from 34 to 33.
    EditCssCornerDialog::updateCornerComboBox(&cbCorner, {7});
    QCOMPARE(cbCorner.count(), 33);
    QCOMPARE(cbCorner.currentText(), QStringLiteral("7"));
}

void tst_EditCssCornerDialog::formAndLook()
{
    QComboBox cbCorner;
    EditCssCornerDialog::fillCornerComboBox(&cbCorner);
    CornerSheet sheet;
    EditCssCornerDialog dialog(&sheet, &sheet, &cbCorner);
    QVERIFY(dialog.windowFlags() & Qt::Popup);
    QVERIFY(dialog.styleSheet().contains(
        QLatin1String("\nQFrame#EditCssCornerDialog {background-color:#2b2f2e;}")));
    // The colour has to be in the palette as well as in the style sheet text.
    QCOMPARE(dialog.palette().color(dialog.backgroundRole()).name(), QStringLiteral("#2b2f2e"));
    QVERIFY(!dialog.pixmap().isNull());
    QVERIFY(!QIcon(QStringLiteral(":/inspectors/edit-corner.png")).isNull());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.findChild<QFrame *>(QStringLiteral("line3")));
    // The wheel leaves a corner alone.
    QComboBox *corner = dialog.cornerCombo(2);
    const int index = corner->currentIndex();
    // One notch down, which would move a plain combo box on to its next item.
    QWheelEvent wheel(QPointF(5, 5), corner->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(corner, &wheel);
    QCOMPARE(corner->currentIndex(), index);
    auto *close = dialog.findChild<QToolButton *>(QStringLiteral("bt_close"));
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
}

void tst_EditCssCornerDialog::placement_data()
{
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QPoint>("topLeft");
    // QRect::bottom() is top + height - 1, so this anchor ends at 119 and the pop-up starts on
    // that same row.
    QTest::newRow("below") << QRect(100, 100, 20, 20) << QPoint(100, 119);
    // Below, the pop-up would run from 769 to past 800. Above, its 100 rows start at 651 and end
    // at 750, the anchor's top row.
    QTest::newRow("above near the bottom") << QRect(100, 750, 20, 20) << QPoint(100, 651);
    // 950 + 170 passes the right edge at 1000, so the left side moves back to 1000 - 170 = 830.
    QTest::newRow("pulled left near the right") << QRect(950, 100, 20, 20) << QPoint(830, 119);
}

void tst_EditCssCornerDialog::placement()
{
    QFETCH(QRect, anchor);
    QFETCH(QPoint, topLeft);
    QCOMPARE(EditCssCornerDialog::placePopupBelow(QSize(170, 100), anchor, QRect(0, 0, 1000, 800)),
             topLeft);
}

VELLORIA_TEST_MAIN(tst_EditCssCornerDialog)
#include "tst_EditCssCornerDialog.moc"
