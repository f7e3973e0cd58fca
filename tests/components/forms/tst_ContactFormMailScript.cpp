/*
 * Renders the PHP script that mails a contact form's posts and checks it first as text, then by
 * running it. script() writes the form's postScript() into memory; the text tests search those
 * bytes, while the other tests save them in a FormPostSite, post to them with curl and read back
 * the answers and the mails. init() builds a new GenerationTestSite before each test and each data
 * row, and script() needs it, since its context points into that site's project and pass. The
 * tests that post are skipped when php or curl is absent.
 */
#include "../../generation/GenerationTestSite.h"
#include "FormPostSite.h"
#include "FormTestData.h"
#include "PhpTool.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "components/forms/FormsXmlClasses.h"
#include "components/forms/TlvxDataContactForm.h"
#include "components/forms/TlvxLanguageDataContactForm.h"
#include "generation/sitefiles/CommonPhpFunctionsFile.h"
#include "project/CustomConnexionSettings.h"
#include "project/GlobalHTMLGenerationContext.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTest>

using FormTestData::ContactField;
using FormTestData::installMailFunctions;
using FormTestData::ownerAddress;

namespace {

// The identifier has to match the "u1" that the tests give to placeOnPage(): the script reads
// names such as field_0_vq_id_u1, so a post under another identifier would fill no field.
QString posted(int index)
{
    return TlvxDataContactForm::fieldName(index, QStringLiteral("vq-id-u1"));
}

// Returns a flag instead of skipping by itself, because QSKIP leaves only the function it stands
// in; each test that posts has to do its own skip.
bool peersMissing()
{
    return PhpTool::program().isEmpty() || QStandardPaths::findExecutable("curl").isEmpty();
}

} // namespace

// Qt Test runs the private slots, so the helpers script() and visitorForm() stay outside that
// section; as slots they would be taken for tests if they had no arguments.
class tst_ContactFormMailScript : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void scriptText();
    void replyToOnlyWhenAsked();
    void labelsOfTheFirstLanguage();
    void authorTexts_data();
    void authorTexts();
    void visitorPosts_data();
    void visitorPosts();
    void invalidRecipient();

private:
    QByteArray script(TlvxDataContactForm &form, const QString &language = QString());
    // The form of the visitor tests: a text without maximum length, a mandatory e-mail field
    // giving the reply-to address, a text area of 20 characters and two check boxes.
    void visitorForm(TlvxDataContactForm &form, const QString &textLabel);

    // Released after each test, so that a change to the project, such as the languages set in
    // labelsOfTheFirstLanguage(), does not reach the next one.
    std::unique_ptr<GenerationTestSite> m_site;
};

void tst_ContactFormMailScript::initTestCase()
{
    registerFormsXmlClasses();
}

void tst_ContactFormMailScript::init()
{
    m_site = std::make_unique<GenerationTestSite>();
    // A failure here makes Qt Test leave out the test function, so no test works on a project that
    // did not open.
    QVERIFY(m_site->opened);
}

void tst_ContactFormMailScript::cleanup()
{
    m_site.reset();
}

QByteArray tst_ContactFormMailScript::script(TlvxDataContactForm &form, const QString &language)
{
    GlobalHTMLGenerationContext global(&m_site->project, m_site->pass.get());
    // The page context is built from the name of the form's page, so callers place the form on a
    // page first.
    PageHTMLGenerationContext ctx(&global, form.getOwnerPageName());
    ctx.setLanguages(language, language);
    QBuffer buffer;
    // Opened without QIODevice::Text, so line ends arrive as the script writes them; the check for
    // '\r' in scriptText() relies on it.
    buffer.open(QIODevice::WriteOnly);
    form.postScript().writeContent(&ctx, &buffer, &form);
    return buffer.data();
}

void tst_ContactFormMailScript::visitorForm(TlvxDataContactForm &form, const QString &textLabel)
{
    QVERIFY(FormTestData::placeOnPage(form, "contact.wpml", "u1"));
    // Each entry gives the type (1 text, 3 text area, 4 e-mail, 5 check boxes), the label, a text
    // left empty here, the comma-separated choices, the mandatory flag and the maximum length,
    // where 0 sets none. The position in the list is the index that posted() takes: Message is
    // field 2.
    FormTestData::setContactFields(form, "",
                                   {{1, textLabel, "", "", false, 0},
                                    {4, "E-mail", "", "", true, 512},
                                    {3, "Message", "", "", false, 20},
                                    {5, "Options", "", "yes,no", false, 512}});
    form.setReplyToUserEmail(true);
    form.setFormEmail(ownerAddress);
    form.setFormEmailTitle("Contact");
}

