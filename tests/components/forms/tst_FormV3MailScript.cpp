/*
 * Checks the PHP script that a form generates for mailing its posts, first as text and then by
 * running it. For the second part the script and a set of mail functions are written into a small
 * site, its server is started, curl posts to it, and the reply and the recorded mails are
 * examined. Files go into the site before start() is called. Each test gets a new generation site,
 * and the tests that run PHP are skipped when the tools are not there.
 */
#include "../../generation/GenerationTestSite.h"
#include "FormPostSite.h"
#include "FormTestData.h"
#include "PhpTool.h"
#include "TestMain.h"
#include "components/forms/FormsXmlClasses.h"
#include "components/forms/TlvxDataForm.h"
#include "components/forms/TlvxLanguageDataForm.h"
#include "core/util/FileSystemUtil.h"
#include "project/GlobalHTMLGenerationContext.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTest>

using FormTestData::installMailFunctions;
using FormTestData::ownerAddress;

namespace {

// PHP checks and runs the scripts, curl sends the posts. scriptText() needs neither and so never
// skips.
bool mailPeersMissing()
{
    return PhpTool::program().isEmpty() || QStandardPaths::findExecutable("curl").isEmpty();
}

} // namespace

class tst_FormV3MailScript : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void scriptText();
    void authorTexts();
    void visitorPosts_data();
    void visitorPosts();
    void refusedPosts();

private:
    QByteArray script(TlvxDataForm &form, const QString &language = QString());
    // Writes the script of the form as form<n>.php into the site.
    bool writeScript(FormPostSite &site, TlvxDataForm &form, int n);

    // Holds the project and the generation pass that script() builds its contexts from; it lives
    // for one test or data row.
    std::unique_ptr<GenerationTestSite> m_site;
};

void tst_FormV3MailScript::initTestCase()
{
    registerFormsXmlClasses();
}

// When this check fails, Qt Test does not run the test function, so no test works with a site that
// did not open.
void tst_FormV3MailScript::init()
{
    m_site = std::make_unique<GenerationTestSite>();
    QVERIFY(m_site->opened);
}

void tst_FormV3MailScript::cleanup()
{
    m_site.reset();
}

// Generates the script in memory. The page context is built on the global one, so the global one
// must be created first and outlive it. The language given here decides which labels end up in the
// script.
QByteArray tst_FormV3MailScript::script(TlvxDataForm &form, const QString &language)
{
    GlobalHTMLGenerationContext global(&m_site->project, m_site->pass.get());
    PageHTMLGenerationContext ctx(&global, form.getOwnerPageName());
    ctx.setLanguages(language, language);
    QBuffer buffer;
    // The buffer has to be open for writing before the content goes into it.
    buffer.open(QIODevice::WriteOnly);
    form.postFile().writeContent(&ctx, &buffer, &form);
    return buffer.data();
}

// Uses no language, so the tests that run a script set their texts for the empty language.
bool tst_FormV3MailScript::writeScript(FormPostSite &site, TlvxDataForm &form, int n)
{
    return FileSystemUtil::writeFile(site.filePath(QStringLiteral("form%1.php").arg(n)),
                                     script(form));
}

