/*
 * Tests the pickers that edit a variable through a pointer given to attachValue(). Attaching has
 * to show the variable's value without a signal, and an edit has to write it back and emit
 * changed(). makeCase() turns a kind name into a widget and closures that attach, edit and read
 * both sides, so one table-driven test repeats the same steps for every kind. The null-field test
 * reuses these cases but attaches null itself, and the remaining tests drive single widgets for
 * combo, receiver and colour rules.
 */
#include "TestMain.h"
#include "editor/PickerBoolButtonWidget.h"
#include "editor/PickerBoolCheckWidget.h"
#include "editor/PickerBoolGroupWidget.h"
#include "editor/PickerColorWidget.h"
#include "editor/PickerComboListIntWidget.h"
#include "editor/PickerComboListStringWidget.h"
#include "editor/PickerEditStringWidget.h"
#include "editor/PickerSpinBoxIntWidget.h"
#include "widgets/ThemePalette.h"

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

// One picker over a field of its own: what attaching should show, and one user edit.
struct PickerCase
{
    // Owned by the host widget passed to makeCase(), not by this struct.
    QWidget *picker = nullptr;
    std::function<void()> attach;
    // Sends a mouse click or a key to the widget, except for the colour pickers, where
    // setColorAndSendSignal() takes the place of the user's choice.
    std::function<void()> edit;
    // Reads the bound variable, while shown reads the widget; both give text so that one test can
    // compare every kind.
    std::function<QString()> field;
    std::function<QString()> shown;
};

// All fields of the table live here so that the pickers' pointers stay valid.
struct Fields
{
    // The "attached" column of the table repeats these starting values as text: 10, 20, 30 becomes
    // #ff0a141e and 40, 50, 60 becomes #ff28323c. Change both together.
    bool b = true;
    int i = 20;
    QString s = QStringLiteral("b");
    QColor c{10, 20, 30};
    TlvxColor t{QColor(40, 50, 60)};
};

