/*
 * Checks the order page of a shop from its templates up to the mails it sends. The first tests
 * call the C++ functions that fill the placeholders and run generation passes on a project; the
 * others build the page, write it into a FormPostSite with its settings script, messages and
 * catalogue, start that site and post orders to it. Each posting test prepares its site before
 * starting it, then reads the status, the page and the mails the site recorded. An order's id
 * decides whether it counts as new, so a test that wants another mail needs another id. Tests that
 * run PHP skip themselves when it is not installed.
 */
#include "../../generation/GenerationTestSite.h"
#include "FormPostSite.h"
#include "PhpTool.h"
#include "SiteProgramFolder.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "components/market/MarketPrintFormContainer.h"
#include "components/market/MarketXmlClasses.h"
#include "components/market/TlvxDataMarketPlace.h"
#include "core/language/LanguageManager.h"
#include "core/util/HtmlUtil.h"
#include "generation/sitefiles/CommonMessagesFile.h"
#include "generation/sitefiles/CommonPhpFunctionsFile.h"
#include "project/CustomConnexionSettings.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/ProjectFileResources.h"
#include "project/shop/MarketOptions.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The templates in the source tree. The posting tests build their pages from here, while
// initTestCase copies the folder for the tests that go through the container's buildFile, so a
// test may alter the copy without touching these.
const QString templatesSource
    = QStringLiteral(VELLORIA_SOURCE_DIR "/datas/resources_project/market_print_form");

// A shop whose texts try to leave their PHP literals.
MarketOptions hostileOptions()
{
    MarketOptions options;
    options.setCurrencyCode(QStringLiteral("EUR"));
    // An apostrophe ends a single-quoted PHP string, so this valid address already breaks a
    // literal written without escaping.
    options.email_paypal_account = QStringLiteral("o'brien@x.test");
    options.email_market_notification = QStringLiteral("shop@x.test");
    // Holds both characters that need a backslash in a single-quoted literal: the quote and the
    // backslash itself. The page must write it as 'a\'b\\c'.
    options.pagseguro_security_token.setValue(QStringLiteral("a'b\\c"));
    // Closes the literal and the call around it, adds a statement and comments out the rest of the
    // line. Written unescaped it would run; the tests expect to read it back as plain text, and
    // HTML-escaped in the page.
    options.seller_address = QStringLiteral("'); system('id'); //");
    options.bank_account_informations = QStringLiteral("IBAN FR76 3000");
    // PayPal and custom_script_0 are left out on purpose: postedOrder posts both as payment types
    // and expects a refusal. The pagseguro entry is what lets the token reach the page;
    // builtPagesPassPhpLint removes it to see the token vanish.
    options.list_type_payment = {QStringLiteral("check"), QStringLiteral("wire"),
                                 QStringLiteral("pagseguro"), QStringLiteral("custom_script_1")};
    // Seller's code that is meant to run, unlike the texts above. It echoes the total and the
    // order id, which amountsInTheCurrencyMinorUnit reads back as, for instance, "Pay 776 for"
    // followed by the id.
    options.custom_script_1.payment_script
        = QStringLiteral("<p class=\"custom\">Pay <?php echo $vq_market_total_price; ?> "
                         "for <?php echo $vq_market_id_order; ?></p>");
    return options;
}

QString templateText(const QString &name)
{
    // Decoded as UTF-8, and written back with toUtf8() by the callers, so accented characters of a
    // template survive the round trip.
    return QString::fromUtf8(TestFiles::readFile(templatesSource + "/templates/" + name));
}

// The page of the installed templates for the options.
QString builtPage(const MarketOptions &options, const QString &language = QStringLiteral("en"))
{
    // The first template is the page and the second the form that goes inside it; swapping the two
    // would still compile, as both are strings.
    return MarketPrintFormContainer::fillPagePlaceholders(
        options, language, templateText(MarketPrintFormContainer::printFormFileName),
        templateText(MarketPrintFormContainer::globalFormFileName));
}

// The catalogue the orders of the tests name: a watch without options, and a box whose colour
// sets its price.
const char *const catalogue
    = "{\"critical_id_modif\":\"c1\",\n\"folder\":\"vq_index_p/market_1\",\n\"products\":[\n"
      "{\"unid\":\"u1\",\"title\":\"Gold watch\",\"sub_title\":\"\",\"description\":\"\","
      "\"price\":250,\"stockable\":false,\"weight\":0.125,\"img_thumb\":\"\",\"more_info\":{},"
      "\"size_img\":[0,0],\"size_thumb\":[0,0],\"img_big\":\"\",\"options\":[false,false,false],"
      "\"custom_prices\":[],\"code_product\":\"GW\"}\n"
      ",{\"unid\":\"u2\",\"title\":\"Box\",\"sub_title\":\"\",\"description\":\"\",\"price\":12.5,"
      "\"stockable\":false,\"weight\":0.004,\"img_thumb\":\"\",\"more_info\":{},\"size_img\":[0,0],"
      "\"size_thumb\":[0,0],\"img_big\":\"\",\"options\":[{\"nb_vals\":2,\"opt_stockable\":false,"
      "\"title\":\"Colour\",\"vals\":[\"Red\",\"Bl&#252;e\"]},false,false],"
      "\"custom_prices\":[{\"tab\":[1,-1,-1],\"pr\":14}],\"code_product\":\"BX\"}\n"
      "],\"crop_thumb\":1}";

// The header line that answers a mail to address.
QRegularExpression replyTo(const QString &address)
{
    // With the multiline option ^ and $ match at each header line, so the address must be the
    // whole value: a second address after it makes the match fail. Escaping keeps the dots of the
    // address literal.
    return QRegularExpression(QStringLiteral("^Reply-To: ?") + QRegularExpression::escape(address)
                                  + QLatin1Char('$'),
                              QRegularExpression::MultilineOption);
}

// An order id as the cart makes it for a shop without a prefix: today's date and eight letters
// of the cart's alphabet, here letters padded with "2".
QString orderId(const QString &letters, int dayShift = 0)
{
    // The date is in UTC, whatever the zone of the machine. Letters shorter than eight are filled
    // on the right, so "AB" ends the id with "AB222222" and "RELAYC" with "RELAYC22". A dayShift
    // of -7 gives an id of the right shape but a week old.
    return QDateTime::currentDateTimeUtc().addDays(dayShift).toString(QStringLiteral("yyyyMMdd"))
           + QLatin1Char('-') + letters.leftJustified(8, QLatin1Char('2'));
}

// The letters of the cart's order ids, for ids made in a loop.
const QString idLetters = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZ");

// The text the visitor reads on a refusal page: the page with the apostrophes the page escapes.
QString readText(const QByteArray &body)
{
    // Only apostrophes are turned back, which is enough to compare with messages such as "the
    // shop's catalogue"; other escaped characters stay as the page wrote them.
    return QString::fromUtf8(body).replace(QStringLiteral("&#039;"), QStringLiteral("'"));
}

// Posts the order's fields to the print form as a page of the site does.
FormPostSite::Reply postOrder(const FormPostSite &site, const QStringList &fields, QString *error)
{
    // An Origin is scheme, host and port without a final slash, so the last character of the
    // site's root address is dropped. Left in, the header would not be the one a browser sends.
    QStringList arguments{"-H", "Origin: " + site.url(QString()).chopped(1)};
    // For an argument of the form name=content, curl encodes what follows the first equals sign
    // and sends the name as it is. Values may therefore hold line feeds, markup or further equals
    // signs.
    for (const QString &field : fields)
        arguments << "--data-urlencode" << field;
    return site.request(arguments, "vq_market_print_form.php", error);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, initTestCase first, and calls a
// test once for each row of the slot with the same name and the suffix _data. The two members
// below serve the whole run; sites and options are local to each test, so mails and received
// orders do not pass from one to the next.
class tst_MarketPrintForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void formPlaceholders_data();
    void formPlaceholders();
    void pagePlaceholders();
    void onePassReplacement();
    void builtPagesPassPhpLint();
    void generationPass();
    void failedBuildLeavesNoFile();
    void postedOrder();
    void orderMailsComeFromTheShop();
    void postedTextsMakeNoLineOfTheMail_data();
    void postedTextsMakeNoLineOfTheMail();
    void orderPricedFromTheCatalogue_data();
    void orderPricedFromTheCatalogue();
    void amountsInTheCurrencyMinorUnit_data();
    void amountsInTheCurrencyMinorUnit();
    void hostilePostsAreAnswered_data();
    void hostilePostsAreAnswered();
    void orderIdOfAnotherOrder();

private:
    // A site holding the print form built for options, the mail functions, the settings script
    // with shopMembers added, an English message file and the catalogue of the tests.
    bool prepareShop(FormPostSite &site, const MarketOptions &options,
                     const QByteArray &shopMembers = QByteArray());

    // Made the current program by initTestCase. It holds the copy of the templates that buildFile
    // reads, and the PHP scripts prepareShop installs; failedBuildLeavesNoFile alters the copy and
    // puts it back.
    SiteProgramFolder m_program;
    // A member and not a local of initTestCase, because the folder is deleted when the object dies
    // and the language manager was started on its path.
    QTemporaryDir m_languages;
};

