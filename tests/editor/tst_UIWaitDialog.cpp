/*
 * Checks a small frameless wait dialog through its child widgets: the form it starts with, the
 * text it shows and the animation it plays. Each test builds its own dialog, so no state passes
 * from one to the next. The default animation is expected to appear on the first request and to
 * stay a child of the dialog, which lets a later request be checked by comparing pointers.
 */
#include "TestMain.h"
#include "editor/UIWaitDialog.h"

#include <QLabel>
#include <QLayout>
#include <QMovie>
#include <QTest>

class tst_UIWaitDialog : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void text();
    void defaultMovieIsReused();
};

void tst_UIWaitDialog::form()
{
    QWidget owner;
    UIWaitDialog dialog(QStringLiteral("Loading project..."), &owner);
    QCOMPARE(dialog.objectName(), QStringLiteral("UIWaitDialog"));
    QCOMPARE(dialog.size(), QSize(261, 54));
    QVERIFY(dialog.windowTitle().isEmpty());
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    QCOMPARE(dialog.parentWidget(), &owner);

    // The children are found by object name; a renamed one gives a null pointer and ends the test
    // at the check below, before it is used.
    auto *layout = dialog.findChild<QLayout *>(QStringLiteral("horizontalLayout"));
    auto *movie = dialog.findChild<QLabel *>(QStringLiteral("lMovie"));
    auto *text = dialog.findChild<QLabel *>(QStringLiteral("lText"));
    QVERIFY(layout && movie && text);
    QCOMPARE(layout->indexOf(movie), 0);
    QCOMPARE(layout->indexOf(text), 1);
    QCOMPARE(movie->alignment(), Qt::AlignCenter);
    QCOMPARE(text->styleSheet(), QStringLiteral("font-size: 11px"));
    QCOMPARE(text->text(), QStringLiteral("Loading project..."));
    // No animation exists before one is asked for, neither on the label nor under the dialog.
    QVERIFY(!movie->movie());
    QVERIFY(dialog.findChildren<QMovie *>().isEmpty());
}

void tst_UIWaitDialog::text()
{
    UIWaitDialog dialog;
    auto *text = dialog.findChild<QLabel *>(QStringLiteral("lText"));
    QVERIFY(text->text().isEmpty());
    dialog.setText(QStringLiteral("Publishing..."));
    QCOMPARE(text->text(), QStringLiteral("Publishing..."));
}

void tst_UIWaitDialog::defaultMovieIsReused()
{
    UIWaitDialog dialog;
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("lMovie"));
    dialog.setDefaultMovie();
    QMovie *first = label->movie();
    QVERIFY(first);
    QVERIFY(first->isValid());
    QCOMPARE(first->fileName(), QStringLiteral(":/images/loading.gif"));
    QCOMPARE(first->state(), QMovie::Running);
    QCOMPARE(first->parent(), &dialog);

    // Being declared after the dialog, own is destroyed first; by then the label shows the default
    // movie again.
    QMovie own;
    dialog.setMovie(&own);
    QCOMPARE(label->movie(), &own);

    dialog.setDefaultMovie();
    QCOMPARE(label->movie(), first);
    // own has no parent and is not counted, so 2 here would mean that the second call had built
    // another default movie.
    QCOMPARE(dialog.findChildren<QMovie *>().size(), 1);
}

VELLORIA_TEST_MAIN(tst_UIWaitDialog)
#include "tst_UIWaitDialog.moc"
