/*
 * Checks which editor widget the property delegate builds for each kind of style property, what
 * that widget shows, and what value it writes back. A property is placed alone in a one-group
 * model, the delegate creates and fills its editor, the test alters the widget, and a commit sends
 * the result through the delegate into the model, where it is read again. A few tests leave out
 * that fixture: one edits inside a real tree view, and others exercise the style combo box and the
 * resource field directly. The image chooser is shared static state, so it is cleared before each
 * test.
 */
#include "TestMain.h"
#include "editor/InlineColorPicker.h"
#include "project/shop/PSExposablePropertyGroupList.h"
#include "shop/prestashop/style/editor/PSExposablePropertyGroupListDelegate.h"
#include "shop/prestashop/style/editor/PSExposablePropertyGroupListModel.h"
#include "shop/prestashop/style/editor/PSExposablePropertyStyleComboBox.h"
#include "shop/prestashop/style/editor/ResourceLineEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>

#include <functional>
#include <memory>

namespace {

// One property shown by a model, edited through the delegate as the style tree does.
class EditedCell
{
public:
    // The constructor leaves the editor open and filled, so a test can inspect it at once. The
    // delegate is a child of the model and is deleted with it, which is why it is held as a plain
    // pointer.
    explicit EditedCell(const PSExposableProperty &property)
        : model(&owner)
        , delegate(new PSExposablePropertyGroupListDelegate(&model))
    {
        PSExposablePropertyGroup group(QStringLiteral("group"));
        group.append(property);
        PSExposablePropertyGroupList list;
        list.append(group);
        model.setGroups(list);
        // Row 0 of the top level is the group, and row 0 below it is the property. Column 1 is the
        // cell that holds the editable value.
        index = model.index(0, 1, model.index(0, 0));
        editor.reset(delegate->createEditor(&owner, QStyleOptionViewItem(), index));
        // createEditor() only builds the widget; the property's value reaches it through this
        // second call, as it would in a view.
        delegate->setEditorData(editor.get(), index);
    }

    // Gives null when the delegate built another kind of widget, so tests verify the result before
    // using it. That check is also what proves the choice of editor.
    template<typename Editor> Editor *as() const { return qobject_cast<Editor *>(editor.get()); }
    // Commits the editor; the property's value afterwards.
    QVariant commit()
    {
        delegate->setModelData(editor.get(), &model, index);
        // Read back from the model rather than from the widget, so a refused entry shows up as the
        // old value.
        return model.indexProperty(index)->value();
    }

    // Declaration order matters here. The owner is the parent of both the model and the editor, so
    // it must be destroyed after them: each then removes itself from its parent, and nothing is
    // deleted twice.
    QWidget owner;
    PSExposablePropertyGroupListModel model;
    PSExposablePropertyGroupListDelegate *delegate;
    QModelIndex index;
    std::unique_ptr<QWidget> editor;
};

PSExposableProperty valueProperty(PSExposableProperty::Type type, const QVariant &value)
{
    return PSExposableProperty(type, QStringLiteral("value"), value);
}

// The meaning of the constraint depends on the type: the tests pass a pattern for Text, a list of
// entries for Choice and FontFamily, and a flag allowing alpha for Color.
PSExposableProperty constrained(PSExposableProperty::Type type, const QVariant &value,
                                const QVariant &constraint)
{
    PSExposableProperty result = valueProperty(type, value);
    result.setConstraint(constraint);
    return result;
}

} // namespace

class tst_StyleEditors : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and every data row. Clearing the chooser drops
    // a callback that refers to local variables of an earlier row.
    void init();

    void intRange_data();
    void intRange();
    void realRange_data();
    void realRange();
    void text_data();
    void text();
    void imageTextIsKeptAsTyped();
    void choice_data();
    void choice();
    void fontStyle();
    void colour_data();
    void colour();
    void otherKindsUseTheStandardEditor();
    void commitEditorWritesTheOpenEditor();
    void commitTakesTheColourBeingTyped();

    void styleComboFaceAndToolTip();
    void popupRowsAreCheckableOnly();
    void resourceFieldButton();
    void resourceFieldChoice_data();
    void resourceFieldChoice();
};

