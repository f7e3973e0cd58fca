/*
 * Covers a table of name and value pairs from its model through its cell editors to the dialog
 * that binds it to a caller's list. The model keeps a default and a user's own text for name and
 * value, and shows the default where the own text is empty. The delegate picks a cell editor by
 * variable type and turns its state into stored text. The outer editor merges defaults with the
 * bound list, writes edits straight into that list and announces them with notifyPropertyChanged.
 * Model tests use the model alone, delegate tests add a view, and the last group drives the
 * complete editor.
 */
#include "ModalAnswerer.h"
#include "TestMain.h"

#include "editor/FlashVariablesDelegate.h"
#include "editor/FlashVariablesModel.h"
#include "editor/InlineColorPicker.h"
#include "editor/UIFlashVariablesEditor.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedMessageBox.h"
#include "widgets/ThemePalette.h"
#include "widgets/TlvxColor.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QWheelEvent>

namespace {

FlashVariableEntryList entries(const QList<QPair<QString, QString>> &pairs)
{
    FlashVariableEntryList list;
    for (const auto &pair : pairs)
        list.items.append(FlashVariableEntry(pair.first, pair.second));
    return list;
}

// Keeps the order of the list, so comparing two results checks the order of the entries as well as
// their contents.
QList<QPair<QString, QString>> pairsOf(const FlashVariableEntryList &list)
{
    QList<QPair<QString, QString>> pairs;
    for (const FlashVariableEntry &entry : list.items)
        pairs.append({entry.name, entry.value});
    return pairs;
}

// The tool tip must match exactly, and null comes back if no button has it. The tests click the
// result at once, so a changed tool tip text has to be changed here too.
StylizedButton *buttonWithToolTip(QWidget *root, const QString &toolTip)
{
    for (StylizedButton *button : root->findChildren<StylizedButton *>()) {
        if (button->toolTip() == toolTip)
            return button;
    }
    return nullptr;
}

// Records the text and informative text of every message box, and closes it with Ok.
struct MessageRecorder
{
    // The four lists run in parallel: index i in each of them describes the same message box.
    QStringList texts;
    QStringList informativeTexts;
    QStringList titles;
    QList<int> buttonCounts;
    // Declared after the lists, so they exist before the callback can run and outlive it. The
    // callback holds this pointer, so a recorder must stay where it was created.
    ModalAnswerer answerer{[this](QWidget *modal) {
        auto *box = qobject_cast<StylizedMessageBox *>(modal);
        // Other modal windows are neither recorded nor closed here.
        if (!box)
            return;
        texts.append(box->text());
        informativeTexts.append(box->informativeText());
        titles.append(box->windowTitle());
        buttonCounts.append(int(box->buttonBox()->buttons().size()));
        // Clicked last, because the box is closed by it and must be read before.
        box->buttonBox()->button(QDialogButtonBox::Ok)->click();
    }};
};

} // namespace

class tst_FlashVariables : public QObject
{
    Q_OBJECT

private slots:
    // The counter of added names is process-wide: this test runs first.
    void addedNamesCountAcrossEditors();

    void renameCleansOrRefuses_data();
    void renameCleansOrRefuses();
    void valueWrittenAgainChangesNothing();
    void mergeKeepsDefaultsAndAppendsUnknownEntries();
    void flagsFollowPermissions();
    void iconShownOnlyWhenTheFileExists();
    void modelPassesTheTester();

    void booleanEditor_data();
    void booleanEditor();
    void numberEditorsTakeTheirRange();
    void choiceEditorAppendsAnUnknownValueOnce();
    void colourEditorReadsAndWritesCodes();
    void colourValueParsing_data();
    void colourValueParsing();
    void wheelChangesNothing();
    void returnInColourFieldStoresTypedColour();
    void refusedRenameShowsOneMessage();
    void themeColourEditorWritesAFixedColour();
    void valueCellsAreDrawnWithoutLeavingEditors();
    void leavingAnEditorStoresItsValue();
    void closingWithAnOpenEditor();
    void pickerEndsTheEditOnlyForAnotherWindow();

    void inlinePickerCompletesTypedCodes_data();
    void inlinePickerCompletesTypedCodes();

    void bindingEmitsNothingAndEditsEmit();
    void refusedRenameLeavesListUnchanged();
    void removeAndResetWriteBack();
    void escapeClosesOnlyTheDialog();
    void cancelledDialogGivesTheListBack();
    void editorWithoutListWritesNothing();
};

void tst_FlashVariables::addedNamesCountAcrossEditors()
{
    // The second argument chooses the form: false gives a part to embed in a sheet, true a dialog
    // with its own buttons.
    UIFlashVariablesEditor first(nullptr, false);
    UIFlashVariablesEditor second(nullptr, false);
    FlashVariableEntryList firstList;
    FlashVariableEntryList secondList;
    first.setVariables(&firstList);
    second.setVariables(&secondList);
    // The spy listens to the first editor alone, so a count of 1 also shows that the second
    // editor's click is not announced there.
    QSignalSpy notified(&first, &UIFlashVariablesEditor::notifyPropertyChanged);
    buttonWithToolTip(&first, QStringLiteral("Add a new variable"))->click();
    buttonWithToolTip(&second, QStringLiteral("Add a new variable"))->click();
    QCOMPARE(notified.count(), 1);
    // Names never hold blanks: "my name 0" is listed cleaned.
    QCOMPARE(pairsOf(firstList), (QList<QPair<QString, QString>>{{"my_name_0", "my value"}}));
    QCOMPARE(pairsOf(secondList), (QList<QPair<QString, QString>>{{"my_name_1", "my value"}}));
    const FlashVariable added = first.variables().value(0);
    QCOMPARE(added.type, int(FlashVariable::String));
    // A variable added by the user may be renamed, edited and deleted, unlike defaults, which can
    // forbid each of these.
    QVERIFY(added.nameEditable && added.valueEditable && added.deletable);
    auto *view = first.findChild<QTreeView *>(QStringLiteral("tvVariables"));
    // The new row becomes the current one, so the user can go on with it directly.
    QCOMPARE(view->currentIndex().row(), 0);
}

