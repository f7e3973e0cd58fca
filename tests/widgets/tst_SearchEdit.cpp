/*
 * Checks a search field made of an outer widget and an inner line field that holds a search button
 * and a clear button. The tests reach through the outer widget to the inner parts, act on those,
 * and watch the signals and state that come out of the outer one. Painting is tested by comparing
 * grabbed images of a field with a prompt and one without. The widgets are never shown, so the
 * checks avoid anything that needs a visible window.
 */
#include "TestMain.h"
#include "widgets/SearchEdit.h"
#include "widgets/SearchEdit_win.h"

#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

class tst_SearchEdit : public QObject
{
    Q_OBJECT

private:
    static SearchEdit_win *lineField(SearchEdit &edit)
    {
        return edit.findChild<SearchEdit_win *>();
    }
    // The buttons are told apart only by their order among the children: search first, clear
    // second. Creating them in another order would swap the two helpers. value() gives null
    // instead of failing when a button is missing.
    static QToolButton *clearButton(SearchEdit_win *field)
    {
        return field->findChildren<QToolButton *>().value(1);
    }
    static QToolButton *searchButton(SearchEdit_win *field)
    {
        return field->findChildren<QToolButton *>().value(0);
    }
    // The event is ignored first, so true means that some widget took the key. Unaccepted keys
    // also travel on to the parents, so false means that none of them wanted it.
    static bool keyAccepted(QWidget *w, int key, Qt::KeyboardModifiers modifiers)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        event.ignore();
        QCoreApplication::sendEvent(w, &event);
        return event.isAccepted();
    }
    // Delivers only the focus event; the widget does not really get the focus, which would need an
    // active window.
    static void sendFocus(QWidget *w, QEvent::Type type)
    {
        QFocusEvent event(type, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(w, &event);
    }

private slots:
    void sizeHints();
    void buttonsAndIcons();
    void clearButtonFollowsTheText();
    void clearButtonEmitsChangedThenEdited();
    void keysStayOrGoOn();
    void menuSignals();
    void promptPainting();
};