void tst_StyleEditors::init()
{
    ResourceLineEdit::setImageChooser({});
}

void tst_StyleEditors::intRange_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("shownMinimum");
    QTest::addColumn<int>("shownMaximum");
    // Equal zero bounds mean that no range was set, so the spin box keeps its own default of 0 to
    // 99.
    QTest::newRow("no range") << 0 << 0 << 0 << 99;
    QTest::newRow("0 to 50") << 0 << 50 << 0 << 50;
    // A zero at one end only is still a real bound; just the pair 0 and 0 counts as no range.
    QTest::newRow("-5 to 0") << -5 << 0 << -5 << 0;
}

void tst_StyleEditors::intRange()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    PSExposableProperty size = valueProperty(PSExposableProperty::Int, -3);
    size.setConstraint(PSExposableProperty::PairIntInt(minimum, maximum));
    EditedCell cell(size);
    auto *spin = cell.as<QSpinBox>();
    QVERIFY(spin);
    QTEST(spin->minimum(), "shownMinimum");
    QTEST(spin->maximum(), "shownMaximum");
    // The stored -3 is clamped when it lies outside the range: it shows as 0 for 0 to 50, but
    // stays -3 for -5 to 0.
    QCOMPARE(spin->value(), qBound(spin->minimum(), -3, spin->maximum()));
    // One above the minimum differs from the value shown in each row: 1 against 0, or -4 against
    // -3. A commit that wrote nothing would therefore be noticed.
    spin->setValue(spin->minimum() + 1);
    const QVariant written = cell.commit();
    // The type is checked apart from the number, because toInt() would also accept the text "1".
    QCOMPARE(written.metaType().id(), int(QMetaType::Int));
    QCOMPARE(written.toInt(), spin->minimum() + 1);
}

void tst_StyleEditors::realRange_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("shownMinimum");
    QTest::addColumn<double>("shownMaximum");
    // As with whole numbers, a pair of zeros leaves the default range in place, here 0 to 99.99.
    QTest::newRow("no range") << 0.0 << 0.0 << 0.0 << 99.99;
    QTest::newRow("-1.5 to 0") << -1.5 << 0.0 << -1.5 << 0.0;
}

void tst_StyleEditors::realRange()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    PSExposableProperty ratio = valueProperty(PSExposableProperty::Real, -1.25);
    ratio.setConstraint(PSExposableProperty::PairRealReal(minimum, maximum));
    EditedCell cell(ratio);
    auto *spin = cell.as<QDoubleSpinBox>();
    QVERIFY(spin);
    QTEST(spin->minimum(), "shownMinimum");
    QTEST(spin->maximum(), "shownMaximum");
    // The minimum, -1.5 or 0, is representable with the two decimals a double spin box has by
    // default, so the exact comparison below is not upset by rounding.
    spin->setValue(spin->minimum());
    QCOMPARE(cell.commit(), QVariant(spin->minimum()));
}

void tst_StyleEditors::text_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("too short for the pattern") << "\\d{3}"
                                               << "12"
                                               << "old";
    QTest::newRow("matching the pattern") << "\\d{3}"
                                          << "123"
                                          << "123";
    QTest::newRow("pattern matches the whole text only") << "\\d{3}"
                                                         << "1234"
                                                         << "old";
    QTest::newRow("no pattern, trimmed") << ""
                                         << "  a b  "
                                         << "a b";
}

void tst_StyleEditors::text()
{
    QFETCH(QString, pattern);
    QFETCH(QString, typed);
    EditedCell cell(constrained(PSExposableProperty::Text, QStringLiteral("old"), pattern));
    auto *edit = cell.as<QLineEdit>();
    QVERIFY(edit);
    QCOMPARE(edit->text(), QStringLiteral("old"));
    // An empty pattern must install no validator at all.
    QCOMPARE(edit->validator() != nullptr, !pattern.isEmpty());
    // setText passes by the validator, as a paste of a partial entry does.
    edit->setText(typed);
    // The spy starts after the text is set, so it sees only what the commit does. The model must
    // report a change exactly when the value is no longer "old": a refused entry such as "12" has
    // to stay silent.
    QSignalSpy changed(&cell.model, &QAbstractItemModel::dataChanged);
    QTEST(cell.commit().toString(), "written");
    QCOMPARE(changed.isEmpty(), cell.model.indexProperty(cell.index)->value() == "old");
}

