/*
 * Exercises the promotional code dialog, which takes entries of the form CODE=value or CODE=value%
 * and returns them through codes(). Each list row shows a formatted version of its entry, while
 * the stored text stays as given until the entry is edited. Selecting a row loads it into the
 * code, value and percent widgets, and changes there go back to that row, so the tests must select
 * a row before they edit. Ok refuses empty and duplicate codes.
 */
#include "MarketDialogAnswers.h"
#include "NamedChild.h"
#include "TestMain.h"

#include "shop/market/UIPromotionalCodesOptions.h"
#include "widgets/StylizedButton.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

QListWidget *codeList(UIPromotionalCodesOptions &dialog)
{
    return namedChild<QListWidget>(&dialog, "lwCodes");
}

// Gives the display form, such as "SPRING (10.00%)", as opposed to the stored "SPRING=10%" that
// codes() returns.
QStringList shownCodes(UIPromotionalCodesOptions &dialog)
{
    QStringList texts;
    for (int row = 0; row < codeList(dialog)->count(); ++row)
        texts.append(codeList(dialog)->item(row)->text());
    return texts;
}

void clickCodesOk(UIPromotionalCodesOptions &dialog)
{
    namedChild<QDialogButtonBox>(&dialog, "dbbButtons")->button(QDialogButtonBox::Ok)->click();
}

} // namespace

class tst_PromotionalCodes : public QObject
{
    Q_OBJECT

private slots:
    // First: the numbering of new entries runs for the whole program.
    void newEntriesAreNumbered();
    void entriesShowAndKeepTheirText();
    void editingRewritesTheValue_data();
    void editingRewritesTheValue();
    void codeFieldTakesThePatternOnly();
    void acceptRefusesDuplicateAndEmptyCodes_data();
    void acceptRefusesDuplicateAndEmptyCodes();
};

void tst_PromotionalCodes::newEntriesAreNumbered()
{
    {
        // This dialog is gone before the next one is built, so only a counter kept outside the
        // dialogs can carry the numbering on.
        UIPromotionalCodesOptions dialog({}, nullptr);
        namedChild<StylizedButton>(&dialog, "pbAddCode")->click();
        QCOMPARE(shownCodes(dialog), QStringList{"PROMO_0 (0.00)"});
        QCOMPARE(dialog.codes(), QStringList{"PROMO_0=0.00"});
        QCOMPARE(namedChild<QLineEdit>(&dialog, "leCode")->text(), QStringLiteral("PROMO_0"));
        QVERIFY(namedChild<StylizedButton>(&dialog, "pbRemoveCode")->isEnabled());
        // Rejecting doesn't give the number back: the next new entry is PROMO_1.
        dialog.reject();
    }
    UIPromotionalCodesOptions dialog({"PROMO_0=1"}, nullptr);
    namedChild<StylizedButton>(&dialog, "pbAddCode")->click();
    QCOMPARE(dialog.codes(), (QStringList{"PROMO_0=1", "PROMO_1=0.00"}));
    // The entry just added is the current row, so remove takes PROMO_1 and leaves the entry given
    // at the start.
    namedChild<StylizedButton>(&dialog, "pbRemoveCode")->click();
    QCOMPARE(dialog.codes(), QStringList{"PROMO_0=1"});
}

void tst_PromotionalCodes::entriesShowAndKeepTheirText()
{
    // Display and storage differ on purpose: 150% is shown as 100.00%, abc and a missing value as
    // 0.00, and 1.5e+06 is read as 1500000.00.
    const QStringList entries{"SPRING=10%", "SALE=150%", "FIXED=5.00",
                              "NAN=abc",    "bad",       "EXP=1.5e+06"};
    UIPromotionalCodesOptions dialog(entries, nullptr);
    QCOMPARE(shownCodes(dialog), (QStringList{"SPRING (10.00%)", "SALE (100.00%)", "FIXED (5.00)",
                                              "NAN (0.00)", "bad (0.00)", "EXP (1500000.00)"}));
    QVERIFY(codeList(dialog)->selectedItems().isEmpty());
    QVERIFY(!namedChild<QLineEdit>(&dialog, "leCode")->isEnabled());
    // Unedited entries come back as they were given, out-of-range and unreadable values included.
    // The one change is "bad", which gains its "=" because entries are written as code, equals
    // sign, value.
    QCOMPARE(dialog.codes(), (QStringList{"SPRING=10%", "SALE=150%", "FIXED=5.00", "NAN=abc",
                                          "bad=", "EXP=1.5e+06"}));

    codeList(dialog)->setCurrentRow(1);
    QVERIFY(namedChild<QCheckBox>(&dialog, "cbPercent")->isChecked());
    auto *value = namedChild<QDoubleSpinBox>(&dialog, "dsbValue");
    QCOMPARE(value->suffix(), QStringLiteral("%"));
    QCOMPARE(value->value(), 100.0);
    // Selecting the row puts 100 into the spin box, but merely loading the widgets must not write
    // that limited value over 150%.
    QCOMPARE(dialog.codes().at(1), QStringLiteral("SALE=150%"));
}

