/*
 * Tests the frame that joins buttons into one strip and sends their signals on. Most tests start
 * with addThree and then insert, take, delete or click buttons, and check that the list, the
 * layout and the style of each button still agree. A button's style follows its position: Left,
 * Center and Right in a strip, Single when it is alone. Ownership matters throughout, because the
 * group is the parent of buttons added to it but gives up those that are taken.
 */
#include "TestMain.h"
#include "widgets/StylizedButtonGroup.h"
#include "widgets/StylizedButtonV2.h"

#include <QAction>
#include <QLayout>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Styles = QList<StylizedButtonV2::Style>;

namespace {

// Collects the styles in the order of the group's list, so one comparison covers both the number
// of buttons and the shape of each.
Styles styles(const StylizedButtonGroup &group)
{
    Styles result;
    for (const StylizedButtonV2 *button : group.buttons())
        result << button->buttonStyle();
    return result;
}

// The buttons are created without a parent and become children of the group when added, so they
// are deleted with it unless a test takes them out.
QList<StylizedButtonV2 *> addThree(StylizedButtonGroup &group)
{
    const QList<StylizedButtonV2 *> buttons{new StylizedButtonV2, new StylizedButtonV2,
                                            new StylizedButtonV2};
    group.addButtons(buttons);
    return buttons;
}

} // namespace

class tst_StylizedButtonGroup : public QObject
{
    Q_OBJECT

private slots:
    void stylesFollowButtons();
    void takeButton();
    void deletedElsewhereAndClear();
    void nullAndRepeatedButtons();
    void orientation_data();
    void orientation();
    void signalsByIdAndButton();
    void checking();
    void themeForLaterInsertions();
    void lookups();
};

void tst_StylizedButtonGroup::stylesFollowButtons()
{
    StylizedButtonGroup group;
    // With this policy the size hint is also the upper limit, so a layout won't stretch the strip
    // sideways.
    QCOMPARE(group.sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
    const QList<StylizedButtonV2 *> buttons = addThree(group);
    QCOMPARE(styles(group),
             (Styles{StylizedButtonV2::Left, StylizedButtonV2::Center, StylizedButtonV2::Right}));
    for (StylizedButtonV2 *button : buttons)
        QCOMPARE(button->parentWidget(), &group);

    auto *first = new StylizedButtonV2;
    group.insertButton(0, first);
    QCOMPARE(group.buttonAt(0), first);
    QCOMPARE(group.layout()->itemAt(0)->widget(), first);
    // The button that was Left until now must turn into a Center one, since the new button took
    // its place at the front.
    QCOMPARE(styles(group), (Styles{StylizedButtonV2::Left, StylizedButtonV2::Center,
                                    StylizedButtonV2::Center, StylizedButtonV2::Right}));
}

void tst_StylizedButtonGroup::takeButton()
{
    StylizedButtonGroup group;
    const QList<StylizedButtonV2 *> buttons = addThree(group);
    // Taking a button clears its parent, so the test has to own it. The pointer is declared after
    // the group and is therefore destroyed first.
    std::unique_ptr<StylizedButtonV2> middle(buttons.at(1));
    group.takeButton(middle.get());
    QCOMPARE(middle->parent(), nullptr);
    QCOMPARE(middle->property("SAFE_TO_REPARENT"), QVariant(false));
    // A button that the group doesn't hold has the id -1.
    QCOMPARE(group.id(middle.get()), -1);
    QCOMPARE(styles(group), (Styles{StylizedButtonV2::Left, StylizedButtonV2::Right}));
    QCOMPARE(group.layout()->count(), 2);

    // A button taken out no longer answers to the group.
    group.takeButton(middle.get());
    QCOMPARE(group.count(), 2);

    auto *action = new QAction(&group);
    buttons.at(2)->setDefaultAction(action);
    std::unique_ptr<StylizedButtonV2> last(buttons.at(2));
    // The button is found through its default action. One button remains after that, and it has to
    // change from Left to Single.
    group.takeButtonForAction(action);
    QCOMPARE(last->parent(), nullptr);
    QCOMPARE(styles(group), Styles{StylizedButtonV2::Single});

    // A button removed without being taken stays a child of the frame.
    group.removeButton(buttons.at(0));
    QCOMPARE(group.count(), 0);
    QCOMPARE(buttons.at(0)->parentWidget(), &group);
}

void tst_StylizedButtonGroup::deletedElsewhereAndClear()
{
    StylizedButtonGroup group;
    QList<StylizedButtonV2 *> buttons = addThree(group);
    delete buttons.at(1);
    QCOMPARE(group.count(), 2);
    // The second button had the id -3. From here on the local list still contains the deleted
    // pointer at index 1, so only 0 and 2 may be used.
    QCOMPARE(group.button(-3), nullptr);
    QCOMPARE(styles(group), (Styles{StylizedButtonV2::Left, StylizedButtonV2::Right}));
    QCOMPARE(group.layout()->count(), 2);

    QPointer<StylizedButtonV2> first = buttons.at(0);
    QPointer<StylizedButtonV2> last = buttons.at(2);
    group.clear();
    QCOMPARE(group.count(), 0);
    // No event loop runs between clear() and this line, so the buttons must have been deleted at
    // once, not by deleteLater().
    QVERIFY(!first);
    QVERIFY(!last);
    QCOMPARE(group.checkedButton(), nullptr);
}

void tst_StylizedButtonGroup::nullAndRepeatedButtons()
{
    StylizedButtonGroup group;
    const QList<StylizedButtonV2 *> buttons = addThree(group);
    group.addButton(nullptr);
    group.addButton(buttons.at(0));
    // The button already sits at index 1 and is not moved to 2: inserting a known button leaves
    // the order alone.
    group.insertButton(2, buttons.at(1));
    QCOMPARE(group.buttons(), buttons);
    QCOMPARE(group.layout()->count(), 3);
    QCOMPARE(styles(group),
             (Styles{StylizedButtonV2::Left, StylizedButtonV2::Center, StylizedButtonV2::Right}));
}

void tst_StylizedButtonGroup::orientation_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("hint");

    // The default theme: left 32 × 17, centre and right 31 × 17.
    QTest::newRow("row") << int(Qt::Horizontal) << QSize(94, 17);
    QTest::newRow("column") << int(Qt::Vertical) << QSize(17, 94);
}

