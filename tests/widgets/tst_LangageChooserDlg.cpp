/*
 * Checks a dialog that lists languages and hands back the code of the chosen one. The tests reach
 * its list and buttons by object name, drive them as a user would and then read result() and
 * selectedLanguage(). The code of a language travels in the item's Qt::UserRole data, while the
 * visible text carries the name with the code in brackets.
 */
#include "TestMain.h"
#include "widgets/LangageChooserDlg.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

class tst_LangageChooserDlg : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void everyLanguageOnce();
    void buttons_data();
    void buttons();
    void doubleClickChooses();
};

namespace {

// Finds the list by its object name, so renaming the widget in the dialog makes this return null
// and breaks the tests that use it.
QListWidget *languageList(LangageChooserDlg &dialog)
{
    return dialog.findChild<QListWidget *>(QStringLiteral("list_langages"));
}

QDialogButtonBox *buttonBox(LangageChooserDlg &dialog)
{
    return dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
}

} // namespace

void tst_LangageChooserDlg::form()
{
    LangageChooserDlg dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("LangageChooserDlgClass"));
    QCOMPARE(dialog.size(), QSize(236, 262));
    QVERIFY(dialog.windowTitle().isEmpty());
    auto *layout = qobject_cast<QVBoxLayout *>(dialog.layout());
    QVERIFY(layout);
    QCOMPARE(layout->objectName(), QStringLiteral("vboxLayout"));
    QCOMPARE(layout->spacing(), 12);
    QCOMPARE(layout->contentsMargins(), QMargins(11, 11, 11, 11));
    QCOMPARE(layout->indexOf(languageList(dialog)), 0);
    QCOMPARE(layout->indexOf(buttonBox(dialog)), 1);
    QCOMPARE(buttonBox(dialog)->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // Nothing counts as selected until the dialog has been accepted.
    QVERIFY(dialog.selectedLanguage().isEmpty());
}

void tst_LangageChooserDlg::everyLanguageOnce()
{
    LangageChooserDlg dialog;
    QListWidget *list = languageList(dialog);
    QCOMPARE(list->count(), 275);
    QStringList codes;
    QStringList neutral;
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem *item = list->item(row);
        const QString code = item->data(Qt::UserRole).toString();
        // The text must end in the code held in the item's data, as in "French (fr)"; the other
        // tests look items up by that full text.
        QVERIFY2(item->text().endsWith(QStringLiteral(" (") + code + QLatin1Char(')')),
                 qPrintable(item->text()));
        // Checks the order with the list's own comparison: no item may sort before its
        // predecessor, though equal neighbours would pass.
        if (row > 0)
            QVERIFY(!(*item < *list->item(row - 1)));
        if (item->text() == QLatin1String("C (C)"))
            neutral.append(code);
        codes.append(code);
    }
    QCOMPARE(neutral, QStringList{"C"});
    // removeDuplicates() returns how many entries it took out, so 0 means each code occurs once.
    QCOMPARE(codes.removeDuplicates(), 0);
    QVERIFY(codes.contains(QStringLiteral("fr")));
    QVERIFY(codes.contains(QStringLiteral("pt")));
    // Tahitian is missing from the locale database and named by its code without a catalogue.
    const QList<QListWidgetItem *> tahitian
        = list->findItems(QStringLiteral("TY (ty)"), Qt::MatchExactly);
    QCOMPARE(tahitian.size(), 1);
    QCOMPARE(tahitian.first()->data(Qt::UserRole).toString(), QStringLiteral("ty"));
    QCOMPARE(list->findItems(QStringLiteral("French (fr)"), Qt::MatchExactly).size(), 1);
}

void tst_LangageChooserDlg::buttons_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("selected");
    QTest::newRow("OK with a current item")
        << "French (fr)" << int(QDialogButtonBox::Ok) << int(QDialog::Accepted) << "fr";
    // OK closes the dialog as accepted even when no item is current; callers then get an empty
    // code and have to allow for it.
    QTest::newRow("OK without one")
        << "" << int(QDialogButtonBox::Ok) << int(QDialog::Accepted) << "";
    // An item is current here too, but cancelling must not report it as the selection.
    QTest::newRow("Cancel") << "French (fr)" << int(QDialogButtonBox::Cancel)
                            << int(QDialog::Rejected) << "";
}

void tst_LangageChooserDlg::buttons()
{
    QFETCH(QString, current);
    QFETCH(int, button);
    QFETCH(int, result);
    QFETCH(QString, selected);
    LangageChooserDlg dialog;
    QListWidget *list = languageList(dialog);
    // Clears whatever the dialog made current, so that each row starts from a known state.
    list->setCurrentItem(nullptr);
    if (!current.isEmpty())
        list->setCurrentItem(list->findItems(current, Qt::MatchExactly).value(0));
    // The dialog has to be visible first, or the check after the click would hold without the
    // button doing anything.
    dialog.show();
    buttonBox(dialog)->button(QDialogButtonBox::StandardButton(button))->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), result);
    QCOMPARE(dialog.selectedLanguage(), selected);
}

void tst_LangageChooserDlg::doubleClickChooses()
{
    LangageChooserDlg dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QListWidget *list = languageList(dialog);
    QListWidgetItem *item
        = list->findItems(QStringLiteral("German (de)"), Qt::MatchExactly).value(0);
    QVERIFY(item);
    // visualItemRect() is relative to the visible part of the list, so the item must be scrolled
    // into view before its centre is a point the mouse can hit. For the same reason the events go
    // to the viewport.
    list->scrollToItem(item);
    const QPoint centre = list->visualItemRect(item).center();
    // An item view reports a double click only on the item that was pressed before, so a plain
    // click at the same point comes first.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    // Keeps processing events until the dialog is gone, so it may also close a little later than
    // the double click.
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.selectedLanguage(), QStringLiteral("de"));
}

VELLORIA_TEST_MAIN(tst_LangageChooserDlg)
#include "tst_LangageChooserDlg.moc"