void tst_FlashVariables::renameCleansOrRefuses_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    // shownName is what the cell displays, userName what the user's own name field holds. They
    // differ when the own name is empty and the default is displayed instead.
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<QString>("userName");

    QTest::newRow("blank becomes underscore") << "a b" << true << "a_b"
                                              << "a_b";
    QTest::newRow("runs of blanks") << "  a   b  " << true << "a_b"
                                    << "a_b";
    QTest::newRow("markup characters") << "x&y<z>" << true << "x_y_z_"
                                       << "x_y_z_";
    QTest::newRow("other variable's name") << "beta" << false << "alpha"
                                           << "";
    // The clash is tested after cleaning: "be ta" becomes "be_ta", which is the second variable's
    // name.
    QTest::newRow("other name after clean-up") << "be ta" << false << "alpha"
                                               << "";
    QTest::newRow("differs only in case") << "Beta" << true << "Beta"
                                          << "Beta";
    // Nothing is left after cleaning, so the own name becomes empty and the cell falls back to
    // "alpha".
    QTest::newRow("all blank brings back the default") << "   " << true << "alpha"
                                                       << "";
    // The text equals the default shown, but the own name goes from empty to "alpha", so this
    // counts as a change.
    QTest::newRow("own name") << "alpha" << true << "alpha"
                              << "alpha";
}

void tst_FlashVariables::renameCleansOrRefuses()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, shownName);
    QFETCH(QString, userName);

    FlashVariablesModel model;
    // The constructor sets the default name and value. The user's own name stays empty, which is
    // why a refused rename leaves "" in it.
    model.setVariables({FlashVariable(QStringLiteral("alpha"), QStringLiteral("1")),
                        FlashVariable(QStringLiteral("be_ta"), QStringLiteral("2")),
                        FlashVariable(QStringLiteral("beta"), QStringLiteral("3"))});
    QSignalSpy messages(&model, &FlashVariablesModel::showMessage);
    QSignalSpy changed(&model, &FlashVariablesModel::dataChanged);
    const QModelIndex name = model.index(0, 0);
    QCOMPARE(model.setData(name, typed, Qt::EditRole), accepted);
    QCOMPARE(model.data(name).toString(), shownName);
    QCOMPARE(model.variables().at(0).name, userName);
    // A rename ends in exactly one of two ways: one dataChanged and no message, or one message and
    // no dataChanged.
    QCOMPARE(changed.count(), accepted ? 1 : 0);
    QCOMPARE(messages.count(), accepted ? 0 : 1);
    if (!accepted) {
        QCOMPARE(messages.at(0).at(1).toString(), QStringLiteral("This variable already exists."));
        QCOMPARE(messages.at(0).at(2).toString(), QStringLiteral("Choose another name."));
    }
}

void tst_FlashVariables::valueWrittenAgainChangesNothing()
{
    FlashVariablesModel model;
    model.setVariables({FlashVariable(QStringLiteral("v"), QStringLiteral("default"))});
    const QModelIndex value = model.index(0, 1);
    QSignalSpy changed(&model, &FlashVariablesModel::dataChanged);
    QVERIFY(model.setData(value, QStringLiteral("mine")));
    QCOMPARE(changed.count(), 1);
    // The signal spans both columns of the row, although just the value was written.
    QCOMPARE(changed.at(0).at(0).value<QModelIndex>(), model.index(0, 0));
    QCOMPARE(changed.at(0).at(1).value<QModelIndex>(), model.index(0, 1));
    // Writing the same value again returns false and emits nothing, so listeners are not told of a
    // change that did not happen.
    QVERIFY(!model.setData(value, QStringLiteral("mine")));
    QCOMPARE(changed.count(), 1);
    // An empty text removes the user's value, and the cell shows the default again.
    QVERIFY(model.setData(value, QString()));
    QCOMPARE(model.data(value).toString(), QStringLiteral("default"));
    // The model has one row, so index(3, 1) is an invalid index and must be refused. The next line
    // does the same for a role that is not edited.
    QVERIFY(!model.setData(model.index(3, 1), QStringLiteral("x")));
    QVERIFY(!model.setData(value, QStringLiteral("x"), Qt::StatusTipRole));
}