void tst_ContactFormMailScript::scriptText()
{
    TlvxDataContactForm form;
    QVERIFY(FormTestData::placeOnPage(form, "contact.wpml", "u1"));
    FormTestData::setContactFields(form, "",
                                   {{0, "Hello", "", "", false, 512},
                                    {1, "Name", "", "", false, 512},
                                    {3, "Message", "", "", false, 512},
                                    {1, "Beyond", "", "", false, 512}});
    // The label Beyond stays in the language data without a record to match, so the script has to
    // follow the shorter of the two lists.
    form.formItems().removeLast();
    const QByteArray text = script(form);
    // PHP sends whatever stands before the opening tag as output, so a byte order mark there would
    // come ahead of the JSON answer.
    QVERIFY(!text.startsWith("\xEF\xBB\xBF"));
    QVERIFY(!text.contains('\r'));
    QVERIFY(text.startsWith("<?php\n"));
    // PHP drops a single line feed right after the closing tag, so this ending adds nothing to the
    // answer.
    QVERIFY(text.endsWith("?>\n"));
    // Three records for four fields: three fields.
    QVERIFY(text.contains("$vq_form0= vqRetrievePostParameter('field_0_vq_id_u1');\n"));
    // The numbers follow the positions in the field list, labels included: the label Hello takes
    // 0, so Message, third in the list, is $vq_form2.
    QVERIFY(text.contains("$vq_form2= vqRetrievePostParameter('field_2_vq_id_u1');\n"));
    QVERIFY(!text.contains("$vq_form3"));
    // A label: its text, no test of a value.
    QVERIFY(text.contains("$text.= 'Hello'.\"\\n\\n\";\n"));
    // A label takes no part in $b_have_info, which becomes true only when a field has a value.
    QVERIFY(!text.contains("strlen($vq_form0)"));
    QVERIFY(text.contains("$text.= 'Name'.\"\\n\".vqFormMailText($vq_form1).\"\\n\\n\";\n"
                          "if (($b_have_info==false) && (strlen($vq_form1)>0)) "
                          "$b_have_info=true;\n"));
    // A text area: its value alone.
    QVERIFY(text.contains("$text.= vqFormMailText($vq_form2).\"\\n\\n\";\n"));
    QVERIFY(!text.contains("'Message'"));
    QVERIFY(!text.contains("$reply_to=vq"));
}

void tst_ContactFormMailScript::replyToOnlyWhenAsked()
{
    TlvxDataContactForm form;
    QVERIFY(FormTestData::placeOnPage(form, "contact.wpml", "u1"));
    FormTestData::setContactFields(form, "", {{4, "Mail", "", "", false, 512}});
    // Rendered before the option is set, which fixes its default: an e-mail field alone gives no
    // reply address.
    QVERIFY(!script(form).contains("$reply_to=vqFormReplyTo("));
    form.setReplyToUserEmail(true);
    // The field is optional here, so the script tests the length first and an empty value leaves
    // $reply_to alone.
    QVERIFY(script(form).contains("if (strlen($vq_form0)>0){\n"
                                  "$reply_to=vqFormReplyTo($vq_form0);\n}\n"));
}