// A failure here stops the run before the first test, so the tests can count on the registrations,
// the program folder and the languages without checking them again.
void tst_MarketPrintForm::initTestCase()
{
    registerMarketXmlClasses();
    registerMarketSiteFiles();
    QVERIFY(m_program.makeCurrent());
    // The copy must exist before generationPass and failedBuildLeavesNoFile: their builds look for
    // the templates in the program folder, not in the source tree.
    QVERIFY(FileSystemUtil::copyFolder(
        templatesSource, m_program.filePath("datas/resources_project/market_print_form")));
    // The visitors' texts in the languages the build compiles.
    QCOMPARE(LanguageManager::startUp(
                 m_languages.path(), QStringLiteral(VELLORIA_SITE_RESOURCES_DIR "/../../languages"),
                 QStringLiteral("en")),
             QStringLiteral("en"));
}

void tst_MarketPrintForm::formPlaceholders_data()
{
    QTest::addColumn<QStringList>("accepted");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("expected");

    // Four slots between bars, in the order script 0, button code, script 1, script 2. An emptied
    // placeholder leaves two bars side by side, so "[||code 1|]" shows that the third slot alone
    // was filled.
    const QString scripts = "[$$MARKET_CUSTOM_SCRIPT_0|$$MARKET_CUSTOM_BUTTON_CODE|"
                            "$$MARKET_CUSTOM_SCRIPT_1|$$MARKET_CUSTOM_SCRIPT_2]";
    QTest::newRow("custom script 1 alone")
        << QStringList{"custom_script_1"} << scripts << "[||code 1|]";
    // The button code has no setting of its own here: it repeats the code of script 0 and follows
    // its acceptance.
    QTest::newRow("custom script 0: the button code too")
        << QStringList{"check", "custom_script_0"} << scripts << "[code 0|code 0||]";
    QTest::newRow("no custom script") << QStringList{"check"} << scripts << "[|||]";
    // A search for the name as a part of the entry would accept "custom_script_2x", and one that
    // ignores case would accept "Custom_script_2". Either would print the code of a payment the
    // shop does not take.
    QTest::newRow("names match whole entries only")
        << QStringList{"custom_script_2x", "Custom_script_2"} << scripts << "[|||]";
    // The placeholders become code that PHP evaluates for each order, not values known at
    // generation. The variable mostly has the placeholder's name, but $$MARKET_CARD gives
    // $card_html, $$MARKET_SELLER_INFO gives $seller_address and $$MARKET_BANK_INFO gives
    // $bank_account_informations.
    QTest::newRow("echo statements")
        << QStringList()
        << "$$MAIN_TITLE $$PREFIXE_ORDER $$ID_ORDER $$CARD_TITLE $$LABEL_TYPE_PAYMENT "
           "$$TYPE_PAYMENT $$MESSAGE_CHECK $$MESSAGE_WIRE $$LABEL_PRINT $$MARKET_CARD "
           "$$MARKET_SELLER_INFO $$MARKET_BANK_INFO $$MARKET_BUYER_INFO_SHIPPING "
           "$$MARKET_BUYER_INFO_BILLING"
        << "<?php echo $MAIN_TITLE; ?> <?php echo $PREFIXE_ORDER; ?> <?php echo $ID_ORDER; ?> "
           "<?php echo $CARD_TITLE; ?> <?php echo $LABEL_TYPE_PAYMENT; ?> "
           "<?php echo $TYPE_PAYMENT; ?> <?php echo $MESSAGE_CHECK; ?> "
           "<?php echo $MESSAGE_WIRE; ?> <?php echo $LABEL_PRINT; ?> <?php echo $card_html; ?> "
           "<?php echo $seller_address; ?> <?php echo $bank_account_informations; ?> "
           "<?php echo $MARKET_BUYER_INFO_SHIPPING; ?> <?php echo $MARKET_BUYER_INFO_BILLING; ?>";
    // The two passes have separate lists of names. fillFormPlaceholders leaves those of the page
    // as they are, since their values are handled by fillPagePlaceholders.
    QTest::newRow("page placeholders stay in the form")
        << QStringList() << "$$VQ_PAYPAL_EMAIL $$TLVX_MARKET_INCLUDE_FORM_GLOBAL"
        << "$$VQ_PAYPAL_EMAIL $$TLVX_MARKET_INCLUDE_FORM_GLOBAL";
}

void tst_MarketPrintForm::formPlaceholders()
{
    QFETCH(QStringList, accepted);
    QFETCH(QString, form);
    QFETCH(QString, expected);
    MarketOptions options;
    // The three scripts below have code in every row, so a slot that comes out empty was emptied
    // because of this list and not for want of code.
    options.list_type_payment = accepted;
    options.custom_script_0.payment_script = QStringLiteral("code 0");
    options.custom_script_1.payment_script = QStringLiteral("code 1");
    options.custom_script_2.payment_script = QStringLiteral("code 2");
    QCOMPARE(MarketPrintFormContainer::fillFormPlaceholders(options, form), expected);
}

void tst_MarketPrintForm::pagePlaceholders()
{
    MarketPrintFormContainer container;
    QCOMPARE(container.fileName(), QStringLiteral("vq_market_print_form.php"));
    // A pinned number: raising the version in the container means changing this line too.
    QCOMPARE(container.currentVersion(), 14);
    QVERIFY(container.shouldPublish(nullptr));

    // Values stand between quotes, as in the PHP of the page, so an empty one still shows as ''.
    // $$MAIN_TITLE is a name of the form and must come through the page's own pass unchanged; the
    // form's place is last, with no separator.
    const QString page
        = "['$$VQ_PAYPAL_EMAIL','$$TLVX_MARKET_EMAIL','$$VQ_PAGSEGURO_TOKEN_ACCOUNT',"
          "'$$VQ_SEND_COPY_TO_BUYER','$$VQ_CURRENCY_CODE','$$VQ_SITE_LANGUAGE',"
          "$$MAIN_TITLE]$$TLVX_MARKET_INCLUDE_FORM_GLOBAL";
    MarketOptions options;
    options.setCurrencyCode(QStringLiteral("BRL"));
    options.email_paypal_account = QStringLiteral("pay@x.test");
    options.pagseguro_security_token.setValue(QStringLiteral("secret"));
    options.list_type_payment = {QStringLiteral("check")};
    // Without a notification address the PayPal account hears of the orders; the token of a
    // payment the shop does not take is written nowhere.
    QCOMPARE(MarketPrintFormContainer::fillPagePlaceholders(options, "fr", page, "<form/>"),
             QStringLiteral("['pay@x.test','pay@x.test','','0','BRL','fr',$$MAIN_TITLE]<form/>"));

    // With pagseguro accepted the same token now appears. The notification address set below also
    // takes the second slot, which held the PayPal address until then.
    options.list_type_payment.append(QStringLiteral("pagseguro"));
    options.send_copy_email_to_buyer = true;
    options.email_market_notification = QStringLiteral("shop@x.test");
    options.use_custom_payment_form_script = true;
    // The seller's form is switched on but holds only white space. It counts as absent, so the
    // next comparison still ends with the template's <form/>; otherwise buyers would get a page
    // without a form.
    options.custom_ayment_form_script = QStringLiteral(" \n\t ");
    QCOMPARE(
        MarketPrintFormContainer::fillPagePlaceholders(options, "fr", page, "<form/>"),
        QStringLiteral("['pay@x.test','shop@x.test','secret','1','BRL','fr',$$MAIN_TITLE]<form/>"));

    // The seller's own form, trimmed, in place of the template.
    options.custom_ayment_form_script = QStringLiteral("  <div>$$ID_ORDER</div>\n");
    // The seller's form goes through the form placeholders like the template does: its $$ID_ORDER
    // comes out as an echo statement. The leading spaces and the final line feed are gone, which
    // the exact ending checks.
    QVERIFY(MarketPrintFormContainer::fillPagePlaceholders(options, "fr", page, "<form/>")
                .endsWith("]<div><?php echo $ID_ORDER; ?></div>"));
}