void tst_FlashVariables::mergeKeepsDefaultsAndAppendsUnknownEntries()
{
    FlashVariable known(QStringLiteral("autoplay"), QStringLiteral("5"), FlashVariable::Int);
    known.nameEditable = false;
    known.deletable = false;
    known.toolTip = QStringLiteral("Starts at once");
    known.typeData = QStringLiteral("0 10");
    const FlashVariable untouched(QStringLiteral("loop"), QStringLiteral("true"),
                                  FlashVariable::BoolWord);

    UIFlashVariablesEditor editor(nullptr, false);
    editor.setDefaultVariables({known, untouched});
    // "autoplay" matches a default, "my var" matches none, and the default "loop" is missing from
    // the list, so the three cases of the merge meet here.
    FlashVariableEntryList list = entries({{"autoplay", "7"}, {"my var", "x"}});
    editor.setVariables(&list);

    const FlashVariableList variables = editor.variables();
    QCOMPARE(variables.size(), 3);
    // For a known name the list supplies the value 7, while the default 5, the type, the tool tip
    // and the permissions stay those of the default.
    QCOMPARE(variables.at(0).value, QStringLiteral("7"));
    QCOMPARE(variables.at(0).defaultValue, QStringLiteral("5"));
    QCOMPARE(variables.at(0).type, int(FlashVariable::Int));
    QCOMPARE(variables.at(0).toolTip, QStringLiteral("Starts at once"));
    QVERIFY(!variables.at(0).nameEditable && !variables.at(0).deletable);
    // An unknown entry is appended after the defaults. Its cleaned name and its value become its
    // own defaults, so a later reset would have something to return to.
    QCOMPARE(variables.at(2).defaultName, QStringLiteral("my_var"));
    QCOMPARE(variables.at(2).defaultValue, QStringLiteral("x"));
    QCOMPARE(variables.at(2).type, int(FlashVariable::Untyped));
    QVERIFY(variables.at(2).nameEditable && variables.at(2).valueEditable
            && variables.at(2).deletable);

    // Converting back also writes "loop", with its default value, although the bound list never
    // held it.
    QCOMPARE(
        pairsOf(toFlashVariableEntries(variables)),
        (QList<QPair<QString, QString>>{{"autoplay", "7"}, {"loop", "true"}, {"my_var", "x"}}));
    // Binding wrote nothing back.
    QCOMPARE(pairsOf(list), (QList<QPair<QString, QString>>{{"autoplay", "7"}, {"my var", "x"}}));
}

void tst_FlashVariables::flagsFollowPermissions()
{
    FlashVariable locked(QStringLiteral("locked"), QStringLiteral("1"));
    locked.nameEditable = false;
    locked.valueEditable = false;
    FlashVariablesModel model;
    model.setVariables({locked, FlashVariable(QStringLiteral("free"), QStringLiteral("2"))});
    for (int row = 0; row < 2; ++row) {
        const Qt::ItemFlags value = model.flags(model.index(row, 1));
        // Value cells cannot be selected, whatever the permissions; selection goes through the
        // name column.
        QVERIFY(!(value & Qt::ItemIsSelectable));
        // Row 0 is the locked variable and row 1 the free one, so row == 1 is the expected answer
        // for both columns.
        QCOMPARE(bool(value & Qt::ItemIsEditable), row == 1);
        QCOMPARE(bool(model.flags(model.index(row, 0)) & Qt::ItemIsEditable), row == 1);
        QVERIFY(model.flags(model.index(row, 0)) & Qt::ItemIsSelectable);
    }
}

void tst_FlashVariables::iconShownOnlyWhenTheFileExists()
{
    QTemporaryDir dir;
    const QString present = dir.filePath(QStringLiteral("icon.png"));
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    // The file must really be on disk, since the model decides by its existence.
    QVERIFY(image.save(present));
    FlashVariable withIcon(QStringLiteral("a"));
    withIcon.icon = present;
    FlashVariable missing(QStringLiteral("b"));
    missing.icon = dir.filePath(QStringLiteral("missing.png"));
    FlashVariablesModel model;
    model.setVariables({withIcon, missing});
    QVERIFY(model.data(model.index(0, 0), Qt::DecorationRole).isValid());
    // The icon belongs to the name column, so the value cell of the same row has none.
    QVERIFY(!model.data(model.index(0, 1), Qt::DecorationRole).isValid());
    // A path without a file gives an invalid variant, and the view then keeps no room for an icon.
    QVERIFY(!model.data(model.index(1, 0), Qt::DecorationRole).isValid());
}

void tst_FlashVariables::modelPassesTheTester()
{
    FlashVariablesModel model;
    // Attached while the model is empty, so the insertions and removals below all pass under its
    // eye. An inconsistent signal or row count fails the test at once.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setVariables({FlashVariable(QStringLiteral("a")), FlashVariable(QStringLiteral("b"))});
    // The blank is cleaned, so this row is stored as "c_d", the name that is added again below.
    const QModelIndex added = model.addVariable(FlashVariable(QStringLiteral("c d")));
    QCOMPARE(added, model.index(2, 0));
    // The same name again only takes the value.
    model.addVariable(FlashVariable(QStringLiteral("c_d"), QStringLiteral("new")));
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.data(model.index(2, 1)).toString(), QStringLiteral("new"));
    model.removeVariable(FlashVariable(QStringLiteral("a")));
    // "x" is not in the model and is passed over. Of a, b and c_d only the last remains.
    model.removeVariables({FlashVariable(QStringLiteral("b")), FlashVariable(QStringLiteral("x"))});
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));
    model.clear();
    QCOMPARE(model.rowCount(), 0);
}

namespace {

// A table of one variable with its delegate, as the editor builds it.
struct DelegateFixture
{
    explicit DelegateFixture(const FlashVariable &variable)
    {
        // The variable is in the model before the view is attached, so valueIndex() is valid from
        // the start.
        model.setVariables({variable});
        view.setModel(&model);
        view.setItemDelegate(delegate);
    }
    QModelIndex valueIndex() const { return model.index(0, 1); }
    // Calls the delegate directly, without the view opening an edit. Each call creates a new
    // editor as a child of the viewport, so a test keeps the pointer it gets.
    QWidget *editorFor() { return delegate->createEditor(view.viewport(), {}, valueIndex()); }
    // Gives the user's own value, which is empty while the default applies. model.data() shows the
    // default in that case, so the two can differ.
    QString storedValue() const { return model.variables().at(0).value; }

