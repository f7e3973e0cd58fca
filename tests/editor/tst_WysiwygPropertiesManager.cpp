/*
 * Checks the path between inspector widgets and the data of the selected components, in both
 * directions. Most tests write values straight into component data, select the boxes so that the
 * sheet loads them, then drive a widget and read the data and the undo stack back. Loading must
 * leave the undo stack empty, while an edit has to reach each selected component as an undoable
 * step. The inspector edits working copies, and for geometry the difference between copy and data
 * decides the kind of step that is recorded.
 */
#include "InspectorTestEditor.h"
#include "TestMain.h"

#include "editor/GroupTextAlignmentButtonWidget.h"
#include "editor/GroupTextStyleButtonWidget.h"
#include "editor/InspectorGeometry.h"
#include "editor/PickerImageWidget.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygPropertiesManager.h"
#include "widgets/ColorControlPicker.h"
#include "widgets/WheelSpinBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QUndoStack>

class tst_WysiwygPropertiesManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void checkBoxOverThreeComponents();
    void comboBoxes();
    void textWidgets();
    void differingValuesShowNeutralStates();
    void customAndXmlWidgets();
    void textStyleFlags();
    void editsOfOneFieldMergeIntoOneStep();
    void singleSelectionWidgets();
    void spinBoxHelpersWriteNothing();

    void geometryKinds();
    void rotationKeepsTheBoxCentre_data();
    void rotationKeepsTheBoxCentre();
    void keepRatioStoresTheReferenceSize();
    void geometryCommandCoversUnchangedComponents();
};

void tst_WysiwygPropertiesManager::initTestCase()
{
    registerInspectorTestClasses();
}

void tst_WysiwygPropertiesManager::checkBoxOverThreeComponents()
{
    InspectorTestEditor editor;
    QList<WysiwygComponent *> boxes;
    // Two true flags and one false make the selection mixed. The boxes land at x 10, 70 and 130,
    // so they do not overlap.
    for (bool flag : {true, true, false}) {
        boxes << editor.addBox(QPoint(10 + boxes.size() * 60, 10), QSize(40, 40));
        InspectorTestEditor::data(boxes.last())->flag = flag;
    }
    // Selecting comes after the data is filled in, because this is the moment the sheet reads it.
    editor.select(boxes);
    QCheckBox *box = editor.testSheet()->checkBox;
    QVERIFY(box->isTristate());
    QCOMPARE(box->checkState(), Qt::PartiallyChecked);
    // Showing a mixed state is not an edit, so no step may appear yet.
    QCOMPARE(editor.undoStack()->count(), 0);

    // Partially checked, then checked: true thrice, one step.
    box->click();
    QCOMPARE(box->checkState(), Qt::Checked);
    QCOMPARE(editor.undoStack()->count(), 1);
    for (WysiwygComponent *item : boxes) {
        QVERIFY(InspectorTestEditor::data(item)->flag);
        // The working copy has to follow the written data; a stale one would be the starting point
        // of the next edit.
        QVERIFY(InspectorTestEditor::workingCopy(item)->flag);
    }
    QVERIFY(editor.undoStack()->command(0)->text().contains(QStringLiteral("Property changed")));

    // A tristate box cycles from unchecked to partially checked to checked and back to unchecked,
    // so this second click ends on unchecked and writes false to the three boxes.
    box->click();
    QCOMPARE(box->checkState(), Qt::Unchecked);
    const int steps = editor.undoStack()->count();
    // Count alone could hide a change, since the position in the stack can move while the number
    // of steps stays equal. Both are remembered.
    const int index = editor.undoStack()->index();
    // A click landing on partially checked writes nothing and makes no step.
    box->click();
    QCOMPARE(box->checkState(), Qt::PartiallyChecked);
    QCOMPARE(editor.undoStack()->count(), steps);
    QCOMPARE(editor.undoStack()->index(), index);
    for (WysiwygComponent *item : boxes)
        QVERIFY(!InspectorTestEditor::data(item)->flag);

    // One undo returns to the initial true, true, false, so the checked and the unchecked edit
    // were merged into one step. With separate steps the third box would be true here.
    editor.undoStack()->undo();
    QVERIFY(InspectorTestEditor::data(boxes.at(0))->flag);
    QVERIFY(!InspectorTestEditor::data(boxes.at(2))->flag);
}