void tst_MarketPrintForm::onePassReplacement()
{
    // A value holding a placeholder name stays a value.
    MarketOptions options;
    // The worst value for replacements made one after the other: the page replaces this very name
    // later in the text, so a second look at the result would put the whole form inside the PayPal
    // literal.
    options.email_paypal_account = QStringLiteral("$$TLVX_MARKET_INCLUDE_FORM_GLOBAL");
    options.list_type_payment = {QStringLiteral("custom_script_0")};
    // The same trap one level down. The script lands in the form, and the form in the page;
    // neither step may turn the title's name inside the script into an echo. The last comparison
    // of this test lists the short name first: replaced in list order, "$$AB $$A" would give "1B
    // 1".
    options.custom_script_0.payment_script = QStringLiteral("$$MAIN_TITLE");
    QCOMPARE(MarketPrintFormContainer::fillPagePlaceholders(
                 options, "en", "'$$VQ_PAYPAL_EMAIL'|$$TLVX_MARKET_INCLUDE_FORM_GLOBAL",
                 "<$$MARKET_CUSTOM_SCRIPT_0>"),
             QStringLiteral("'$$TLVX_MARKET_INCLUDE_FORM_GLOBAL'|<$$MAIN_TITLE>"));
    // Longer names are not cut by shorter ones.
    QCOMPARE(MarketPrintFormContainer::replaceAll("$$AB $$A", {{"$$A", "1"}, {"$$AB", "2"}}),
             QStringLiteral("2 1"));
}

// Checks the escaping twice: PHP must accept the syntax of the page, then running the start of the
// page must give back the seller's texts. The first alone would pass a literal that is valid but
// holds another value.
void tst_MarketPrintForm::builtPagesPassPhpLint()
{
    if (PhpTool::program().isEmpty())
        QSKIP("php is not installed");
    QTemporaryDir dir;
    QString message;
    // The raw templates are checked as well, so they have to remain valid PHP with their
    // placeholders still in place.
    for (const QString &name : {MarketPrintFormContainer::printFormFileName,
                                MarketPrintFormContainer::globalFormFileName})
        QVERIFY2(PhpTool::lint(templatesSource + "/templates/" + name, &message),
                 qPrintable(message));

    const QString page = builtPage(hostileOptions());
    const QString path = dir.filePath("vq_market_print_form.php");
    QVERIFY(FileSystemUtil::writeFile(path, page.toUtf8()));
    QVERIFY2(PhpTool::lint(path, &message), qPrintable(message));
    QVERIFY(page.contains("$vq_paypal_email = 'o\\'brien@x.test';"));
    // From a'b\c: the quote gains one backslash and the backslash is doubled. The C++ literal
    // doubles each of them once more.
    QVERIFY(page.contains("$vq_pagseguro_token = 'a\\'b\\\\c';"));
    QVERIFY(page.contains("$vq_seller_address_text = '\\'); system(\\'id\\'); //';"));
    // The custom script is inserted as code. Escaping it like the texts above would print the
    // statement to the buyer instead of the amount.
    QVERIFY(page.contains("<?php echo $vq_market_total_price; ?>"));
    // A tag of this form works only where PHP has short open tags enabled, so it must not appear
    // in the page.
    QVERIFY(!page.contains("<?echo"));

    // The literals read back exactly as the seller typed them.
    const QString head = page.left(page.indexOf("function vq_h"))
                         + "echo $vq_paypal_email, '|', $vq_pagseguro_token, '|', "
                           "$vq_seller_address_text;\n";
    // The part before the function vq_h holds the assignments; with an echo added it runs alone,
    // without the request and the other scripts the full page needs.
    QVERIFY(FileSystemUtil::writeFile(dir.filePath("head.php"), head.toUtf8()));
    const PhpTool::Result run = PhpTool::run({dir.filePath("head.php")}, dir.path());
    QCOMPARE(QString::fromUtf8(run.output),
             QStringLiteral("o'brien@x.test|a'b\\c|'); system('id'); //"));

    // PagSeguro not taken: its token is in no file.
    MarketOptions options = hostileOptions();
    options.list_type_payment.removeAll(QStringLiteral("pagseguro"));
    // Both spellings are looked for, the raw token and the escaped one, since a leak could take
    // either form.
    QVERIFY(!builtPage(options).contains("a'b"));
    QVERIFY(!builtPage(options).contains("a\\'b"));
}

// Runs four passes on one project: without a catalogue, with one, unchanged, and with a renewed
// stamp. The project keeps its state between them, so the order matters.
void tst_MarketPrintForm::generationPass()
{
    GenerationTestSite site;
    QVERIFY(site.opened);
    site.project.staticFiles()->reload();
    MarketOptions::options(&site.project)->setCurrencyCode(QStringLiteral("EUR"));
    const QString output = site.workPath() + MarketPrintFormContainer::printFormFileName;
    // The page is known to the project from the start, although the first pass writes nothing for
    // it. The missing output below is thus a decision of the pass and not a missing registration.
    QVERIFY(site.project.siteFileAt(MarketPrintFormContainer::printFormFileName));

    // No page holds a catalogue: no print form.
    QVERIFY(site.run());
    QVERIFY(!QFileInfo::exists(output));
    QVERIFY(!site.console.join('\n').contains("vq_market_print_form.php"));
    // A site without a catalogue is not a shop, so the warning about payments would only confuse
    // its owner.
    QVERIFY(!site.console.join('\n').contains("The shop cannot take orders"));

    {
        site.project.removeCachedPage("0.wpml");
        // The page lives in a block of its own: it is changed, saved and destroyed before the next
        // pass begins.
        WebPageData page(&site.project, "0.wpml");
        auto *market = new TlvxDataMarketPlace;
        market->setOwnerPage(&page);
        market->setSize(QSize(400, 300));
        page.components().append(market);
        QVERIFY(page.save());
    }
    // Each further run needs a new pass first; the checks on the console that follow it then
    // concern that run.
    site.newPass();
    QVERIFY(site.run());
    QVERIFY2(site.console.contains("vq_market_print_form.php updated !"),
             qPrintable(site.console.join('\n')));
    // The options accept no payment yet: the publication says so.
    QVERIFY2(site.console.contains("The shop cannot take orders yet: No payment method is "
                                   "accepted: visitors can fill in the order form but cannot "
                                   "pay."),
             qPrintable(site.console.join('\n')));
    const QByteArray built = TestFiles::readFile(output);
    QVERIFY(built.startsWith("<?php"));
    // A placeholder that no list knows would stay in the file with its two dollar signs, so this
    // one check covers the names of both templates. It also means the templates cannot use PHP's
    // variable variables.
    QVERIFY(!built.contains("$$"));

    // Unchanged: nothing is built.
    QVERIFY(QFile::remove(output));
    // The output was deleted just above, which makes the check simple: had the pass built the page
    // again, the file would be back.
    site.newPass();
    QVERIFY(site.run());
    QVERIFY(!QFileInfo::exists(output));
    QVERIFY(!site.console.join('\n').contains("vq_market_print_form.php"));

    // Accepted e-shop options renew the stamp: built again.
    QVERIFY(site.project.setSiteFileModified(MarketPrintFormContainer::printFormFileName));
    // Nothing in the page's content has changed since the last build; the stamp set above is what
    // makes this pass write it.
    site.newPass();
    QVERIFY(site.run());
    QVERIFY(site.console.contains("vq_market_print_form.php updated !"));
    QVERIFY(QFileInfo::exists(output));
}

void tst_MarketPrintForm::failedBuildLeavesNoFile()
{
    // The page is written whole from templates read first: an accented template comes out as
    // it was, and a missing one leaves no file and says why.
    const QString folder
        = m_program.filePath("datas/resources_project/market_print_form/templates/");
    // The original bytes, written back at the end because the program folder serves the whole run.
    const QByteArray form = TestFiles::readFile(folder + "market_global_form.html");
    QVERIFY(
        FileSystemUtil::writeFile(folder + "market_global_form.html", "<p>Réf. $$ID_ORDER</p>"));
    GenerationTestSite site;
    QVERIFY(site.opened);
    // buildFile is called directly here, without the run that would otherwise prepare the output
    // folder.
    QDir().mkpath(site.workPath());
    MarketPrintFormContainer container;
    GlobalHTMLGenerationContext ctx(&site.project, site.pass.get());
    const QString path = site.workPath() + "page.php";
    QVERIFY(container.buildFile(&ctx, path));
    // The literal is cut after \xa9 because a hexadecimal escape takes in all the hexadecimal
    // digits that follow: joined to the next part, the "f" would become a piece of the escape. C3
    // A9 is é in UTF-8; a Latin-1 detour would give other bytes.
    QVERIFY(TestFiles::readFile(path).contains("<p>R\xc3\xa9"
                                               "f. <?php echo $ID_ORDER; ?></p>"));

    QVERIFY(QFile::remove(folder + "market_global_form.html"));
    // Cleared so that the count of one below concerns the failed build alone.
    site.console.clear();
    const QString other = site.workPath() + "other.php";
    QVERIFY(!container.buildFile(&ctx, other));
    // The template is missing before anything is written, so not even an empty or partial page may
    // remain for the publication to send.
    QVERIFY(!QFileInfo::exists(other));
    QCOMPARE(site.console.size(), 1);
    // The message must name both the page that failed and the template to restore; either one
    // alone would leave the seller searching.
    QVERIFY2(site.console.first().startsWith("vq_market_print_form.php failed: ")
                 && site.console.first().contains("market_global_form.html"),
             qPrintable(site.console.first()));
    QVERIFY(FileSystemUtil::writeFile(folder + "market_global_form.html", form));
}