void tst_ContactFormMailScript::labelsOfTheFirstLanguage()
{
    MultilanguageSettings languages;
    languages.setMultilanguage(true);
    // The order counts: en comes first, so its labels are the ones expected while the page is
    // multilingual.
    languages.setLanguages({"en", "fr"});
    m_site->project.setMultilanguageSettings(languages);
    WebPageData *page = m_site->project.page("0.wpml");
    QVERIFY(page);
    TlvxDataContactForm form;
    form.setOwnerPage(page);
    FormTestData::setContactFields(form, "en", {{1, "Name", "", "", false, 512}});
    FormTestData::setContactFields(form, "fr", {{1, "Nom", "", "", false, 512}});

    // The script is asked for in fr both times. The multilingual page still gives 'Name', from en,
    // and only turning its support off gives 'Nom'.
    page->multilanguageSupport().setEnabled(true);
    QVERIFY(script(form, "fr").contains("'Name'"));
    // A page shown in one language gives its own labels.
    page->multilanguageSupport().setEnabled(false);
    QVERIFY(script(form, "fr").contains("'Nom'"));
    // A language without texts gives empty labels.
    QVERIFY(script(form, "de").contains("$text.= ''.\"\\n\".vqFormMailText($vq_form0)"));
    // Rendering only reads the form: a lookup that stored an empty entry for de would change the
    // form's data just by generating the site.
    QVERIFY(!form.storedLanguageData("de"));
}

// Each row holds something that may change on its way through PHP source and mail: quotes,
// backslashes, variables, a closing tag, a line feed or a letter outside ASCII.
void tst_ContactFormMailScript::authorTexts_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("double quote") << "Say \"hi\"";
    QTest::newRow("apostrophe") << "l'été";
    QTest::newRow("backslash") << "a\\b";
    // Copied as it is into a PHP string, a last backslash would escape the closing quote and
    // swallow the code after it.
    QTest::newRow("final backslash") << "Price \\";
    QTest::newRow("variable") << "Cost $x";
    QTest::newRow("braced variable") << "{$x}";
    // A double-quoted PHP string would evaluate this and call the function, while a single-quoted
    // one keeps it as text.
    QTest::newRow("command") << "${system('id')}";
    // Harmless inside a PHP string, but in a one-line PHP comment it would end the code and send
    // the rest as output.
    QTest::newRow("closing tag") << "a ?> b";
    QTest::newRow("line feed") << "one\ntwo";
    QTest::newRow("accent") << "é";
}

void tst_ContactFormMailScript::authorTexts()
{
    QFETCH(QString, text);
    if (peersMissing())
        QSKIP("php (php-cli) or curl is not installed");

    TlvxDataContactForm form;
    QVERIFY(FormTestData::placeOnPage(form, "contact.wpml", "u1"));
    FormTestData::setContactFields(form, "", {{1, text, "", "", false, 512}});
    form.setFormEmail(ownerAddress);
    form.setFormEmailTitle(text);
    FormPostSite site;
    QVERIFY(site.isValid());
    QVERIFY(FileSystemUtil::writeFile(site.filePath("form.php"), script(form)));
    QString message;
    // Linted before the server starts, so that a syntax error is reported with PHP's own message
    // and not as an unexpected answer.
    QVERIFY2(PhpTool::lint(site.filePath("form.php"), &message), qPrintable(message));

    QVERIFY(installMailFunctions(site, true));
    QString error;
    QVERIFY2(site.start(&error), qPrintable(error));
    const FormPostSite::Reply reply = site.request(
        {"-H", site.originHeader(), "--data-urlencode", posted(0) + "=value"}, "form.php", &error);
    QCOMPARE(reply.body, QByteArray(R"({"success":true,"error":""})"));
    QCOMPARE(site.mailCount(), 1);
    // The mail shows the texts as typed; double quotes show as apostrophes, as they always did.
    QString shown = text;
    // The row Say "hi" is therefore expected as Say 'hi', in the body and in the subject alike.
    shown.replace('"', '\'');
    QVERIFY2(site.mailBody(0).startsWith(shown + "\n  value\n"), qPrintable(site.mailBody(0)));
    // QString::remove() changes shown itself, so the body check has to come first. For the line
    // feed row the body keeps one and two on separate lines, while the header expects Subject:
    // onetwo, since a line feed there would end the header.
    QVERIFY2(site.mailHeaders(0).contains("Subject: " + shown.remove('\n') + "\n"),
             qPrintable(site.mailHeaders(0)));
    const QString log = site.serverOutput();
    QVERIFY2(!log.contains("Warning") && !log.contains("Error"), qPrintable(log));
}

void tst_ContactFormMailScript::visitorPosts_data()
{
    QTest::addColumn<bool>("trusting");
    QTest::newRow("site mail functions") << false;
    QTest::newRow("trusting mail functions") << true;
}