void tst_WysiwygPropertiesManager::comboBoxes()
{
    InspectorTestEditor editor;
    WysiwygComponent *a = editor.addBox(QPoint(10, 10), QSize(40, 40));
    WysiwygComponent *b = editor.addBox(QPoint(80, 10), QSize(40, 40));
    QComboBox *combo = editor.testSheet()->combo;
    // Moves the combo to a known index first, so that an untouched index can be told apart from a
    // reset one.
    combo->setCurrentIndex(1);
    // Equal values that no item carries: the index stays.
    InspectorTestEditor::data(a)->choice = 7;
    InspectorTestEditor::data(b)->choice = 7;
    editor.select({a, b});
    QCOMPARE(combo->currentIndex(), 1);
    // Equal values of an item: that item.
    editor.scene.clearSelection();
    // Values are changed while nothing is selected; the next select then makes the sheet load them
    // afresh. Item 2 carries the value 30.
    InspectorTestEditor::data(a)->choice = 30;
    InspectorTestEditor::data(b)->choice = 30;
    editor.select({a, b});
    QCOMPARE(combo->currentIndex(), 2);
    // Differing values: no current item.
    editor.scene.clearSelection();
    InspectorTestEditor::data(b)->choice = 10;
    editor.select({a, b});
    QCOMPARE(combo->currentIndex(), -1);

    QComboBox *strings = editor.testSheet()->comboString;
    // The activated signal stands for a pick by the user. Setting the index from code does not
    // emit it, so the test emits it by hand.
    emit strings->activated(1);
    QCOMPARE(InspectorTestEditor::data(a)->choiceText, QStringLiteral("v2"));
    QCOMPARE(InspectorTestEditor::data(b)->choiceText, QStringLiteral("v2"));
    emit combo->activated(0);
    QCOMPARE(InspectorTestEditor::data(b)->choice, 10);
    // This is the component that really changes, from 30 to 10; the other one held 10 already.
    QCOMPARE(InspectorTestEditor::data(a)->choice, 10);
}

void tst_WysiwygPropertiesManager::textWidgets()
{
    InspectorTestEditor editor;
    WysiwygComponent *a = editor.addBox(QPoint(10, 10), QSize(40, 40));
    InspectorBoxData *data = InspectorTestEditor::data(a);
    // Text that is not wholly a number cannot be converted, so the spin box falls back to 0. The
    // empty undo stack below shows that this 0 is not written back over the stored text.
    data->numberText = QStringLiteral("12abc");
    // The stored note is a complete HTML document, and the editor must render it as rich text: the
    // markup disappears and "Bold words" remains.
    data->note
        = QStringLiteral("<!DOCTYPE HTML PUBLIC><html><head><meta name=\"qrichtext\" "
                         "content=\"1\" /></head><body><p><b>Bold</b> words</p></body></html>");
    data->plain = QStringLiteral("plain");
    data->line = QStringLiteral("line");
    editor.select({a});
    InspectorTestSheet *sheet = editor.testSheet();
    QCOMPARE(sheet->stringSpinBox->value(), 0);
    QCOMPARE(sheet->textEdit->toPlainText(), QStringLiteral("Bold words"));
    QCOMPARE(sheet->plainTextEdit->toPlainText(), QStringLiteral("plain"));
    QCOMPARE(sheet->lineEdit->text(), QStringLiteral("line"));
    QCOMPARE(editor.undoStack()->count(), 0);

    sheet->textEdit->setPlainText(QStringLiteral("Bold words!"));
    // Text without formatting is stored as it is, with no HTML document around it.
    QCOMPARE(data->note, QStringLiteral("Bold words!"));
    // Number to string this time: the spin box value 42 is kept in the data as text.
    sheet->stringSpinBox->setValue(42);
    QCOMPARE(data->numberText, QStringLiteral("42"));
    sheet->lineEdit->setText(QStringLiteral("new line"));
    QCOMPARE(data->line, QStringLiteral("new line"));
    sheet->spinBox->setValue(12);
    QCOMPARE(data->number, 12);
    sheet->plainTextEdit->setPlainText(QStringLiteral("other"));
    QCOMPARE(data->plain, QStringLiteral("other"));
}

