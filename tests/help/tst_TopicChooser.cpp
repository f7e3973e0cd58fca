/*
 * Drives the topic chooser through its child widgets or the keyboard and reads the outcome from
 * result() and link(). No case runs exec(): each builds its own dialog on the stack and sends it
 * events directly, so nothing blocks.
 */
#include "TestMain.h"
#include "help/UITopicChooser.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

class tst_TopicChooser : public QObject
{
    Q_OBJECT

private slots:
    void rowsAreSortedAndTheFirstIsChosen();
    void emptyListGivesNoLink();
    void doubleClickChoosesTheRow();
    void closeRejects();
};

namespace {

// "A" and "a" differ only in case but have their own pages, so the link tells which one was taken.
// QMap orders the keys by character code: A, a, b.
QMap<QString, QUrl> threeTopics()
{
    return {{QStringLiteral("b"), QUrl(QStringLiteral("qthelp://n/qdoc/b.html"))},
            {QStringLiteral("A"), QUrl(QStringLiteral("qthelp://n/qdoc/A.html"))},
            {QStringLiteral("a"), QUrl(QStringLiteral("qthelp://n/qdoc/a.html"))}};
}

} // namespace

void tst_TopicChooser::rowsAreSortedAndTheFirstIsChosen()
{
    UITopicChooser chooser(threeTopics(), QStringLiteral("colour"));
    auto *list = chooser.findChild<QListWidget *>(QStringLiteral("lwTopics"));
    QVERIFY(list);
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    QCOMPARE(rows, (QStringList{"A", "a", "b"}));
    // The test selects no row itself, so the link below is that of the row the dialog made
    // current.
    chooser.findChild<QPushButton *>(QStringLiteral("pbDisplay"))->click();
    QCOMPARE(chooser.result(), int(QDialog::Accepted));
    QCOMPARE(chooser.link(), QUrl(QStringLiteral("qthelp://n/qdoc/A.html")));
    QCOMPARE(chooser.windowTitle(), QStringLiteral("Choose Topic"));
    QCOMPARE(chooser.findChild<QLabel *>(QStringLiteral("lInformations"))->text(),
             QStringLiteral("Choose a topic for <b>colour</b>:"));
}

void tst_TopicChooser::emptyListGivesNoLink()
{
    UITopicChooser chooser({}, QStringLiteral("x"));
    chooser.findChild<QPushButton *>(QStringLiteral("pbDisplay"))->click();
    // Accepted alone does not mean that a topic was chosen: with no rows the link is empty, and a
    // caller has to check it.
    QCOMPARE(chooser.result(), int(QDialog::Accepted));
    QVERIFY(chooser.link().isEmpty());
}

void tst_TopicChooser::doubleClickChoosesTheRow()
{
    UITopicChooser chooser(threeTopics(), QStringLiteral("colour"));
    chooser.show();
    auto *list = chooser.findChild<QListWidget *>(QStringLiteral("lwTopics"));
    // Row 2 is "b", so a link to the first row would show that the double click was not counted.
    // The rectangle is in viewport coordinates, hence the viewport as target of the clicks.
    const QRect row = list->visualItemRect(list->item(2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(chooser.result(), int(QDialog::Accepted));
    QCOMPARE(chooser.link(), QUrl(QStringLiteral("qthelp://n/qdoc/b.html")));
}

void tst_TopicChooser::closeRejects()
{
    UITopicChooser chooser(threeTopics(), QStringLiteral("colour"));
    chooser.show();
    QTest::keyClick(&chooser, Qt::Key_Escape);
    QCOMPARE(chooser.result(), int(QDialog::Rejected));
}

VELLORIA_TEST_MAIN(tst_TopicChooser)
#include "tst_TopicChooser.moc"