// Unlike Text properties, which are trimmed on commit, an image entry keeps its leading blanks.
void tst_StyleEditors::imageTextIsKeptAsTyped()
{
    EditedCell cell(valueProperty(PSExposableProperty::Image, QStringLiteral("a.png")));
    auto *edit = cell.as<ResourceLineEdit>();
    QVERIFY(edit);
    QCOMPARE(edit->text(), QStringLiteral("a.png"));
    edit->setText(QStringLiteral("  b.png"));
    QCOMPARE(cell.commit(), QVariant(QStringLiteral("  b.png")));
}

void tst_StyleEditors::choice_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("written");
    QTest::newRow("among the entries") << int(PSExposableProperty::Choice) << "b" << 1 << "b";
    // A value missing from the list selects nothing, and committing that state replaces "z" with
    // an empty text rather than keeping it.
    QTest::newRow("outside the entries") << int(PSExposableProperty::Choice) << "z" << -1 << "";
    // Matching is case-sensitive: "B" does not select the entry "b", for font families too.
    QTest::newRow("case differs") << int(PSExposableProperty::FontFamily) << "B" << -1 << "";
}

void tst_StyleEditors::choice()
{
    QFETCH(int, kind);
    QFETCH(QString, value);
    EditedCell cell(constrained(PSExposableProperty::Type(kind), value,
                                QStringList({QStringLiteral("a"), QStringLiteral("b")})));
    auto *combo = cell.as<QComboBox>();
    QVERIFY(combo);
    QVERIFY(!combo->isEditable());
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemData(1, Qt::UserRole).toString(), QStringLiteral("b"));
    QTEST(combo->currentIndex(), "current");
    // Filled again, as when the model changes under an open editor: no entry twice.
    cell.delegate->setEditorData(combo, cell.index);
    QCOMPARE(combo->count(), 2);
    QTEST(cell.commit().toString(), "written");
}

