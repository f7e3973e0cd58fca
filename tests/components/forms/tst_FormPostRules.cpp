#include "../../generation/GenerationTestSite.h"
#include "FormPostSite.h"
#include "FormTestData.h"
#include "PhpTool.h"
#include "TestMain.h"
#include "components/forms/Form5Templates.h"
#include "components/forms/FormsXmlClasses.h"
#include "components/forms/TlvxDataContactForm.h"
#include "components/forms/TlvxDataContactForm5.h"
#include "components/forms/TlvxDataForm.h"
#include "core/language/LanguageManager.h"
#include "core/util/FileSystemUtil.h"
#include "generation/sitefiles/CommonMessagesFile.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/PageHTMLGenerationContext.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using FormTestData::ownerAddress;

namespace {

// The three kinds of contact form, each as its script names its fields.
enum class Kind { Classic, V3, Designed };

struct Script
{
    QByteArray text;
    // The posted names of a text field of 100 characters and of a text area of 20.
    QString name;
    QString message;
};

// The reason a refusal gives the visitor: the "error" member of its JSON answer.
QString refusalText(const QByteArray &body)
{
    return QJsonDocument::fromJson(body).object().value("error").toString();
}

} // namespace

Q_DECLARE_METATYPE(Kind)

// The rules every contact form's script holds a post to: a page of the site, the form's own
// fields within their lengths, at most 10 mails an hour from one connection; and each refusal
// answers a 4xx or 5xx status with its reason in the page's language.
class tst_FormPostRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void foreignAndBurstPosts_data() { addKinds(); }
    void foreignAndBurstPosts();
    void undeclaredOrOversizedPosts_data() { addKinds(); }
    void undeclaredOrOversizedPosts();
    void valuesMakeNoHeaderLine_data() { addKinds(); }
    void valuesMakeNoHeaderLine();

private:
    static void addKinds();
    Script script(Kind kind);
    // A site serving the script as "form.php" with the site's own mail functions and messages.
    bool startSite(FormPostSite &site, Kind kind, Script *written, QString *error);
    FormPostSite::Reply post(const FormPostSite &site, const QStringList &fields,
                             const QStringList &headers, QString *error);

    QTemporaryDir m_languages;
};

void tst_FormPostRules::initTestCase()
{
    registerFormsXmlClasses();
    Form5Templates::setFolder(QStringLiteral(VELLORIA_SOURCE_DIR "/datas/form5/"));
    // The visitors' texts in the languages the build compiles.
    QCOMPARE(LanguageManager::startUp(
                 m_languages.path(), QStringLiteral(VELLORIA_SITE_RESOURCES_DIR "/../../languages"),
                 QStringLiteral("en")),
             QStringLiteral("en"));
}

void tst_FormPostRules::addKinds()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("contact form") << Kind::Classic;
    QTest::newRow("form V3") << Kind::V3;
    QTest::newRow("designed form") << Kind::Designed;
}

Script tst_FormPostRules::script(Kind kind)
{
    GenerationTestSite site;
    GlobalHTMLGenerationContext global(&site.project, site.pass.get());
    PageHTMLGenerationContext ctx(&global, QStringLiteral("contact.wpml"));
    ctx.setLanguages(QStringLiteral("en"), QStringLiteral("en"));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    Script result;
    const QList<FormTestData::ContactField> fields{{1, "Name", "", "", false, 100},
                                                   {3, "Message", "", "", false, 20}};
    if (kind == Kind::Classic) {
        TlvxDataContactForm form;
        FormTestData::placeOnPage(form, "contact.wpml", "u1");
        FormTestData::setContactFields(form, "en", fields);
        form.setFormEmail(ownerAddress);
        form.postScript().writeContent(&ctx, &buffer, &form);
        result.name = TlvxDataContactForm::fieldName(0, form.htmlElementId());
        result.message = TlvxDataContactForm::fieldName(1, form.htmlElementId());
    } else if (kind == Kind::V3) {
        TlvxDataForm form;
        FormTestData::placeOnPage(form, "contact.wpml", "u1");
        FormTestData::setFormFields(form, "en", fields);
        form.setFormEmail(ownerAddress);
        form.postFile().writeContent(&ctx, &buffer, &form);
        result.name = QStringLiteral("field0");
        result.message = QStringLiteral("field1");
    } else {
        TlvxDataContactForm5 form;
        FormTestData::placeOnPage(form, "contact.wpml", "u1");
        form.items().append(FormTestData::item(
            "inputText", {{"label", "Name"}, {"name", "who"}, {"maxlength", "100"}}));
        form.items().append(FormTestData::item(
            "inputText", {{"label", "Message"}, {"name", "note"}, {"maxlength", "20"}}));
        form.items().append(FormTestData::item("staticText", {{"text", "Hello"}}));
        form.phpFile().writeContent(&ctx, &buffer, &form);
        result.name = QStringLiteral("who");
        result.message = QStringLiteral("note");
    }
    result.text = buffer.data();
    return result;
}

