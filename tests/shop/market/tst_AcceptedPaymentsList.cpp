/*
 * Tests the list of accepted payments on its own: row order, check marks, the edit, up and down
 * buttons, and the dialogs its rows open. The tests compare labels as shown on the rows, with "+"
 * for a checked one, and load stored lists through the same reset, move and check calls. Labels
 * are compared as untranslated keys except in the last test, which loads the real catalogues and
 * therefore has to stay last.
 */
#include "MarketDialogAnswers.h"
#include "MarketTestSite.h"
#include "NamedChild.h"
#include "ShippedTranslations.h"
#include "TestMain.h"

#include "core/language/LanguageManager.h"
#include "project/shop/MarketOptions.h"
#include "shop/market/TypePaymentListWidget.h"
#include "shop/market/TypePayment_Pagseguro_Dialog.h"
#include "shop/market/TypePayment_Paypal_Dialog.h"
#include "shop/market/TypePayment_ScriptEditor_Dialog.h"
#include "shop/market/TypePayment_Script_Dialog.h"
#include "widgets/StylizedButton.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

QListWidget *rows(TypePaymentListWidget &widget)
{
    return namedChild<QListWidget>(&widget, "lwAcceptedPayment");
}

// Each row as its label, with "+" before a checked one.
QStringList shownRows(TypePaymentListWidget &widget)
{
    QStringList texts;
    QListWidget *list = rows(widget);
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem *item = list->item(row);
        texts.append((item->checkState() == Qt::Checked ? QStringLiteral("+") : QString())
                     + item->text());
    }
    return texts;
}

// Loads the stored list the way the options dialog does.
void loadPayments(TypePaymentListWidget &widget, const QStringList &stored)
{
    // The reset comes first because each code is moved to its index in the stored list, counted
    // from the program's own order. A code the list does not know moves nothing, and its index
    // stays with the row already there.
    widget.resetItems();
    for (int index = 0; index < stored.size(); ++index) {
        widget.movePayment(stored.at(index), index);
        widget.setPaymentChecked(stored.at(index), true);
    }
}

// These are set at program start, before a catalogue is loaded, so they hold the bare keys and
// keep them after shippedLabels() has loaded translations.
const QString check = TypePaymentListWidget::paymentLabel(QStringLiteral("check"));
const QString wire = TypePaymentListWidget::paymentLabel(QStringLiteral("wire"));
const QString paypal = TypePaymentListWidget::paymentLabel(QStringLiteral("paypal"));
const QString pagseguro = TypePaymentListWidget::paymentLabel(QStringLiteral("pagseguro"));

} // namespace

class tst_AcceptedPaymentsList : public QObject
{
    Q_OBJECT

private slots:
    void rowsAfterReset();
    void storedListOrdersAndChecks();
    void buttonsFollowTheSelection_data();
    void buttonsFollowTheSelection();
    void changesAndMoves();
    void rowsOpenTheirDialogs();
    void shippedLabels_data();
    // Qt Test runs the slots in the order declared here. This one leaves translators installed,
    // which would change the labels the other tests expect.
    void shippedLabels();
};

void tst_AcceptedPaymentsList::rowsAfterReset()
{
    TypePaymentListWidget widget;
    QCOMPARE(shownRows(widget), (QStringList{check, wire, paypal, pagseguro, "Custom Script 1",
                                             "Custom Script 2", "Custom Script 3"}));
    QCOMPARE(check, QStringLiteral("label_market_type_payment_check"));
    // An empty code still gives the prefix alone.
    QCOMPARE(TypePaymentListWidget::paymentLabel(QString()),
             QStringLiteral("label_market_type_payment_"));
    QVERIFY(rows(widget)->item(0)->flags().testFlag(Qt::ItemIsUserCheckable));
    QVERIFY(widget.checkedPayments().isEmpty());
    QCOMPARE(widget.button(0)->objectName(), QStringLiteral("sbPaymentListEdit"));
    // The buttons are numbered 0 edit, 1 up and 2 down; an index past them gives a null pointer.
    QCOMPARE(widget.button(3), nullptr);
}