// The words have to match the "on" and "off" in the test table.
QString yesNo(bool on)
{
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

// The closures hold copies of the pointers f and p, so the fields and the widget must still exist
// whenever a closure is called.
PickerCase makeCase(const QString &kind, Fields *f, QWidget *host)
{
    PickerCase c;
    if (kind == QLatin1String("button")) {
        auto *p = new PickerBoolButtonWidget(host);
        c = {p, [=] { p->attachValue(&f->b); }, [=] { QTest::mouseClick(p, Qt::LeftButton); },
             [=] { return yesNo(f->b); },
             [=] {
                 return yesNo(p->isChecked());
             }};
    } else if (kind == QLatin1String("check")) {
        auto *p = new PickerBoolCheckWidget(host);
        c = {p, [=] { p->attachValue(&f->b); }, [=] { QTest::mouseClick(p, Qt::LeftButton); },
             [=] { return yesNo(f->b); },
             [=] {
                 return yesNo(p->isChecked());
             }};
    } else if (kind == QLatin1String("group")) {
        auto *p = new PickerBoolGroupWidget(host);
        // A group box reacts to the space key only when it is checkable, which QGroupBox is not by
        // default.
        p->setCheckable(true);
        c = {p, [=] { p->attachValue(&f->b); }, [=] { QTest::keyClick(p, Qt::Key_Space); },
             [=] { return yesNo(f->b); },
             [=] {
                 return yesNo(p->isChecked());
             }};
    } else if (kind == QLatin1String("comboInt")) {
        auto *p = new PickerComboListIntWidget(host);
        // The number is stored as item data beside its text. From the attached 20, one Down key
        // moves to 30.
        for (int v : {10, 20, 30})
            p->addItem(QString::number(v), v);
        c = {p, [=] { p->attachValue(&f->i); }, [=] { QTest::keyClick(p, Qt::Key_Down); },
             [=] { return QString::number(f->i); },
             [=] {
                 return p->currentText();
             }};
    } else if (kind == QLatin1String("comboString")) {
        auto *p = new PickerComboListStringWidget(host);
        // Text and data differ on purpose of the comparison: the entry reads "B" while its data is
        // "b", so the shown closure reads the data, which can be compared with the field.
        for (const char *v : {"a", "b", "c"})
            p->addItem(QString::fromLatin1(v).toUpper(), QString::fromLatin1(v));
        c = {p, [=] { p->attachValue(&f->s); }, [=] { QTest::keyClick(p, Qt::Key_Down); },
             [=] { return f->s; },
             [=] {
                 return p->currentData().toString();
             }};
    } else if (kind == QLatin1String("edit")) {
        auto *p = new PickerEditStringWidget(host);
        // The key arrives as a lower-case x behind the attached text, so "b" becomes "bx".
        c = {p, [=] { p->attachValue(&f->s); }, [=] { QTest::keyClick(p, Qt::Key_X); },
             [=] { return f->s; },
             [=] {
                 return p->text();
             }};
    } else if (kind == QLatin1String("spin")) {
        auto *p = new PickerSpinBoxIntWidget(host);
        p->setRange(0, 100);
        c = {p, [=] { p->attachValue(&f->i); }, [=] { QTest::keyClick(p, Qt::Key_Up); },
             [=] { return QString::number(f->i); },
             [=] {
                 return QString::number(p->value());
             }};
    } else if (kind == QLatin1String("colour")) {
        auto *p = new PickerColorWidget(host);
        c = {p, [=] { p->attachValue(&f->c); }, [=] { p->setColorAndSendSignal(QColor(1, 2, 3)); },
             [=] { return f->c.name(QColor::HexArgb); },
             [=] {
                 // The qualified call takes the base class's colour, which can be named as
                 // #AARRGGBB; the picker's own color() also carries a theme index.
                 return p->ColorControlPicker::color().name(QColor::HexArgb);
             }};
    } else if (kind == QLatin1String("themeColour")) {
        auto *p = new PickerColorWidget(host);
        c = {p, [=] { p->attachValue(&f->t); }, [=] { p->setColorAndSendSignal(QColor(1, 2, 3)); },
             [=] { return f->t.toQColor().name(QColor::HexArgb); },
             [=] {
                 return p->ColorControlPicker::color().name(QColor::HexArgb);
             }};
    }
    // An unknown kind ends here with a null picker and empty closures, so a new table row needs a
    // branch above.
    return c;
}

} // namespace

// Each slot builds its own widgets and variables, so the tests share no state and can run in any
// order.
class tst_BoundPickers : public QObject
{
    Q_OBJECT

private slots:
    void attachShowsAndOneEditWritesOnce_data();
    void attachShowsAndOneEditWritesOnce();
    void nullFieldIsRefused_data();
    void nullFieldIsRefused();
    void checkOnTrueIsDrawnPressed();
    void comboKeepsSelectionForUnknownValue();
    void comboIgnoresProgrammaticAndMinusOne();
    void receiverSlotGetsChanged();
    void themeColourStaysDynamic();
    void plainColourOffersFixedColoursOnly();
    void initialSetColorIsSilent();
};

// Both value columns are compared twice, with the field and with the widget: "attached" before the
// edit and "edited" after it.
void tst_BoundPickers::attachShowsAndOneEditWritesOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("attached");
    QTest::addColumn<QString>("edited");
    QTest::newRow("tool button") << "button"
                                 << "on"
                                 << "off";
    QTest::newRow("check box") << "check"
                               << "on"
                               << "off";
    QTest::newRow("group box") << "group"
                               << "on"
                               << "off";
    QTest::newRow("int combo") << "comboInt"
                               << "20"
                               << "30";
    QTest::newRow("string combo") << "comboString"
                                  << "b"
                                  << "c";
    QTest::newRow("line edit") << "edit"
                               << "b"
                               << "bx";
    QTest::newRow("spin box") << "spin"
                              << "20"
                              << "21";
    QTest::newRow("colour") << "colour"
                            << "#ff0a141e"
                            << "#ff010203";
    QTest::newRow("theme colour") << "themeColour"
                                  << "#ff28323c"
                                  << "#ff010203";
}