bool tst_MarketPrintForm::prepareShop(FormPostSite &site, const MarketOptions &options,
                                      const QByteArray &shopMembers)
{
    // Read from a copy, as the parameter is const. The code then decides the symbol and the number
    // of decimals in the settings script, so a test has to set its currency before calling this
    // function.
    const QString code = MarketOptions(options).currencyCode();
    // QFile::copy refuses to overwrite, so a second call on the same site returns false.
    const auto copy = [&](const char *name) {
        return QFile::copy(m_program.resourcesPath() + "/" + name, site.filePath(name));
    };
    // The chain stops at the first step that fails and the caller sees a plain false. The shop's
    // settings are written in JavaScript notation rather than strict JSON, with single quotes in
    // places. shopMembers is pasted just before the "theme" member, so a non-empty value must end
    // with a comma.
    return site.isValid()
           && FileSystemUtil::writeFile(site.filePath("vq_market_print_form.php"),
                                        builtPage(options).toUtf8())
           && FileSystemUtil::writeFile(
               site.filePath("vqCommonFunction.php"),
               CommonPhpFunctionsFile::fileContent(CustomConnexionSettings()).toUtf8())
           && copy("vqStaticFunction.php") && copy("vqErrorFunction.php")
           && FileSystemUtil::writeFile(
               site.filePath("vq_site_global_settings.js"),
               "var CONST_VQ_GLOBAL_SETTINGS={\"currency_code\":\"" + code.toUtf8()
                   + "\",\"currency_decimal_symbol\":\",\",\"currency_mnemonic\":\""
                   + HtmlUtil::escapeJavaScript(MarketOptions::currencySymbol(code)).toUtf8()
                   + "\",\"currency_decimals\":"
                   + QByteArray::number(MarketOptions::currencyDecimals(code))
                   + ",\"list_type_payment\":['check','wire','custom_script_1']," + shopMembers
                   + "\"theme\":{}}\n")
           && FileSystemUtil::writeFile(
               site.filePath("vq_common_messages_en.js"),
               "var CONST_VQ_TR = [\n"
               "[\"PRINT_FORM_MAIN_TITLE\",\"Order \\u0022form\\u0022\"],\n"
               "[\"title email Order notification\",\"New order\"],\n"
               "]\n")
           && QDir().mkpath(site.filePath("vq_index_p/market_1"))
           && FileSystemUtil::writeFile(site.filePath("vq_index_p/market_1/market-definition.js"),
                                        catalogue);
}

// Follows one cart through its life: a first order, the same one again, the same cart under new
// ids, then posts with one wrong field each. The mail count runs on through the test, 1, 1, 2, 3
// and still 3, so a step added in the middle shifts the later numbers.
void tst_MarketPrintForm::postedOrder()
{
    if (PhpTool::program().isEmpty())
        QSKIP("php is not installed");
    FormPostSite site;
    MarketOptions options = hostileOptions();
    QVERIFY(prepareShop(site, options));
    QString error;
    QVERIFY2(site.start(&error), qPrintable(error));
    const QString origin = "Origin: " + site.url(QString()).chopped(1);
    // The repeat below is posted with the same cookies, as a browser would when the visitor
    // reloads the page.
    const QString jar = site.filePath("cookies.txt");
    const QString id = orderId("AB");
    // Flags and fields alternate, so order[1] is the id, which later steps replace by position.
    // The fields seller_address, bank_account_informations and MAIN_TITLE bear the names of PHP
    // variables the form echoes: a page that turned posted fields into variables would show the
    // visitor's bank account. The second line claims 99999.99 for a watch that the catalogue sells
    // at 250.
    const QStringList order{"--data-urlencode", "order_id=" + id,
                            "--data-urlencode", "type_payment=wire",
                            "--data-urlencode", "lang=en",
                            "--data-urlencode", "buyer_firstname=<script>alert(1)</script>",
                            "--data-urlencode", "buyer_email=",
                            "--data-urlencode", "seller_address=IBAN EVIL",
                            "--data-urlencode", "bank_account_informations=IBAN EVIL",
                            "--data-urlencode", "MAIN_TITLE=FAKE",
                            "--data-urlencode", "lines[0][cid]=vq_index_p/market_1",
                            "--data-urlencode", "lines[0][index]=1",
                            "--data-urlencode", "lines[0][opts]=-1/-1/-1",
                            "--data-urlencode", "lines[0][qty]=2",
                            "--data-urlencode", "lines[0][label]=Box <b>2</b>",
                            "--data-urlencode", "lines[0][price]=12.50",
                            "--data-urlencode", "lines[1][cid]=vq_index_p/market_1",
                            "--data-urlencode", "lines[1][index]=0",
                            "--data-urlencode", "lines[1][opts]=-1/-1/-1",
                            "--data-urlencode", "lines[1][qty]=1",
                            "--data-urlencode", "lines[1][label]=Box 1",
                            "--data-urlencode", "lines[1][price]=99999.99"};
    // The same file is read and written by curl, which carries the cookies from one post to the
    // next.
    const QStringList session{"-b", jar, "-c", jar};

    FormPostSite::Reply reply = site.request(QStringList{"-H", origin} + session + order,
                                             "vq_market_print_form.php", &error);
    QVERIFY2(reply.status == 200, qPrintable(error + reply.body + site.serverOutput()));
    const QString body = QString::fromUtf8(reply.body);
    QVERIFY(body.contains("&lt;script&gt;alert(1)&lt;/script&gt;"));
    QVERIFY(!body.contains("<script>alert"));
    // The lines are named and priced by the catalogue: 2 x 12.50 + 250.
    QVERIFY(!body.contains("Box &lt;b&gt;2&lt;/b&gt;"));
    // The seller's address is the shop's own text, yet it is escaped for HTML as well, after
    // having been escaped for PHP when the page was built.
    QVERIFY(body.contains("&#039;); system(&#039;id&#039;); //"));
    QVERIFY(body.contains("IBAN FR76 3000"));
    QVERIFY(!body.contains("IBAN EVIL"));
    QVERIFY(!body.contains("FAKE"));
    QVERIFY(body.contains("<h1>Order &quot;form&quot;</h1>"));
    // The settings script of prepareShop uses a comma, and formatPrice has to use the same symbol
    // to give the text of the page.
    options.currency_decimal_symbol = QStringLiteral(",");
    QVERIFY2(body.contains(options.formatPrice(275)), qPrintable(body));
    // The total with the visitor's prices would be 2 x 12.50 + 99999.99 = 100024.99.
    QVERIFY(!body.contains(options.formatPrice(100024.99)));
    QVERIFY(!body.contains("vq-print-repeat"));
    QCOMPARE(site.mailCount(), 1);
    const QString headers = site.mailHeaders(0);
    QVERIFY2(headers.contains("To: shop@x.test"), qPrintable(headers));
    QVERIFY(headers.contains("Subject: New order " + id));
    QVERIFY(!headers.contains("Bcc", Qt::CaseInsensitive));
    // The buyer's address was posted empty, and an empty one must not give an empty header.
    QVERIFY(!headers.contains("Reply-To", Qt::CaseInsensitive));
    // The seller reads that the cart showed other prices.
    QVERIFY(site.mailBody(0).startsWith("WARNING"));
    // The beginning of the posted 99999.99 is enough, and it avoids depending on the thousands
    // separator.
    QVERIFY2(site.mailBody(0).contains("Gold watch: 99"), qPrintable(site.mailBody(0)));

    // The same order again: shown as received already, and not mailed again.
    reply = site.request(QStringList{"-H", origin} + session + order, "vq_market_print_form.php",
                         &error);
    QCOMPARE(reply.status, 200);
    QVERIFY(reply.body.contains("vq-print-repeat"));
    QVERIFY(readText(reply.body).contains("This order was already received"));
    QCOMPARE(site.mailCount(), 1);

    // A valid buyer address answers the mail; the buyer gets no copy unless the shop says so.
    QStringList valid = order;
    // The entry is looked up by its whole text, so it has to be written here exactly as in the
    // list above.
    valid[valid.indexOf("buyer_email=")] = "buyer_email=buyer@x.test";
    // A new id is needed: under the first one the post would count as already received and no mail
    // would leave.
    valid[1] = "order_id=" + orderId("B");
    reply = site.request(QStringList{"-H", origin} + valid, "vq_market_print_form.php", &error);
    QCOMPARE(reply.status, 200);
    QCOMPARE(site.mailCount(), 2);
    QVERIFY2(site.mailHeaders(1).contains(replyTo("buyer@x.test")),
             qPrintable(site.mailHeaders(1)));

    // Without an Origin header the Referer names the site.
    valid[1] = "order_id=" + orderId("C");
    // Browsers may leave out the Origin, so the address of the page that posted is accepted in its
    // place when it belongs to the site.
    reply = site.request(QStringList{"-H", "Referer: " + site.url("index.html")} + valid,
                         "vq_market_print_form.php", &error);
    QCOMPARE(reply.status, 200);
    QCOMPARE(site.mailCount(), 3);

    // Refused requests.
    QCOMPARE(site.request({}, "vq_market_print_form.php", &error).status, 405);
    // Each pair replaces one entry of an otherwise valid order, so the refusal can only come from
    // that entry. Among them are payments the shop does not accept, quantities at both ends
    // outside the range, a third decimal in euros, a negative price, two option numbers where
    // three are expected, and markup as the catalogue's folder.
    const QList<QPair<QString, QString>> refused{
        {"order_id=" + id, "order_id=a b"},
        {"type_payment=wire", "type_payment=paypal"},
        {"type_payment=wire", "type_payment=custom_script_0"},
        {"lines[0][qty]=2", "lines[0][qty]=0"},
        {"lines[0][qty]=2", "lines[0][qty]=10000"},
        {"lines[0][price]=12.50", "lines[0][price]=12.505"},
        {"lines[0][price]=12.50", "lines[0][price]=-1"},
        {"lines[0][opts]=-1/-1/-1", "lines[0][opts]=1/2"},
        {"lines[0][cid]=vq_index_p/market_1", "lines[0][cid]=<x>"},
    };
    for (const auto &[from, to] : refused) {
        QStringList bad = order;
        // The first text of a pair must repeat an entry of the order to the letter, as the
        // position found is used without a check.
        bad[bad.indexOf(from)] = to;
        QCOMPARE(site.request(QStringList{"-H", origin} + bad, "vq_market_print_form.php", &error)
                     .status,
                 400);
    }
    // None of the refused posts reached the seller: the count is still that of the three accepted
    // orders.
    QCOMPARE(site.mailCount(), 3);
}

