/*
 * Runs StylizedMessageBox through its own modal loop and checks results, layout and button state.
 * exec() and the static calls block, so a test first arms whenShown() with an action and then
 * starts the box. A timer finds the running box and hands it to the action, which ends it by
 * click, key, close or accept. What the action notes in captured locals is compared after the
 * blocking call has returned. Layout and flag checks need no loop and read the box directly.
 */
#include "TestMain.h"
#include "widgets/StylizedMessageBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs the action on the message box once it runs modally; the box is closed after a while
// should the action not end it, so that a fault cannot hang the test.
void whenShown(const std::function<void(StylizedMessageBox *)> &action)
{
    auto *poll = new QTimer;
    // The counter lives on the heap because the lambda runs after this function has returned, when
    // a local would be gone. The callback that ends the polling frees it.
    auto *waited = new int(0);
    QObject::connect(poll, &QTimer::timeout, [poll, waited, action] {
        auto *box = qobject_cast<StylizedMessageBox *>(QApplication::activeModalWidget());
        // A poll that finds no visible box returns and tries again. The 500th such poll, after
        // about five seconds at 10 ms each, falls through to the cleanup without running the
        // action.
        if (box && box->isVisible())
            action(box);
        else if (++*waited < 500)
            return;
        // The timer is still emitting the signal that runs this lambda, so its deletion is left to
        // the event loop.
        poll->deleteLater();
        delete waited;
    });
    poll->start(10);
}

// Returns null when the layout is no grid, the cell is empty or the widget there is not a label. A
// label spanning several cells is found from each cell it covers.
QLabel *labelAt(StylizedMessageBox &box, int row, int column)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    QLayoutItem *item = grid ? grid->itemAtPosition(row, column) : nullptr;
    return item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
}

} // namespace

class tst_StylizedMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void staticResult_data();
    void staticResult();
    void questionResult();
    void layoutAndWindow();
    void detailLabelFollowsText_data();
    void detailLabelFollowsText();
    void lastClickWins();
    void defaultButton();
    void noDefaultButtonChangesNothing();
};

void tst_StylizedMessageBox::staticResult_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("expected");

    // 0x400 is the value of QDialogButtonBox::Ok: the static calls return the button clicked, not
    // the dialog code Accepted, which is 1. Ending the box without a click gives 0.
    QTest::newRow("Ok clicked") << "ok" << 0x400;
    QTest::newRow("Escape") << "escape" << 0;
    QTest::newRow("close button") << "close" << 0;
    QTest::newRow("Help then close") << "help" << int(QDialogButtonBox::Help);
}

void tst_StylizedMessageBox::staticResult()
{
    QFETCH(QString, action);
    QFETCH(int, expected);

    QString title;
    whenShown([&](StylizedMessageBox *box) {
        title = box->windowTitle();
        if (action == "ok")
            box->buttonBox()->button(QDialogButtonBox::Ok)->click();
        else if (action == "escape")
            QTest::keyClick(box, Qt::Key_Escape);
        else if (action == "help")
            box->buttonBox()->button(QDialogButtonBox::Help)->click();
        // Help does not end the box, so that row must close it too or the static call would not
        // return. The result is still Help, because closing does not count as a click.
        if (action == "close" || action == "help")
            box->close();
    });
    const QDialogButtonBox::StandardButtons buttons
        = action == "help" ? QDialogButtonBox::Ok | QDialogButtonBox::Help : QDialogButtonBox::Ok;
    const int result = StylizedMessageBox::information(
        nullptr, "Title", "Text", QString(), QString(), buttons, QDialogButtonBox::NoButton);
    QCOMPARE(result, expected);
    QCOMPARE(title, QStringLiteral("Title"));
}

void tst_StylizedMessageBox::questionResult()
{
    bool noIsDefault = false;
    whenShown([&](StylizedMessageBox *box) {
        // The default flag has to be read here, while the box exists; the static call returns only
        // a number. Return then clicks No, which shows that the key does not reach Yes.
        QPushButton *no = box->buttonBox()->button(QDialogButtonBox::No);
        noIsDefault = no->isDefault();
        QTest::keyClick(no, Qt::Key_Return);
    });
    const int result = StylizedMessageBox::question(
        nullptr, "Question", "Remove the page?", "It cannot be restored.", QString(),
        QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No);
    QVERIFY(noIsDefault);
    QCOMPARE(result, int(QDialogButtonBox::No));
}