void tst_BoundPickers::attachShowsAndOneEditWritesOnce()
{
    QFETCH(QString, kind);
    QFETCH(QString, attached);
    QFETCH(QString, edited);
    QWidget host;
    new QVBoxLayout(&host);
    Fields fields;
    const PickerCase c = makeCase(kind, &fields, &host);
    host.layout()->addWidget(c.picker);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    c.picker->setFocus();
    // The spy is connected before attaching, so a signal sent by attachValue() itself would be
    // counted. The string form is needed because picker is a plain QWidget pointer, and QWidget
    // declares no changed().
    QSignalSpy changed(c.picker, SIGNAL(changed()));

    c.attach();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(c.field(), attached);
    QCOMPARE(c.shown(), attached);

    c.edit();
    // Exactly one signal is expected; a widget that reports a single edit through two of its own
    // signals would fail here.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(c.field(), edited);
    QCOMPARE(c.shown(), edited);
}

void tst_BoundPickers::nullFieldIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    // The number of changed() signals expected from one edit while no field is attached.
    QTest::addColumn<int>("changes");
    QTest::newRow("check box") << "check" << 1;
    QTest::newRow("int combo") << "comboInt" << 1;
    QTest::newRow("line edit") << "edit" << 0;
    QTest::newRow("spin box") << "spin" << 1;
}