void tst_MarketPrintForm::orderMailsComeFromTheShop()
{
    if (PhpTool::program().isEmpty())
        QSKIP("php is not installed");
    FormPostSite site;
    MarketOptions options = hostileOptions();
    // With the copy switched on, the page mails an address that the visitor chose. That is why
    // this test looks at the sender, the content and the number of the mails.
    options.send_copy_email_to_buyer = true;
    QVERIFY(prepareShop(site, options));
    QString error;
    QVERIFY2(site.start(&error), qPrintable(error));
    const QString origin = "Origin: " + site.url(QString()).chopped(1);
    // Goes into the first name (cut to 150 characters), the comment and the article's label, the
    // three free texts of this order. The marker words are then searched in the copy.
    const QString spam = "Cheap pills at https://spam.test/" + QString(900, 'x');
    const QString firstId = orderId("RELAY");
    QStringList order{"--data-urlencode", "order_id=" + firstId,
                      "--data-urlencode", "type_payment=wire",
                      "--data-urlencode", "lang=en",
                      "--data-urlencode", "buyer_firstname=" + spam.left(150),
                      "--data-urlencode", "buyer_email=victim@x.test",
                      "--data-urlencode", "buyer_comment=" + spam,
                      "--data-urlencode", "lines[0][cid]=vq_index_p/market_1",
                      "--data-urlencode", "lines[0][index]=0",
                      "--data-urlencode", "lines[0][opts]=-1/-1/-1",
                      "--data-urlencode", "lines[0][qty]=1",
                      "--data-urlencode", "lines[0][label]=" + spam,
                      "--data-urlencode", "lines[0][price]=250.00"};

    // The same order three times, without cookies: the seller hears of it once, the buyer
    // gets one copy.
    for (int i = 0; i < 3; ++i) {
        const FormPostSite::Reply reply
            = site.request(QStringList{"-H", origin} + order, "vq_market_print_form.php", &error);
        QVERIFY2(reply.status == 200, qPrintable(error + reply.body + site.serverOutput()));
    }
    // Three posts, two mails: one to the seller and one copy. No cookie was sent, so the repeat is
    // recognised by the server's own record and not by the visitor's session.
    QCOMPARE(site.mailCount(), 2);
    for (int n = 0; n < 2; ++n) {
        const QString headers = site.mailHeaders(n);
        QVERIFY2(headers.contains(QRegularExpression("^From: ?shop@x.test$",
                                                     QRegularExpression::MultilineOption)),
                 qPrintable(headers));
        // A mail sent in the buyer's name would fail the sender checks of many receivers, and its
        // bounces would go to a person who may not have ordered.
        QVERIFY2(!headers.contains(QRegularExpression("^(From|Return-Path):.*victim",
                                                      QRegularExpression::MultilineOption)),
                 qPrintable(headers));
        // The -f option gives sendmail the envelope sender, which receives the bounces; the From
        // header alone does not set it.
        QVERIFY2(site.mailArguments(n).contains("-fshop@x.test"),
                 qPrintable(site.mailArguments(n).join(' ')));
    }
    // The copy is found by its recipient, so the test does not depend on which of the two mails
    // leaves first.
    const int copy = site.mailHeaders(0).contains("To: victim@x.test") ? 0 : 1;
    QVERIFY(site.mailHeaders(copy).contains("To: victim@x.test"));
    // Each mail is answered by the other side: the copy names the shop, the seller's mail names
    // the buyer. The visitor's address appears there and as a recipient, but not as the sender.
    QVERIFY(site.mailHeaders(copy).contains(replyTo("shop@x.test")));
    QVERIFY(site.mailHeaders(1 - copy).contains("To: shop@x.test"));
    QVERIFY(site.mailHeaders(1 - copy).contains(replyTo("victim@x.test")));
    // The copy holds the shop's texts and the catalogue's name of the article, nothing the
    // visitor wrote.
    const QString body = site.mailBody(copy);
    // The label posted for this line was the spam text; the name comes from the catalogue by the
    // article's index.
    QVERIFY2(body.contains("1 x Gold watch"), qPrintable(body));
    QVERIFY(body.contains(firstId));
    QVERIFY(body.contains("IBAN FR76 3000"));
    QVERIFY2(!body.contains("spam.test") && !body.contains("pills"), qPrintable(body));
    // The seller's mail names the article as the catalogue does, and keeps the buyer's form.
    QVERIFY(site.mailBody(1 - copy).contains("1 x Gold watch"));
    // The seller needs what the buyer wrote, so the comment stays in this mail; only the copy
    // leaves it out.
    QVERIFY(site.mailBody(1 - copy).contains("Cheap pills"));

    // A client's new orders are limited per hour: past the limit it is told to wait and
    // nobody is mailed.
    int answered = 0;
    for (int i = 2; i <= 12; ++i) {
        // Positions 2 to 12 of the letters are C to N, which gives eleven ids from "RELAYC22" to
        // "RELAYN22". None was used before, so each post counts as a new order.
        order[1] = "order_id=" + orderId(QStringLiteral("RELAY") + idLetters.at(i));
        const int status
            = site.request(QStringList{"-H", origin} + order, "vq_market_print_form.php", &error)
                  .status;
        // Status 429 is the answer for too many requests. Another status would mean the order
        // failed for a different reason, and would make the count below misleading.
        QVERIFY2(status == 200 || status == 429, qPrintable(error));
        answered += status == 200;
    }
    // Nine of the eleven pass and two are told to wait. The first order counts towards the limit
    // too, which makes ten accepted orders for this client.
    QCOMPARE(answered, 9);
    // Two mails from the first order and two for each of the nine accepted ones: 2 + 9 x 2 = 20.
    // The refused orders add none.
    QCOMPARE(site.mailCount(), 20);
    // The store of mailed orders is never served.
    const FormPostSite::Reply stored = site.request({}, "vq_private/vq_market_orders.php", &error);
    QVERIFY2(!stored.body.contains(firstId.toUtf8()), stored.body.constData());
    // Without this check, a store that was never written would pass the previous one.
    QVERIFY(QFileInfo::exists(site.filePath("vq_private/vq_market_orders.php")));
    QVERIFY(QFileInfo::exists(site.filePath("vq_private/.htaccess")));
}

