/*
 * Tests the custom script payment dialog, the script editor it opens, and the PayPal sample that
 * the editor can paste. The dialog loads a TypePayment record, holding the script, the label and a
 * fixed number of attachment slots, and writes it back on an accepted Ok; the editor's help is
 * built from the attached paths by the static scriptHelpText(). Modal windows are driven by
 * MarketDialogAnswers callbacks that recognise them by type, so the object must exist before the
 * click that opens them. The last test leaves the dialogs aside and runs the sample through PHP.
 */
#include "MarketDialogAnswers.h"
#include "MarketTestSite.h"
#include "NamedChild.h"
#include "PhpTool.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include "editor/TlvxLinkDialog.h"
#include "editor/TlvxLinkWidget.h"
#include "project/shop/TypePayment.h"
#include "shop/market/TypePayment_ScriptEditor_Dialog.h"
#include "shop/market/TypePayment_Script_Dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString mandatoryMessage = QStringLiteral("This field is mandatory and can't be empty.");
const QString samplePath
    = QStringLiteral("datas/resources_project/market_print_form/samples/paypal_sample.html");

// A fixture that can't be opened gives an empty string, which then fails the comparison with the
// help text instead of passing unnoticed.
QString fixtureText(const QString &name)
{
    QFile file(TestEnvironment::fixture(QStringLiteral("market_payments/") + name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void acceptDialog(QDialog *dialog)
{
    dialog->findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"))
        ->button(QDialogButtonBox::Ok)
        ->click();
}

QStringList rowTexts(QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

// The lines of the help between its heading and the line "PHP VARIABLES:".
QStringList resourceLines(const QString &help)
{
    QStringList lines = help.split(QLatin1Char('\n'));
    // Skips the title and the rule under it, then stops before the marker. With the marker at
    // index 7 this takes five lines, 2 to 6.
    return lines.mid(2, lines.indexOf(QStringLiteral("PHP VARIABLES:")) - 2);
}

} // namespace

class tst_ScriptPayments : public QObject
{
    Q_OBJECT

private slots:
    void helpTextLines_data();
    void helpTextLines();
    void dialogPacksAttachmentsAndShowsTheirHelp();
    void labelChoices();
    void blankScriptOpensTheEditor();
    void attachmentRows();
    void pasteSample_data();
    void pasteSample();
    void paypalSampleEscapesBuyerInput();
};

void tst_ScriptPayments::helpTextLines_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("lines");

    const QString rule(37, QLatin1Char('*'));
    const QString heading = QStringLiteral("You can use this resource(s) in your form code : ");
    // Without attachments even the heading and the closing rule are left out.
    QTest::newRow("no path") << QStringList() << QStringList();
    // The picture doesn't exist, so its size can't be read and the tag falls back to 300 by 300.
    QTest::newRow("unreadable picture")
        << QStringList{"vq_files/missing.jpg"}
        << QStringList{heading, "",
                       "<IMG SRC=\"vq_files/missing.jpg\" width='300px' height='300px'>", "", rule};
    // Inside a double-quoted PHP string a quote would end the text, a dollar sign would start a
    // variable and a backslash an escape, so each gets a backslash. The upper-case extension is
    // still recognised as PHP.
    QTest::newRow("php quoting") << QStringList{"vq_files/pay\"$x\\.PHP"}
                                 << QStringList{heading, "",
                                                "include(\"vq_files/pay\\\"\\$x\\\\.PHP\");", "",
                                                rule};
    // The name goes into an HTML attribute, so &, the quote and the angle brackets become
    // entities. A path that climbs out of the resources gets a tag without any size, not even the
    // fallback of the missing picture.
    QTest::newRow("picture name escaped, outside the resources")
        << QStringList{"vq_files/../../a&\"<b>.png"}
        << QStringList{heading, "", "<IMG SRC=\"vq_files/../../a&amp;&quot;&lt;b&gt;.png\" >", "",
                       rule};
    // Files that are neither PHP nor pictures add nothing, but the heading and the rule still
    // appear because the list of paths isn't empty.
    QTest::newRow("other files give no line")
        << QStringList{"vq_files/notes.txt", "vq_files/archive"}
        << QStringList{heading, "", "", rule};
}

void tst_ScriptPayments::helpTextLines()
{
    QFETCH(QStringList, paths);
    QFETCH(QStringList, lines);
    MarketTestSite site;
    QVERIFY(site.isValid());
    const QString help = TypePayment_ScriptEditor_Dialog::scriptHelpText(paths);
    QCOMPARE(resourceLines(help), lines);
    QVERIFY(help.startsWith(
        QLatin1String("VELLORIA PHP SCRIPT HELP\n*************************************\n")));
    QVERIFY(help.endsWith(QLatin1String("$vq_market_tva\n$vq_market_phone;\n$vq_market_fax;\n")));
}

// Links in slots 1 and 3 show as two rows, list their files in the editor's help and move to
// slots 0 and 1 when the dialog is accepted.
void tst_ScriptPayments::dialogPacksAttachmentsAndShowsTheirHelp()
{
    MarketTestSite site;
    QVERIFY(site.isValid());
    TypePayment record;
    record.payment_script = QStringLiteral("echo 1;");
    // Not one of the offered labels, so the dialog selects credit_card, and that is what an
    // accepted Ok writes to the record.
    record.type_label = QStringLiteral("unknown");
    record.script_attached_files[1] = MarketTestSite::fileLink(QStringLiteral("pay.php"));
    record.script_attached_files[3] = MarketTestSite::fileLink(QStringLiteral("logo.png"));
    PaymentValueMap values{{SellerAddress, "kept"}};
    TypePayment_Script_Dialog dialog(QStringLiteral("Custom Script 1"), nullptr, &values, &record);
    QCOMPARE(rowTexts(namedChild<QListWidget>(&dialog, "lwBankScriptLinks")),
             (QStringList{"pay.php", "logo.png"}));
    QCOMPARE(namedChild<QComboBox>(&dialog, "cb_label_payment")->currentData().toString(),
             QStringLiteral("credit_card"));
    // isHidden() asks whether the field itself was hidden, so it works although the dialog is
    // never shown; isVisible() would be false in either case.
    QVERIFY(namedChild<QLineEdit>(&dialog, "edit_label_payment")->isHidden());

    QString help;
    QString shownScript;
    MarketDialogAnswers answers([&](QWidget *modal) {
        if (auto *editor = qobject_cast<TypePayment_ScriptEditor_Dialog *>(modal)) {
            help = namedChild<QPlainTextEdit>(editor, "edit_script_help")->toPlainText();
            shownScript = editor->scriptEdit()->toPlainText();
            // Rejecting closes the modal editor, so that the click which opened it can return.
            editor->reject();
        }
    });
    namedChild<QPushButton>(&dialog, "pbEditBankScript")->click();
    QCOMPARE(shownScript, QStringLiteral("echo 1;"));
    QCOMPARE(help, fixtureText(QStringLiteral("script_help.txt")));
    // Adding notes.txt gives the very same text, so a file of another kind leaves no trace between
    // the usable ones.
    QCOMPARE(TypePayment_ScriptEditor_Dialog::scriptHelpText(
                 {"vq_files/pay.php", "vq_files/logo.png", "vq_files/notes.txt"}),
             help);

    acceptDialog(&dialog);
    QCOMPARE(answers.messages, QList<QStringList>());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(record.script_attached_files[0].getUrl(), QStringLiteral("pay.php"));
    QCOMPARE(record.script_attached_files[1].getUrl(), QStringLiteral("logo.png"));
    // The remaining slots must be emptied, above all slot 3, where logo.png was before it moved to
    // slot 1; otherwise the file would be listed twice.
    for (int slot = 2; slot < TypePayment::attachedFileCount; ++slot)
        QVERIFY(!record.script_attached_files[slot].isDefined());
    QCOMPARE(record.type_label, QStringLiteral("credit_card"));
    // This dialog works on the record; the value map it is given must come out untouched.
    QCOMPARE(values, (PaymentValueMap{{SellerAddress, "kept"}}));
}

void tst_ScriptPayments::labelChoices()
{
    MarketTestSite site;
    TypePayment record;
    record.payment_script = QStringLiteral("echo 1;");
    record.type_label = QStringLiteral("custom_name");
    PaymentValueMap values;
    TypePayment_Script_Dialog dialog(QStringLiteral("Custom Script 2"), nullptr, &values, &record);
    auto *choice = namedChild<QComboBox>(&dialog, "cb_label_payment");
    auto *label = namedChild<QLineEdit>(&dialog, "edit_label_payment");
    QCOMPARE(choice->count(), 3);
    QCOMPARE(choice->itemData(0).toString(), QStringLiteral("credit_card"));
    QCOMPARE(choice->itemData(1).toString(), QStringLiteral("BVR"));
    // The third choice is the custom one, and only with it is the free label field displayed.
    QCOMPARE(choice->currentData().toString(), QStringLiteral("custom_name"));
    QVERIFY(!label->isHidden());
    dialog.show();

    MarketDialogAnswers answers;
    label->setText(QStringLiteral("  "));
    acceptDialog(&dialog);
    // With the custom choice the label becomes mandatory, and blanks alone don't count as one.
    QCOMPARE(answers.messages, (QList<QStringList>{{"Custom Script 2", mandatoryMessage, ""}}));
    QCOMPARE(dialog.focusWidget(), label);
    QVERIFY(dialog.isVisible());
    // The refused Ok wrote nothing: the blanks typed above didn't reach the record.
    QCOMPARE(record.custom_label, QString());

    label->setText(QStringLiteral(" Card "));
    acceptDialog(&dialog);
    QCOMPARE(record.type_label, QStringLiteral("custom_name"));
    // Blanks are ignored when testing for an empty label but kept when storing it, so " Card " is
    // saved as typed.
    QCOMPARE(record.custom_label, QStringLiteral(" Card "));

    choice->setCurrentIndex(1);
    QVERIFY(label->isHidden());
}

void tst_ScriptPayments::blankScriptOpensTheEditor()
{
    MarketTestSite site;
    TypePayment record;
    record.payment_script = QStringLiteral(" \n ");
    PaymentValueMap values;
    TypePayment_Script_Dialog dialog(QStringLiteral("Custom Script 3"), nullptr, &values, &record);
    {
        // Has its own block, so it is gone before the second answering object below is set up.
        MarketDialogAnswers silent;
        // Called with false, the check reports the blank script through its return value alone;
        // the Ok click further down shows the message.
        QVERIFY(!dialog.checkValues(false));
        QCOMPARE(silent.messages, QList<QStringList>());
    }

    // A null string tells the callback to reject the editor, any other value to type it in and
    // accept. It is captured by reference, so assigning it later switches the behaviour for the
    // second Ok.
    QString typed;
    QString editorTitle;
    MarketDialogAnswers answers([&](QWidget *modal) {
        if (auto *editor = qobject_cast<TypePayment_ScriptEditor_Dialog *>(modal)) {
            editorTitle = editor->windowTitle();
            if (typed.isNull()) {
                editor->reject();
            } else {
                editor->scriptEdit()->setPlainText(typed);
                editor->accept();
            }
        }
    });
    dialog.show();
    // One click sets off the whole chain: the message, then the script editor under the dialog's
    // own title. As the editor is rejected, the dialog stays open and the record keeps its blank
    // script.
    acceptDialog(&dialog);
    QCOMPARE(answers.messages, (QList<QStringList>{{"Custom Script 3", mandatoryMessage, ""}}));
    QCOMPARE(editorTitle, QStringLiteral("Custom Script 3"));
    QVERIFY(dialog.isVisible());
    QCOMPARE(record.payment_script, QStringLiteral(" \n "));

    typed = QStringLiteral("\n  <?php echo 2; ?>  \n");
    // This time the editor supplies a script, and the same click goes on to accept the dialog
    // without a second Ok. The code is stored without its surrounding blanks and line breaks.
    acceptDialog(&dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(record.payment_script, QStringLiteral("<?php echo 2; ?>"));
}

void tst_ScriptPayments::attachmentRows()
{
    MarketTestSite site;
    TypePayment record;
    record.payment_script = QStringLiteral("echo 1;");
    // Fills every slot, f0.php to f4.php, so the dialog opens full and add must be disabled from
    // the start.
    for (int slot = 0; slot < TypePayment::attachedFileCount; ++slot)
        record.script_attached_files[slot]
            = MarketTestSite::fileLink(QStringLiteral("f%1.php").arg(slot));
    PaymentValueMap values;
    TypePayment_Script_Dialog dialog(QStringLiteral("Custom Script 1"), nullptr, &values, &record);
    auto *list = namedChild<QListWidget>(&dialog, "lwBankScriptLinks");
    auto *add = namedChild<QAbstractButton>(&dialog, "sbAddBankScriptLink");
    auto *remove = namedChild<QAbstractButton>(&dialog, "sbRemoveBankScriptLink");
    auto *edit = namedChild<QAbstractButton>(&dialog, "sbEditBankScriptLink");
    QVERIFY(!add->isEnabled());
    QVERIFY(!remove->isEnabled());
    QVERIFY(!edit->isEnabled());

    list->setCurrentRow(1);
    // Both buttons depend on a current row, and add on a free slot, which appears only after the
    // removal.
    QVERIFY(remove->isEnabled() && edit->isEnabled());
    remove->click();
    QCOMPARE(list->count(), 4);
    QVERIFY(add->isEnabled());

    QList<int> options;
    // Read by the callback through a reference: new.php answers the add, and the value assigned
    // later answers the edit.
    HyperLink chosen = MarketTestSite::fileLink(QStringLiteral("new.php"));
    MarketDialogAnswers answers([&](QWidget *modal) {
        if (auto *links = qobject_cast<TlvxLinkDialog *>(modal)) {
            options.append(links->linkWidget()->options());
            links->onValueChanged(chosen);
            links->accept();
        }
    });
    add->click();
    QCOMPARE(list->count(), 5);
    // A new link goes to the end and becomes current, which fills the list again and disables add.
    QCOMPARE(list->currentRow(), 4);
    QVERIFY(!add->isEnabled());
    chosen = MarketTestSite::fileLink(QStringLiteral("changed.php"));
    list->setCurrentRow(0);
    edit->click();
    // One value per opened link dialog: 0x211 for adding, then 0x11 for editing.
    QCOMPARE(options, (QList<int>{0x211, 0x11}));
    // Row 1, f1.php, was removed, new.php was appended, and f0.php was replaced in place, so the
    // others keep their order.
    QCOMPARE(rowTexts(list), (QStringList{"changed.php", "f2.php", "f3.php", "f4.php", "new.php"}));

    acceptDialog(&dialog);
    QCOMPARE(record.script_attached_files[0].getUrl(), QStringLiteral("changed.php"));
    QCOMPARE(record.script_attached_files[4].getUrl(), QStringLiteral("new.php"));
}

void tst_ScriptPayments::pasteSample_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("sample");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("message");

    const QByteArray utf8 = QStringLiteral("<p>Payé</p>").toUtf8();
    // Existing code is never overwritten: the message asks for its removal and the text stays.
    QTest::newRow("code already there") << "echo 1;" << utf8 << "echo 1;"
                                        << "A code already exists !\nRemove it before";
    // Code made of blanks counts as empty, so the paste goes ahead. The explicit length 5 keeps
    // the NUL in the array, and the text after it must not be pasted.
    QTest::newRow("utf-8 up to the first NUL")
        << " \n"
        << QByteArray(utf8 + QByteArray("\0tail", 5)) << "<p>Payé</p>"
        << "";
    // The single byte 0xE9 followed by "<" is not valid UTF-8, so the sample has to be read as
    // Latin-1.
    QTest::newRow("latin-1") << "" << QByteArray("<p>Pay\xe9</p>") << "<p>Payé</p>"
                             << "";
    // The null array means that no sample file is written; the message must then name the file and
    // the field stays empty.
    QTest::newRow("missing sample") << "" << QByteArray() << ""
                                    << "paypal_sample.html";
}

void tst_ScriptPayments::pasteSample()
{
    QFETCH(QString, code);
    QFETCH(QByteArray, sample);
    QFETCH(QString, pasted);
    QFETCH(QString, message);
    MarketTestSite site;
    // The sample has to be written before the click, under the same relative path that the shipped
    // file has in the source tree.
    QVERIFY(sample.isNull() || site.writeProgramFile(samplePath, sample));
    TypePayment record;
    record.payment_script = code;
    TypePayment_ScriptEditor_Dialog editor(&record, {}, nullptr);
    MarketDialogAnswers answers;
    namedChild<QPushButton>(&editor, "bt_paste_sample_code")->click();
    if (message.isEmpty())
        QCOMPARE(answers.messages, QList<QStringList>());
    else
        QVERIFY2(answers.messages.size() == 1 && answers.messages.first().at(1).contains(message),
                 qPrintable(answers.texts().join(QLatin1Char('|'))));
    QCOMPARE(editor.scriptEdit()->toPlainText(), pasted);
}

// The shipped sample prints every buyer value escaped and the total as a plain amount.
void tst_ScriptPayments::paypalSampleEscapesBuyerInput()
{
    // Takes the sample from the source tree, not from a MarketTestSite, so the test covers the
    // file as it is shipped.
    const QString sample = QStringLiteral(VELLORIA_SOURCE_DIR "/") + samplePath;
    QString lintMessage;
    // Checked for syntax first, so a parse error is reported as such and not as missing output
    // further down.
    QVERIFY2(PhpTool::lint(sample, &lintMessage), qPrintable(lintMessage));

    QTemporaryDir folder;
    QStringList names{"currency",    "id_order",   "lang",        "email_notification",
                      "email_buyer", "first_name", "last_name",   "company",
                      "address1",    "address2",   "city",        "zip",
                      "state",       "country",    "fiscal_code", "tva",
                      "phone",       "fax"};
    // The print form hands the values over as the buyer typed them in $vq_market_raw.
    QString runner = QStringLiteral("<?php\n$vq_market_raw = array();\n");
    // Each value closes an attribute and opens a script element, so a single field printed raw
    // would show up. It contains no single quote and therefore fits into the quoted PHP string as
    // it is.
    for (const QString &name : names)
        runner
            += QStringLiteral("$vq_market_raw['%1'] = '\"><script>alert(1)</script>';\n").arg(name);
    // "1e3" is a PHP number equal to 1000 and the quote after it must vanish, so the total has to
    // be printed as 1000.00.
    runner
        += QStringLiteral("$vq_market_raw['total_price'] = '1e3\"';\ninclude '%1';\n").arg(sample);
    QFile file(folder.filePath(QStringLiteral("run.php")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(runner.toUtf8()) > 0);
    // Closing writes out the buffered text before PHP opens the file.
    file.close();
    const PhpTool::Result result = PhpTool::run({file.fileName()}, folder.path());
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.errors.isEmpty(), result.errors.constData());
    QVERIFY(!result.output.contains("<script>"));
    QVERIFY(result.output.contains("1000.00"));
    // The raw tag being absent would also be true of empty output; finding the escaped form proves
    // that the values were really printed.
    QVERIFY(result.output.contains("&quot;&gt;&lt;script&gt;"));
}

VELLORIA_TEST_MAIN(tst_ScriptPayments)
#include "tst_ScriptPayments.moc"