// When selected components disagree, a widget shows a neutral state instead of one component's
// value, and neither component may be altered by that.
void tst_WysiwygPropertiesManager::differingValuesShowNeutralStates()
{
    InspectorTestEditor editor;
    WysiwygComponent *a = editor.addBox(QPoint(10, 10), QSize(40, 40));
    WysiwygComponent *b = editor.addBox(QPoint(80, 10), QSize(40, 40));
    InspectorTestEditor::data(a)->line = QStringLiteral("one");
    InspectorTestEditor::data(b)->line = QStringLiteral("two");
    InspectorTestEditor::data(a)->number = 3;
    InspectorTestEditor::data(b)->number = 4;
    InspectorTestEditor::data(a)->groupFlag = true;
    InspectorTestEditor::data(a)->buttonFlag = true;
    InspectorTestSheet *sheet = editor.testSheet();
    QSignalSpy texts(sheet->lineEdit, &QLineEdit::textChanged);
    // Gives the line edit something to lose, as an already empty field would prove nothing. The
    // signal from this call is then dropped from the spy.
    sheet->lineEdit->setText(QStringLiteral("shown before"));
    texts.clear();
    editor.select({a, b});
    QVERIFY(sheet->lineEdit->text().isEmpty());
    // The field was emptied without emitting textChanged; a signal here could be taken for an edit
    // and blank both lines.
    QCOMPARE(texts.size(), 0);
    QVERIFY(sheet->spinBox->text().isEmpty());
    // Two-state widgets have no mixed look, so true and false together appear as unchecked.
    QVERIFY(!sheet->groupBox->isChecked());
    QVERIFY(!sheet->checkButton->isChecked());
    QCOMPARE(editor.undoStack()->count(), 0);
    QCOMPARE(InspectorTestEditor::data(a)->line, QStringLiteral("one"));
    QCOMPARE(InspectorTestEditor::data(b)->line, QStringLiteral("two"));

    // From the neutral unchecked state one click means true for both components, including the one
    // that had it already.
    sheet->checkButton->click();
    QVERIFY(InspectorTestEditor::data(a)->buttonFlag);
    QVERIFY(InspectorTestEditor::data(b)->buttonFlag);
    sheet->groupBox->setChecked(true);
    QVERIFY(InspectorTestEditor::data(b)->groupFlag);
}