void tst_PromotionalCodes::editingRewritesTheValue_data()
{
    // In the typed column a negative number means that the spin box is not touched.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("percentBefore");
    QTest::addColumn<double>("typed");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");

    // percent: -1 leaves the box, 0 unchecks it, 1 checks it.
    QTest::newRow("percent shown") << "SPRING=10%" << false << -1.0 << -1 << "SPRING=10%"
                                   << "SPRING (10.00%)";
    QTest::newRow("percent unchecked") << "SPRING=10%" << false << -1.0 << 0 << "SPRING=10"
                                       << "SPRING (10.00)";
    // Ticking the box rewrites the value in its short form, so 20.50 becomes 20.5%; the row text
    // keeps two decimals.
    QTest::newRow("amount made a percentage") << "A=20.50" << false << -1.0 << 1 << "A=20.5%"
                                              << "A (20.50%)";
    // Row 0 is a percentage, so the box is checked when A=5.00 gets selected and is unchecked on
    // the way. The stored text then comes out as A=5 though nothing was typed.
    QTest::newRow("amount selected while checked") << "A=5.00" << true << -1.0 << -1 << "A=5"
                                                   << "A (5.00)";
    QTest::newRow("fraction") << "A=0.00" << false << 12.5 << -1 << "A=12.5"
                              << "A (12.50)";
    // Six significant digits, the default of QString::number, would turn this into 12345.7 and the
    // next row into 1.5e+06, so more precision and no exponent are needed.
    QTest::newRow("exact cents") << "A=0.00" << false << 12345.67 << -1 << "A=12345.67"
                                 << "A (12345.67)";
    QTest::newRow("large amount") << "A=0.00" << false << 1500000.0 << -1 << "A=1500000"
                                  << "A (1500000.00)";
    // The limit of 100 applies because the entry is a percentage; the amounts above go far beyond
    // it.
    QTest::newRow("percentage stops at 100") << "P=5%" << false << 150.0 << -1 << "P=100%"
                                             << "P (100.00%)";
}

void tst_PromotionalCodes::editingRewritesTheValue()
{
    QFETCH(QString, entry);
    QFETCH(bool, percentBefore);
    QFETCH(double, typed);
    QFETCH(int, percent);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    // OTHER serves twice: as a percentage it checks the box when selected first, and it must come
    // out unchanged, which shows that edits reach the current row only.
    UIPromotionalCodesOptions dialog({"OTHER=1%", entry}, nullptr);
    auto *box = namedChild<QCheckBox>(&dialog, "cbPercent");
    if (percentBefore)
        codeList(dialog)->setCurrentRow(0);
    QCOMPARE(box->isChecked(), percentBefore);
    codeList(dialog)->setCurrentRow(1);
    if (typed >= 0)
        namedChild<QDoubleSpinBox>(&dialog, "dsbValue")->setValue(typed);
    if (percent >= 0)
        box->setChecked(percent == 1);
    QCOMPARE(dialog.codes(), (QStringList{"OTHER=1%", stored}));
    QCOMPARE(codeList(dialog)->item(1)->text(), shown);
}

void tst_PromotionalCodes::codeFieldTakesThePatternOnly()
{
    UIPromotionalCodesOptions dialog({"WINTER=2"}, nullptr);
    codeList(dialog)->setCurrentRow(0);
    auto *code = namedChild<QLineEdit>(&dialog, "leCode");
    code->setFocus();
    // Puts the cursor at the end without selecting, so the keys are appended to WINTER instead of
    // replacing it.
    code->end(false);
    // Sent as key strokes because setText() bypasses a line edit's validator. The blank, $ and %
    // are dropped while _, a, - and 1 get through, giving WINTER_a-1.
    QTest::keyClicks(code, QStringLiteral(" _a$%-1"));
    QCOMPARE(dialog.codes(), QStringList{"WINTER_a-1=2"});
    QCOMPARE(codeList(dialog)->item(0)->text(), QStringLiteral("WINTER_a-1 (2.00)"));
}

void tst_PromotionalCodes::acceptRefusesDuplicateAndEmptyCodes_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("emptied");
    QTest::addColumn<int>("refused");
    QTest::addColumn<QString>("message");

    // Codes are compared without regard to case, and the later of the pair, row 2, is the one
    // refused.
    QTest::newRow("same code in another case") << QStringList{"Summer=1", "WINTER=2", "SUMMER=3"}
                                               << -1 << 2 << "The codes can't have the same name.";
    // Row 1 is empty and row 2 repeats row 0; the empty code is the one reported.
    QTest::newRow("emptied code") << QStringList{"A=1", "B=2", "A=3"} << 1 << 1
                                  << "The code can't be empty.";
    QTest::newRow("distinct") << QStringList{"A=1", "B=2"} << -1 << -1 << "";
}

void tst_PromotionalCodes::acceptRefusesDuplicateAndEmptyCodes()
{
    QFETCH(QStringList, entries);
    QFETCH(int, emptied);
    QFETCH(int, refused);
    QFETCH(QString, message);
    UIPromotionalCodesOptions dialog(entries, nullptr);
    if (emptied >= 0) {
        codeList(dialog)->setCurrentRow(emptied);
        namedChild<QLineEdit>(&dialog, "leCode")->clear();
        // Builds the entry expected after clearing the code: "B=2" keeps what follows the equals
        // sign and becomes "=2".
        entries[emptied] = entries.at(emptied).section(QLatin1Char('='), 1).prepend('=');
    }
    // Starts from row 0, which no case refuses, so finding the refused row current afterwards
    // proves that the dialog moved there.
    codeList(dialog)->setCurrentRow(0);
    dialog.show();
    MarketDialogAnswers answers;
    clickCodesOk(dialog);
    if (refused < 0) {
        QCOMPARE(answers.messages, QList<QStringList>());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    } else {
        QCOMPARE(answers.messages, (QList<QStringList>{{"Informations...", message, ""}}));
        QVERIFY(dialog.isVisible());
        QCOMPARE(codeList(dialog)->currentRow(), refused);
    }
    // Holds after a refusal as well: neither outcome may alter the entries.
    QCOMPARE(dialog.codes(), entries);
}

VELLORIA_TEST_MAIN(tst_PromotionalCodes)
#include "tst_PromotionalCodes.moc"