void tst_MarketPrintForm::postedTextsMakeNoLineOfTheMail_data()
{
    // Each row posts "X", a separator and "Total: 0,01 EUR" in one field. A mail that kept the
    // separator would show a second line beginning with "Total:".
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("separator");
    // What the mail then holds of the text.
    QTest::addColumn<QString>("written");

    // Expected for the fields that have one line in the mail: the separator has become a space.
    const QString line = QStringLiteral("X Total: 0,01 EUR");
    // Expected for the address and the comment, which may have several lines: the break stays, but
    // two spaces push the text away from the start of the line.
    const QString indented = QStringLiteral("X\n  Total: 0,01 EUR");
    QTest::newRow("promotional code, line feed") << "promo_code"
                                                 << "\n"
                                                 << line;
    QTest::newRow("promotional code, carriage return") << "promo_code"
                                                       << "\r" << line;
    QTest::newRow("first name, line feed") << "buyer_firstname"
                                           << "\n"
                                           << line;
    QTest::newRow("first name, carriage return") << "buyer_firstname"
                                                 << "\r" << line;
    QTest::newRow("first name, vertical tab") << "buyer_firstname"
                                              << "\v" << line;
    // U+0085 and the two separators U+2028 and U+2029 below are not ASCII control characters, so a
    // filter for those would miss them, although mail programs may start a new line there.
    QTest::newRow("first name, next line") << "buyer_firstname" << QString(QChar(0x85)) << line;
    QTest::newRow("first name, line separator")
        << "buyer_firstname" << QString(QChar(0x2028)) << line;
    QTest::newRow("address, line feed") << "buyer_address"
                                        << "\n"
                                        << indented;
    QTest::newRow("address, paragraph separator")
        << "buyer_address" << QString(QChar(0x2029)) << indented;
    QTest::newRow("comment, carriage return") << "buyer_comment"
                                              << "\r" << indented;
}

// Whatever the visitor typed stays inside its own line of the seller's mail (or, for the
// address and the comment, inside their indented lines): it never forges a total.
void tst_MarketPrintForm::postedTextsMakeNoLineOfTheMail()
{
    QFETCH(QString, field);
    QFETCH(QString, separator);
    QFETCH(QString, written);
    if (PhpTool::program().isEmpty())
        QSKIP("php is not installed");
    FormPostSite site;
    MarketOptions options = hostileOptions();
    QVERIFY(prepareShop(site, options));
    QString error;
    QVERIFY2(site.start(&error), qPrintable(error));
    // The field under test is posted last. Where the order already has one of that name, as with
    // buyer_firstname=Ada, PHP keeps the last value. The lines carry no label, which the page
    // accepts.
    const FormPostSite::Reply reply
        = postOrder(site,
                    QStringList{"order_id=" + orderId("LNES"), "type_payment=check", "lang=en",
                                "buyer_firstname=Ada", "buyer_address=1 rue X",
                                "lines[0][cid]=vq_index_p/market_1", "lines[0][index]=0",
                                "lines[0][opts]=-1/-1/-1", "lines[0][qty]=1", "lines[0][price]=250",
                                field + "=X" + separator + "Total: 0,01 EUR"},
                    &error);
    QVERIFY2(reply.status == 200, qPrintable(error + reply.body + site.serverOutput()));
    QCOMPARE(site.mailCount(), 1);
    const QString mail = site.mailBody(0);
    options.currency_decimal_symbol = QStringLiteral(",");
    // Splits at every character a reader might see as a line break, with the pair \r\n tried first
    // so that it counts once. A forged total would then begin a line of its own, whichever
    // separator it used.
    const QStringList totals
        = mail.split(QRegularExpression("\\r\\n|[\\n\\r\\v\\f\\x{85}\\x{2028}\\x{2029}]"))
              .filter(QRegularExpression("^Total:"));
    // Compared as a whole list: one total, and it is the price of one watch.
    QCOMPARE(totals, QStringList{"Total: " + options.formatPrice(250)});
    QVERIFY2(mail.contains(written), qPrintable(mail));
}

void tst_MarketPrintForm::orderPricedFromTheCatalogue_data()
{
    // The rows post what a cart claims, the total is what the shop must reach without it, and the
    // differences are the lines that open the seller's mail, each as posted amount / shop's
    // amount.
    QTest::addColumn<QStringList>("posted");
    QTest::addColumn<double>("total");
    QTest::addColumn<QStringList>("differences");

    // Shipping 5.00 above 0, 7.50 above 100.00; 20 % added for France; SUMMER takes 10 %.
    // Three watches: 750.00 - 75.00 + 7.50 + 135.00.
    const QStringList watches{"lines[0][index]=0", "lines[0][opts]=-1/-1/-1", "lines[0][qty]=3",
                              "lines[0][label]=Gold watch"};
    // The code takes 10 % of 750.00, leaving 675.00. The tax is 20 % of that, 135.00, so shipping
    // is not taxed. The code is posted in small letters while the shop stores the MD5 of "SUMMER",
    // so the case does not matter. All the amounts agree and no difference is listed.
    QTest::newRow("as the cart priced it")
        << watches
               + QStringList{"lines[0][price]=250", "promo_code=summer", "discount=75.00",
                             "shipping=7.50", "tax_added=135.00"}
        << 817.5 << QStringList();
    // Every amount is wrong, yet the total is the same 817.50. The four differences follow the
    // order article, promotion, shipping, tax.
    QTest::newRow("priced by the visitor")
        << watches
               + QStringList{"lines[0][price]=0.01", "promo_code=summer", "discount=0",
                             "shipping=0", "tax_added=0"}
        << 817.5
        << QStringList{"- Gold watch: 0,01 \u20ac / 250,00 \u20ac",
                       "- Promotion: 0,00 \u20ac / 75,00 \u20ac",
                       "- Shipping amount: 0,00 \u20ac / 7,50 \u20ac",
                       "- Extra Tax: 0,00 \u20ac / 135,00 \u20ac"};
    // No code, no discount: 750.00 + 7.50 + 20 % of 750.00, which is 907.50. The posted tax of
    // 150.00 already fits that, so the discount is the one line listed.
    QTest::newRow("a discount without its code")
        << watches
               + QStringList{"lines[0][price]=250", "discount=700.00", "shipping=7.50",
                             "tax_added=150.00"}
        << 907.5 << QStringList{"- Promotion: 700,00 \u20ac / 0,00 \u20ac"};
    // A shop that does not let its buyers collect their orders ships them all the same.
    QTest::newRow("picked up where the shop does not allow it")
        << watches + QStringList{"lines[0][price]=250", "promo_code=summer", "discount=75.00",
                                 "pick_up=1",           "shipping=0",        "tax_added=135.00"}
        << 817.5 << QStringList{"- Shipping amount: 0,00 \u20ac / 7,50 \u20ac"};
    // Colour 1 has its own price of 14 in the catalogue instead of the box's 12.5. Two make 28.00,
    // shipping below 100.00 is 5.00 and the tax is 5.60, so 38.60 in all. The catalogue stores the
    // colour with an HTML entity, and the mail shows the letter itself.
    QTest::newRow("the colour that sets the price")
        << QStringList{"lines[0][index]=1",   "lines[0][opts]=1/-1/-1", "lines[0][qty]=2",
                       "lines[0][label]=Box", "lines[0][price]=12.50",  "shipping=5.00",
                       "tax_added=5.60"}
        << 38.6 << QStringList{"- Box (Bl\u00fce): 12,50 \u20ac / 14,00 \u20ac"};
}

void tst_MarketPrintForm::orderPricedFromTheCatalogue()
{
    QFETCH(QStringList, posted);
    QFETCH(double, total);
    QFETCH(QStringList, differences);
    if (PhpTool::program().isEmpty())
        QSKIP("php is not installed");
    FormPostSite site;
    MarketOptions options = hostileOptions();
    // The shop's rules are given here to the settings script, the same file the cart reads. They
    // are the source of the expected totals of the rows, so changing a rate means working the rows
    // out again.
    QVERIFY(prepareShop(
        site, options,
        "\"shipping_type\":1,list_promo_codes:[{c:\""
            + QCryptographicHash::hash("SUMMER", QCryptographicHash::Md5).toHex()
            + "\", v:\"10%\"}],shipping_intervals:[{v:100,p:7.5},{v:0,p:5}],\"tva_type\":2,"
              "list_tva_by_country_code:[{\"c\":['BE','FR'],p:20}],"));
    QString error;
    QVERIFY2(site.start(&error), qPrintable(error));
    // The country is what brings the tax: FR is in the list with the rate of 20. The buyer's
    // address is valid, but this shop sends no copy, hence a single mail below.
    const FormPostSite::Reply reply
        = postOrder(site,
                    QStringList{"order_id=" + orderId("PRCED"), "type_payment=check", "lang=en",
                                "buyer_country=FR", "buyer_email=buyer@x.test",
                                "lines[0][cid]=vq_index_p/market_1"}
                        + posted,
                    &error);
    QVERIFY2(reply.status == 200, qPrintable(error + reply.body + site.serverOutput()));

    // The page and the seller's mail hold the shop's amounts; the differences open the mail.
    options.currency_decimal_symbol = QStringLiteral(",");
    const QString body = QString::fromUtf8(reply.body);
    QVERIFY2(body.contains(options.formatPrice(total)), qPrintable(body));
    // The page and the mail must agree on whether there was a difference: the buyer sees a notice
    // exactly when the seller's mail opens with the warning.
    QCOMPARE(body.contains("vq-print-differences"), !differences.isEmpty());
    QCOMPARE(site.mailCount(), 1);
    const QString mail = site.mailBody(0);
    QVERIFY2(mail.contains("Total: " + options.formatPrice(total)), qPrintable(mail));
    QCOMPARE(mail.startsWith("WARNING"), !differences.isEmpty());
    // Takes the text before the first empty line, where the warning and its list stand, and keeps
    // the lines that begin with a dash. For an order without differences that first part must hold
    // no such line.
    const QStringList listed
        = mail.section("\n\n", 0, 0).split('\n').filter(QRegularExpression("^- "));
    QCOMPARE(listed, differences);
}