void tst_SearchEdit::sizeHints()
{
    SearchEdit edit(nullptr, QStringLiteral("Type some text to filter the list"));
    SearchEdit_win *field = lineField(edit);
    QVERIFY(field);
    QCOMPARE(field->sizeHint(), QSize(200, 24));
    QCOMPARE(field->minimumSizeHint(), QSize(74, 24));
    QCOMPARE(edit.sizeHint(), edit.layout()->sizeHint());
    // Maximum lets the widget shrink but not grow beyond its size hint; the height is fixed.
    QCOMPARE(edit.sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
    QCOMPARE(edit.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
}

void tst_SearchEdit::buttonsAndIcons()
{
    SearchEdit edit;
    SearchEdit_win *field = lineField(edit);
    for (QToolButton *button : {searchButton(field), clearButton(field)}) {
        QCOMPARE(button->iconSize(), QSize(22, 23));
        QVERIFY(!button->icon().isNull());
        // Clicking a button must not take the focus away from the text.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
    QCOMPARE(searchButton(field)->popupMode(), QToolButton::InstantPopup);
}

void tst_SearchEdit::clearButtonFollowsTheText()
{
    SearchEdit edit;
    SearchEdit_win *field = lineField(edit);
    QToolButton *clear = clearButton(field);
    // The window is never shown, so isVisible() would be false in either state; isHidden() tells
    // whether the button itself was hidden.
    QVERIFY(clear->isHidden());
    edit.setText(QStringLiteral("a"));
    QVERIFY(!clear->isHidden());
    edit.clear();
    QVERIFY(clear->isHidden());
    edit.setText(QStringLiteral("ab"));
    clear->click();
    QVERIFY(clear->isHidden());
    QCOMPARE(edit.text(), QString());
}

void tst_SearchEdit::clearButtonEmitsChangedThenEdited()
{
    SearchEdit edit;
    QStringList log;
    // Both signals write to one list, so their order is checked and not just their number.
    connect(&edit, &SearchEdit::textChanged, this,
            [&log](const QString &t) { log << "changed:" + t; });
    connect(&edit, &SearchEdit::textEdited, this,
            [&log](const QString &t) { log << "edited:" + t; });

    edit.setText(QStringLiteral("shoes"));
    QCOMPARE(log, QStringList{"changed:shoes"});
    log.clear();
    // The button counts as an edit by the user, so textEdited follows textChanged, while setText()
    // above emitted textChanged alone.
    clearButton(lineField(edit))->click();
    QCOMPARE(log, (QStringList{"changed:", "edited:"}));
}

void tst_SearchEdit::keysStayOrGoOn()
{
    SearchEdit edit;
    SearchEdit_win *field = lineField(edit);
    QSignalSpy returned(&edit, &SearchEdit::returnPressed);
    QVERIFY(keyAccepted(field, Qt::Key_Return, Qt::NoModifier));
    QCOMPARE(returned.count(), 1);
    QVERIFY(!keyAccepted(field, Qt::Key_Escape, Qt::NoModifier));
    // Only a plain Return is kept; with Shift it goes on to the parent, as Escape does.
    QVERIFY(!keyAccepted(field, Qt::Key_Return, Qt::ShiftModifier));

    field->setText(QStringLiteral("x"));
    // Tried again with text in the field, because Escape must neither be taken nor clear it.
    QVERIFY(!keyAccepted(field, Qt::Key_Escape, Qt::NoModifier));
    QCOMPARE(field->text(), QStringLiteral("x"));
}

void tst_SearchEdit::menuSignals()
{
    SearchEdit edit;
    QMenu first;
    QAction *a = first.addAction(QStringLiteral("Name"));
    QMenu second;
    QAction *b = second.addAction(QStringLiteral("Price"));
    QSignalSpy triggered(&edit, &SearchEdit::triggered);

    QCOMPARE(edit.menu(), nullptr);
    edit.setMenu(&first);
    QCOMPARE(searchButton(lineField(edit))->menu(), &first);
    a->trigger();
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(triggered.at(0).at(0).value<QAction *>(), a);

    edit.setMenu(&second);
    QCOMPARE(edit.menu(), &second);
    // The replaced menu must be disconnected: its action still works but is no longer reported, so
    // the count stays at 1.
    a->trigger();
    QCOMPARE(triggered.count(), 1);
    b->trigger();
    QCOMPARE(triggered.count(), 2);
}

void tst_SearchEdit::promptPainting()
{
    // The two fields differ only in the prompt. They share font and size, so the images can be
    // compared pixel by pixel.
    SearchEdit_win prompted(nullptr, QStringLiteral("Enter a search keyword"));
    SearchEdit_win plain(nullptr, QString());
    for (SearchEdit_win *field : {&prompted, &plain}) {
        field->setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        field->resize(200, 24);
    }
    const QImage empty = plain.grab().toImage();
    QVERIFY(prompted.grab().toImage() != empty);

    // The prompt is drawn in the disabled text colour.
    const QColor grey = prompted.palette().color(QPalette::Disabled, QPalette::Text);
    const QImage shown = prompted.grab().toImage();
    // Smoothed glyph edges blend with the background, so one pixel of the exact colour is enough.
    bool found = false;
    for (int y = 0; y < shown.height() && !found; ++y) {
        for (int x = 0; x < shown.width() && !found; ++x)
            found = shown.pixelColor(x, y) == grey;
    }
    QVERIFY(found);

    sendFocus(&prompted, QEvent::FocusIn);
    sendFocus(&plain, QEvent::FocusIn);
    // With the focus the prompt disappears, and the field looks just like the one that has none.
    QCOMPARE(prompted.grab().toImage(), plain.grab().toImage());
    sendFocus(&prompted, QEvent::FocusOut);
    sendFocus(&plain, QEvent::FocusOut);
    QCOMPARE(prompted.grab().toImage(), shown);

    prompted.setText(QStringLiteral("x"));
    plain.setText(QStringLiteral("x"));
    QCOMPARE(prompted.grab().toImage(), plain.grab().toImage());
    // Emptying the field brings the prompt back, in exactly the same picture as before.
    prompted.clear();
    QCOMPARE(prompted.grab().toImage(), shown);

    prompted.showPrompt(false);
    QCOMPARE(prompted.grab().toImage(), empty);
}

VELLORIA_TEST_MAIN(tst_SearchEdit)
#include "tst_SearchEdit.moc"
