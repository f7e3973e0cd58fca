/*
 * Checks two rows of toggle buttons, one for text style and one for alignment, through their
 * public setters, simulated clicks and signal spies. Each test builds its own row on the stack, so
 * no state passes between tests and their order does not matter. Where only later changes count,
 * the row is put in its starting state before the spies are attached. Buttons are reached by their
 * tooltip text, which ties the tests to the untranslated English strings.
 */
#include "TestMain.h"
#include "editor/GroupTextAlignmentButtonWidget.h"
#include "editor/GroupTextStyleButtonWidget.h"

#include <QAbstractButton>
#include <QEvent>
#include <QSignalSpy>
#include <QTest>

// Qt Test runs each private slot as a test, except that alignmentValues_data() supplies the rows
// for alignmentValues(); the _data suffix links the two.
class tst_GroupTextButtonWidgets : public QObject
{
    Q_OBJECT

private slots:
    void setStyleEmitsTheFullSetOnce();
    void clickKeepsOtherStyles();
    void languageChangeReloadsIcons();
    void alignmentValues_data();
    void alignmentValues();
    void alignmentStartsLeftSilently();
    void hiddenButtonsTakeNoRoom();
};

using Style = GroupTextStyleButtonWidget::Style;
using StyleFlag = GroupTextStyleButtonWidget::StyleFlag;

// The search is recursive and also finds hidden buttons. Callers use the result without a null
// check, so the text has to match a tooltip exactly.
static QAbstractButton *groupButtonWithToolTip(QWidget *row, const QString &toolTip)
{
    const QList<QAbstractButton *> buttons = row->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        if (button->toolTip() == toolTip)
            return button;
    }
    return nullptr;
}

void tst_GroupTextButtonWidgets::setStyleEmitsTheFullSetOnce()
{
    GroupTextStyleButtonWidget row;
    QSignalSpy styles(&row, &GroupTextStyleButtonWidget::styleChanged);
    QSignalSpy flags(&row, &GroupTextStyleButtonWidget::styleFlagChanged);
    QSignalSpy values(&row, &GroupTextStyleButtonWidget::valueChanged);

    row.setStyle(GroupTextStyleButtonWidget::Bold | GroupTextStyleButtonWidget::Underline);
    QCOMPARE(int(row.style()), 5);
    QCOMPARE(styles.size(), 1);
    QCOMPARE(int(styles.at(0).at(0).value<Style>()), 5);
    // Setting the style from code reports all three flags, even Italic, which was off before and
    // stays off. A click reports just the flag it toggled, as clickKeepsOtherStyles() checks.
    QCOMPARE(flags.size(), 3);
    const QList<QPair<StyleFlag, bool>> expected = {{GroupTextStyleButtonWidget::Bold, true},
                                                    {GroupTextStyleButtonWidget::Italic, false},
                                                    {GroupTextStyleButtonWidget::Underline, true}};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(flags.at(i).at(0).value<StyleFlag>(), expected.at(i).first);
        QCOMPARE(flags.at(i).at(1).toBool(), expected.at(i).second);
    }
    QCOMPARE(values.size(), 1);
    QCOMPARE(values.at(0).at(0).toInt(), 5);

    // The same style again, or with foreign bits only added: nothing.
    row.setStyle(GroupTextStyleButtonWidget::Bold | GroupTextStyleButtonWidget::Underline);
    // 5 | 8 is 13; the row drops the 8 and is left with 5, its current style.
    row.setValue(5 | 8);
    QCOMPARE(styles.size(), 1);
    QCOMPARE(flags.size(), 3);
    QCOMPARE(values.size(), 1);
}

void tst_GroupTextButtonWidgets::clickKeepsOtherStyles()
{
    GroupTextStyleButtonWidget row;
    // Set before the spies exist, so the signals from this call are not counted below.
    row.setValue(GroupTextStyleButtonWidget::Bold);
    QSignalSpy styles(&row, &GroupTextStyleButtonWidget::styleChanged);
    QSignalSpy flags(&row, &GroupTextStyleButtonWidget::styleFlagChanged);
    QSignalSpy values(&row, &GroupTextStyleButtonWidget::valueChanged);
    groupButtonWithToolTip(&row, QStringLiteral("Italic"))->click();
    // Bold is 1 and Italic adds 2, so 3 shows that the click did not clear Bold.
    QCOMPARE(int(row.style()), 3);
    QCOMPARE(int(styles.at(0).at(0).value<Style>()), 3);
    QCOMPARE(flags.size(), 1);
    QCOMPARE(flags.at(0).at(0).value<StyleFlag>(), GroupTextStyleButtonWidget::Italic);
    QVERIFY(flags.at(0).at(1).toBool());
    QCOMPARE(values.at(0).at(0).toInt(), 3);
}