void tst_AcceptedPaymentsList::storedListOrdersAndChecks()
{
    TypePaymentListWidget widget;
    // " PayPal " is matched despite its blanks and capitals and goes to row 0. "bitcoin" is
    // unknown, so row 1 stays with the cheque. "custom_script_1" goes to row 2 and reads "Custom
    // Script 2", since the codes count from 0 and the labels from 1.
    loadPayments(widget, {" PayPal ", "bitcoin", "custom_script_1"});
    QCOMPARE(shownRows(widget), (QStringList{"+" + paypal, check, "+Custom Script 2", wire,
                                             pagseguro, "Custom Script 1", "Custom Script 3"}));
    QCOMPARE(widget.checkedPayments(), (QStringList{"paypal", "custom_script_1"}));

    // Disabling a method leaves its check mark, so it still counts among the checked ones.
    widget.setPaymentEnabled(QStringLiteral("paypal"), false);
    QVERIFY(!widget.isPaymentEnabled(QStringLiteral("paypal")));
    QVERIFY(!widget.isPaymentEnabled(QStringLiteral("bitcoin")));
    QCOMPARE(widget.checkedPayments(), (QStringList{"paypal", "custom_script_1"}));
    // The seven rows end at index 6, so a move to 7 is refused and wire stays on row 3; it is not
    // put last instead.
    widget.movePayment(QStringLiteral("wire"), 7);
    QCOMPARE(rows(widget)->item(3)->text(), wire);

    // An empty stored list shows what the reset alone does: the order returns to the program's own
    // and a disabled method is enabled again.
    loadPayments(widget, {});
    QCOMPARE(shownRows(widget).first(), check);
    QVERIFY(widget.isPaymentEnabled(QStringLiteral("paypal")));
}

void tst_AcceptedPaymentsList::buttonsFollowTheSelection_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QList<bool>>("enabled");

    // The three flags are edit, up and down. Up needs a selection without the top row and down one
    // without the bottom row, so rows 0 and 3 together cannot go up although row 3 alone could.
    QTest::newRow("top row") << QList<int>{0} << QList<bool>{true, false, true};
    QTest::newRow("bottom row") << QList<int>{6} << QList<bool>{true, true, false};
    QTest::newRow("rows 0 and 3") << QList<int>{0, 3} << QList<bool>{true, false, true};
    QTest::newRow("rows 2 and 4") << QList<int>{2, 4} << QList<bool>{true, true, true};
    QTest::newRow("none") << QList<int>{} << QList<bool>{false, false, false};
}

void tst_AcceptedPaymentsList::buttonsFollowTheSelection()
{
    QFETCH(QList<int>, selected);
    QFETCH(QList<bool>, enabled);
    TypePaymentListWidget widget;
    QListWidget *list = rows(widget);
    // Selecting and clearing first makes the "none" case test the reaction to a cleared selection
    // and not just the state after construction.
    list->item(5)->setSelected(true);
    list->clearSelection();
    for (int row : selected)
        list->item(row)->setSelected(true);
    for (int index = 0; index < 3; ++index)
        QCOMPARE(widget.button(index)->isEnabled(), enabled.at(index));
}

void tst_AcceptedPaymentsList::changesAndMoves()
{
    TypePaymentListWidget widget;
    QListWidget *list = rows(widget);
    QSignalSpy changed(&widget, &TypePaymentListWidget::paymentChanged);
    list->item(2)->setCheckState(Qt::Checked);
    QCOMPARE(changed.count(), 1);

    list->item(2)->setSelected(true);
    list->item(4)->setSelected(true);
    // Rows 2 and 4 go up to 1 and 3 as separate rows, and take their selection and check marks
    // along. The two clicks on down that follow then bring paypal from row 1 to row 3 without
    // selecting it again.
    widget.button(1)->click();
    QCOMPARE(shownRows(widget), (QStringList{check, "+" + paypal, wire, "Custom Script 1",
                                             pagseguro, "Custom Script 2", "Custom Script 3"}));
    QVERIFY(list->item(1)->isSelected() && list->item(3)->isSelected());
    widget.button(2)->click();
    widget.button(2)->click();
    QCOMPARE(widget.checkedPayments(), QStringList{"paypal"});
    QCOMPARE(list->row(list->findItems(paypal, Qt::MatchExactly).first()), 3);
    // Moving rows is not reported as a change: the count is still the one from the check mark.
    // Disabling a method does add one.
    QCOMPARE(changed.count(), 1);

    widget.setPaymentEnabled(QStringLiteral("pagseguro"), false);
    QCOMPARE(changed.count(), 2);
}