// Both rows go through the same checks, so the results must hold whichever set of mail functions
// is installed and cannot rest on one set alone.
void tst_ContactFormMailScript::visitorPosts()
{
    QFETCH(bool, trusting);
    if (peersMissing())
        QSKIP("php (php-cli) or curl is not installed");

    QTemporaryDir probe;
    const QString pwned = probe.filePath("pwn");
    // If PHP evaluated this label, the command would create the file pwn, whose absence is checked
    // after the first mail. The label also ends in a backslash, and its $5 must reach the mail
    // unchanged.
    const QString label = "Price: $5 ${system('touch " + pwned + "')} \\";
    TlvxDataContactForm form;
    visitorForm(form, label);
    FormPostSite site;
    QVERIFY(site.isValid());
    QVERIFY(FileSystemUtil::writeFile(site.filePath("form.php"), script(form)));
    QVERIFY(installMailFunctions(site, trusting));
    QString error;
    QVERIFY2(site.start(&error), qPrintable(error));
    // With --data-urlencode curl sends a POST and encodes only what follows the first equals sign,
    // so field names go out as written, including the [] of the array case below.
    const auto post = [&](const QStringList &fields) {
        QStringList arguments{"-H", site.originHeader()};
        for (const QString &field : fields)
            arguments << "--data-urlencode" << field;
        return site.request(arguments, "form.php", &error);
    };

    // A header smuggled in the e-mail address goes nowhere.
    FormPostSite::Reply reply
        = post({posted(0) + "=Ann", posted(1) + "=a@x.test\r\nBcc: v@evil.test",
                posted(2) + "=hello", posted(3) + "=yes, no"});
    // The post is accepted although its address is unfit for a reply: the mail goes out without a
    // Reply-To header.
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.contentType, QByteArray("application/json; charset=utf-8"));
    QCOMPARE(reply.body, QByteArray(R"({"success":true,"error":""})"));
    QCOMPARE(site.mailCount(), 1);
    QString headers = site.mailHeaders(0);
    QVERIFY2(!headers.contains("Bcc", Qt::CaseInsensitive)
                 && !headers.contains("Reply-To", Qt::CaseInsensitive),
             qPrintable(headers));
    QVERIFY(!site.mailArguments(0).join(' ').contains("evil"));
    const QString body = site.mailBody(0);
    // The address is still shown as typed text. Its CR LF becomes one line feed and its second
    // line is indented by two spaces like the first, so a visitor's line cannot look like a label,
    // which starts at the margin. The text area shows no label.
    QVERIFY2(body.startsWith(label
                             + "\n  Ann\n\nE-mail\n  a@x.test\n  Bcc: v@evil.test\n\n  hello\n\n"
                               "Options\n  yes, no\n\n"),
             qPrintable(body));
    QVERIFY(!QFileInfo::exists(pwned));

    // A valid address answers the mail.
    reply = post({posted(1) + "= b@x.test "});
    QCOMPARE(reply.body, QByteArray(R"({"success":true,"error":""})"));
    // The pattern ends in a line feed, so one is added in case Reply-To is the last header. The
    // spaces posted around the address must be gone.
    headers = site.mailHeaders(1) + "\n";
    QVERIFY2(headers.contains(QRegularExpression("\nReply-To: ?b@x.test\n")), qPrintable(headers));

    // Nothing filled in, a missing mandatory field: no mail.
    reply = post({posted(0) + "=", posted(1) + "=", posted(2) + "="});
    // The mandatory e-mail is missing here as well, but an entirely empty form gets its own
    // message first.
    QCOMPARE(reply.status, 400);
    QCOMPARE(reply.body, QByteArray(R"({"success":false,"error":"Nothing to send: fill in the )"
                                    R"(form, and send it again."})"));
    QCOMPARE(reply.contentType, QByteArray("application/json; charset=utf-8"));
    reply = post({posted(0) + "=Ann", posted(3) + "=yes"});
    // The name and the ticked box count as content, so this time the missing e-mail decides the
    // answer.
    QCOMPARE(reply.status, 400);
    QCOMPARE(reply.body,
             QByteArray(R"({"success":false,"error":"Please fill in the required fields"})"));

    // Posted arrays, values beyond their field's length in characters: refused.
    reply = post({posted(0) + "[]=x", posted(1) + "=c@x.test"});
    // PHP turns a name ending in [] into an array, which the script cannot handle as a string.
    QCOMPARE(reply.status, 400);
    reply = post({posted(1) + "=c@x.test", posted(2) + "=" + QString(21, QChar(0xe9))});
    QCOMPARE(reply.status, 413);
    // A field without maximum length takes 5000 characters.
    reply = post({posted(0) + "=" + QString(5001, 'x'), posted(1) + "=c@x.test"});
    QCOMPARE(reply.status, 413);
    // Only the two accepted posts have sent a mail; the five refused since then added none.
    QCOMPARE(site.mailCount(), 2);
    // Both values are exactly at their limit. Twenty é take 40 bytes in UTF-8, so a length counted
    // in bytes would refuse this post.
    reply = post({posted(0) + "=" + QString(5000, 'x'), posted(1) + "=c@x.test",
                  posted(2) + "=" + QString(20, QChar(0xe9))});
    QCOMPARE(reply.body, QByteArray(R"({"success":true,"error":""})"));
    QVERIFY(site.mailBody(2).startsWith(label + "\n  " + QString(5000, 'x') + "\n\n"));
    QVERIFY(site.mailBody(2).contains("\n  " + QString(20, QChar(0xe9)) + "\n\n"));

    // Only posts are answered.
    reply = site.request({}, "form.php", &error);
    // Without data curl sends a GET.
    QCOMPARE(reply.status, 405);
    QCOMPARE(reply.body, QByteArray(R"({"success":false,"error":"Method not allowed"})"));
    QCOMPARE(site.mailCount(), 3);
    const QString log = site.serverOutput();
    QVERIFY2(!log.contains("Warning") && !log.contains("Notice") && !log.contains("Deprecated")
                 && !log.contains("Error"),
             qPrintable(log));
}