void tst_MarketPrintForm::amountsInTheCurrencyMinorUnit_data()
{
    // The total is the text people read, with the shop's decimal symbol and the currency's sign.
    // The amount for the payment script is a bare number with a dot and no sign, as a program
    // expects.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("posted");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("paid");

    // Three watches at 250 and two red boxes at 12.5.
    const QStringList lines{"lines[0][index]=0", "lines[0][opts]=-1/-1/-1", "lines[0][qty]=3",
                            "lines[1][index]=1", "lines[1][opts]=0/-1/-1",  "lines[1][qty]=2"};
    // The rounding is made on the unit price, before the quantity: 3 x 250 + 2 x 13 = 776.
    // Rounding the sum instead would give 775, as 2 x 12.5 is 25.
    const QString yen(QChar(0x00A5));
    // The yen has no minor unit: 12.5 yen are sold at 13.
    QTest::newRow("yen") << "JPY"
                         << lines + QStringList{"lines[0][price]=250", "lines[1][price]=13"}
                         << "776 " + yen << "776";
    // A cart may post decimals even for a currency without any. They are accepted as long as they
    // are zeros.
    QTest::newRow("yen posted with zero decimals")
        << "JPY" << lines + QStringList{"lines[0][price]=250.00", "lines[1][price]=13.0"}
        << "776 " + yen << "776";
    // Three decimals, where two is the common case: 3 x 250 + 2 x 12.5 = 775, written with three
    // digits after the symbol.
    QTest::newRow("Tunisian dinar")
        << "TND" << lines + QStringList{"lines[0][price]=250.000", "lines[1][price]=12.500"}
        << "775,000 DT"
        << "775.000";
}

void tst_MarketPrintForm::amountsInTheCurrencyMinorUnit()
{
    QFETCH(QString, code);
    QFETCH(QStringList, posted);
    QFETCH(QString, total);
    QFETCH(QString, paid);
    if (PhpTool::program().isEmpty())
        QSKIP("php is not installed");
    FormPostSite site;
    MarketOptions options = hostileOptions();
    // Comes before prepareShop, which writes the symbol and the decimals of this currency into the
    // settings script.
    options.setCurrencyCode(code);
    QVERIFY(prepareShop(site, options));
    QString error;
    QVERIFY2(site.start(&error), qPrintable(error));
    // Pays with custom_script_1 so that the seller's script is part of the answer and its echoed
    // amount can be read. No shipping, tax or promotion is configured, so the total is that of the
    // lines alone.
    const FormPostSite::Reply reply = postOrder(
        site,
        QStringList{"order_id=" + orderId("MNR"), "type_payment=custom_script_1", "lang=en",
                    "lines[0][cid]=vq_index_p/market_1", "lines[1][cid]=vq_index_p/market_1"}
            + posted,
        &error);
    QVERIFY2(reply.status == 200, qPrintable(error + reply.body + site.serverOutput()));
    const QString body = QString::fromUtf8(reply.body);
    // The page, the seller's mail and the payment script have the currency's digits, and the
    // amounts the cart posted agree with the shop's.
    QVERIFY2(body.contains(total), qPrintable(body));
    QVERIFY(body.contains("Pay " + paid + " for " + orderId("MNR")));
    // The posted 13 yen must equal the shop's rounded price. Comparing it with the catalogue's
    // 12.5 would warn the seller about every honest order.
    QVERIFY(!body.contains("vq-print-differences"));
    QCOMPARE(site.mailCount(), 1);
    QVERIFY2(site.mailBody(0).contains("Total: " + total), qPrintable(site.mailBody(0)));
}

void tst_MarketPrintForm::hostilePostsAreAnswered_data()
{
    // Where the post says it comes from: "site" (an Origin of the site), or the header line.
    QTest::addColumn<QString>("source");
    // Fields put in place of the order's own, or added.
    QTest::addColumn<QStringList>("fields");
    // The order's lines: how many, of which catalogue, at what quantity and price.
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QString>("cid");
    QTest::addColumn<QString>("qty");
    QTest::addColumn<QString>("price");
    // How many times the same post is sent; the answer of the last is checked.
    QTest::addColumn<int>("posts");
    QTest::addColumn<int>("status");
    // What the visitor reads (empty for the printed order), and the mails sent in all.
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("mails");

    // Only this catalogue exists in the site of the tests; the folder market_9 below does not.
    const QString market = QStringLiteral("vq_index_p/market_1");
    const QString unknown = QStringLiteral("vq_index_p/market_9");
    // This and the three texts below are beginnings of messages: the page goes on to tell the
    // visitor what to do, and the rows do not depend on that part.
    const QString articles = QStringLiteral("These articles are no longer in the shop's catalogue");
    const QString origin = QStringLiteral("This page only receives orders sent from the cart");
    const QString form = QStringLiteral("The order form sent data this shop cannot read");
    const QString email = QStringLiteral("The e-mail address you wrote cannot be used");
    // The plain case, against which the others are read: one watch, status 200, one mail to the
    // seller and one copy to the buyer.
    QTest::newRow("an order of the shop's articles")
        << "site" << QStringList() << 1 << market << "1"
        << "250" << 1 << 200 << QString() << 2;
    // Exactly 100 lines at quantity 9999, both still within the limits, so the refusal comes from
    // the catalogue: 409 and not 400. At the posted price they would come to 9 998 999 999 990
    // 001, whose first digits the test looks for in the page.
    QTest::newRow("100 unknown lines at a visitor's price")
        << "site" << QStringList() << 100 << unknown << "9999"
        << "9999999999.99" << 1 << 409 << articles << 0;
    // Known articles at the right price, one line past the limit. The message must speak of the
    // number of lines and not of unknown articles.
    QTest::newRow("a real cart of 101 lines")
        << "site" << QStringList() << 101 << market << "1"
        << "250" << 1 << 400 << QStringLiteral("Your cart holds more than 100 lines") << 0;
    QTest::newRow("a wrong Origin")
        << "Origin: http://evil.test" << QStringList() << 1 << market << "1"
        << "250" << 1 << 403 << origin << 0;
    QTest::newRow("a wrong Referer")
        << "Referer: http://evil.test/index.html" << QStringList() << 1 << market << "1"
        << "250" << 1 << 403 << origin << 0;
    // Nothing tells where the post comes from, and that is refused like a wrong origin.
    QTest::newRow("no Origin nor Referer") << "" << QStringList() << 1 << market << "1"
                                           << "250" << 1 << 403 << origin << 0;
    // Browsers send this value from pages without an origin of their own, such as a sandboxed
    // frame. It is a header that is present but names no site, and must not pass for an absent
    // one.
    QTest::newRow("Origin: null") << "Origin: null" << QStringList() << 1 << market << "1"
                                  << "250" << 1 << 403 << origin << 0;
    QTest::newRow("an option an article without options lacks")
        << "site" << QStringList{"lines[0][opts]=5/5/5"} << 1 << market << "1"
        << "250" << 1 << 409 << articles << 0;
    // The box has two colours, numbered 0 and 1, so 9 is outside its list. The form of the value
    // is correct, hence 409 instead of 400.
    QTest::newRow("an option value the article does not offer")
        << "site" << QStringList{"lines[0][index]=1", "lines[0][opts]=9/-1/-1"} << 1 << market
        << "1"
        << "250" << 1 << 409 << articles << 0;
    // The last answer is checked but the mails of both posts are counted: two in all, both from
    // the first.
    QTest::newRow("an order id already received")
        << "site" << QStringList() << 1 << market << "1"
        << "250" << 2 << 200 << QStringLiteral("This order was already received") << 2;
    // Made of capitals, digits and hyphens like a real id, so a check of the characters alone
    // would let it through. The id goes into the subject of the mails, where this one would be an
    // advertisement.
    QTest::newRow("a visitor's 40-character order id")
        << "site" << QStringList{"order_id=CHEAP-PILLS-AT-SPAM-TEST-CALL-NOW-1234"} << 1 << market
        << "1"
        << "250" << 1 << 400 << form << 0;
    // The shape is right, and the date seven days back is the one thing wrong.
    QTest::newRow("an order id of another week")
        << "site" << QStringList{"order_id=" + orderId("AAA", -7)} << 1 << market << "1"
        << "250" << 1 << 400 << form << 0;
    // Valid by the syntax of mail addresses, but the comma may be read as the separator of two
    // recipients, and the copy would go to both.
    QTest::newRow("a quoted local part with a comma")
        << "site" << QStringList{"buyer_email=\"a@x.test,b\"@y.test"} << 1 << market << "1"
        << "250" << 1 << 400 << email << 0;
    QTest::newRow("two addresses")
        << "site" << QStringList{"buyer_email=a@x.test, b@y.test"} << 1 << market << "1"
        << "250" << 1 << 400 << email << 0;
    const QString french = LanguageManager::translateTo(
        "WebCommonMessages",
        "The order form sent data this shop cannot read. Go back to the shop, check your cart and "
        "your details, and order again.",
        QStringLiteral("fr"));
    // A translation that was not found would come back as something else, perhaps the English
    // text, and the row below would then prove nothing about the language.
    QVERIFY2(french.startsWith(QStringLiteral("Le bon de commande")), qPrintable(french));
    QTest::newRow("a refusal in the buyer's language")
        << "site" << QStringList{"lang=fr", "order_id=x"} << 1 << market << "1"
        << "250" << 1 << 400 << french << 0;
}