// Looks at the generated text alone: the block of each field type, the choice of language and the
// escaping of labels.
void tst_FormV3MailScript::scriptText()
{
    TlvxDataForm form;
    QVERIFY(FormTestData::placeOnPage(form, "contact.wpml", "u1"));
    FormTestData::setFormFields(form, "fr", {{1, "Nom", "", "", false, 512}});
    FormTestData::setFormFields(form, "en",
                                {{1, "Name", "", "", false, 512},
                                 {2, "Say \"hi\"", "", "a,b", false, 512},
                                 {3, "Message", "", "", false, 512},
                                 {7, "Unknown", "", "", false, 512},
                                 {0, "Beyond", "", "", false, 512}});
    // Five records exist but only four count, so the script must stop at field3.
    form.setNbFormFields(4);
    const QByteArray text = script(form, "en");
    // Generating twice must give the same bytes: the first run may leave nothing in the form that
    // changes the second.
    QCOMPARE(script(form, "en"), text);
    QVERIFY(text.startsWith("<?php\n") && text.endsWith("?>\n") && !text.contains('\r'));
    // The fragment runs on into the start of the next field, which proves that nothing else stands
    // between the two blocks.
    QVERIFY(text.contains("$vq_form0= vqRetrievePostParameter('field0');\n"
                          "$vq_form0=vqFormValue($vq_form0,512);\n"
                          "$text.= 'Name'.\"\\n\".vqFormMailText($vq_form0).\"\\n\\n\";\n"
                          "if (($b_have_info==false) && (strlen($vq_form0)>0)) "
                          "$b_have_info=true;\n"
                          "$vq_form1= vqRetrievePostParameter('field1');\n"));
    // Double quotes in a label become single ones, and these are escaped for the PHP literal: Say
    // "hi" is written as 'Say \'hi\''.
    QVERIFY(text.contains("$text.= 'Say \\'hi\\''.\"\\n\".vqFormMailText($vq_form1)"));
    // A text area adds its value without a label.
    QVERIFY(text.contains("$vq_form2= vqRetrievePostParameter('field2');\n"
                          "$vq_form2=vqFormValue($vq_form2,512);\n"
                          "$text.= vqFormMailText($vq_form2).\"\\n\\n\";\n"));
    QVERIFY(!text.contains("'Message'"));
    // An unknown type is only fetched; the fifth record is beyond the field count.
    QVERIFY(text.contains("$vq_form3=vqFormValue($vq_form3,512);\n$message_error="));
    QVERIFY(!text.contains("'Unknown'") && !text.contains("$vq_form4"));
    // The labels are those of the page's language; a language without texts has empty ones.
    QVERIFY(script(form, "fr").contains("$text.= 'Nom'."));
    QVERIFY(script(form, "de").contains("$text.= ''.\"\\n\".vqFormMailText($vq_form0)"));
    // Generating for a language without texts must only look it up, not add an entry to the form.
    QVERIFY(!form.storedLanguageData("de"));
}

// Labels and the mail title are texts of the author that land inside PHP literals. They have to
// arrive in the mail as plain text and never be run.
void tst_FormV3MailScript::authorTexts()
{
    if (mailPeersMissing())
        QSKIP("php (php-cli) or curl is not installed");
    // Combines what PHP could interpret in a literal: a variable, a call in braces, both kinds of
    // quotes and a backslash at the end, which could swallow the closing quote.
    const QString text = "$x {${phpinfo()}} '\"\\";
    TlvxDataForm form;
    QVERIFY(FormTestData::placeOnPage(form, "contact.wpml", "u1"));
    FormTestData::setFormFields(form, "",
                                {{0, text, "", "", false, 512}, {1, text, "", "", false, 512}});
    form.setFormEmail(ownerAddress);
    form.setFormEmailTitle(text);
    FormPostSite site;
    QVERIFY(site.isValid());
    QVERIFY(writeScript(site, form, 0));
    QString message;
    // Checking the syntax first gives a clear message; a script that does not parse would
    // otherwise show only as a bad reply.
    QVERIFY2(PhpTool::lint(site.filePath("form0.php"), &message), qPrintable(message));

    QVERIFY(installMailFunctions(site, true));
    QString error;
    QVERIFY2(site.start(&error), qPrintable(error));
    // Only field1 is posted, since the first field is of type 0, a mere label with no input.
    const FormPostSite::Reply reply = site.request(
        {"-H", site.originHeader(), "--data-urlencode", "field1=value"}, "form0.php", &error);
    QCOMPARE(reply.body, QByteArray(R"({"success":true,"error":""})"));
    QCOMPARE(site.mailCount(), 1);
    // Double quotes are turned into single ones on the way; everything else must come through
    // unchanged.
    QString shown = text;
    shown.replace('"', '\'');
    // A label field gives its text and an empty line. An input gives its label, then the value
    // indented by two blanks, then an empty line.
    QVERIFY2(site.mailBody(0).startsWith(shown + "\n\n" + shown + "\n  value\n\n"),
             qPrintable(site.mailBody(0)));
    QVERIFY2(site.mailHeaders(0).contains("Subject: " + shown + "\n"),
             qPrintable(site.mailHeaders(0)));
    // The output of phpinfo() holds these words, so finding them would mean that the label had
    // been executed.
    QVERIFY(!reply.body.contains("PHP Version"));
}