    FlashVariablesModel model;
    QTreeView view;
    // Built from the view and the model, so it has to be declared after both of them.
    FlashVariablesDelegate *delegate = new FlashVariablesDelegate(&view, &model);
};

} // namespace

void tst_FlashVariables::booleanEditor_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("shownIndex");
    QTest::addColumn<QString>("falseWritten");

    // Index 0 is True and 1 is False. The type decides the written form and not the form that was
    // read: Bool writes 1 and 0, BoolWord writes true and false.
    QTest::newRow("yes as digits") << int(FlashVariable::Bool) << "yes" << 0 << "0";
    QTest::newRow("FALSE as digits") << int(FlashVariable::Bool) << "FALSE" << 1 << "0";
    // An empty value counts as False.
    QTest::newRow("empty as digits") << int(FlashVariable::Bool) << "" << 1 << "0";
    QTest::newRow("1 as words") << int(FlashVariable::BoolWord) << "1" << 0 << "false";
    QTest::newRow("0 as words") << int(FlashVariable::BoolWord) << "0" << 1 << "false";
}

void tst_FlashVariables::booleanEditor()
{
    QFETCH(int, type);
    QFETCH(QString, value);
    QFETCH(int, shownIndex);
    QFETCH(QString, falseWritten);

    DelegateFixture fixture(FlashVariable(QStringLiteral("flag"), value, type));
    auto *combo = qobject_cast<QComboBox *>(fixture.editorFor());
    QVERIFY(combo);
    fixture.delegate->setEditorData(combo, fixture.valueIndex());
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), QStringLiteral("True"));
    QCOMPARE(combo->currentIndex(), shownIndex);
    // False is written first and True after it, so both directions are stored whatever the editor
    // showed at the start.
    combo->setCurrentIndex(1);
    fixture.delegate->setModelData(combo, &fixture.model, fixture.valueIndex());
    QCOMPARE(fixture.model.data(fixture.valueIndex()).toString(), falseWritten);
    combo->setCurrentIndex(0);
    fixture.delegate->setModelData(combo, &fixture.model, fixture.valueIndex());
    QCOMPARE(fixture.storedValue(),
             type == FlashVariable::Bool ? QStringLiteral("1") : QStringLiteral("true"));
}

void tst_FlashVariables::numberEditorsTakeTheirRange()
{
    FlashVariable limited(QStringLiteral("count"), QStringLiteral("250"), FlashVariable::Int);
    // typeData holds the smallest and the largest value, separated by a blank. 250 lies above 100,
    // so the editor shows 100.
    limited.typeData = QStringLiteral("0 100");
    DelegateFixture fixture(limited);
    auto *spin = qobject_cast<QSpinBox *>(fixture.editorFor());
    QVERIFY(spin);
    fixture.delegate->setEditorData(spin, fixture.valueIndex());
    QCOMPARE(spin->maximum(), 100);
    QCOMPARE(spin->value(), 100);
    QCOMPARE(spin->buttonSymbols(), QAbstractSpinBox::NoButtons);
    spin->setValue(42);
    fixture.delegate->setModelData(spin, &fixture.model, fixture.valueIndex());
    QCOMPARE(fixture.storedValue(), QStringLiteral("42"));

    FlashVariable unbounded(QStringLiteral("ratio"), QStringLiteral("0.5"), FlashVariable::Double);
    // No typeData is given here. The range is then 0 to 0, and the editor shows 0.5 as 0.
    DelegateFixture realFixture(unbounded);
    auto *real = qobject_cast<QDoubleSpinBox *>(realFixture.editorFor());
    QVERIFY(real);
    realFixture.delegate->setEditorData(real, realFixture.valueIndex());
    QCOMPARE(real->minimum(), 0.0);
    QCOMPARE(real->maximum(), 0.0);
    QCOMPARE(real->value(), 0.0);
}

void tst_FlashVariables::choiceEditorAppendsAnUnknownValueOnce()
{
    FlashVariable choice(QStringLiteral("quality"), QStringLiteral("best"),
                         FlashVariable::StringList);
    choice.typeData = QStringList{QStringLiteral("low"), QStringLiteral("high")};
    DelegateFixture fixture(choice);
    auto *combo = qobject_cast<QComboBox *>(fixture.editorFor());
    QVERIFY(combo);
    fixture.delegate->setEditorData(combo, fixture.valueIndex());
    // A view may fill the same editor more than once. The unknown "best" must be added the first
    // time and found the second, so the count is 2 + 1 = 3.
    fixture.delegate->setEditorData(combo, fixture.valueIndex());
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(2), QStringLiteral("best"));
    QCOMPARE(combo->currentIndex(), 2);
    // The list takes no free text, so an unknown value can enter it through the stored data and
    // not by typing.
    QVERIFY(!combo->isEditable());
    combo->setCurrentIndex(0);
    fixture.delegate->setModelData(combo, &fixture.model, fixture.valueIndex());
    QCOMPARE(fixture.storedValue(), QStringLiteral("low"));
}