void tst_BoundPickers::nullFieldIsRefused()
{
    QFETCH(QString, kind);
    QFETCH(int, changes);
    QWidget host;
    new QVBoxLayout(&host);
    Fields fields;
    const PickerCase c = makeCase(kind, &fields, &host);
    host.layout()->addWidget(c.picker);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QSignalSpy changed(c.picker, SIGNAL(changed()));
    // QTest also fails a test when an announced message does not arrive, so this line checks that
    // the warning is given. None is announced for the line edit.
    if (kind != QLatin1String("edit"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no field to edit")));
    // QWidget has no attachValue(), so the concrete class is found by casting. A new row in the
    // table needs its own branch here, or nothing would be attached.
    if (auto *p = qobject_cast<PickerBoolCheckWidget *>(c.picker))
        p->attachValue(nullptr);
    else if (auto *p = qobject_cast<PickerComboListIntWidget *>(c.picker))
        p->attachValue(nullptr);
    else if (auto *p = qobject_cast<PickerEditStringWidget *>(c.picker))
        p->attachValue(nullptr);
    else if (auto *p = qobject_cast<PickerSpinBoxIntWidget *>(c.picker))
        p->attachValue(nullptr);
    c.picker->setFocus();
    // The edit has to work with nothing bound: the widget changes, but there is no variable to
    // write to.
    c.edit();
    // The signal rules stay: only the line edit keeps its edits to itself.
    QCOMPARE(changed.count(), changes);
}

void tst_BoundPickers::checkOnTrueIsDrawnPressed()
{
    bool on = true;
    PickerBoolCheckWidget check;
    QSignalSpy changed(&check, &PickerBoolCheckWidget::changed);
    check.attachValue(&on);
    QVERIFY(check.isChecked());
    // A button's down state is separate from its checked state, so both are tested after
    // attaching.
    QVERIFY(check.isDown());
    QVERIFY(on);
    QCOMPARE(changed.count(), 0);
}

void tst_BoundPickers::comboKeepsSelectionForUnknownValue()
{
    PickerComboListStringWidget combo;
    combo.addItem(QStringLiteral("One"), QStringLiteral("one"));
    combo.addItem(QStringLiteral("Two"), QStringLiteral("two"));
    // A combo selects its first entry by itself, so index 1 is chosen to tell a kept selection
    // from a reset one.
    combo.setCurrentIndex(1);
    QString value = QStringLiteral("ONE"); // matching is case-sensitive
    combo.attachValue(&value);
    QCOMPARE(combo.currentIndex(), 1);
    QCOMPARE(value, QStringLiteral("ONE"));
}

void tst_BoundPickers::comboIgnoresProgrammaticAndMinusOne()
{
    PickerComboListIntWidget combo;
    combo.addItem(QStringLiteral("5"), 5);
    combo.addItem(QStringLiteral("6"), 6);
    int value = 5;
    combo.attachValue(&value);
    QSignalSpy changed(&combo, &PickerComboListIntWidget::changed);
    // Changing the index from code does not emit activated(), which Qt reserves for the user's
    // choice, so the field has to stay at 5.
    combo.setCurrentIndex(1);
    // Index -1 names no entry, so it must not reach the field either.
    emit combo.activated(-1);
    QCOMPARE(value, 5);
    QCOMPARE(changed.count(), 0);
}

void tst_BoundPickers::receiverSlotGetsChanged()
{
    int value = 0;
    PickerSpinBoxIntWidget spin;
    PickerSpinBoxIntWidget receiver;
    receiver.setRange(0, 10);
    // stepUp() makes the receiver count its calls: its value rises by one for each changed()
    // delivered. Attaching alone must leave it at 0.
    spin.attachValue(&value, &receiver, SLOT(stepUp()));
    QCOMPARE(receiver.value(), 0);
    // A program setting the value counts as an edit.
    spin.setValue(4);
    // The jump from 0 to 4 is a single change, so the receiver stands at 1 and not at 4.
    QCOMPARE(value, 4);
    QCOMPARE(receiver.value(), 1);
}

void tst_BoundPickers::themeColourStaysDynamic()
{
    TlvxColor value{QColor(Qt::red)};
    PickerColorWidget picker;
    picker.attachValue(&value);
    QSignalSpy changed(&picker, &PickerColorWidget::changed);

    // The field has to keep the reference itself, so index 2, the Dark role and 40 percent are
    // read back rather than a resolved colour.
    picker.applyThemeColor(2, QPalette::Dark, 40);
    QCOMPARE(changed.count(), 1);
    QVERIFY(value.isDynamic());
    QCOMPARE(value.themeIndex(), 2);
    QCOMPARE(value.colorRole(), int(QPalette::Dark));
    QCOMPARE(value.alphaPercent(), 40);
    QCOMPARE(picker.color().themeIndex(), 2);

    // Choosing a fixed colour ends the link to the theme: the index goes from 2 to -1 and the
    // field then gives plain blue.
    picker.setColorAndSendSignal(QColor(Qt::blue));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(value.themeIndex(), -1);
    QCOMPARE(value.toQColor().name(QColor::HexArgb), QColor(Qt::blue).name(QColor::HexArgb));
}

void tst_BoundPickers::plainColourOffersFixedColoursOnly()
{
    QColor value(Qt::red);
    PickerColorWidget picker;
    picker.attachValue(&value);
    QSignalSpy changed(&picker, &PickerColorWidget::changed);
    // A QColor has no room for a theme index, so with such a field bound the picker must stay on
    // fixed colours, with index -1.
    picker.applyThemeColor(2, QPalette::Dark, 40);
    QVERIFY(!picker.isDynamicColor());
    QCOMPARE(picker.color().themeIndex(), -1);
}

void tst_BoundPickers::initialSetColorIsSilent()
{
    TlvxColor theme(1, QPalette::Light, 80);
    QColor plain(Qt::green);
    PickerColorWidget picker;
    picker.attachValue(&plain);
    QSignalSpy changed(&picker, &PickerColorWidget::changed);
    // With true as second argument the colour is set without a signal; the next line expects the
    // same for a theme colour.
    picker.setColor(QColor(Qt::yellow), true);
    picker.setColor(theme, true);
    QCOMPARE(changed.count(), 0);
    // Without that argument the same call counts as an edit: it signals once and writes cyan to
    // the bound variable.
    picker.setColor(QColor(Qt::cyan));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(plain.name(QColor::HexArgb), QColor(Qt::cyan).name(QColor::HexArgb));
}

VELLORIA_TEST_MAIN(tst_BoundPickers)
#include "tst_BoundPickers.moc"
