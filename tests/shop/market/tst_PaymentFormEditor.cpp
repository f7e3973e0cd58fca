/*
 * Drives the payment form editor and the script editor it opens through their child widgets, found
 * by object name, and checks the outcome through values() and code(). A test sets up the site, the
 * options and a value map, then builds the dialog on pointers to them, so these locals must
 * outlive it. Modal windows are met by a MarketDialogAnswers object, which has to exist before the
 * click that opens them; it records message texts and hands modal dialogs to a callback. The
 * data-driven tests take their inputs and expected texts from the _data method of the same name.
 */
#include "MarketDialogAnswers.h"
#include "MarketTestSite.h"
#include "NamedChild.h"
#include "TestMain.h"

#include "editor/TlvxLinkDialog.h"
#include "editor/TlvxLinkWidget.h"
#include "project/shop/MarketOptions.h"
#include "shop/market/UIMarketPaymentFormEditor.h"
#include "shop/market/UIMarketPaymentFormScriptEditor.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString templatePath
    = QStringLiteral("datas/resources_project/market_print_form/templates/market_global_form.html");

QList<HyperLink> fileLinks(const QStringList &names)
{
    QList<HyperLink> links;
    for (const QString &name : names)
        links.append(MarketTestSite::fileLink(name));
    return links;
}

// A variant holding another type also gives an empty list here, so an empty result alone doesn't
// prove that a link list is stored; the accept test checks canConvert for that reason.
QStringList urls(const QVariant &links)
{
    QStringList names;
    for (const HyperLink &link : links.value<QList<HyperLink>>())
        names.append(link.getUrl());
    return names;
}

// Works for the form editor and the script editor alike, as both name their button box dbbButtons.
// The box must contain the requested button, since button() returns null for one it lacks.
void clickButton(QDialog *dialog, QDialogButtonBox::StandardButton which)
{
    dialog->findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"))->button(which)->click();
}

} // namespace

class tst_PaymentFormEditor : public QObject
{
    Q_OBJECT

private slots:
    void acceptTakesTheRowsAndRefusesABlankScript();
    void attachedFileRows();
    void codeEditorRuns_data();
    void codeEditorRuns();
    void resetFormCode_data();
    void resetFormCode();
};

void tst_PaymentFormEditor::acceptTakesTheRowsAndRefusesABlankScript()
{
    MarketTestSite site;
    MarketOptions options;
    PaymentFormValueMap target{
        {PaymentFormScript, " \n "},
        {PaymentFormAttachedFiles, QVariant::fromValue(fileLinks({"a.php", "b.png"}))}};
    // The editor receives a pointer to target, so this copy is what shows at the end that the
    // refused accept left the map as it was.
    const PaymentFormValueMap original = target;
    UIMarketPaymentFormEditor editor(QStringLiteral("Edit payment form"), &target, &options,
                                     nullptr);
    auto *list = namedChild<QListWidget>(&editor, "lwPaymentFormScriptLinks");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(1)->text(), QStringLiteral("b.png"));
    // Deleting the item takes its row out of the list without going through the remove button.
    // values() must therefore read the rows themselves: of a.php and b.png only b.png is left.
    delete list->item(0);
    editor.show();
    {
        // Limited to this block, so the one recorded message belongs to the Ok click on the blank
        // script.
        MarketDialogAnswers answers;
        clickButton(&editor, QDialogButtonBox::Ok);
        QCOMPARE(answers.messages, (QList<QStringList>{{"", "The script can't be empty.", ""}}));
    }
    // Meaningful only because show() ran earlier; a dialog that was never shown would be invisible
    // whether or not the accept was refused.
    QVERIFY(editor.isVisible());
    QCOMPARE(urls(editor.values().value(PaymentFormAttachedFiles)), QStringList{"b.png"});

    // A value that is no link list counts as no attachments: the editor opens with zero rows, and
    // accepting replaces the string by an empty but properly typed list.
    PaymentFormValueMap noFiles{{PaymentFormScript, "<form></form>"},
                                {PaymentFormAttachedFiles, QStringLiteral("not a list")}};
    UIMarketPaymentFormEditor other(QString(), &noFiles, &options, nullptr);
    QCOMPARE(namedChild<QListWidget>(&other, "lwPaymentFormScriptLinks")->count(), 0);
    clickButton(&other, QDialogButtonBox::Ok);
    QCOMPARE(other.result(), int(QDialog::Accepted));
    QVERIFY(other.values().value(PaymentFormAttachedFiles).canConvert<QList<HyperLink>>());
    QVERIFY(urls(other.values().value(PaymentFormAttachedFiles)).isEmpty());
    QCOMPARE(target, original);
}