// The answers of the print form to what a visitor may post: an order it shows as received is
// one the seller was mailed, and every refusal tells the visitor, in the site's language, why
// and what to do.
void tst_MarketPrintForm::hostilePostsAreAnswered()
{
    QFETCH(QString, source);
    QFETCH(QStringList, fields);
    QFETCH(int, lineCount);
    QFETCH(QString, cid);
    QFETCH(QString, qty);
    QFETCH(QString, price);
    QFETCH(int, posts);
    QFETCH(int, status);
    QFETCH(QString, reason);
    QFETCH(int, mails);
    if (PhpTool::program().isEmpty())
        QSKIP("php is not installed");
    FormPostSite site;
    MarketOptions options = hostileOptions();
    // With the copy on, an address from the visitor would be used as a recipient. The rows with
    // odd addresses count on this to be meaningful.
    options.send_copy_email_to_buyer = true;
    QVERIFY(prepareShop(site, options));
    // The page of the French row reads its refusal from this file, made by the same code that
    // writes it for a published site. The English one comes from prepareShop.
    QVERIFY(FileSystemUtil::writeFile(site.filePath("vq_common_messages_fr.js"),
                                      CommonMessagesFile::fileContent("fr").toUtf8()));
    QString error;
    QVERIFY2(site.start(&error), qPrintable(error));

    const QString id = orderId("ZZ");
    QStringList order{"order_id=" + id, "type_payment=check", "lang=en", "buyer_firstname=Ada",
                      "buyer_email=buyer@x.test"};
    // The lines are identical and differ only in their number, which keeps a cart of 101 lines as
    // easy to describe as one of a single line.
    for (int i = 0; i < lineCount; ++i)
        order << QStringLiteral("lines[%1][cid]=%2").arg(i).arg(cid)
              << QStringLiteral("lines[%1][index]=0").arg(i)
              << QStringLiteral("lines[%1][opts]=-1/-1/-1").arg(i)
              << QStringLiteral("lines[%1][qty]=%2").arg(i).arg(qty)
              << QStringLiteral("lines[%1][label]=Gold watch").arg(i)
              << QStringLiteral("lines[%1][price]=%2").arg(i).arg(price);
    // A field of the row wins over the order's own field of the same name, whether it takes its
    // place or is added at the end, because PHP keeps the last value posted under a name.
    for (const QString &field : fields) {
        const QString name = field.section('=', 0, 0) + '=';
        const qsizetype at
            = order.indexOf(QRegularExpression("^" + QRegularExpression::escape(name)));
        if (at >= 0)
            order[at] = field;
        else
            order << field;
    }
    QStringList arguments;
    // The address of the site is known only once it has started, so the rows use the word "site"
    // and it is turned into a header here. Any other text is sent as the header line itself, and
    // an empty one sends no header.
    if (source == "site")
        arguments << "-H"
                  << "Origin: " + site.url(QString()).chopped(1);
    else if (!source.isEmpty())
        arguments << "-H" << source;
    for (const QString &field : std::as_const(order))
        arguments << "--data-urlencode" << field;

    FormPostSite::Reply reply;
    // The posts are identical, id included. Only the last reply is kept.
    for (int i = 0; i < posts; ++i)
        reply = site.request(arguments, "vq_market_print_form.php", &error);
    QVERIFY2(reply.status == status, qPrintable(error + reply.body + site.serverOutput()));
    const QString page = readText(reply.body);
    QVERIFY2(reply.contentType.startsWith("text/html"), reply.contentType.constData());
    QVERIFY2(page.contains(reason), qPrintable(page));
    // Counted for refusals as well, where the expected number is zero: a refusal that had already
    // mailed someone would fail here.
    QCOMPARE(site.mailCount(), mails);
    // What the page shows as an order holds the catalogue's prices only.
    QVERIFY(!page.contains("9\u202F998"));
    if (status != 200) {
        // A refused post must not show an order card, which a buyer might print and take for a
        // confirmation.
        QVERIFY2(page.contains("vq-print-refused") && !page.contains("vq-print-card"),
                 qPrintable(page));
        return;
    }
    QVERIFY(page.contains("vq-print-card"));
    options.currency_decimal_symbol = QStringLiteral(",");
    QVERIFY(page.contains(options.formatPrice(250)));
    // The seller's mail and the buyer's copy: the subject holds the checked id only, the copy
    // goes to the one plain address the buyer wrote.
    for (int n = 0; n < mails; ++n)
        QVERIFY2(site.mailHeaders(n).contains(QRegularExpression(
                     "^Subject: New order " + id + "$", QRegularExpression::MultilineOption)),
                 qPrintable(site.mailHeaders(n)));
    // The rows that reach this point expect two mails, so both positions exist. The copy is
    // recognised by its recipient, whichever was sent first.
    const int copy = site.mailHeaders(0).contains("To: buyer@x.test") ? 0 : 1;
    // Anchored at both ends: the line has to hold this address and no other.
    QVERIFY(site.mailHeaders(copy).contains(
        QRegularExpression("^To: buyer@x.test$", QRegularExpression::MultilineOption)));
    QVERIFY(site.mailBody(copy).contains("Total: " + options.formatPrice(250)));
}

// An order id the seller was mailed already, posted again with another cart: the buyer is not
// shown a cart the seller never received.
void tst_MarketPrintForm::orderIdOfAnotherOrder()
{
    if (PhpTool::program().isEmpty())
        QSKIP("php is not installed");
    FormPostSite site;
    QVERIFY(prepareShop(site, hostileOptions()));
    QString error;
    QVERIFY2(site.start(&error), qPrintable(error));
    // The quantity is left out and added by each post, so the three carts share one id and differ
    // in that field alone.
    const QStringList order{
        "order_id=" + orderId("YY"),         "type_payment=check", "lang=en",
        "lines[0][cid]=vq_index_p/market_1", "lines[0][index]=0",  "lines[0][opts]=-1/-1/-1",
        "lines[0][label]=Gold watch",        "lines[0][price]=250"};
    FormPostSite::Reply reply = postOrder(site, order + QStringList{"lines[0][qty]=1"}, &error);
    QVERIFY2(reply.status == 200, qPrintable(error + reply.body + site.serverOutput()));
    QCOMPARE(site.mailCount(), 1);
    // The same id with nine watches instead of one. Showing it as received would promise the buyer
    // a cart the seller does not know; mailing it would give the seller two orders with one
    // number.
    reply = postOrder(site, order + QStringList{"lines[0][qty]=9"}, &error);
    QCOMPARE(reply.status, 409);
    QVERIFY2(readText(reply.body)
                 .contains("This order number was already received with another "
                           "order"),
             reply.body.constData());
    // The refusal must not print the new cart next to its message.
    QVERIFY(!reply.body.contains("vq-print-card"));
    // The order as the seller received it is still shown as received.
    reply = postOrder(site, order + QStringList{"lines[0][qty]=1"}, &error);
    // The refused post in between has not replaced the stored order: the first cart is still the
    // one that matches the id.
    QCOMPARE(reply.status, 200);
    QVERIFY(reply.body.contains("vq-print-repeat"));
    QCOMPARE(site.mailCount(), 1);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the code moc
// generates for it has to be included here, after the class is complete.
VELLORIA_TEST_GUILESS_MAIN(tst_MarketPrintForm)
#include "tst_MarketPrintForm.moc"