// Covers widgets with their own value types: alignment, plain and theme colours, and the picture
// picker, which exchanges its value as an XML dump.
void tst_WysiwygPropertiesManager::customAndXmlWidgets()
{
    InspectorTestEditor editor;
    WysiwygComponent *a = editor.addBox(QPoint(10, 10), QSize(40, 40));
    WysiwygComponent *b = editor.addBox(QPoint(80, 10), QSize(40, 40));
    InspectorTestEditor::data(a)->alignment = Qt::AlignRight;
    InspectorTestEditor::data(b)->alignment = Qt::AlignHCenter;
    InspectorTestEditor::data(a)->color = Qt::green;
    InspectorTestEditor::data(b)->color = Qt::green;
    InspectorTestEditor::data(a)->picture.setRef(QStringLiteral("a.png"));
    InspectorTestSheet *sheet = editor.testSheet();
    editor.select({a, b});
    // Differing dumps: the picker is off; nothing is written back while showing.
    QVERIFY(!sheet->imagePicker->isEnabled());
    QVERIFY(sheet->imagePicker->isMixed());
    QCOMPARE(sheet->colorPicker->color(), QColor(Qt::green));
    QCOMPARE(editor.undoStack()->count(), 0);
    // Alignment is stored as a plain int, hence the cast. The row can display just one of the two
    // values, and showing it must not overwrite the other component.
    QCOMPARE(InspectorTestEditor::data(b)->alignment, int(Qt::AlignHCenter));

    // The widget shows one of the two values: a third one is an edit.
    sheet->alignment->setValue(Qt::AlignLeft);
    QCOMPARE(InspectorTestEditor::data(a)->alignment, int(Qt::AlignLeft));
    QCOMPARE(InspectorTestEditor::data(b)->alignment, int(Qt::AlignLeft));

    emit sheet->colorPicker->colorChanged(QColor(Qt::yellow));
    QCOMPARE(InspectorTestEditor::data(b)->color, QColor(Qt::yellow));
    // Picking a theme colour stores a reference to the theme entry instead of a fixed colour, so
    // the result must report itself as dynamic with index 2.
    emit sheet->themeColorPicker->colorChanged(2, QPalette::Dark, 50);
    QVERIFY(InspectorTestEditor::data(a)->themeColor.isDynamic());
    QCOMPARE(InspectorTestEditor::data(b)->themeColor.themeIndex(), 2);

    // Builds the same kind of dump the picker emits; the receiving side must parse it back into a
    // reference to b.png for both components.
    const QString dump
        = ImageResourceReference(QStringLiteral("b.png")).toXmlString(QStringLiteral("dump"), true);
    emit sheet->imagePicker->valueXmlChanged(dump);
    QCOMPARE(InspectorTestEditor::data(a)->picture.ref(), QStringLiteral("b.png"));
    QCOMPARE(InspectorTestEditor::data(b)->picture.ref(), QStringLiteral("b.png"));

    // Same values now: shown.
    editor.scene.clearSelection();
    // Selecting again makes the sheet compare the dumps anew. They now match, so the picker is
    // enabled.
    editor.select({a, b});
    QVERIFY(sheet->imagePicker->isEnabled());
    QCOMPARE(sheet->imagePicker->kind(), 1);
}

void tst_WysiwygPropertiesManager::textStyleFlags()
{
    InspectorTestEditor editor;
    WysiwygComponent *a = editor.addBox(QPoint(10, 10), QSize(40, 40));
    WysiwygComponent *b = editor.addBox(QPoint(80, 10), QSize(40, 40));
    for (WysiwygComponent *item : {a, b}) {
        InspectorTestEditor::data(item)->textStyle.setBold(true);
        InspectorTestEditor::data(item)->textStyle.setItalic(true);
    }
    GroupTextStyleButtonWidget *row = editor.testSheet()->textStyle;
    editor.select({a, b});
    // Bold and italic together read as 3, and with equal styles the row shows them.
    QCOMPARE(int(row->style()), 3);

    // Styles that differ in any field show no flag; an edit writes only the three flags.
    editor.scene.clearSelection();
    InspectorTestEditor::data(b)->textStyle.setColor(TlvxColor(QColor(Qt::blue)));
    editor.select({a, b});
    QCOMPARE(int(row->style()), 0);
    QCOMPARE(editor.undoStack()->count(), 0);
    // The third button is underline. The row was showing no flags, so the edit carries underline
    // alone and turns bold and italic off in both styles.
    row->findChildren<QAbstractButton *>().at(2)->click();
    QCOMPARE(editor.undoStack()->count(), 1);
    for (WysiwygComponent *item : {a, b}) {
        const TextStyle &style = InspectorTestEditor::data(item)->textStyle;
        QVERIFY(!style.isBold());
        QVERIFY(!style.isItalic());
        QVERIFY(style.isUnderlined());
    }
    // Each component keeps its own colour, blue and black, which proves that the style was not
    // written as a whole.
    QCOMPARE(InspectorTestEditor::data(b)->textStyle.color().toQColor(), QColor(Qt::blue));
    QCOMPARE(InspectorTestEditor::data(a)->textStyle.color().toQColor(), QColor(Qt::black));
}