void tst_PaymentFormEditor::attachedFileRows()
{
    MarketTestSite site;
    MarketOptions options;
    PaymentFormValueMap target{
        {PaymentFormScript, "x"},
        {PaymentFormAttachedFiles,
         QVariant::fromValue(fileLinks({"1.png", "2.png", "3.png", "4.png", "5.png"}))}};
    UIMarketPaymentFormEditor editor(QString(), &target, &options, nullptr);
    auto *list = namedChild<QListWidget>(&editor, "lwPaymentFormScriptLinks");
    auto *add = namedChild<QAbstractButton>(&editor, "sbAddPaymentFormScriptLink");
    auto *remove = namedChild<QAbstractButton>(&editor, "sbRemovePaymentFormScriptLink");
    auto *edit = namedChild<QAbstractButton>(&editor, "sbEditPaymentFormScriptLink");
    // Five rows are the maximum, so add starts disabled; remove and edit are disabled because no
    // row is current yet.
    QVERIFY(!add->isEnabled() && !remove->isEnabled() && !edit->isEnabled());

    QList<int> linkOptions;
    // Captured by reference in the callback below, so assigning another link later changes what
    // the next link dialog answers.
    HyperLink chosen = MarketTestSite::fileLink(QStringLiteral("6.png"));
    MarketDialogAnswers answers([&](QWidget *modal) {
        if (auto *links = qobject_cast<TlvxLinkDialog *>(modal)) {
            linkOptions.append(links->linkWidget()->options());
            // Passes the link in as if it had been picked in the dialog, which has to happen
            // before accept() closes it.
            links->onValueChanged(chosen);
            links->accept();
        }
    });
    list->setCurrentRow(4);
    remove->click();
    QVERIFY(add->isEnabled());
    add->click();
    QVERIFY(!add->isEnabled());
    // The added row becomes the current one: after the removal rows 0 to 3 remain, so 6.png lands
    // at index 4 and add is disabled again.
    QCOMPARE(list->currentRow(), 4);
    chosen = MarketTestSite::fileLink(QStringLiteral("first.png"));
    list->setCurrentRow(0);
    edit->click();
    // One entry per opened link dialog, in order: adding passes 0x211 and editing passes 0x11.
    QCOMPARE(linkOptions, (QList<int>{0x211, 0x11}));
    clickButton(&editor, QDialogButtonBox::Ok);
    // From 1.png to 5.png, removing row 4 drops 5.png, adding appends 6.png, and editing row 0
    // turns 1.png into first.png in place.
    QCOMPARE(urls(editor.values().value(PaymentFormAttachedFiles)),
             (QStringList{"first.png", "2.png", "3.png", "4.png", "6.png"}));
}

void tst_PaymentFormEditor::codeEditorRuns_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("stored");

    QTest::newRow("ok") << int(QDialogButtonBox::Ok) << "<form>new</form>";
    // Ignore keeps the new code just as Ok does; of the three buttons only Cancel leaves the old
    // one.
    QTest::newRow("ignore") << int(QDialogButtonBox::Ignore) << "<form>new</form>";
    QTest::newRow("cancel") << int(QDialogButtonBox::Cancel) << "<form>old</form>";
}