bool tst_FormPostRules::startSite(FormPostSite &site, Kind kind, Script *written, QString *error)
{
    *written = script(kind);
    QString lint;
    const bool ready = site.isValid() && !written->text.isEmpty()
                       && FileSystemUtil::writeFile(site.filePath("form.php"), written->text)
                       && PhpTool::lint(site.filePath("form.php"), &lint)
                       && FormTestData::installMailFunctions(site, false)
                       && FileSystemUtil::writeFile(site.filePath("vq_common_messages_fr.js"),
                                                    CommonMessagesFile::fileContent("fr").toUtf8());
    if (!ready) {
        *error = "the site could not be written " + lint;
        return false;
    }
    return site.start(error);
}

FormPostSite::Reply tst_FormPostRules::post(const FormPostSite &site, const QStringList &fields,
                                            const QStringList &headers, QString *error)
{
    QStringList arguments;
    for (const QString &header : headers)
        arguments << "-H" << header;
    for (const QString &field : fields)
        arguments << "--data-urlencode" << field;
    return site.request(arguments, "form.php", error);
}

// 30 posts that another site's page sends, then 20 posts in a row from one connection: the
// owner gets no mail of the first and 10 of the second.
void tst_FormPostRules::foreignAndBurstPosts()
{
    QFETCH(Kind, kind);
    if (PhpTool::program().isEmpty() || QStandardPaths::findExecutable("curl").isEmpty())
        QSKIP("php (php-cli) or curl is not installed");
    FormPostSite site;
    Script written;
    QString error;
    QVERIFY2(startSite(site, kind, &written, &error), qPrintable(error));
    const QString origin = "Origin: " + site.url(QString()).chopped(1);
    const QStringList fields{written.name + "=Ann", written.message + "=hello"};

    int refused = 0;
    FormPostSite::Reply reply;
    for (int i = 0; i < 30; ++i) {
        const QString source = i % 2 ? QStringLiteral("Origin: http://evil.example")
                                     : QStringLiteral("Referer: http://evil.example/form.html");
        reply = post(site, fields, {source}, &error);
        refused += reply.status == 403 ? 1 : 0;
    }
    const int foreignMails = site.mailCount();
    qInfo("foreign-origin posts mailed: %d of 30", foreignMails);
    QCOMPARE(foreignMails, 0);
    QCOMPARE(refused, 30);
    QVERIFY2(reply.contentType.startsWith("application/json"), reply.contentType.constData());
    QVERIFY2(refusalText(reply.body)
                 .startsWith("This form only sends messages written on this site's pages"),
             reply.body.constData());
    // The refusal in the language of the page, as its script posts it.
    reply = post(site, fields + QStringList{"vq_lang=fr"}, {"Origin: http://evil.example"}, &error);
    QCOMPARE(reply.status, 403);
    const QString french = refusalText(reply.body);
    QVERIFY2(french.startsWith("Ce formulaire"), qPrintable(french));

    QList<int> statuses;
    for (int i = 0; i < 20; ++i)
        statuses << post(site, fields + QStringList{"vq_lang=en"}, {origin}, &error).status;
    const int burstMails = site.mailCount();
    qInfo("posts in a row from one address mailed: %d of 20", burstMails);
    QCOMPARE(burstMails, 10);
    QCOMPARE(statuses.mid(0, 10), QList<int>(10, 200));
    QCOMPARE(statuses.mid(10), QList<int>(10, 429));
    reply = post(site, fields + QStringList{"vq_lang=fr"}, {origin}, &error);
    QCOMPARE(reply.status, 429);
    QVERIFY2(refusalText(reply.body).startsWith("Trop de messages"), reply.body.constData());
    QCOMPARE(site.mailCount(), 10);
}