void tst_ContactFormMailScript::invalidRecipient()
{
    if (peersMissing())
        QSKIP("php (php-cli) or curl is not installed");
    FormPostSite site;
    QVERIFY(site.isValid());
    QVERIFY(installMailFunctions(site, true));
    // The flag tells whether the recipient is accepted. A list of addresses is, and so is an empty
    // one, which still gives a mail; one bad entry, such as nobody, refuses the whole list.
    const QList<QPair<QString, bool>> recipients{{"a@x.test, b@x.test", true},
                                                 {"", true},
                                                 {"a@x.test\nBcc: v@evil.test", false},
                                                 {"a@x.test, nobody", false}};
    // Each case has its own script, form0.php to form3.php, on the same server, so the mail count
    // carries over from one case to the next.
    for (int i = 0; i < recipients.size(); ++i) {
        TlvxDataContactForm form;
        QVERIFY(FormTestData::placeOnPage(form, "contact.wpml", "u1"));
        FormTestData::setContactFields(form, "", {{1, "Name", "", "", false, 512}});
        form.setFormEmail(recipients.at(i).first);
        QVERIFY(FileSystemUtil::writeFile(site.filePath(QStringLiteral("form%1.php").arg(i)),
                                          script(form)));
    }
    QString error;
    QVERIFY2(site.start(&error), qPrintable(error));
    int mails = 0;
    for (int i = 0; i < recipients.size(); ++i) {
        const FormPostSite::Reply reply
            = site.request({"-H", site.originHeader(), "--data-urlencode", posted(0) + "=Ann"},
                           QStringLiteral("form%1.php").arg(i), &error);
        const bool valid = recipients.at(i).second;
        // The post is the same in each case and only the form's setting differs, hence a status of
        // the server's side, 503, and not the 400 of a bad post.
        QCOMPARE(reply.status, valid ? 200 : 503);
        QCOMPARE(QJsonDocument::fromJson(reply.body).object().value("success").toBool(), valid);
        // The expected count runs 1, 2, 2, 2: a refused recipient must leave it where it was.
        mails += valid ? 1 : 0;
        QCOMPARE(site.mailCount(), mails);
    }
}

VELLORIA_TEST_MAIN(tst_ContactFormMailScript)
#include "tst_ContactFormMailScript.moc"