void tst_StylizedButtonGroup::orientation()
{
    QFETCH(int, orientation);
    QFETCH(QSize, hint);

    StylizedButtonGroup group(nullptr, orientation);
    const QList<StylizedButtonV2 *> buttons = addThree(group);
    QCOMPARE(group.orientation(), orientation);
    for (StylizedButtonV2 *button : buttons)
        QCOMPARE(int(button->orientation()), orientation);
    QCOMPARE(group.sizeHint(), hint);
    QCOMPARE(group.minimumSizeHint(), hint);

    // Other values change nothing; switching restyles every button.
    group.setOrientation(7);
    QCOMPARE(group.orientation(), orientation);
    const int other = orientation == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal;
    group.setOrientation(other);
    for (StylizedButtonV2 *button : buttons)
        QCOMPARE(int(button->orientation()), other);
    QCOMPARE(group.sizeHint(), hint.transposed());
}

void tst_StylizedButtonGroup::signalsByIdAndButton()
{
    StylizedButtonGroup group;
    const QList<StylizedButtonV2 *> buttons = addThree(group);
    StylizedButtonV2 *second = buttons.at(1);
    // Buttons added without an id are numbered downwards from -2, as in QButtonGroup, where -1
    // means no button.
    QCOMPARE(group.id(buttons.at(0)), -2);
    QCOMPARE(group.id(second), -3);

    // Each signal exists once with the id and once with the button, so qOverload has to name the
    // one to watch.
    QSignalSpy clickedId(&group, qOverload<int>(&StylizedButtonGroup::buttonClicked));
    QSignalSpy clickedButton(&group,
                             qOverload<StylizedButtonV2 *>(&StylizedButtonGroup::buttonClicked));
    QSignalSpy pressedId(&group, qOverload<int>(&StylizedButtonGroup::buttonPressed));
    QSignalSpy pressedButton(&group,
                             qOverload<StylizedButtonV2 *>(&StylizedButtonGroup::buttonPressed));
    QSignalSpy releasedId(&group, qOverload<int>(&StylizedButtonGroup::buttonReleased));
    QSignalSpy releasedButton(&group,
                              qOverload<StylizedButtonV2 *>(&StylizedButtonGroup::buttonReleased));

    group.resize(group.sizeHint());
    // Presses and releases at the centre of the button, which must give each of the six signals
    // exactly once.
    QTest::mouseClick(second, Qt::LeftButton);
    for (QSignalSpy *spy : {&clickedId, &pressedId, &releasedId}) {
        QCOMPARE(spy->count(), 1);
        QCOMPARE(spy->at(0).at(0).toInt(), -3);
    }
    for (QSignalSpy *spy : {&clickedButton, &pressedButton, &releasedButton}) {
        QCOMPARE(spy->count(), 1);
        QCOMPARE(spy->at(0).at(0).value<StylizedButtonV2 *>(), second);
    }

    group.setId(second, 1);
    QCOMPARE(group.button(1), second);
    second->click();
    QCOMPARE(clickedId.count(), 2);
    // The spies keep their earlier entries, so the second click is at index 1. It carries the new
    // id, not the -3 from before.
    QCOMPARE(clickedId.at(1).at(0).toInt(), 1);
}