// The same expectations hold for both sets of mail functions, so the script itself must not depend
// on checks made by the stricter one.
void tst_FormV3MailScript::visitorPosts_data()
{
    QTest::addColumn<bool>("trusting");
    QTest::newRow("site mail functions") << false;
    QTest::newRow("trusting mail functions") << true;
}

void tst_FormV3MailScript::visitorPosts()
{
    QFETCH(bool, trusting);
    if (mailPeersMissing())
        QSKIP("php (php-cli) or curl is not installed");
    TlvxDataForm form;
    QVERIFY(FormTestData::placeOnPage(form, "contact.wpml", "u1"));
    // The maximum of 0 on the first field means no limit: its value of 23 characters is accepted
    // below. The last field has a limit of 20.
    FormTestData::setFormFields(form, "",
                                {{1, "Name", "", "", false, 0},
                                 {4, "E-mail", "", "", true, 512},
                                 {2, "Colour", "", "red,green", false, 512},
                                 {3, "Message", "", "", false, 20}});
    form.setFormEmail(ownerAddress);
    form.setFormEmailTitle("Contact");
    FormPostSite site;
    QVERIFY(site.isValid());
    QVERIFY(writeScript(site, form, 0));
    QVERIFY(installMailFunctions(site, trusting));
    QString error;
    QVERIFY2(site.start(&error), qPrintable(error));
    // Encoding each value lets line breaks and quotes reach the script as part of the value
    // instead of breaking up the request.
    const auto post = [&](const QStringList &fields) {
        QStringList arguments{"-H", site.originHeader()};
        for (const QString &field : fields)
            arguments << "--data-urlencode" << field;
        return site.request(arguments, "form0.php", &error);
    };

    // A value that would start a new mail header if it reached the header lines as it stands. It
    // is 23 characters long, so field3 gets only the first 20, exactly its limit, and loses the
    // final com.
    const QString smuggled = "a\"b\r\nBcc: x@example.com";
    QStringList fields;
    for (const char *name : {"field0", "field1", "field2"})
        fields << QString::fromLatin1(name) + "=" + smuggled;
    fields << "field3=" + smuggled.left(20);
    FormPostSite::Reply reply = post(fields);
    QCOMPARE(reply.status, 200);
    QCOMPARE(reply.contentType, QByteArray("application/json; charset=utf-8"));
    QCOMPARE(reply.body, QByteArray(R"({"success":true,"error":""})"));
    QCOMPARE(site.mailCount(), 1);
    const QString headers = site.mailHeaders(0);
    // The text posted in the e-mail field is no single address, so no Reply-To may be made from it
    // either.
    QVERIFY2(headers.contains("To: " + ownerAddress)
                 && !headers.contains("Bcc", Qt::CaseInsensitive)
                 && !headers.contains("Reply-To", Qt::CaseInsensitive),
             qPrintable(headers));
    QVERIFY(!site.mailArguments(0).join(' ').contains("example.com"));
    // Each value stands indented below its label.
    const QString value = "  a\"b\n  Bcc: x@example.com";
    // The line break inside a value becomes a line feed followed by the same indent, so no posted
    // line can pass for a label. The text area comes last, without its label and cut at 20
    // characters.
    QVERIFY2(site.mailBody(0).startsWith("Name\n" + value + "\n\nE-mail\n" + value + "\n\nColour\n"
                                         + value + "\n\n  a\"b\n  Bcc: x@example.\n\n"),
             qPrintable(site.mailBody(0)));

    // A field the form does not have, an array posted for a field: refused, in JSON.
    for (const QStringList &refused :
         {QStringList{"field0=Ann", "field99=x"}, QStringList{"field0[]=x", "field1=c@x.test"}}) {
        reply = post(refused);
        QCOMPARE(reply.status, 400);
        // The refusal must still be a JSON object, as the page reads its error text from there.
        const QJsonObject answer = QJsonDocument::fromJson(reply.body).object();
        QVERIFY2(answer.value("error").toString().startsWith("The form sent data"),
                 reply.body.constData());
    }

    // Nothing filled in, a mandatory field left empty: no mail.
    reply = post({"field0=", "field1=", "field3="});
    QCOMPARE(reply.status, 400);
    // The mandatory field is empty here too, yet the message is the one for an empty form, so that
    // check comes first.
    QCOMPARE(
        reply.body,
        QByteArray(
            R"({"success":false,"error":"Nothing to send: fill in the form, and send it again."})"));
    // One field is filled in now, which gets past the check for an empty form and reaches the one
    // for required fields.
    reply = post({"field0=Ann"});
    QCOMPARE(reply.status, 400);
    QCOMPARE(reply.body,
             QByteArray(R"({"success":false,"error":"Please fill in the required fields"})"));
    // Still the single mail of the first post: none of the refused ones sent anything.
    QCOMPARE(site.mailCount(), 1);
    // PHP can report a problem and still send the expected reply, so the server's output is
    // searched as well.
    const QString log = site.serverOutput();
    QVERIFY2(!log.contains("Warning") && !log.contains("Notice") && !log.contains("Error"),
             qPrintable(log));
}