void tst_WysiwygPropertiesManager::editsOfOneFieldMergeIntoOneStep()
{
    InspectorTestEditor editor;
    WysiwygComponent *a = editor.addBox(QPoint(10, 10), QSize(40, 40));
    InspectorTestEditor::data(a)->number = 1;
    editor.select({a});
    QSpinBox *spin = editor.testSheet()->spinBox;
    // Three changes of one field in a row collapse into one step that leads from 1 straight to 4,
    // so one undo returns to 1 and not to 3.
    for (int value : {2, 3, 4})
        spin->setValue(value);
    QCOMPARE(editor.undoStack()->count(), 1);
    QCOMPARE(InspectorTestEditor::data(a)->number, 4);
    editor.undoStack()->undo();
    QCOMPARE(InspectorTestEditor::data(a)->number, 1);
    // The sheet follows the undo, and the next edit starts from the restored data.
    QCOMPARE(spin->value(), 1);
    QCOMPARE(InspectorTestEditor::workingCopy(a)->number, 1);
    editor.testSheet()->lineEdit->setText(QStringLiteral("x"));
    // Editing another field after the undo must not bring the undone 4 back.
    QCOMPARE(InspectorTestEditor::data(a)->number, 1);
}

// The manager is told about the widget once per selected component. The first call enables it, and
// a second one for the same widget means more than one component, so it is disabled.
void tst_WysiwygPropertiesManager::singleSelectionWidgets()
{
    WysiwygPropertiesManager manager;
    QWidget widget;
    manager.addSingleSelectionWidget(&widget);
    QVERIFY(widget.isEnabled());
    manager.addSingleSelectionWidget(&widget);
    QVERIFY(!widget.isEnabled());
    // Clearing forgets the earlier calls but leaves the widget's state alone; the next first call
    // enables it again.
    manager.clearBindings();
    QVERIFY(!widget.isEnabled());
    manager.addSingleSelectionWidget(&widget);
    QVERIFY(widget.isEnabled());
}

void tst_WysiwygPropertiesManager::spinBoxHelpersWriteNothing()
{
    InspectorTestEditor editor;
    WysiwygComponent *a = editor.addBox(QPoint(10, 10), QSize(40, 40));
    editor.select({a});
    InspectorGeometry *geometry = editor.geometrySheet();
    QSpinBox *x = geometry->posXSpin();
    // The helpers are called by name through the meta-object, so a renamed slot or changed
    // parameter shows up when the test runs, not when it is built.
    QMetaObject::invokeMethod(geometry, "changeSpinBoxValue", Q_ARG(QSpinBox *, x),
                              Q_ARG(int, 500));
    QCOMPARE(x->value(), 500);
    // The display says 500 while the working copy still holds 10, so a helper may change what is
    // shown without starting an edit.
    QCOMPARE(InspectorTestEditor::workingCopy(a)->geometry().pos().x(), 10);
    QMetaObject::invokeMethod(geometry, "enableSpinBox", Q_ARG(QSpinBox *, x), Q_ARG(bool, false));
    // Disabling also blanks the displayed text, so no number is shown for a field that does not
    // apply.
    QVERIFY(x->cleanText().isEmpty());
    QVERIFY(!x->isEnabled());
    QMetaObject::invokeMethod(geometry, "enableSpinBox", Q_ARG(QSpinBox *, x), Q_ARG(bool, true));
    QVERIFY(x->isEnabled());
    QCOMPARE(editor.undoStack()->count(), 0);
}

// The recorded kind follows from which geometry fields differ between the working copy and the
// data. Position has a kind of its own, whereas a change in z alone gets the general one.
void tst_WysiwygPropertiesManager::geometryKinds()
{
    InspectorTestEditor editor;
    WysiwygComponent *a = editor.addBox(QPoint(10, 10), QSize(40, 40));
    editor.select({a});
    InspectorGeometry *geometry = editor.geometrySheet();
    geometry->posXSpin()->setValue(30);
    QCOMPARE(editor.undoStack()->count(), 1);
    QCOMPARE(editor.lastGeometryKind(), QStringLiteral("move"));
    QCOMPARE(InspectorTestEditor::data(a)->geometry().pos(), QPoint(30, 10));

    // A working copy differing only in z.
    InspectorTestEditor::workingCopy(a)->geometry().setZ(77);
    // The copy was altered directly, so the sheet must be told; this call turns the difference
    // into a command.
    geometry->notifyPropertyChanged();
    QCOMPARE(editor.lastGeometryKind(), QStringLiteral("**geometry changed**"));
    QCOMPARE(InspectorTestEditor::data(a)->geometry().z(), 77);
}