void tst_StylizedButtonGroup::checking()
{
    StylizedButtonGroup group;
    const QList<StylizedButtonV2 *> buttons = addThree(group);
    for (StylizedButtonV2 *button : buttons)
        button->setCheckable(true);
    // A plain QButtonGroup starts out exclusive, this group doesn't, so two buttons can be checked
    // at the same time.
    QVERIFY(!group.exclusive());
    buttons.at(0)->click();
    buttons.at(2)->click();
    QVERIFY(buttons.at(0)->isChecked());
    QVERIFY(buttons.at(2)->isChecked());

    group.setExclusive(true);
    buttons.at(1)->click();
    QCOMPARE(group.checkedButton(), buttons.at(1));
    QCOMPARE(group.checkedId(), -3);
    // Button 2 was the last one checked before the group became exclusive, and it has to give way
    // to the button clicked now.
    QVERIFY(!buttons.at(2)->isChecked());
}

void tst_StylizedButtonGroup::themeForLaterInsertions()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QImage picture(32, 17, QImage::Format_ARGB32);
    picture.fill(Qt::darkCyan);
    // A released picture for the Single style is enough to make a folder a valid theme.
    QVERIFY(picture.save(dir.filePath("single-released.png")));

    StylizedButtonGroup group;
    QVERIFY(group.theme().isEmpty());
    auto *before = new StylizedButtonV2;
    group.addButton(before);
    group.setTheme(dir.path());
    // Setting the theme doesn't reach buttons that are already in the group; it is handed to those
    // added afterwards.
    QCOMPARE(before->theme(), QStringLiteral(":/StylizedButtonV2"));
    auto *after = new StylizedButtonV2;
    group.addButton(after);
    QCOMPARE(after->theme(), dir.path());
}

void tst_StylizedButtonGroup::lookups()
{
    StylizedButtonGroup group;
    const QList<StylizedButtonV2 *> buttons = addThree(group);
    // Positions outside 0 to 2 and unknown ids give a null pointer, so callers can look up without
    // checking the range first.
    QCOMPARE(group.buttonAt(-1), nullptr);
    QCOMPARE(group.buttonAt(3), nullptr);
    QCOMPARE(group.buttonAt(2), buttons.at(2));
    QCOMPARE(group.button(42), nullptr);
    group.setAlignment(Qt::AlignRight);
    QCOMPARE(group.alignment(), Qt::AlignRight);
}

VELLORIA_TEST_MAIN(tst_StylizedButtonGroup)
#include "tst_StylizedButtonGroup.moc"