void tst_FlashVariables::colourEditorReadsAndWritesCodes()
{
    DelegateFixture fixture(
        FlashVariable(QStringLiteral("bg"), QStringLiteral("#123456"), FlashVariable::Color));
    // The user's value now differs from the default #123456, so the red shown by the picker can
    // only come from the user's value.
    QVERIFY(fixture.model.setData(fixture.valueIndex(), QStringLiteral("#FF0000")));
    auto *picker = qobject_cast<InlineColorPicker *>(fixture.editorFor());
    QVERIFY(picker);
    fixture.delegate->setEditorData(picker, fixture.valueIndex());
    QCOMPARE(picker->color(), QColor(Qt::red));
    QVERIFY(!picker->hasAlphaChoice());
    picker->setColor(QColor(0, 255, 0));
    fixture.delegate->setModelData(picker, &fixture.model, fixture.valueIndex());
    QCOMPARE(fixture.storedValue(), QStringLiteral("#00ff00"));
    // An invalid colour stands for no choice: the stored value becomes empty and the cell shows
    // the default #123456 again.
    picker->setColor(QColor());
    fixture.delegate->setModelData(picker, &fixture.model, fixture.valueIndex());
    QCOMPARE(fixture.storedValue(), QString());
    QCOMPARE(fixture.model.data(fixture.valueIndex()).toString(), QStringLiteral("#123456"));
}

void tst_FlashVariables::colourValueParsing_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("valid");

    QTest::newRow("three digits") << "#f00" << true;
    QTest::newRow("six digits") << "#ff0000" << true;
    // QColor reads twelve digits as four for each of red, green and blue.
    QTest::newRow("twelve digits") << "#ffff00000000" << true;
    QTest::newRow("keyword") << "navy" << true;
    // QColor itself reads eight digits as #AARRGGBB, so colorFromValue() has to turn this form
    // down on its own.
    QTest::newRow("eight digits with alpha") << "#80ff0000" << false;
    QTest::newRow("five digits") << "#12345" << false;
    QTest::newRow("no colour") << "banana" << false;
}

void tst_FlashVariables::colourValueParsing()
{
    QFETCH(QString, value);
    QFETCH(bool, valid);
    QCOMPARE(FlashVariablesDelegate::colorFromValue(value).isValid(), valid);
}

void tst_FlashVariables::wheelChangesNothing()
{
    FlashVariable number(QStringLiteral("n"), QStringLiteral("5"), FlashVariable::Int);
    number.typeData = QStringLiteral("0 100");
    DelegateFixture fixture(number);
    auto *spin = qobject_cast<QSpinBox *>(fixture.editorFor());
    fixture.delegate->setEditorData(spin, fixture.valueIndex());
    // One notch up. 5 lies well inside 0 to 100, so a plain spin box would step to 6.
    QWheelEvent wheel(QPointF(5, 5), spin->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(spin, &wheel);
    QCOMPARE(spin->value(), 5);
}

void tst_FlashVariables::returnInColourFieldStoresTypedColour()
{
    DelegateFixture fixture(
        FlashVariable(QStringLiteral("bg"), QStringLiteral("#ff0000"), FlashVariable::Color));
    fixture.view.resize(400, 200);
    fixture.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.view));
    // Opened through the view this time, so that committing and closing the editor run as they do
    // for a user.
    fixture.view.edit(fixture.valueIndex());
    auto *picker
        = qobject_cast<InlineColorPicker *>(fixture.view.indexWidget(fixture.valueIndex()));
    QVERIFY(picker);
    auto *field = picker->findChild<QLineEdit *>();
    // With the old text selected, the typed characters replace it instead of being added to it.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("0f"));
    QTest::keyClick(field, Qt::Key_Return);
    // "0f" is completed to "#0f0000" before it is stored. The wait is needed because the view may
    // take the value after the key event has returned.
    QTRY_COMPARE(fixture.storedValue(), QStringLiteral("#0f0000"));
}

void tst_FlashVariables::refusedRenameShowsOneMessage()
{
    DelegateFixture fixture(FlashVariable(QStringLiteral("a")));
    fixture.model.addVariable(FlashVariable(QStringLiteral("b")));
    // Must exist before the rename, because the box is modal and needs someone to close it. The
    // model alone merely emits showMessage; with the delegate attached, that signal becomes a box.
    MessageRecorder recorder;
    QVERIFY(!fixture.model.setData(fixture.model.index(1, 0), QStringLiteral("a")));
    QCOMPARE(recorder.texts, QStringList{QStringLiteral("This variable already exists.")});
    QCOMPARE(recorder.informativeTexts, QStringList{QStringLiteral("Choose another name.")});
    QCOMPARE(recorder.titles, QStringList{QString()});
    QCOMPARE(recorder.buttonCounts, QList<int>{1});
}

void tst_FlashVariables::themeColourEditorWritesAFixedColour()
{
    const QColor stored(10, 20, 30);
    // A theme colour is kept in the text form of TlvxColor, not as a plain colour code.
    FlashVariable themed(QStringLiteral("fg"), TlvxColor(stored).toString(),
                         FlashVariable::ThemeColor);
    themed.typeData = true;
    DelegateFixture fixture(themed);
    auto *picker = qobject_cast<InlineColorPicker *>(fixture.editorFor());
    QVERIFY(picker);
    fixture.delegate->setEditorData(picker, fixture.valueIndex());
    QVERIFY(picker->hasAlphaChoice());
    // A fixed colour has to come back from its text form unchanged.
    QCOMPARE(picker->color(), stored);

    // A theme reference is shown as the colour the current palette gives it.
    QVERIFY(fixture.model.setData(fixture.valueIndex(),
                                  TlvxColor(0, ThemePalette::baseRole, 100).toString()));
    fixture.delegate->setEditorData(picker, fixture.valueIndex());
    QCOMPARE(picker->color().name(),
             ThemePalette::current().color(0, ThemePalette::baseRole).name());

    QColor halfGreen(0, 255, 0);
    halfGreen.setAlpha(128);
    picker->setColor(halfGreen);
    fixture.delegate->setModelData(picker, &fixture.model, fixture.valueIndex());
    TlvxColor written;
    QVERIFY(written.fromString(fixture.storedValue()));
    // The previous value was a theme reference, yet picking a colour stores a fixed one that no
    // longer follows the palette.
    QVERIFY(!written.isDynamic());
    QCOMPARE(written.toQColor().name(), QStringLiteral("#00ff00"));
    // Checked apart from the name, since QColor::name() leaves the alpha out by default.
    QCOMPARE(written.toQColor().alpha(), 128);
}