// The value is a set of bits, one per row: 5 is 1 + 4, so rows 0 and 2 are checked. Unchecking row
// 0 takes away 1 and leaves 4 to be written.
void tst_StyleEditors::fontStyle()
{
    EditedCell cell(valueProperty(PSExposableProperty::FontStyle, 5));
    auto *combo = cell.as<PSExposablePropertyStyleComboBox>();
    QVERIFY(combo);
    QCOMPARE(combo->checkedRows(), QList<int>({0, 2}));
    combo->model()->setData(combo->model()->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
    QCOMPARE(cell.commit(), QVariant(4));
}

void tst_StyleEditors::colour_data()
{
    QTest::addColumn<bool>("alphaAllowed");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QColor>("shown");
    // Without permission for alpha the colour is made opaque, not rejected: 128 becomes 255, and
    // the opaque colour is what the commit stores.
    QTest::newRow("alpha refused")
        << false << QVariant(QColor(255, 0, 0, 128)) << QColor(255, 0, 0);
    QTest::newRow("alpha allowed")
        << true << QVariant(QColor(255, 0, 0, 128)) << QColor(255, 0, 0, 128);
    QTest::newRow("stored as text")
        << false << QVariant(QStringLiteral("#00ff00")) << QColor(0, 255, 0);
    // Text that names no colour gives an invalid colour and an empty field. The commit then stores
    // that invalid colour in place of the text.
    QTest::newRow("not a colour") << false << QVariant(QStringLiteral("green-ish")) << QColor();
}

void tst_StyleEditors::colour()
{
    QFETCH(bool, alphaAllowed);
    QFETCH(QVariant, value);
    QFETCH(QColor, shown);
    EditedCell cell(constrained(PSExposableProperty::Color, value, alphaAllowed));
    auto *picker = cell.as<InlineColorPicker>();
    QVERIFY(picker);
    QCOMPARE(picker->hasAlphaChoice(), alphaAllowed);
    QCOMPARE(picker->color(), shown);
    // The picker's focus proxy is its text field. name() yields the #rrggbb form, so a
    // half-transparent red still reads "#ff0000" there.
    QCOMPARE(qobject_cast<QLineEdit *>(picker->focusProxy())->text(),
             shown.isValid() ? shown.name() : QString());
    const QVariant written = cell.commit();
    // The result is a QColor even when the property started out as text, so a commit can change
    // the stored type.
    QCOMPARE(written.metaType().id(), int(QMetaType::QColor));
    QCOMPARE(written.value<QColor>(), shown);
}

// A kind without an editor of its own gets a line edit, and its commit stores text: the number
// comes back as the string "42". The starting value is too large for 32 bits, which shows that it
// is not cut short on the way in.
void tst_StyleEditors::otherKindsUseTheStandardEditor()
{
    EditedCell cell(valueProperty(PSExposableProperty::LongLong, qint64(123456789012)));
    auto *edit = cell.as<QLineEdit>();
    QVERIFY(edit);
    QCOMPARE(edit->text(), QStringLiteral("123456789012"));
    edit->setText(QStringLiteral("42"));
    QCOMPARE(cell.commit(), QVariant(QStringLiteral("42")));
}

// commitEditor() announces the widget through commitData and does not write to the model itself.
// No view is attached here, so only the signal and its argument can be checked.
void tst_StyleEditors::commitEditorWritesTheOpenEditor()
{
    EditedCell cell(valueProperty(PSExposableProperty::Int, 1));
    QSignalSpy commits(cell.delegate, &QAbstractItemDelegate::commitData);
    cell.delegate->commitEditor(cell.editor.get());
    QCOMPARE(commits.count(), 1);
    QCOMPARE(commits.at(0).at(0).value<QWidget *>(), cell.editor.get());
}

// The page commits the open editor before it stores the groups: a code still being typed counts.
void tst_StyleEditors::commitTakesTheColourBeingTyped()
{
    PSExposablePropertyGroupListModel model;
    model.setGroups(
        PSExposablePropertyGroupList::preparedDefaults(PSExposablePropertyGroupList::Cart));
    // The view does not take ownership of its delegate; the model, as parent, deletes it. The view
    // is declared later and so goes away first.
    auto *delegate = new PSExposablePropertyGroupListDelegate(&model);
    QTreeView view;
    view.setModel(&model);
    view.setItemDelegate(delegate);
    view.expandAll();
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Relies on the first property of the first Cart group being a colour; otherwise the cast to
    // the picker below fails.
    const QModelIndex background = model.index(0, 1, model.index(0, 0));
    view.edit(background);
    auto *picker = qobject_cast<InlineColorPicker *>(view.indexWidget(background));
    QVERIFY(picker);
    auto *field = qobject_cast<QLineEdit *>(picker->focusProxy());
    // Selecting the old code makes the typed one replace it instead of being added to it.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("ff0000"));
    // Neither Enter nor a change of focus has ended the typing. The view receives the delegate's
    // signal and has the picker's current colour written to the model.
    delegate->commitEditor(picker);
    QCOMPARE(model.indexProperty(background)->value().value<QColor>(), QColor(Qt::red));
}

void tst_StyleEditors::styleComboFaceAndToolTip()
{
    PSExposablePropertyStyleComboBox combo;
    QCOMPARE(combo.count(), 5);
    QCOMPARE(combo.itemText(4), QStringLiteral("Line-through"));
    // Each row's data is its bit, so row 4 carries 16 and all five rows together make 31.
    QCOMPARE(combo.itemData(4).toInt(), 16);
    combo.setStyles(5);
    QCOMPARE(combo.styles(), 5);
    QCOMPARE(combo.checkedText(), QStringLiteral("Bold, Underline"));
    combo.resize(200, 24);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    // The event is sent by hand, so the test need not wait for a hovering mouse. The tip's text is
    // then polled for, not expected at once.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), combo.mapToGlobal(QPoint(5, 5)));
    QVERIFY(QApplication::sendEvent(&combo, &help));
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Bold, Underline"));
    // The face looks like a plain combo showing that text.
    QComboBox plain;
    plain.addItem(QStringLiteral("Bold, Underline"));
    // The two images are compared pixel by pixel, so both boxes need the same size and the same
    // text.
    plain.resize(combo.size());
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    QCOMPARE(combo.grab().toImage(), plain.grab().toImage());

    combo.setStyles(0);
    QCOMPARE(combo.styles(), 0);
    QCOMPARE(combo.checkedText(), QString());
    // All five bits are set first, so that uncheckAll() has something to clear in every row.
    combo.setStyles(31);
    combo.uncheckAll();
    QVERIFY(combo.checkedIndexes().isEmpty());
}

void tst_StyleEditors::popupRowsAreCheckableOnly()
{
    PSExposablePropertyStyleComboBox combo;
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    QSignalSpy shown(&combo, &CheckableComboBox::popupAboutToShow);
    QSignalSpy hidden(&combo, &CheckableComboBox::popupAboutToHide);
    combo.showPopup();
    QCOMPARE(shown.count(), 1);
    auto *list = qobject_cast<QListWidget *>(combo.view());
    QVERIFY(list);
    for (int row = 0; row < combo.count(); ++row) {
        // The hint fixes only the height of a row, at 21; its width stays 0.
        QCOMPARE(list->item(row)->sizeHint(), QSize(0, 21));
        // The exact flags matter: without the selectable flag, a row can be ticked but not
        // highlighted as a chosen entry.
        QCOMPARE(list->item(row)->flags(), Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        QCOMPARE(list->item(row)->checkState(), Qt::Unchecked);
    }
    combo.hidePopup();
    QCOMPARE(hidden.count(), 1);
}

void tst_StyleEditors::resourceFieldButton()
{
    ResourceLineEdit field;
    const int frame = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &field);
    field.resize(200, 24);
    // A hidden widget gets its resize event when it is shown, so the button's geometry is checked
    // only after that.
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    // The button is a square filling the height inside the frame. With a frame of 2 the side is 24
    // - 4 = 20, and the text needs 2 + 20 = 22 pixels of padding to stay clear of it.
    const int side = 24 - 2 * frame;
    QCOMPARE(field.button()->size(), QSize(side, side));
    QCOMPARE(field.styleSheet(),
             QStringLiteral("QLineEdit { padding-right: %1px; } ").arg(frame + side));
    // The frame width depends on the platform style, so the literal text is compared only where
    // the width is 2.
    if (frame == 2)
        QCOMPARE(field.styleSheet(), QStringLiteral("QLineEdit { padding-right: 22px; } "));
    QCOMPARE(field.button()->toolTip(), QStringLiteral("Click here to choose a resource"));
    QVERIFY(!field.button()->icon().isNull());
}

void tst_StyleEditors::resourceFieldChoice_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("text");
    QTest::newRow("chosen") << "new.png"
                            << "new.png";
    // An empty answer from the chooser means cancelled, and the field keeps its old text.
    QTest::newRow("cancelled") << ""
                               << "old.png";
}

void tst_StyleEditors::resourceFieldChoice()
{
    QFETCH(QString, chosen);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Styles"));
    auto *field = new ResourceLineEdit(&window);
    field->setText(QStringLiteral("old.png"));
    QStringList calls;
    // Stands in for the dialog and records what the field hands over: itself as parent, the title
    // of its window and its current text. The captures are by reference, so this chooser must not
    // be called after the test returns.
    ResourceLineEdit::setImageChooser([&](QWidget *parent, const QString &title,
                                          const QString &current) {
        calls
            << QStringLiteral("%1 %2 %3").arg(parent == field ? "field" : "other", title, current);
        return chosen;
    });
    QTest::mouseClick(field->button(), Qt::LeftButton);
    // A single entry also proves that one click asks just once.
    QCOMPARE(calls, QStringList({"field Styles old.png"}));
    QTEST(field->text(), "text");
    QCOMPARE(field->cursor().shape(), Qt::IBeamCursor);
}

VELLORIA_TEST_MAIN(tst_StyleEditors)
#include "tst_StyleEditors.moc"