void tst_AcceptedPaymentsList::rowsOpenTheirDialogs()
{
    MarketTestSite site;
    MarketOptions options;
    options.custom_script_2.payment_script = QStringLiteral("echo 3;");
    PaymentValueMap values;
    TypePaymentListWidget widget;
    // The list gets pointers, so what a dialog accepts is read straight from these two objects
    // below.
    widget.init(&options, &values);
    QListWidget *list = rows(widget);

    QStringList opened;
    MarketDialogAnswers answers([&](QWidget *modal) {
        if (auto *script = qobject_cast<TypePayment_Script_Dialog *>(modal)) {
            opened.append(script->metaObject()->className() + QStringLiteral(":")
                          + script->windowTitle() + QStringLiteral(":")
                          + script->workingCopy().payment_script);
            namedChild<QLineEdit>(script, "edit_label_payment")->setText(QStringLiteral("x"));
            script->findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"))
                ->button(QDialogButtonBox::Ok)
                ->click();
        } else if (auto *dialog = qobject_cast<TypePayment_generic_Dialog *>(modal)) {
            // The cast accepts any dialog of the generic type, so the class name is recorded to
            // prove which one opened.
            opened.append(dialog->metaObject()->className() + QStringLiteral(":")
                          + dialog->windowTitle());
            // The field is looked up without requiring it, because it belongs to one kind of
            // payment dialog.
            if (auto *address
                = dialog->findChild<QLineEdit *>(QStringLiteral("leEmailPaypalAccount")))
                address->setText(QStringLiteral("pay@b.fr"));
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        }
    });
    // Activating a row and pressing the edit button are two ways to the same dialogs. Row 6 is the
    // third script, stored as custom_script_2, and row 2 is paypal.
    emit list->itemActivated(list->item(6));
    list->item(2)->setSelected(true);
    widget.button(0)->click();
    QCOMPARE(opened, (QStringList{"TypePayment_Script_Dialog:Custom Script 3:echo 3;",
                                  "TypePayment_Paypal_Dialog:" + paypal}));
    QCOMPARE(options.custom_script_2.custom_label, QStringLiteral("x"));
    // The test never sets this type, so OK has to store the dialog's initial choice with the
    // label. The first script must stay untouched.
    QCOMPARE(options.custom_script_2.type_label, QStringLiteral("credit_card"));
    QVERIFY(options.custom_script_0.custom_label.isEmpty());
    QCOMPARE(values.value(EmailPaypalAccount).toString(), QStringLiteral("pay@b.fr"));
}

void tst_AcceptedPaymentsList::shippedLabels_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("tokenCaption");

    QTest::newRow("en") << "en" << QStringList{"Cheque",    "Wire transfer", "PayPal",
                                               "PagSeguro", "Credit card",   "Payment slip (BVR)"}
                        << "Security token of your PagSeguro account";
    QTest::newRow("fr") << "fr" << QStringList{"Chèque",         "Virement bancaire",
                                               "PayPal",         "PagSeguro",
                                               "Carte bancaire", "Bulletin de versement (BVR)"}
                        << "Jeton de sécurité de votre compte PagSeguro";
}

// The program's catalogues name every payment method and the PagSeguro fields.
void tst_AcceptedPaymentsList::shippedLabels()
{
    QFETCH(QString, language);
    QFETCH(QStringList, labels);
    QFETCH(QString, tokenCaption);
    QTemporaryDir folder;
    QVERIFY(loadShippedTranslations(folder.path()));
    QVERIFY(LanguageManager::setCurrentLanguage(language));

    QStringList shown;
    for (const char *key : {"check", "wire", "paypal", "pagseguro", "credit_card", "BVR"})
        shown.append(TypePaymentListWidget::paymentLabel(QLatin1String(key)));
    QCOMPARE(shown, labels);
    PaymentValueMap values;
    // Built after the language is set, so that its captions come from the chosen catalogue.
    TypePayment_Pagseguro_Dialog dialog(QString(), nullptr, &values);
    QCOMPARE(namedChild<QLabel>(&dialog, "label_2")->text(), tokenCaption);
    // The comparison is case-sensitive: a raw key starting with "pagseguro" fails, a caption
    // starting with "PagSeguro" passes.
    QVERIFY(!namedChild<QLabel>(&dialog, "label")->text().startsWith(QLatin1String("pagseguro")));
    QVERIFY(LanguageManager::setCurrentLanguage(QStringLiteral("en")));
}

VELLORIA_TEST_MAIN(tst_AcceptedPaymentsList)
#include "tst_AcceptedPaymentsList.moc"