void tst_FlashVariables::valueCellsAreDrawnWithoutLeavingEditors()
{
    FlashVariable choice(QStringLiteral("quality"), QStringLiteral("high"),
                         FlashVariable::StringList);
    choice.typeData = QStringList{QStringLiteral("low"), QStringLiteral("high")};
    DelegateFixture fixture(choice);
    // Adds rows of other types, so one picture covers a choice, a boolean and a colour cell.
    fixture.model.addVariable(
        FlashVariable(QStringLiteral("flag"), QStringLiteral("true"), FlashVariable::Bool));
    fixture.model.addVariable(
        FlashVariable(QStringLiteral("bg"), QStringLiteral("#ff0000"), FlashVariable::Color));
    fixture.view.resize(400, 200);
    // Grabbing paints the visible cells without opening an edit.
    const QImage drawn = fixture.view.grab().toImage();
    QVERIFY(!drawn.isNull());
    // findChildren() searches the whole tree below the view, so an editor widget left behind by
    // painting would be found in the viewport too.
    QVERIFY(fixture.view.findChildren<QComboBox *>().isEmpty());
    QVERIFY(fixture.view.findChildren<InlineColorPicker *>().isEmpty());
    // Value cells ask for more height than the standard delegate gives them.
    QVERIFY(fixture.delegate->sizeHint({}, fixture.valueIndex()).height()
            > QStyledItemDelegate().sizeHint({}, fixture.valueIndex()).height());
}

void tst_FlashVariables::leavingAnEditorStoresItsValue()
{
    FlashVariable number(QStringLiteral("n"), QStringLiteral("5"), FlashVariable::Int);
    number.typeData = QStringLiteral("0 100");
    DelegateFixture fixture(number);
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    // The view moves into the window so that it shares a focus chain with another field.
    fixture.view.setParent(&window);
    layout->addWidget(&fixture.view);
    auto *elsewhere = new QLineEdit(&window);
    layout->addWidget(elsewhere);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    fixture.view.edit(fixture.valueIndex());
    auto *spin = qobject_cast<QSpinBox *>(fixture.view.indexWidget(fixture.valueIndex()));
    QVERIFY(spin);
    spin->setFocus();
    // The field must really hold the focus, or moving it away would send no focus-out event and
    // nothing would be stored.
    QTRY_VERIFY(spin->hasFocus());
    spin->setValue(42);
    // No Return key is sent: losing the focus is what stores the 42.
    elsewhere->setFocus();
    QTRY_COMPARE(fixture.storedValue(), QStringLiteral("42"));
    // The view is a member of the fixture, but the window, declared later, is destroyed first and
    // would delete its children. Taking the view out prevents it from being destroyed twice.
    fixture.view.setParent(nullptr);
}

void tst_FlashVariables::closingWithAnOpenEditor()
{
    // Created on the heap so the test can delete it while a cell is being edited.
    auto *editor = new UIFlashVariablesEditor(nullptr, true);
    FlashVariableEntryList list = entries({{"bg", "#ff0000"}});
    FlashVariable colour(QStringLiteral("bg"), QString(), FlashVariable::Color);
    editor->setDefaultVariables({colour});
    editor->setVariables(&list);
    editor->show();
    QVERIFY(QTest::qWaitForWindowActive(editor));
    auto *view = editor->findChild<QTreeView *>(QStringLiteral("tvVariables"));
    const QModelIndex value = view->model()->index(0, 1);
    view->edit(value);
    QWidget *open = view->indexWidget(value);
    QVERIFY(open);
    open->setFocus();
    // The picker may pass the focus on to a widget inside it, so either case counts.
    QTRY_VERIFY(open->hasFocus() || open->isAncestorOf(QApplication::focusWidget()));
    // The open editor loses the focus while its owner is being destroyed. The list outlives the
    // editor and must come out unchanged.
    delete editor;
    QCOMPARE(list.items.at(0).value, QStringLiteral("#ff0000"));
}

namespace {

// Counts the focus-out events a widget receives with the given reason.
class FocusOutCounter : public QObject
{
public:
    // Filters the watched object alone; events sent to its children do not pass through here.
    explicit FocusOutCounter(QObject *watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Qt gives focus changes caused by a window switch ActiveWindowFocusReason, so those are
        // not counted.
        if (event->type() == QEvent::FocusOut
            && static_cast<QFocusEvent *>(event)->reason() == Qt::OtherFocusReason)
            ++count;
        // Returning false lets the event go on to the watched widget, which behaves as if no one
        // were counting.
        return false;
    }
};

} // namespace