// Fields the form does not declare, values beyond their length, a body beyond the form's bound
// or of another type: refused with a 4xx status, nothing mailed.
void tst_FormPostRules::undeclaredOrOversizedPosts()
{
    QFETCH(Kind, kind);
    if (PhpTool::program().isEmpty() || QStandardPaths::findExecutable("curl").isEmpty())
        QSKIP("php (php-cli) or curl is not installed");
    FormPostSite site;
    Script written;
    QString error;
    QVERIFY2(startSite(site, kind, &written, &error), qPrintable(error));
    const QString origin = "Origin: " + site.url(QString()).chopped(1);

    const auto status = [&](const QStringList &arguments) {
        const FormPostSite::Reply reply
            = site.request(QStringList{"-H", origin} + arguments, "form.php", &error);
        const QJsonObject answer = QJsonDocument::fromJson(reply.body).object();
        return answer.value("success").toBool(true) || answer.value("error").toString().isEmpty()
                   ? -reply.status
                   : reply.status;
    };
    const auto urlencoded = [](const QStringList &fields) {
        QStringList arguments;
        for (const QString &field : fields)
            arguments << "--data-urlencode" << field;
        return arguments;
    };
    const QString name = written.name + "=Ann";
    QCOMPARE(status(urlencoded({name, "to=victim@evil.example"})), 400);
    QCOMPARE(status(urlencoded({name, written.message + "[]=x"})), 400);
    QCOMPARE(status(urlencoded({name, written.message + "=" + QString(21, QChar(0xe9))})), 413);
    // 900 fields of 4,000 characters.
    QString many;
    for (int i = 0; i < 900; ++i)
        many += QStringLiteral("&f%1=").arg(i) + QString(4000, 'x');
    const QString manyFile = site.filePath("many.txt");
    QVERIFY(FileSystemUtil::writeFile(manyFile, (name + many).toUtf8()));
    QCOMPARE(status({"--data-binary", "@" + manyFile}), 413);
    QCOMPARE(status({"-H", "Content-Type: application/json", "--data-binary",
                     "{\"" + written.name + "\":\"Ann\"}"}),
             415);
    const QString upload = site.filePath("upload.txt");
    QVERIFY(FileSystemUtil::writeFile(upload, "attached"));
    QCOMPARE(status({"-F", name, "-F", "upload=@" + upload}), 400);
    // A body of 9 MB, beyond PHP's own limit too, which PHP reports in its log (the bound is the
    // same shared rule for every kind).
    if (kind == Kind::Classic) {
        const QString big = site.filePath("big.txt");
        QVERIFY(FileSystemUtil::writeFile(big, name.toUtf8() + "&x=" + QByteArray(9 << 20, 'x')));
        QCOMPARE(status({"--data-binary", "@" + big}), 413);
    }
    QCOMPARE(site.mailCount(), 0);

    // Within the rules, as a page posts it.
    QCOMPARE(status(urlencoded({name, written.message + "=" + QString(20, QChar(0xe9))})), -200);
    QCOMPARE(site.mailCount(), 1);
    const QString log = site.serverOutput().remove(QRegularExpression(
        QStringLiteral("[^\n]*POST Content-Length of \\d+ bytes exceeds[^\n]*")));
    QVERIFY2(!log.contains("Warning") && !log.contains("Notice") && !log.contains("Deprecated")
                 && !log.contains("Fatal"),
             qPrintable(log));
}

// What a visitor writes stands indented in the mail body, so that no line of it reads as a
// header.
void tst_FormPostRules::valuesMakeNoHeaderLine()
{
    QFETCH(Kind, kind);
    if (PhpTool::program().isEmpty() || QStandardPaths::findExecutable("curl").isEmpty())
        QSKIP("php (php-cli) or curl is not installed");
    FormPostSite site;
    Script written;
    QString error;
    QVERIFY2(startSite(site, kind, &written, &error), qPrintable(error));
    const QString origin = "Origin: " + site.url(QString()).chopped(1);
    const FormPostSite::Reply reply
        = post(site, {written.name + "=Bcc: a@evil.example", written.message + "=hi\r\nTo: b@e.x"},
               {origin}, &error);
    QCOMPARE(reply.status, 200);
    QCOMPARE(site.mailCount(), 1);
    const QString body = site.mailBody(0);
    const QRegularExpression headerLine(QStringLiteral("^(Bcc|To):"),
                                        QRegularExpression::MultilineOption);
    QVERIFY2(!body.contains(headerLine), qPrintable(body));
    QVERIFY2(body.contains("Bcc: a@evil.example") && body.contains("\n  To: b@e.x"),
             qPrintable(body));
}

VELLORIA_TEST_GUILESS_MAIN(tst_FormPostRules)
#include "tst_FormPostRules.moc"
