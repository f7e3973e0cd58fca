/*
 * Checks an application-wide event filter that performs edit actions for registered fields.
 * Registering a parent widget records its fields by event type, receiver and key; a matching
 * shortcut-override event then runs the action and is swallowed without being accepted. A shortcut
 * on the same key can therefore still fire, and its handler asks the filter whether the focused
 * field deals with the key. The tests share the single filter instance, so they rely on records
 * disappearing along with their fields.
 */
#include "TestMain.h"
#include "widgets/QvEventFilter.h"

#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Wraps the platform's key sequence in a QVariant, the form in which the filter takes and compares
// keys.
QVariant key(QKeySequence::StandardKey standardKey)
{
    return QVariant::fromValue(QKeySequence(standardKey));
}

// Sends the shortcut-override event that precedes a key press, as Qt does before it looks for
// a shortcut; returns whether the event was accepted.
bool sendShortcutOverride(QObject *receiver, QKeySequence::StandardKey standardKey)
{
    // Takes the first key combination of the platform's primary binding, for example Ctrl+V for
    // Paste on Windows and Linux.
    const QKeyCombination combination = QKeySequence(standardKey)[0];
    QKeyEvent event(QEvent::ShortcutOverride, combination.key(), combination.keyboardModifiers());
    // Qt creates key events accepted, so the flag has to be cleared first for the return value to
    // mean anything.
    event.setAccepted(false);
    QCoreApplication::sendEvent(receiver, &event);
    return event.isAccepted();
}

// Makes the protected line edit accessors public, so tests can inspect and replace the inner
// field, and counts the wheel events that get as far as the widget.
class SpinBox : public QSpinBox
{
public:
    using QSpinBox::lineEdit;
    using QSpinBox::setLineEdit;
    int wheelEvents = 0;

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        // An event stopped by a filter never reaches this handler, so a count of zero proves that
        // it was intercepted.
        ++wheelEvents;
        QSpinBox::wheelEvent(event);
    }
};

// A field whose edit action closes it, as a popup editor may.
class ClosingEdit : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    // Invokable so that the filter can call it by name. The object is gone when the call returns,
    // so a caller must not use it afterwards.
    Q_INVOKABLE void closeField() { delete this; }
};

} // namespace

class tst_QvEventFilter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void instanceIsApplicationWide();
    void pasteOnce_data();
    void pasteOnce();
    void unmatchedKeyIsSwallowed();
    void deleteOnPlainTextEdit();
    void spinBoxRouting();
    void destroyedInnerEditDropsItsRecords();
    void registeringTwiceActsOnce();
    void actionDestroysTheField();
    void comboBoxes();
    void wheelEvents();
};

// QTest forgets the pattern at the end of each test function, so it has to be set again before
// each one.
void tst_QvEventFilter::init()
{
    // Built-in actions are performed without Qt complaining about a missing method.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("invokeMethod")));
}

void tst_QvEventFilter::instanceIsApplicationWide()
{
    QvEventFilter *filter = QvEventFilter::instance();
    QVERIFY(filter);
    QCOMPARE(QvEventFilter::instance(), filter);
    // As a child of the application object, the filter is destroyed together with it.
    QCOMPARE(filter->parent(), QCoreApplication::instance());
}

void tst_QvEventFilter::pasteOnce_data()
{
    QTest::addColumn<bool>("withShortcut");
    QTest::newRow("no shortcut on the key") << false;
    QTest::newRow("application shortcut standing back") << true;
}

void tst_QvEventFilter::pasteOnce()
{
    QFETCH(bool, withShortcut);

    QWidget window;
    auto *edit = new QLineEdit(&window);
    auto *other = new QLineEdit(&window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(edit);
    layout->addWidget(other);
    QvEventFilter *filter = QvEventFilter::instance();
    // Registers the fields below the window but not the window itself, which the last part of this
    // test depends on.
    filter->registerEditActions(edit->parentWidget());

    // Stands in for the page editor: its own paste and undo leave the keys to a field that
    // handles them.
    int editorActions = 0;
    int editorStoodBack = 0;
    QList<QShortcut *> shortcuts;
    if (withShortcut) {
        for (QKeySequence::StandardKey standardKey : {QKeySequence::Paste, QKeySequence::Undo}) {
            auto *shortcut = new QShortcut(QKeySequence(standardKey), &window);
            // Application context lets the shortcut fire whichever widget of the application has
            // the focus, so it competes with the field for the key.
            shortcut->setContext(Qt::ApplicationShortcut);
            connect(shortcut, &QShortcut::activated, this, [&, standardKey] {
                // The handler runs although the field has already acted, because the filter leaves
                // the override event unaccepted. Without this question, paste would happen in both
                // places.
                if (filter->focusWidgetHandles(QEvent::ShortcutOverride, key(standardKey)))
                    ++editorStoodBack;
                else
                    ++editorActions;
            });
        }
    }

    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    QVERIFY(filter->focusWidgetHandles(QEvent::ShortcutOverride, key(QKeySequence::Paste)));
    QGuiApplication::clipboard()->setText(QStringLiteral("X"));

    // A line edit can also paste by itself on the key press. One X per key click shows that the
    // action ran once and not a second time on that path.
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("X"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("XX"));
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->text(), QStringLiteral("X"));
    // Two pastes and one undo make three occasions on which the shortcut gave way to the field.
    QCOMPARE(editorStoodBack, withShortcut ? 3 : 0);

    // A field that is not registered leaves the keys to the editor.
    QVERIFY(!filter->isRegistered(QEvent::ShortcutOverride, &window, key(QKeySequence::Paste)));
    // The window has the focus now but no record, so the same shortcut must act for the editor.
    window.setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), &window);
    QVERIFY(!filter->focusWidgetHandles(QEvent::ShortcutOverride, key(QKeySequence::Paste)));
    QTest::keyClick(&window, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(editorActions, withShortcut ? 1 : 0);
}