// The code comes back trimmed from an accepted run; the help lists the files of the options
// record, not the rows being edited.
void tst_PaymentFormEditor::codeEditorRuns()
{
    QFETCH(int, button);
    QFETCH(QString, stored);
    MarketTestSite site;
    MarketOptions options;
    // Slot 2 is filled while slots 0 and 1 stay at their defaults, so the help has to find a file
    // that isn't in the first slot.
    options.custom_payment_form_script_attached_files[2]
        = MarketTestSite::fileLink(QStringLiteral("stored.php"));
    PaymentFormValueMap target{
        {PaymentFormScript, "<form>old</form>"},
        {PaymentFormAttachedFiles, QVariant::fromValue(fileLinks({"listed.php"}))}};
    UIMarketPaymentFormEditor editor(QString(), &target, &options, nullptr);
    QString help;
    QString shown;
    MarketDialogAnswers answers([&](QWidget *modal) {
        if (auto *code = qobject_cast<UIMarketPaymentFormScriptEditor *>(modal)) {
            help = namedChild<QPlainTextEdit>(code, "edit_script_help")->toPlainText();
            auto *field = namedChild<QPlainTextEdit>(code, "pteScript");
            shown = field->toPlainText();
            field->setPlainText(QStringLiteral("\n  <form>new</form>  \n\n"));
            clickButton(code, QDialogButtonBox::StandardButton(button));
        }
    });
    // The script editor opens and closes within this click, so help and shown are already filled
    // when it returns.
    namedChild<QPushButton>(&editor, "pbEditPaymentFormScript")->click();
    QCOMPARE(shown, QStringLiteral("<form>old</form>"));
    QVERIFY(help.contains(QLatin1String("\ninclude(\"vq_files/stored.php\");\n")));
    QVERIFY(!help.contains(QLatin1String("listed.php")));
    QCOMPARE(editor.values().value(PaymentFormScript).toString(), stored);
}

void tst_PaymentFormEditor::resetFormCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("form");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("messages");

    const QByteArray utf8 = QStringLiteral("<form>Réglé</form>\n").toUtf8();
    const QString question = QStringLiteral("Do you confirm reset form code ?");
    // The answer is Cancel on purpose: if a question were asked, the reset would be declined and
    // the result would not be the template.
    QTest::newRow("blank code, no question")
        << " \n\t" << utf8 << int(QDialogButtonBox::Cancel) << "<form>Réglé</form>\n"
        << QStringList();
    // The explicit length 5 keeps the leading NUL, at which a plain C string would end. The
    // template text stops there, so "rest" must not show up in the result.
    QTest::newRow("confirmed") << "old" << QByteArray(utf8 + QByteArray("\0rest", 5))
                               << int(QDialogButtonBox::Ok) << "<form>Réglé</form>\n"
                               << QStringList{question};
    QTest::newRow("declined") << "old" << utf8 << int(QDialogButtonBox::Cancel) << "old"
                              << QStringList{question};
    // A lone 0xE9 byte followed by a letter is not valid UTF-8, so these bytes must be read as
    // Latin-1 to give é.
    QTest::newRow("latin-1 template")
        << "" << QByteArray("<p>R\xe9gl\xe9</p>") << int(QDialogButtonBox::Ok) << "<p>Réglé</p>"
        << QStringList();
    // The null array means that no template is written. The reset is confirmed, then a second
    // message names the file, and the old code stays.
    QTest::newRow("missing template") << "old" << QByteArray() << int(QDialogButtonBox::Ok) << "old"
                                      << QStringList{question, "market_global_form.html"};
}

void tst_PaymentFormEditor::resetFormCode()
{
    QFETCH(QString, code);
    QFETCH(QByteArray, form);
    QFETCH(int, answer);
    QFETCH(QString, result);
    QFETCH(QStringList, messages);
    MarketTestSite site;
    // isNull() rather than isEmpty(), so only a default-constructed array stands for the absent
    // file. The template has to be in place before the reset button is clicked.
    QVERIFY(form.isNull() || site.writeProgramFile(templatePath, form));
    MarketOptions options;
    UIMarketPaymentFormScriptEditor editor(code, &options, nullptr);
    MarketDialogAnswers answers({}, QDialogButtonBox::StandardButton(answer));
    namedChild<QPushButton>(&editor, "bt_reset_code")->click();
    QCOMPARE(editor.code(), result);
    // Comparing the sizes first keeps at(index) in the loop within range. Each recorded message is
    // a list with its text at index 1, searched for a fragment because the expected entry may be
    // just a file name.
    QCOMPARE(answers.messages.size(), messages.size());
    for (int index = 0; index < messages.size(); ++index)
        QVERIFY2(answers.messages.at(index).at(1).contains(messages.at(index)),
                 qPrintable(answers.messages.at(index).at(1)));
}

VELLORIA_TEST_MAIN(tst_PaymentFormEditor)
#include "tst_PaymentFormEditor.moc"