void tst_StylizedMessageBox::layoutAndWindow()
{
    // 500 wide characters in all three texts would stretch a hint computed from the labels, so an
    // unchanged 400 by 100 shows that it ignores them. The 0x103 expected below is Qt::Dialog,
    // 0x3, plus the fixed-size hint, 0x100.
    const QString longText(500, QLatin1Char('w'));
    StylizedMessageBox box(nullptr, QPixmap(), longText, longText, longText);
    QCOMPARE(box.sizeHint(), QSize(400, 100));
    // Qt adds the title and button hints of a dialog; the type and the fixed size are ours.
    QCOMPARE(int(box.windowFlags() & (Qt::WindowType_Mask | Qt::MSWindowsFixedSizeDialogHint)),
             0x103);
    QVERIFY(box.windowTitle().isEmpty());

    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    QVERIFY(grid);
    QCOMPARE(grid->itemAtPosition(4, 0)->widget(), box.buttonBox());
    // Row 3 stays free between the detail label and the buttons; defaultButton() puts a widget of
    // its own there.
    QCOMPARE(grid->itemAtPosition(3, 0), nullptr);
    QCOMPARE(grid->itemAtPosition(3, 1), nullptr);
    QCOMPARE(labelAt(box, 0, 1)->text(), longText);
    QCOMPARE(labelAt(box, 1, 1)->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QCOMPARE(labelAt(box, 0, 0)->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    QVERIFY(labelAt(box, 2, 1)->wordWrap());

    int row, column, rowSpan, columnSpan;
    // itemAtPosition() does not tell where an item begins or ends, so the spans are read by index.
    // The icon covers rows 0 and 1 beside the two texts, and the detail label covers both columns
    // of row 2.
    grid->getItemPosition(grid->indexOf(labelAt(box, 0, 0)), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({0, 0, 2, 1}));
    grid->getItemPosition(grid->indexOf(labelAt(box, 2, 0)), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QList<int>({row, column, rowSpan, columnSpan}), QList<int>({2, 0, 1, 2}));
}

void tst_StylizedMessageBox::detailLabelFollowsText_data()
{
    QTest::addColumn<QString>("constructed");
    QTest::addColumn<QString>("setBeforeExec");
    QTest::addColumn<bool>("visible");

    QTest::newRow("empty") << QString() << QString() << false;
    QTest::newRow("set before exec") << QString() << "Details" << true;
    QTest::newRow("constructed") << "Details"
                                 << "Details" << true;
    QTest::newRow("emptied before exec") << "Details" << QString() << false;
}

void tst_StylizedMessageBox::detailLabelFollowsText()
{
    QFETCH(QString, constructed);
    QFETCH(QString, setBeforeExec);
    QFETCH(bool, visible);

    StylizedMessageBox box(nullptr, QPixmap(), "Text", QString(), constructed);
    box.setStandardButtons(QDialogButtonBox::Ok);
    box.setDetailedText(setBeforeExec);
    QCOMPARE(box.detailedText(), setBeforeExec);
    // Starts as the opposite of the expected value, so the comparison fails if the action never
    // ran. The text in force when exec() starts decides the visibility, whatever the constructor
    // was given.
    bool shown = !visible;
    whenShown([&](StylizedMessageBox *running) {
        shown = labelAt(*running, 2, 0)->isVisible();
        running->accept();
    });
    QCOMPARE(box.exec(), int(QDialog::Accepted));
    QCOMPARE(shown, visible);
}

// The clicked button outlives the modal loop. Help is clicked, then the box is closed, so exec()
// reports Rejected while both accessors still name Help. Before any click they report null and
// NoButton.
void tst_StylizedMessageBox::lastClickWins()
{
    StylizedMessageBox box(nullptr, QPixmap(), "Text", QString(), QString());
    box.setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Help);
    QCOMPARE(box.clickedButton(), nullptr);
    QCOMPARE(box.clickedStandardButton(), QDialogButtonBox::NoButton);
    QSignalSpy help(&box, &StylizedMessageBox::helpRequested);
    QSignalSpy clicked(&box, &StylizedMessageBox::clicked);
    QPushButton *helpButton = box.buttonBox()->button(QDialogButtonBox::Help);

    whenShown([&](StylizedMessageBox *running) {
        helpButton->click();
        // Help leaves the box open.
        QVERIFY(running->isVisible());
        running->close();
    });
    QCOMPARE(box.exec(), int(QDialog::Rejected));
    QCOMPARE(box.clickedStandardButton(), QDialogButtonBox::Help);
    QCOMPARE(box.clickedButton(), helpButton);
    QCOMPARE(help.count(), 1);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).value<QAbstractButton *>(), helpButton);
}

void tst_StylizedMessageBox::defaultButton()
{
    StylizedMessageBox box(nullptr, QPixmap(), "Text", QString(), QString());
    box.setStandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::No);
    // This button is a child of the box but not of its button box. Its autoDefault is switched on
    // so that the loop below can show setDefaultButton() clearing the flag on foreign buttons as
    // well.
    auto *own = new QPushButton("Own", &box);
    own->setAutoDefault(true);
    qobject_cast<QGridLayout *>(box.layout())->addWidget(own, 3, 1, 1, 1);
    QPushButton *yes = box.buttonBox()->button(QDialogButtonBox::Yes);
    box.setDefaultButton(QDialogButtonBox::Yes);

    for (QPushButton *button : box.findChildren<QPushButton *>()) {
        QVERIFY(!button->autoDefault());
        QCOMPARE(button->isDefault(), button == yes);
    }
    // Focus is read inside the modal loop. Return is sent to the dialog rather than to the button,
    // so it reaches Yes only through the default button that QDialog looks up.
    QWidget *focused = nullptr;
    whenShown([&](StylizedMessageBox *running) {
        focused = running->focusWidget();
        QTest::keyClick(running, Qt::Key_Return);
    });
    box.exec();
    QCOMPARE(focused, yes);
    QCOMPARE(box.clickedStandardButton(), QDialogButtonBox::Yes);
}

void tst_StylizedMessageBox::noDefaultButtonChangesNothing()
{
    StylizedMessageBox box(nullptr, QPixmap(), "Text", QString(), QString());
    box.setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // Collects two flags for each button in findChildren() order. The set of buttons does not
    // change between the two calls, so the lists can be compared entry by entry.
    const auto state = [&box] {
        QList<bool> flags;
        for (QPushButton *button : box.findChildren<QPushButton *>())
            flags << button->isDefault() << button->autoDefault();
        return flags;
    };
    const QList<bool> before = state();
    box.setDefaultButton(QDialogButtonBox::NoButton);
    box.setDefaultButton(QDialogButtonBox::Save); // not in the box
    QCOMPARE(state(), before);
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after
// it.
VELLORIA_TEST_MAIN(tst_StylizedMessageBox)
#include "tst_StylizedMessageBox.moc"