void tst_QvEventFilter::unmatchedKeyIsSwallowed()
{
    QWidget root;
    auto *edit = new QLineEdit(&root);
    QvEventFilter::instance()->registerEditActions(&root);

    QCOMPARE(int(QEvent::ShortcutOverride), 51);
    QKeyEvent event(QEvent::ShortcutOverride, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    event.setAccepted(false);
    // Called directly to see the return value: true means consumed, even though no record matches
    // a plain A. The event is left unaccepted.
    QVERIFY(QvEventFilter::instance()->eventFilter(edit, &event));
    QVERIFY(!event.isAccepted());
    // Without the filter the field accepts the override of a key it types.
    QLineEdit plain;
    // Reuses the still unaccepted event on a field without the filter, so the acceptance can only
    // come from the line edit itself.
    QVERIFY(QCoreApplication::sendEvent(&plain, &event));
    QVERIFY(event.isAccepted());
    // An override event only announces a key and must not type anything.
    QCOMPARE(edit->text(), QString());
}

void tst_QvEventFilter::deleteOnPlainTextEdit()
{
    QWidget window;
    auto *edit = new QPlainTextEdit(&window);
    (new QVBoxLayout(&window))->addWidget(edit);
    edit->setPlainText(QStringLiteral("abc"));
    QTextCursor cursor = edit->textCursor();
    // Puts the cursor between "a" and "b", so the first delete gives "ac" and the second one "a".
    cursor.setPosition(1);
    edit->setTextCursor(cursor);
    QvEventFilter::instance()->registerDelete(&window);

    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->toPlainText(), QStringLiteral("ac"));

    // The result tells whether the named action is built in for this kind of field: for a plain
    // text edit "del" is, "undo" is not.
    QVERIFY(!QvEventFilter::instance()->performBuiltInAction(edit, QStringLiteral("undo")));
    QVERIFY(QvEventFilter::instance()->performBuiltInAction(edit, QStringLiteral("del")));
    QCOMPARE(edit->toPlainText(), QStringLiteral("a"));
}

void tst_QvEventFilter::spinBoxRouting()
{
    QWidget root;
    auto *spin = new SpinBox;
    // SpinBox has no constructor that takes a parent, so the parent is set separately.
    spin->setParent(&root);
    spin->setSuffix(QStringLiteral(" px"));
    spin->setValue(5);
    QLineEdit *inner = spin->lineEdit();
    QvEventFilter *filter = QvEventFilter::instance();
    filter->registerEditActions(&root);

    QVERIFY(filter->isRegistered(QEvent::ShortcutOverride, spin, key(QKeySequence::Undo)));
    QVERIFY(filter->isRegistered(QEvent::ShortcutOverride, inner, key(QKeySequence::Undo)));
    QVERIFY(filter->isRegistered(QEvent::ShortcutOverride, spin, key(QKeySequence::SelectAll)));
    // Undo is recorded for both the spin box and its inner field, select-all only for the spin
    // box, because the two would select different text.
    QVERIFY(!filter->isRegistered(QEvent::ShortcutOverride, inner, key(QKeySequence::SelectAll)));
    QVERIFY(!filter->isRegistered(QEvent::ShortcutOverride, nullptr, key(QKeySequence::SelectAll)));

    // The spin box's own select-all leaves the suffix out; the inner field's would not.
    inner->deselect();
    QVERIFY(!sendShortcutOverride(spin, QKeySequence::SelectAll));
    QCOMPARE(inner->selectedText(), QStringLiteral("5"));

    inner->selectAll();
    // Replacing the selection counts as one undoable step, so a single undo leads from "7 px" back
    // to "5 px".
    inner->insert(QStringLiteral("7 px"));
    QCOMPARE(inner->text(), QStringLiteral("7 px"));
    // Sent to the spin box but carried out on its inner field, which holds the undo history.
    QVERIFY(!sendShortcutOverride(spin, QKeySequence::Undo));
    QCOMPARE(inner->text(), QStringLiteral("5 px"));
}