void tst_FlashVariables::pickerEndsTheEditOnlyForAnotherWindow()
{
    QWidget table;
    auto *picker = new InlineColorPicker(&table);
    table.show();
    // A window of the table's own, as the colour popup of the button is, and a dialog of
    // another window; each gets the focus first, so that going back to it moves the focus
    // straight from the colour field.
    QDialog popup(&table);
    auto *popupField = new QLineEdit(&popup);
    popup.show();
    QWidget other;
    other.show();
    QDialog dialog(&other);
    auto *dialogField = new QLineEdit(&dialog);
    dialog.show();
    // Ends with the dialog active, so its field has the focus before the checks begin.
    for (QWidget *window : {static_cast<QWidget *>(&popup), static_cast<QWidget *>(&dialog)}) {
        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window);
    }
    QTRY_COMPARE(QApplication::focusWidget(), dialogField);
    auto *field = picker->findChild<QLineEdit *>();
    // Returns the outcome of the wait, so a caller's QVERIFY stops the test if the field did not
    // get the focus.
    const auto focusField = [&] {
        table.activateWindow();
        field->setFocus();
        return QTest::qWaitFor([&] { return field->hasFocus(); });
    };
    FocusOutCounter counter(picker);

    QVERIFY(focusField());
    // The pop-up is a child window of the table, so using it must not end the edit: the count
    // stays at 0.
    popup.activateWindow();
    QTRY_COMPARE(QApplication::focusWidget(), popupField);
    QCOMPARE(counter.count, 0);

    QVERIFY(focusField());
    // The dialog belongs to another window, so here the picker must end the edit and the count
    // goes from 0 to 1.
    dialog.activateWindow();
    QTRY_COMPARE(QApplication::focusWidget(), dialogField);
    QTRY_COMPARE(counter.count, 1);
}

void tst_FlashVariables::inlinePickerCompletesTypedCodes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("valid");

    QTest::newRow("without hash") << "ff0000"
                                  << "#ff0000" << true;
    // Missing digits are filled with zeros on the right, up to six.
    QTest::newRow("short code padded on the right") << "#12"
                                                    << "#120000" << true;
    // CSS and QColor read #abc as #aabbcc, but this field treats it as an unfinished code and
    // gives #abc000.
    QTest::newRow("three digits are not doubled") << "abc"
                                                  << "#abc000" << true;
    QTest::newRow("empty") << ""
                           << "" << false;
    // A hash without digits counts as empty, so the field is cleared too.
    QTest::newRow("hash alone") << "#"
                                << "" << false;
}

void tst_FlashVariables::inlinePickerCompletesTypedCodes()
{
    QFETCH(QString, typed);
    QFETCH(QString, field);
    QFETCH(bool, valid);

    InlineColorPicker picker;
    // Starts from a valid colour, so an invalid result must come from the typed text and not from
    // an untouched picker.
    picker.setColor(Qt::blue);
    auto *edit = picker.findChild<QLineEdit *>();
    edit->setText(typed);
    // Called directly in place of leaving the field or pressing Return.
    picker.editingFinished();
    QCOMPARE(edit->text(), field);
    QCOMPARE(picker.color().isValid(), valid);
    // The name of an invalid QColor is "#000000", which would not match the empty field.
    if (valid)
        QCOMPARE(picker.color().name(), field);
    // The field takes no other character than hexadecimal digits.
    edit->clear();
    // Sent as key presses, because setText() bypasses a line edit's input check. Of "#zz12g" the
    // characters #, 1 and 2 remain.
    QTest::keyClicks(edit, QStringLiteral("#zz12g"));
    QCOMPARE(edit->text(), QStringLiteral("#12"));
}

void tst_FlashVariables::bindingEmitsNothingAndEditsEmit()
{
    UIFlashVariablesEditor editor(nullptr, false);
    // Attached before the binding, so a notification sent by setDefaultVariables() or
    // setVariables() would be counted.
    QSignalSpy notified(&editor, &UIFlashVariablesEditor::notifyPropertyChanged);
    FlashVariableEntryList list = entries({{"a", "1"}, {"b", "2"}});
    editor.setDefaultVariables({});
    editor.setVariables(&list);
    QCOMPARE(notified.count(), 0);
    // The editor keeps the caller's pointer and writes through it, so the list must live at least
    // as long as the binding.
    QCOMPARE(editor.boundList(), &list);

    auto *view = editor.findChild<QTreeView *>(QStringLiteral("tvVariables"));
    // Edits through the view's model take the same path as a cell editor: the list is updated and
    // one notification follows.
    QVERIFY(view->model()->setData(view->model()->index(0, 0), QStringLiteral("renamed")));
    QCOMPARE(notified.count(), 1);
    QVERIFY(view->model()->setData(view->model()->index(1, 1), QStringLiteral("3")));
    QCOMPARE(notified.count(), 2);
    QCOMPARE(pairsOf(list), (QList<QPair<QString, QString>>{{"renamed", "1"}, {"b", "3"}}));
    // A value written unchanged is no change.
    QVERIFY(!view->model()->setData(view->model()->index(1, 1), QStringLiteral("3")));
    QCOMPARE(notified.count(), 2);
}

void tst_FlashVariables::refusedRenameLeavesListUnchanged()
{
    UIFlashVariablesEditor editor(nullptr, false);
    FlashVariableEntryList list = entries({{"a", "1"}, {"b", "2"}});
    editor.setDefaultVariables({});
    editor.setVariables(&list);
    QSignalSpy notified(&editor, &UIFlashVariablesEditor::notifyPropertyChanged);
    MessageRecorder recorder;
    auto *view = editor.findChild<QTreeView *>(QStringLiteral("tvVariables"));
    // The name "a" is taken by row 0. The refusal shows one box, and neither the list nor the
    // listeners learn of the attempt.
    QVERIFY(!view->model()->setData(view->model()->index(1, 0), QStringLiteral("a")));
    QCOMPARE(recorder.texts.size(), 1);
    QCOMPARE(notified.count(), 0);
    QCOMPARE(pairsOf(list), (QList<QPair<QString, QString>>{{"a", "1"}, {"b", "2"}}));
}