// Covers two forms that can never mail, whatever is posted to them. They share one site as
// form0.php and form1.php.
void tst_FormV3MailScript::refusedPosts()
{
    if (mailPeersMissing())
        QSKIP("php (php-cli) or curl is not installed");
    FormPostSite site;
    QVERIFY(site.isValid());
    QVERIFY(installMailFunctions(site, true));
    // A form without fields never mails.
    TlvxDataForm empty;
    QVERIFY(FormTestData::placeOnPage(empty, "contact.wpml", "u1"));
    // The address is valid, so the missing fields are the only reason left for a refusal.
    empty.setFormEmail(ownerAddress);
    QVERIFY(writeScript(site, empty, 0));
    // An address with a quote and a line break is refused.
    TlvxDataForm smuggling;
    QVERIFY(FormTestData::placeOnPage(smuggling, "contact.wpml", "u2"));
    FormTestData::setFormFields(smuggling, "", {{1, "Name", "", "", false, 512}});
    smuggling.setFormEmail("a\"@x.test\r\nBcc: v@evil.test");
    QVERIFY(writeScript(site, smuggling, 1));
    QString message;
    // The odd address is written into the script, which must remain valid PHP for its own refusal
    // to run.
    QVERIFY2(PhpTool::lint(site.filePath("form1.php"), &message), qPrintable(message));

    QString error;
    QVERIFY2(site.start(&error), qPrintable(error));
    // Fields a form without fields does not have; a recipient the site cannot send to.
    const QList<QPair<QString, int>> replies{{"form0.php", 400}, {"form1.php", 503}};
    for (const auto &expected : replies) {
        const FormPostSite::Reply reply = site.request(
            {"-H", site.originHeader(), "--data-urlencode", "field0=Ann"}, expected.first, &error);
        QCOMPARE(reply.status, expected.second);
        // The default of true makes the check strict: a reply that is not JSON, or has no success
        // entry, fails it as well.
        QCOMPARE(QJsonDocument::fromJson(reply.body).object().value("success").toBool(true), false);
    }
    QCOMPARE(site.mailCount(), 0);
}

VELLORIA_TEST_MAIN(tst_FormV3MailScript)
#include "tst_FormV3MailScript.moc"