void tst_GroupTextButtonWidgets::languageChangeReloadsIcons()
{
    GroupTextStyleButtonWidget row;
    QAbstractButton *bold = groupButtonWithToolTip(&row, QStringLiteral("Bold"));
    QVERIFY(!bold->icon().isNull());
    // With the icon blanked first, a non-null icon at the end can only come from handling the
    // event. sendEvent() delivers synchronously, so no event loop is needed.
    bold->setIcon(QIcon());
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&row, &change);
    QVERIFY(!bold->icon().isNull());
}

void tst_GroupTextButtonWidgets::alignmentValues_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("emissions");
    // Starting from Right, so that Left is a change.
    QTest::newRow("0 is left") << 0 << int(Qt::AlignLeft) << 1;
    QTest::newRow("-1 is left") << -1 << int(Qt::AlignLeft) << 1;
    // The absolute bit is dropped, which leaves Right, the starting value, so nothing is emitted.
    QTest::newRow("absolute right")
        << int(Qt::AlignRight | Qt::AlignAbsolute) << int(Qt::AlignRight) << 0;
    QTest::newRow("centre") << int(Qt::AlignHCenter) << int(Qt::AlignHCenter) << 1;
    // A vertical bit makes the row refuse the whole value: Left is not picked out of it and Right
    // stays.
    QTest::newRow("vertical bit: unchanged")
        << int(Qt::AlignLeft | Qt::AlignTop) << int(Qt::AlignRight) << 0;
}

void tst_GroupTextButtonWidgets::alignmentValues()
{
    QFETCH(int, value);
    QFETCH(int, expected);
    QFETCH(int, emissions);
    GroupTextAlignmentButtonWidget row;
    row.setAlignment(Qt::AlignRight);
    QSignalSpy alignments(&row, &GroupTextAlignmentButtonWidget::alignmentChanged);
    // valueChanged is overloaded with and without an int, so qOverload has to choose; both forms
    // must fire equally often.
    QSignalSpy values(&row, qOverload<int>(&GroupTextAlignmentButtonWidget::valueChanged));
    QSignalSpy bare(&row, qOverload<>(&GroupTextAlignmentButtonWidget::valueChanged));
    row.setValue(value);
    QCOMPARE(int(row.alignment()), expected);
    QCOMPARE(alignments.size(), emissions);
    QCOMPARE(values.size(), emissions);
    QCOMPARE(bare.size(), emissions);
    // Rows that expect no emission leave the spy empty, and at(0) would then be out of range.
    if (emissions)
        QCOMPARE(values.at(0).at(0).toInt(), expected);
}

void tst_GroupTextButtonWidgets::alignmentStartsLeftSilently()
{
    GroupTextAlignmentButtonWidget row;
    QCOMPARE(row.alignment(), Qt::Alignment(Qt::AlignLeft));
    QVERIFY(groupButtonWithToolTip(&row, QStringLiteral("Left"))->isChecked());
    QSignalSpy values(&row, qOverload<int>(&GroupTextAlignmentButtonWidget::valueChanged));
    row.setValue(Qt::AlignLeft);
    QCOMPARE(values.size(), 0);
}

void tst_GroupTextButtonWidgets::hiddenButtonsTakeNoRoom()
{
    GroupTextAlignmentButtonWidget row;
    // isHidden() works here although the row is never shown; isVisible() would be false for every
    // button.
    QVERIFY(groupButtonWithToolTip(&row, QStringLiteral("Justify"))->isHidden());
    int width = 0;
    int height = 0;
    for (const QString &name :
         {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")}) {
        const QSize hint = groupButtonWithToolTip(&row, name)->minimumSizeHint();
        width += hint.width();
        height = qMax(height, hint.height());
    }
    // Three visible buttons have two gaps of one pixel, hence width + 2. Enabling Justify adds its
    // own width and a third gap, hence width + 3 below.
    QCOMPARE(row.minimumSizeHint(), QSize(width + 2, height));

    row.setButtonEnabled(Qt::AlignJustify);
    QCOMPARE(
        row.minimumSizeHint().width(),
        width + 3
            + groupButtonWithToolTip(&row, QStringLiteral("Justify"))->minimumSizeHint().width());

    GroupTextStyleButtonWidget style;
    for (auto flag : {GroupTextStyleButtonWidget::Bold, GroupTextStyleButtonWidget::Italic,
                      GroupTextStyleButtonWidget::Underline})
        style.setButtonEnabled(flag, false);
    // With no button left, the hint is the invalid size (-1, -1), not a zero size or one with
    // leftover gaps.
    QCOMPARE(style.minimumSizeHint(), QSize(-1, -1));
}

// The moc include that follows is needed because the Q_OBJECT class is defined in this .cpp and
// not in a header.
VELLORIA_TEST_MAIN(tst_GroupTextButtonWidgets)
#include "tst_GroupTextButtonWidgets.moc"