void tst_FlashVariables::removeAndResetWriteBack()
{
    FlashVariable fixed(QStringLiteral("fixed"), QStringLiteral("d"));
    fixed.deletable = false;
    UIFlashVariablesEditor editor(nullptr, false);
    editor.setDefaultVariables({fixed});
    // After the merge "fixed" is row 0 and "extra", which has no default, is row 1.
    FlashVariableEntryList list = entries({{"fixed", "mine"}, {"extra", "x"}});
    editor.setVariables(&list);
    auto *view = editor.findChild<QTreeView *>(QStringLiteral("tvVariables"));
    auto *reset = editor.findChild<QPushButton *>(QStringLiteral("pbResetAll"));
    StylizedButton *remove
        = buttonWithToolTip(&editor, QStringLiteral("Remove the current variable"));
    QVERIFY(reset->isEnabled());
    // Nothing is selected yet, so there is nothing to remove.
    QVERIFY(!remove->isEnabled());

    view->selectionModel()->select(view->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    // Selecting is not enough: this variable is not deletable, so the button stays disabled.
    QVERIFY(!remove->isEnabled());
    view->selectionModel()->select(view->model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
    QVERIFY(remove->isEnabled());
    QSignalSpy notified(&editor, &UIFlashVariablesEditor::notifyPropertyChanged);
    remove->click();
    QCOMPARE(notified.count(), 1);
    QCOMPARE(pairsOf(list), (QList<QPair<QString, QString>>{{"fixed", "mine"}}));

    // Now both the name and the value of the row differ from their defaults, so the reset has two
    // cells to change.
    QVERIFY(view->model()->setData(view->model()->index(0, 0), QStringLiteral("other")));
    // Forgets the removal and the rename, so the next count belongs to the reset alone: two cells
    // and the closing announcement make 3.
    notified.clear();
    reset->click();
    // One announcement per changed cell and one at the end.
    QCOMPARE(notified.count(), 3);
    QCOMPARE(pairsOf(list), (QList<QPair<QString, QString>>{{"fixed", "d"}}));
    // A reset empties the user's own texts. The list still gets "fixed" and "d", because empty
    // texts fall back to the defaults.
    QCOMPARE(editor.variables().at(0).name, QString());
    QCOMPARE(editor.variables().at(0).value, QString());
}

void tst_FlashVariables::escapeClosesOnlyTheDialog()
{
    QWidget sheet;
    auto *embedded = new UIFlashVariablesEditor(&sheet, false);
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    QVERIFY(!embedded->isWindow());
    // isVisibleTo() asks about the box itself relative to the editor, so the answer does not
    // depend on whether the sheet is on screen.
    QVERIFY(!embedded->buttonBox()->isVisibleTo(embedded));
    // Escape normally rejects and hides a QDialog. Embedded in a sheet, that would leave a hole in
    // the sheet, so the key must not hide it.
    QTest::keyClick(embedded, Qt::Key_Escape);
    QVERIFY(embedded->isVisible());
    // The same goes for accept(), which would hide an ordinary dialog.
    embedded->accept();
    QVERIFY(embedded->isVisible());

    UIFlashVariablesEditor dialog(nullptr, true);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit variables..."));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void tst_FlashVariables::cancelledDialogGivesTheListBack()
{
    FlashVariableEntryList list = entries({{"a", "1"}, {"b", "2"}});
    // The text form covers the whole list, so a single comparison shows whether anything in it
    // differs.
    const QString before = list.toXmlString(QStringLiteral("dump"), true);
    UIFlashVariablesEditor dialog(nullptr, true);
    dialog.setDefaultVariables({});
    dialog.setVariables(&list);
    QSignalSpy notified(&dialog, &UIFlashVariablesEditor::notifyPropertyChanged);
    auto *view = dialog.findChild<QTreeView *>(QStringLiteral("tvVariables"));
    QVERIFY(view->model()->setData(view->model()->index(0, 1), QStringLiteral("changed")));
    buttonWithToolTip(&dialog, QStringLiteral("Add a new variable"))->click();
    // Edits reach the list while the dialog is still open, so Cancel has to put the old contents
    // back and cannot merely discard the dialog's copy.
    QVERIFY(list.toXmlString(QStringLiteral("dump"), true) != before);
    dialog.show();
    dialog.buttonBox()->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(list.toXmlString(QStringLiteral("dump"), true), before);
    // One for the changed value, one for the added variable and one for giving the list back, so
    // listeners also learn of the return.
    QCOMPARE(notified.count(), 3);

    // Accepted changes stay.
    dialog.setDefaultVariables({});
    // Binds the same dialog again after the cancel, so this also shows that it can be used more
    // than once.
    dialog.setVariables(&list);
    QVERIFY(view->model()->setData(view->model()->index(0, 1), QStringLiteral("kept")));
    dialog.show();
    dialog.buttonBox()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(list.items.at(0).value, QStringLiteral("kept"));
}

void tst_FlashVariables::editorWithoutListWritesNothing()
{
    UIFlashVariablesEditor editor(nullptr, false);
    QSignalSpy notified(&editor, &UIFlashVariablesEditor::notifyPropertyChanged);
    // With no list bound, the variable still enters the table, but there is nothing to write to
    // and so nothing is announced.
    buttonWithToolTip(&editor, QStringLiteral("Add a new variable"))->click();
    QCOMPARE(editor.variables().size(), 1);
    QCOMPARE(notified.count(), 0);
    QCOMPARE(editor.boundList(), nullptr);
}

VELLORIA_TEST_MAIN(tst_FlashVariables)
#include "tst_FlashVariables.moc"