void tst_WysiwygPropertiesManager::rotationKeepsTheBoxCentre_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QPoint>("position");
    // The box at (200, 100) with size 100x50 has its centre at (250, 125). Turned by 90 degrees it
    // covers 50x100, so the top left corner moves to (250 - 25, 125 - 50), which is (225, 75).
    QTest::newRow("0 to 90") << 0 << 90 << QPoint(225, 75);
    // Angles of 350 and 10 lean equally far to either side, so the enclosing box is the same and
    // the position must not drift.
    QTest::newRow("350 to 10: same box") << 350 << 10 << QPoint(200, 100);
}

void tst_WysiwygPropertiesManager::rotationKeepsTheBoxCentre()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QPoint, position);
    InspectorTestEditor editor;
    WysiwygComponent *a = editor.addBox(QPoint(200, 100), QSize(100, 50), -1, from);
    editor.select({a});
    editor.geometrySheet()->rotationWheel()->setValue(to);
    QCOMPARE(editor.lastGeometryKind(), QStringLiteral("rotation"));
    QCOMPARE(InspectorTestEditor::data(a)->geometry().rot(), to);
    QCOMPARE(InspectorTestEditor::data(a)->geometry().pos(), position);
}

void tst_WysiwygPropertiesManager::keepRatioStoresTheReferenceSize()
{
    InspectorTestEditor editor;
    WysiwygComponent *a = editor.addBox(QPoint(10, 10), QSize(120, 80));
    editor.select({a});
    editor.geometrySheet()->keepRatioBox()->click();
    QCOMPARE(editor.lastGeometryKind(), QStringLiteral("keep_ratio"));
    QVERIFY(InspectorTestEditor::data(a)->geometry().keepRatio());
    // Switching the ratio on records the current size, 120x80, as the reference.
    QCOMPARE(InspectorTestEditor::data(a)->geometry().keptRatioSize(), QSize(120, 80));

    // Neither the resize nor switching the ratio off may replace the stored reference, which stays
    // at 120x80.
    editor.geometrySheet()->widthSpin()->setValue(60);
    editor.geometrySheet()->keepRatioBox()->click();
    QVERIFY(!InspectorTestEditor::data(a)->geometry().keepRatio());
    QCOMPARE(InspectorTestEditor::data(a)->geometry().keptRatioSize(), QSize(120, 80));
}

// A layer change is recorded for the whole selection, even when one component is already on the
// target layer and has no difference to report.
void tst_WysiwygPropertiesManager::geometryCommandCoversUnchangedComponents()
{
    InspectorTestEditor editor;
    const QList<WysiwygComponent *> boxes = editor.selectBoxesOnLayers(3, 5);
    WysiwygComponent *a = boxes.at(0);
    WysiwygComponent *b = boxes.at(1);
    QCOMPARE(editor.scene.selectedCount(), 2);
    // The second component is on the layer already.
    InspectorTestEditor::workingCopy(a)->geometry().setLayer(5);
    InspectorTestEditor::workingCopy(b)->geometry().setLayer(5);
    // The flag is raised around the notification alone and lowered straight after, so later edits
    // do not run under it.
    editor.scene.setLayerChangeInProgress(true);
    editor.geometrySheet()->notifyPropertyChanged();
    editor.scene.setLayerChangeInProgress(false);
    QCOMPARE(editor.undoStack()->count(), 1);
    QCOMPARE(editor.lastGeometryKind(), QStringLiteral("layer"));
    QCOMPARE(InspectorTestEditor::data(a)->geometry().layer(), 5);
    QCOMPARE(InspectorTestEditor::data(b)->geometry().layer(), 5);
    editor.undoStack()->undo();
    // Undo gives each component its own former layer, 3 and 5, so the command has to remember the
    // old geometry per component.
    QCOMPARE(InspectorTestEditor::data(a)->geometry().layer(), 3);
    QCOMPARE(InspectorTestEditor::data(b)->geometry().layer(), 5);
}

VELLORIA_TEST_MAIN(tst_WysiwygPropertiesManager)
#include "tst_WysiwygPropertiesManager.moc"