void tst_QvEventFilter::destroyedInnerEditDropsItsRecords()
{
    QWidget root;
    auto *spin = new SpinBox;
    spin->setParent(&root);
    QvEventFilter *filter = QvEventFilter::instance();
    filter->registerEditActions(&root);

    // Replacing the inner field destroys the old one.
    spin->setLineEdit(new QLineEdit);
    // These actions of the spin box run on the inner field, so their records must go when that
    // field is destroyed; otherwise they would point at a deleted object.
    for (QKeySequence::StandardKey standardKey :
         {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Copy, QKeySequence::Cut,
          QKeySequence::Paste, QKeySequence::Delete}) {
        QVERIFY(!filter->isRegistered(QEvent::ShortcutOverride, spin, key(standardKey)));
    }
    // Select-all runs on the spin box itself and therefore survives the replacement.
    QVERIFY(filter->isRegistered(QEvent::ShortcutOverride, spin, key(QKeySequence::SelectAll)));
    // The filter stays installed on the spin box, which now handles its events itself.
    QVERIFY(!sendShortcutOverride(spin, QKeySequence::SelectAll));
}

void tst_QvEventFilter::registeringTwiceActsOnce()
{
    QWidget root;
    auto *edit = new QLineEdit(&root);
    QvEventFilter *filter = QvEventFilter::instance();
    filter->registerEditActions(&root);
    filter->registerEditActions(&root);
    // The third registration of paste on the same field, this time made directly. A single X in
    // the field shows that duplicates are not acted on again.
    filter->registerObject(QEvent::ShortcutOverride, edit, QStringLiteral("paste"),
                           key(QKeySequence::Paste), nullptr);

    QGuiApplication::clipboard()->setText(QStringLiteral("X"));
    sendShortcutOverride(edit, QKeySequence::Paste);
    QCOMPARE(edit->text(), QStringLiteral("X"));
}

void tst_QvEventFilter::actionDestroysTheField()
{
    QWidget root;
    // Turns null when the field deletes itself, which the check after the event relies on.
    QPointer<QLineEdit> edit = new ClosingEdit(&root);
    QvEventFilter *filter = QvEventFilter::instance();
    filter->registerObject(QEvent::ShortcutOverride, edit, QStringLiteral("closeField"),
                           key(QKeySequence::Undo), nullptr);
    // A second record for the same key. The first action destroys the field, so the filter must
    // notice that and not go on to this one with a dangling receiver.
    filter->registerObject(QEvent::ShortcutOverride, edit, QStringLiteral("selectAll"),
                           key(QKeySequence::Undo), nullptr);
    sendShortcutOverride(edit, QKeySequence::Undo);
    QVERIFY(!edit);

    // Another field still gets its key press after the field that went away.
    auto *other = new QLineEdit(&root);
    QTest::keyClick(other, Qt::Key_A);
    QCOMPARE(other->text(), QStringLiteral("a"));
}

void tst_QvEventFilter::comboBoxes()
{
    QWidget root;
    auto *locked = new QComboBox(&root);
    // A line edit placed by hand inside a combo box that is not editable must be skipped along
    // with the combo box.
    auto *lockedChild = new QLineEdit(locked);
    auto *editable = new QComboBox(&root);
    editable->setEditable(true);
    QvEventFilter *filter = QvEventFilter::instance();
    filter->registerEditActions(&root);

    const QVariant undo = key(QKeySequence::Undo);
    QVERIFY(!filter->isRegistered(QEvent::ShortcutOverride, locked, undo));
    QVERIFY(!filter->isRegistered(QEvent::ShortcutOverride, lockedChild, undo));
    QVERIFY(filter->isRegistered(QEvent::ShortcutOverride, editable, undo));
    // An editable combo box is recorded like a spin box, under both the outer widget and its inner
    // field.
    QVERIFY(filter->isRegistered(QEvent::ShortcutOverride, editable->lineEdit(), undo));
}

void tst_QvEventFilter::wheelEvents()
{
    SpinBox spin;
    spin.setRange(0, 10);
    spin.setValue(5);
    QvEventFilter::instance()->filterWheelEvents(&spin);
    QCOMPARE(int(QEvent::Wheel), 31);
    // Wheel records carry no key, so they are looked up with an invalid QVariant.
    QVERIFY(QvEventFilter::instance()->isRegistered(QEvent::Wheel, &spin, QVariant()));

    const QPointF centre(spin.rect().center());
    // An angle delta of 120 is one notch of a common wheel, which would raise the value from 5 to
    // 6 if it got through.
    QWheelEvent wheel(centre, spin.mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QVERIFY(QCoreApplication::sendEvent(&spin, &wheel));
    QCOMPARE(spin.wheelEvents, 0);
    QCOMPARE(spin.value(), 5);

    // Only wheel events are blocked: the Up key still steps the value from 5 to 6.
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QCoreApplication::sendEvent(&spin, &up);
    QCOMPARE(spin.value(), 6);
}

VELLORIA_TEST_MAIN(tst_QvEventFilter)
#include "tst_QvEventFilter.moc"
