/*
 * Checks the shop settings record of a project: its defaults, the reading of older files, saving,
 * price texts, link operations and the copy used during generation. Most tests make a project with
 * a fresh folder, write a small settings file there and fetch the record through
 * MarketOptions::options, which binds one shared record to that project. Because that record
 * outlives a test, cleanup binds it to an empty project after each one. Once the record is bound,
 * a change made directly to the file shows only after MarketOptions::reload, so tests that touch
 * the file afterwards call it before they look again.
 */
#include "SiteTestClasses.h"
#include "TestEnvironment.h"
#include "TestMain.h"

#include "core/language/LanguageManager.h"
#include "project/ProjectContext.h"
#include "project/ResourceReferenceOperation.h"
#include "project/WebPageData.h"
#include "project/shop/MarketOptions.h"

#include <QFileDevice>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace {

// Collects the debug output of the code under test.
QStringList *capturedLines = nullptr;

// Qt takes a plain function as message handler, so the target list has to be reached through a
// file-level pointer. Nothing is passed on to the previous handler, so captured messages do not
// show in the test log.
void captureMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    if (capturedLines)
        capturedLines->append(text);
}

// Captures messages for as long as the object lives. Keep one at a time: the destructor sets the
// pointer to null rather than back to an outer object's list, so nested captures would lose the
// outer one's later lines.
class CapturedOutput
{
public:
    CapturedOutput()
    {
        // The list is in place before the handler is installed, so the first message already has
        // somewhere to go. The destructor undoes both steps in the opposite order.
        capturedLines = &m_lines;
        m_previous = qInstallMessageHandler(captureMessage);
    }
    ~CapturedOutput()
    {
        qInstallMessageHandler(m_previous);
        capturedLines = nullptr;
    }
    // Returns a copy: a list fetched earlier does not grow, so a test must call this again after
    // the code it wants to observe.
    QStringList lines() const { return m_lines; }

private:
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

// A project bound to a folder of its own.
struct FolderProject
{
    // The folder is created here because opening a QFile for writing does not create missing
    // folders, and tests write the settings file before anything else touches the folder.
    explicit FolderProject(const QString &folder)
    {
        QDir().mkpath(folder);
        project.projectContext().setProjectPath(folder + '/');
    }
    QString settingsPath() const { return MarketOptions::settingsFilePath(&project); }
    WebProject project;
};

// Replaces the whole file; truncating matters where a shorter text follows a longer one. A failed
// open or a short write gives false. The file is closed on return, so the caller can read the new
// content at once.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(bytes) == bytes.size();
}

// Only the opening half of a settings file: each test appends its own elements and the closing
// tag. It is 55 bytes long, which decides where the truncated file in
// otherProjectStartsFromDefaults is cut.
const QByteArray wrapper = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MarketOptions>\n";

} // namespace

class tst_MarketOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void defaults();
    void noProjectWarnsOncePerCall();
    void conversions_data();
    void conversions();
    void legacyFileSavedSafely();
    void otherProjectStartsFromDefaults();
    void bindingReadsOnce();
    void currencyDefault_data();
    void currencyDefault();
    void catalogues();
    void formatPrice_data();
    void formatPrice();
    void referenceOperationsWriteBack();
    void generationReadsItsCopy();

private:
    QTemporaryDir m_dir;
    // Counts the folders handed out, so the first is site1. Each test and each data row needs a
    // new one, or it would read the settings file left by an earlier one.
    int m_folders = 0;
    QString newFolder() { return m_dir.path() + "/site" + QString::number(++m_folders); }
};

void tst_MarketOptions::initTestCase()
{
    // Without a valid temporary folder its path is empty and newFolder would give /site1 at the
    // root of the file system. A failure here makes QtTest skip the other tests.
    QVERIFY(m_dir.isValid());
    registerSiteTestClasses();
}

// QtTest calls this after every test function and also after every data row. The new folder has no
// settings file, so the reload also puts the defaults back.
void tst_MarketOptions::cleanup()
{
    // The shared record must not keep a finished test's project.
    FolderProject empty(newFolder());
    MarketOptions::reload(&empty.project);
}

void tst_MarketOptions::defaults()
{
    FolderProject site(newFolder());
    MarketOptions *options = MarketOptions::options(&site.project);
    QVERIFY(options);
    QCOMPARE(options->use_native_paypal_cart, true);
    QCOMPARE(options->currency_decimal_symbol, QStringLiteral("."));
    QCOMPARE(options->prefix_order_number, QStringLiteral("vq-"));
    QCOMPARE(options->priorityCountries(), (QStringList{"FR", "US", "CA"}));
    const QStringList fields{"firstname", "lastname", "address", "email"};
    QCOMPARE(options->list_form_fields, fields);
    QCOMPARE(options->list_mandatory_form_fields, fields);
    // A missing file is no failed load, and reading the options must not create the file either.
    QVERIFY(!options->loadFailed());
    QVERIFY(!QFile::exists(site.settingsPath()));

    // The file holds every key in the record's order, and nothing else.
    QVERIFY(options->writeFile(site.settingsPath()));
    // Names and order are compared exactly, so a key that is added, renamed or moved in the record
    // fails here until this list follows.
    QCOMPARE(rootChildren(site.settingsPath()),
             (QStringList{"tva_type",
                          "tva",
                          "global_tva_type",
                          "shipping_extra_countries",
                          "shipping_extra_weight_countries",
                          "shipping_price",
                          "shipping_weight",
                          "shipping_mode",
                          "priority_countries",
                          "preferred_countries",
                          "currency_code",
                          "currency_decimal_symbol",
                          "list_type_payment",
                          "link_sale_condition",
                          "weight_type",
                          "use_progressive_shipping",
                          "use_extra_shipping",
                          "email_paypal_account",
                          "use_native_paypal_cart",
                          "pagseguro_email",
                          "pagseguro_security_token",
                          "email_market_notification",
                          "seller_address",
                          "bank_account_informations",
                          "default_selected_country",
                          "order_can_be_pick_up_in_store",
                          "list_form_fields",
                          "list_mandatory_form_fields",
                          "use_promo_codes",
                          "prefix_order_number",
                          "list_promotional_codes",
                          "send_copy_email_to_buyer",
                          "custom_script_0",
                          "custom_script_1",
                          "custom_script_2",
                          "use_custom_payment_form_script",
                          "custom_ayment_form_script",
                          "custom_payment_form_script_attached_files_0",
                          "custom_payment_form_script_attached_files_1",
                          "custom_payment_form_script_attached_files_2",
                          "custom_payment_form_script_attached_files_3",
                          "custom_payment_form_script_attached_files_4"}));
    QDomDocument document;
    document.setContent(fileContent(site.settingsPath()));
    QStringList scriptKeys;
    // Only elements are visited, and a null element ends the loop. If the file did not parse, the
    // list stays empty and the comparison below fails.
    for (QDomElement e
         = document.documentElement().firstChildElement("custom_script_1").firstChildElement();
         !e.isNull(); e = e.nextSiblingElement())
        scriptKeys.append(e.tagName());
    QCOMPARE(scriptKeys,
             (QStringList{"payment_script", "script_attached_files", "script_attached_files_1",
                          "script_attached_files_2", "script_attached_files_3",
                          "script_attached_files_4", "type_label", "custom_label"}));
}

void tst_MarketOptions::noProjectWarnsOncePerCall()
{
    // A fresh process state: unbound record, no current project.
    WebProject::setCurrentProject(nullptr);
    FolderProject site(newFolder());
    // Unbinds the record left by the previous cleanup. It runs before the capture starts, so
    // whatever it may print is not counted among the expected warnings.
    MarketOptions::reload(nullptr);
    const QString warning = " #### WARNING  ####   MarketOptions::options  proj==NULL";
    CapturedOutput output;
    MarketOptions *first = MarketOptions::options();
    MarketOptions *second = MarketOptions::options(nullptr);
    QCOMPARE(first, second);
    // One call used the default argument and one an explicit null pointer; each gives its own
    // warning, so the message is not limited to the first call.
    QCOMPARE(output.lines(), (QStringList{warning, warning}));
    QCOMPARE(first->prefix_order_number, QStringLiteral("vq-"));

    // Once bound, the last project's options are returned silently.
    MarketOptions::options(&site.project)->prefix_order_number = "bound-";
    QCOMPARE(MarketOptions::options()->prefix_order_number, QStringLiteral("bound-"));
    QCOMPARE(output.lines().size(), 2);
}

// Each row holds the inner part of a settings file, the field to look at and its expected content.
// Single values are written as lists of one entry so that all rows share one column type.
void tst_MarketOptions::conversions_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("expected");
    // The old amount moves to the third place and 0 fills the second: FR=5 becomes FR=0=5. DE with
    // amount 0 and IT without an amount leave no entry.
    QTest::newRow("older shipping countries")
        << QByteArray("<shipping_countries val=\"FR=5;DE=0;IT\"/>") << "shipping_extra_countries"
        << QStringList{"FR=0=5"};
    // Seven digits are one more than Qt's default number format keeps; passing through it, the
    // amount would come out as 1.23457e+06.
    QTest::newRow("older shipping amount stays exact")
        << QByteArray("<shipping_countries val=\"FR=1234567\"/>") << "shipping_extra_countries"
        << QStringList{"FR=0=1234567"};
    QTest::newRow("present extra countries stand")
        << QByteArray("<shipping_countries val=\"FR=5\"/>"
                      "<shipping_extra_countries val=\"BE=0=3\"/>")
        << "shipping_extra_countries" << QStringList{"BE=0=3"};
    // An old code gains a percent sign. The malformed a=b=c becomes an empty entry instead of
    // vanishing, so two entries in give two entries out.
    QTest::newRow("older promotional code")
        << QByteArray("<list_promo_codes val=\"SPRING=10;a=b=c\"/>") << "list_promotional_codes"
        << QStringList{"SPRING=10%", ""};
    // When the newer key is present the older one is ignored, not merged, and the newer value gets
    // no percent sign added.
    QTest::newRow("present promotional codes stand")
        << QByteArray("<list_promo_codes val=\"SPRING=10\"/>"
                      "<list_promotional_codes val=\"WINTER=5\"/>")
        << "list_promotional_codes" << QStringList{"WINTER=5"};
    // The old payment type custom turns into custom_script_0. Where the text of bank_script goes
    // is checked at the end of conversions, since the expected column holds just one field.
    QTest::newRow("older single script")
        << QByteArray("<list_type_payment val=\"paypal;custom\"/>"
                      "<bank_script val=\"echo 1;\"/>")
        << "list_type_payment" << QStringList{"paypal", "custom_script_0"};
    QTest::newRow("progressive from mode alone")
        << QByteArray("<shipping_mode val=\"2\"/>") << "use_progressive_shipping"
        << QStringList{"true"};
    // Mode 2 turns the flag on only if the file does not store it; an explicit false wins over the
    // mode.
    QTest::newRow("stored progressive flag stands")
        << QByteArray("<shipping_mode val=\"2\"/><use_progressive_shipping val=\"false\"/>")
        << "use_progressive_shipping" << QStringList{"false"};
    QTest::newRow("blanks around the currency")
        << QByteArray("<currency_code val=\" EUR \"/>") << "currency_code" << QStringList{"EUR"};
}

void tst_MarketOptions::conversions()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, field);
    QFETCH(QStringList, expected);
    FolderProject site(newFolder());
    QVERIFY(writeBytes(site.settingsPath(), wrapper + body + "\n</MarketOptions>\n"));
    MarketOptions *options = MarketOptions::options(&site.project);
    QVERIFY(!options->loadFailed());
    // Maps the field names used in the rows to the values read. A row for a new field needs an
    // entry here, because an unknown name gives an empty list.
    const QMap<QString, QStringList> values{
        {"shipping_extra_countries", options->shipping_extra_countries},
        {"list_promotional_codes", options->list_promotional_codes},
        {"list_type_payment", options->list_type_payment},
        {"use_progressive_shipping",
         {options->use_progressive_shipping ? QStringLiteral("true") : QStringLiteral("false")}},
        {"currency_code", {options->currency_code}}};
    QCOMPARE(values.value(field), expected);
    if (body.contains("bank_script")) {
        QCOMPARE(options->custom_script_0.payment_script, QStringLiteral("echo 1;"));
        QCOMPARE(options->custom_script_0.type_label, QStringLiteral("credit_card"));
    }
}

void tst_MarketOptions::legacyFileSavedSafely()
{
    FolderProject site(newFolder());
    const QString legacy = TestEnvironment::fixture("market/legacy/");
    QVERIFY(QFile::copy(legacy + "market_settings.xml", site.settingsPath()));
    // The file starts out readable by group and others, so the permission check after saving
    // proves that the save narrowed the rights and not that the copy already had narrow ones.
    QFile::setPermissions(site.settingsPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                   | QFileDevice::ReadGroup
                                                   | QFileDevice::ReadOther);
    // Started before the first read, so that messages from loading as well as from saving are
    // searched for the secret texts.
    CapturedOutput output;
    MarketOptions *options = MarketOptions::options(&site.project);
    QCOMPARE(options->pagseguro_security_token.value(), QStringLiteral("TOK-123"));
    QVERIFY(options->custom_script_0.payment_script.contains("MERCHANT-KEY-9"));
    QCOMPARE(options->custom_script_0.script_attached_files[0].getUrl(), QStringLiteral("pay.php"));
    QVERIFY(MarketOptions::save());

    const QByteArray saved = fileContent(site.settingsPath());
    // The comparison is byte for byte: key order, layout and the encrypted values all have to come
    // out the same on every run.
    QCOMPARE(saved, fileContent(legacy + "expected_market_settings.xml"));
    QVERIFY(!saved.contains("TOK-123"));
    QVERIFY(!saved.contains("MERCHANT-KEY-9"));
    const QStringList lines = output.lines();
    for (const QString &line : lines)
        QVERIFY2(!line.contains("TOK-123") && !line.contains("MERCHANT-KEY-9"), qPrintable(line));
    // The mask keeps only the group and other rights, so the check passes when none of these four
    // bits is left, whatever the owner may do.
    QCOMPARE(QFile::permissions(site.settingsPath())
                 & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
                    | QFileDevice::WriteOther),
             QFileDevice::Permissions());

    // The five secrets are stored encrypted.
    QDomDocument document;
    QVERIFY(document.setContent(saved));
    const QDomElement root = document.documentElement();
    const QList<QDomElement> secrets{
        root.firstChildElement("pagseguro_security_token"),
        root.firstChildElement("custom_ayment_form_script"),
        root.firstChildElement("custom_script_0").firstChildElement("payment_script"),
        root.firstChildElement("custom_script_1").firstChildElement("payment_script"),
        root.firstChildElement("custom_script_2").firstChildElement("payment_script")};
    // A missing element is null and returns an empty attribute, so a key that was not written
    // fails here as well.
    for (const QDomElement &secret : secrets)
        QCOMPARE(secret.attribute("encrypted"), QStringLiteral("true"));

    // An independent check that the file is well-formed XML. It is left out without notice where
    // the tool is not installed.
    const QString xmllint = QStandardPaths::findExecutable("xmllint");
    if (!xmllint.isEmpty())
        QCOMPARE(QProcess::execute(xmllint, {"--noout", site.settingsPath()}), 0);

    // Read back, the record is the same.
    MarketOptions again;
    // A record of its own reads the file, so these values come from the saved bytes and not from
    // the memory of the shared record.
    QVERIFY(again.loadFromFile(site.settingsPath(), MarketOptions::rootName));
    QCOMPARE(again.custom_script_0.payment_script, options->custom_script_0.payment_script);
    QCOMPARE(again.pagseguro_security_token.value(), QStringLiteral("TOK-123"));
}

void tst_MarketOptions::otherProjectStartsFromDefaults()
{
    FolderProject a(newFolder());
    FolderProject b(newFolder());
    QVERIFY(writeBytes(a.settingsPath(), wrapper
                                             + "<prefix_order_number val=\"A-\"/>"
                                               "<use_native_paypal_cart val=\"false\"/>"
                                               "<currency_code val=\"GBP\"/>"
                                               "\n</MarketOptions>\n"));
    // This file sets one key only. The fields read from the first project must therefore fall back
    // to their defaults, although the same shared record is filled again.
    QVERIFY(writeBytes(b.settingsPath(), wrapper + "<weight_type val=\"1\"/>\n</MarketOptions>\n"));
    QCOMPARE(MarketOptions::options(&a.project)->prefix_order_number, QStringLiteral("A-"));
    MarketOptions *options = MarketOptions::options(&b.project);
    QCOMPARE(options->weight_type, 1);
    QCOMPARE(options->prefix_order_number, QStringLiteral("vq-"));
    QCOMPARE(options->use_native_paypal_cart, true);
    QVERIFY(options->currency_code.isEmpty());

    // A file that does not load is kept aside before the defaults can be written over it.
    const QByteArray truncated = fileContent(a.settingsPath()).left(70);
    QVERIFY(writeBytes(b.settingsPath(), truncated));
    CapturedOutput output;
    MarketOptions::reload(&b.project);
    options = MarketOptions::options(&b.project);
    QVERIFY(options->loadFailed());
    // The file for this project held weight type 1 a moment ago; 0 shows that a failed load resets
    // the record instead of keeping the values it had.
    QCOMPARE(options->weight_type, 0);
    QCOMPARE(options->prefix_order_number, QStringLiteral("vq-"));
    const QString folder = QFileInfo(b.settingsPath()).absolutePath() + '/';
    QCOMPARE(fileContent(folder + "$corrupted_market_settings.xml"), truncated);
    // Reloading and then fetching the options gives one message in total, so the fetch does not
    // try the broken file a second time.
    QCOMPARE(output.lines().size(), 1);
    // A second failure never replaces the first copy.
    QVERIFY(writeBytes(b.settingsPath(), "<broken"));
    MarketOptions::reload(&b.project);
    QCOMPARE(fileContent(folder + "$corrupted_market_settings.xml"), truncated);
    QCOMPARE(fileContent(folder + "$corrupted_1_market_settings.xml"), QByteArray("<broken"));
}

void tst_MarketOptions::bindingReadsOnce()
{
    FolderProject site(newFolder());
    QVERIFY(writeBytes(site.settingsPath(),
                       wrapper + "<prefix_order_number val=\"once-\"/>\n</MarketOptions>\n"));
    MarketOptions *first = MarketOptions::options(&site.project);
    // With the file gone, a second read could only give defaults. The stored prefix surviving
    // shows that asking again for the bound project does not read.
    QVERIFY(QFile::remove(site.settingsPath()));
    MarketOptions *second = MarketOptions::options(&site.project);
    QCOMPARE(second, first);
    QCOMPARE(second->prefix_order_number, QStringLiteral("once-"));
    MarketOptions::reload(&site.project);
    // The pointer fetched before the reload is used on purpose: reload refills the same object, so
    // pointers held by callers stay usable but their values change.
    QCOMPARE(second->prefix_order_number, QStringLiteral("vq-"));

    // A project without a folder reads and writes nothing in the working folder.
    const QString kept = QDir::currentPath();
    // With an empty project path, the bare file name would resolve against the working folder. A
    // file with its own prefix is put there as bait: reading it would show cwd-, and saving would
    // put changed- into it.
    QVERIFY(QDir::setCurrent(site.project.projectContext().projectPath()));
    QVERIFY(writeBytes(MarketOptions::fileName,
                       wrapper + "<prefix_order_number val=\"cwd-\"/>\n</MarketOptions>\n"));
    WebProject folderless;
    MarketOptions *options = MarketOptions::options(&folderless);
    QCOMPARE(options->prefix_order_number, QStringLiteral("vq-"));
    options->prefix_order_number = "changed-";
    QVERIFY(!MarketOptions::save());
    QVERIFY(!fileContent(MarketOptions::fileName).contains("changed-"));
    QDir::setCurrent(kept);
}

void tst_MarketOptions::currencyDefault_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");
    QTest::newRow("French") << "fr"
                            << "EUR";
    QTest::newRow("English") << "en"
                             << "USD";
}

void tst_MarketOptions::currencyDefault()
{
    QFETCH(QString, language);
    QFETCH(QString, code);
    const QString kept = LanguageManager::currentLanguage();
    QVERIFY(LanguageManager::setCurrentLanguage(language));
    // Created after the language is set, as a record of its own, so no currency stored in the
    // shared record can stand in for the default.
    MarketOptions options;
    QCOMPARE(options.currencyCode(), code);
    // The getter also fills the empty field. This is why the code stays the same when the language
    // is switched afterwards.
    QCOMPARE(options.currency_code, code);
    // The stored default no longer follows the language.
    QVERIFY(LanguageManager::setCurrentLanguage(language == "fr" ? "en" : "fr"));
    QCOMPARE(options.currencyCode(), code);
    // The language is a setting of the whole process, so the earlier one is put back for the tests
    // that follow.
    LanguageManager::setCurrentLanguage(kept);
}

void tst_MarketOptions::catalogues()
{
    // Every type tried other than 1 gives kilograms, including a negative one.
    for (int type : {-1, 0, 2})
        QCOMPARE(MarketOptions::weightUnitName(type), QStringLiteral("Kg"));
    QCOMPARE(MarketOptions::weightUnitName(1), QStringLiteral("Lb"));
    const QStringList paypal = MarketOptions::paypalCurrencies();
    // HKD stands twice among the 25 entries, which leaves at most 24 different codes. With the 12
    // others that makes at most 36; the expected 34 means that further codes repeat. Removing
    // duplicates from a list changes the sizes checked here.
    QCOMPARE(paypal.size(), 25);
    QCOMPARE(paypal.count("HKD"), 2);
    QCOMPARE(MarketOptions::otherCurrencies().size(), 12);
    QSet<QString> distinct(paypal.cbegin(), paypal.cend());
    for (const QString &code : MarketOptions::otherCurrencies())
        distinct.insert(code);
    QCOMPARE(distinct.size(), 34);
    QCOMPARE(MarketOptions::currencySymbol("AUD"), QStringLiteral("$AU"));
    QCOMPARE(MarketOptions::currencySymbol("CAD"), QStringLiteral("$ CA"));
    // A code without a symbol comes back unchanged, and the lookup is case-sensitive: eur is not
    // found as EUR and is returned as it was given.
    QCOMPARE(MarketOptions::currencySymbol("ZAR"), QStringLiteral("ZAR"));
    QCOMPARE(MarketOptions::currencySymbol("eur"), QStringLiteral("eur"));
    QCOMPARE(MarketOptions::currencyName("PEN"), QStringLiteral("S/. (PEN)"));
    QCOMPARE(MarketOptions::currencyName("ZAR"), QStringLiteral("ZAR"));
    QCOMPARE(MarketOptions::allCountryCodes(), LanguageManager::countryCodes());
    QVERIFY(MarketOptions::allCountryCodes().contains("FR"));
}

void tst_MarketOptions::formatPrice_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("text");
    // The French group separator is a special space that depends on Qt's locale data, so it is
    // asked for here instead of written into the expected texts. It is used for all currencies,
    // the dollar too.
    const QString sep = QLocale(QLocale::French).groupSeparator();
    const QString euro(QChar(0x20AC));
    QTest::newRow("euro") << "EUR"
                          << "." << 1234.5 << "1" + sep + "234.50 " + euro;
    QTest::newRow("euro whole") << "EUR"
                                << "." << 1500.0 << "1" + sep + "500.00 " + euro;
    QTest::newRow("dollar before") << "USD"
                                   << "." << 1234.5 << "$1" + sep + "234.50";
    QTest::newRow("pound before") << "GBP"
                                  << "," << 2.5 << QString(QChar(0x00A3)) + "2,50";
    // The symbol's place and the blank belong to the currency: the euro follows after a blank, the
    // dollar stands directly in front, the real stands in front with a blank.
    QTest::newRow("real with blank") << "BRL"
                                     << "." << 1234.5 << "R$ 1" + sep + "234.50";
    QTest::newRow("franc CFA whole") << "F CFA"
                                     << "." << 1500.0 << "1" + sep + "500 F CFA";
    // Each currency shows the digits of its minor unit: none for the francs CFA and Pacific,
    // the yen or the won, three for the dinars of Tunisia or Kuwait.
    QTest::newRow("franc CFA cents") << "F CFA"
                                     << "." << 1500.25 << "1" + sep + "500 F CFA";
    QTest::newRow("pacific franc whole") << "XPF"
                                         << "." << 7.0 << "7 XPF";
    // Rounded to whole units, 1499.9 carries over to 1500. The decimal symbol passed in has no
    // effect when no decimals are shown.
    QTest::newRow("yen") << "JPY"
                         << "," << 1499.9 << "1" + sep + "500 " + QString(QChar(0x00A5));
    QTest::newRow("won") << "KRW"
                         << "," << 15000.0 << "15" + sep + "000 KRW";
    QTest::newRow("Tunisian dinar") << "TND"
                                    << "," << 12.345 << "12,345 DT";
    QTest::newRow("Kuwaiti dinar") << "KWD"
                                   << "." << 0.5 << "0.500 KWD";
    QTest::newRow("outside catalogue") << "ZAR"
                                       << "." << 10.0 << "10.00 ZAR";
    // As a double, 1.005 is slightly below its written value, so rounding the binary number
    // directly would give 1.00. The expected 1.01 follows the decimal number a person typed.
    QTest::newRow("half cent rounds up") << "EUR"
                                         << "." << 1.005 << "1.01 " + euro;
    // The sum is stored as 0.30000000000000004; the surplus must not push the result up to 0.31.
    QTest::newRow("sum of tenths") << "EUR"
                                   << "." << 0.1 + 0.2 << "0.30 " + euro;
    QTest::newRow("million") << "EUR"
                             << "," << 1234567.891 << "1" + sep + "234" + sep + "567,89 " + euro;
}

void tst_MarketOptions::formatPrice()
{
    QFETCH(QString, code);
    QFETCH(QString, symbol);
    QFETCH(double, amount);
    QFETCH(QString, text);
    MarketOptions options;
    // The currency is set explicitly, so the result does not depend on the language that would
    // otherwise choose the default.
    options.setCurrencyCode(code);
    options.currency_decimal_symbol = symbol;
    QCOMPARE(options.formatPrice(amount), text);
}

void tst_MarketOptions::referenceOperationsWriteBack()
{
    FixtureSites sites;
    WebProject site;
    QVERIFY(site.open(sites.site()));
    const QString path = MarketOptions::settingsFilePath(&site);
    {
        // A separate record writes the file and goes out of scope. The shared record knows nothing
        // of this, hence the reload before the site is used.
        MarketOptions stored;
        stored.link_sale_condition.setType(HyperLink::InternalPageLink);
        stored.link_sale_condition.setUrl("3.wpml");
        stored.custom_script_1.script_attached_files[2].setType(HyperLink::InternalFileLink);
        stored.custom_script_1.script_attached_files[2].setUrl("pay.php");
        QVERIFY(stored.writeFile(path));
    }
    MarketOptions::reload(&site);
    // Taken after the reload and before the first pass, so a needless write by that pass would
    // show as a newer time.
    const QDateTime written = QFileInfo(path).lastModified();

    // Passes that change nothing write nothing.
    ResourceReferenceOperation files(ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
    site.applyResourceOperation(&files);
    QVERIFY(files.collectedNames().contains("pay.php"));
    QCOMPARE(QFileInfo(path).lastModified(), written);

    // The terms of sale count as a link to their own page only.
    QVERIFY(site.pagesLinkingTo("3.wpml").contains("3.wpml"));
    QVERIFY(!site.pagesLinkingTo("1.wpml").contains("3.wpml"));

    // The link to a page removed from the site goes from the file too.
    ResourceReferenceOperation clearLinks;
    clearLinks.initRemoveLinkInternalPages("3.wpml");
    site.runResourceOperation(&clearLinks, site.pageNames(WebProject::AllPageKinds));
    QVERIFY(!site.deletePage("3.wpml", true).isEmpty());
    QVERIFY(!QFile::exists(sites.site() + "web_pages/3.wpml"));
    // The reload drops what is in memory, so the checks below see what the operation wrote to the
    // file. The attached file must survive, since only links to the page were removed.
    MarketOptions::reload(&site);
    QVERIFY(!MarketOptions::options(&site)->link_sale_condition.isDefined());
    QCOMPARE(MarketOptions::options(&site)->custom_script_1.script_attached_files[2].getUrl(),
             QStringLiteral("pay.php"));

    // So do the links to files when every file link is taken out.
    ResourceReferenceOperation clearFiles(
        ResourceReferenceOperation::REMOVE_REF_LINK_INTERNAL_FILES);
    site.applyResourceOperation(&clearFiles);
    MarketOptions::reload(&site);
    QVERIFY(!MarketOptions::options(&site)->custom_script_1.script_attached_files[2].isDefined());
}

void tst_MarketOptions::generationReadsItsCopy()
{
    FolderProject site(newFolder());
    QVERIFY(writeBytes(site.settingsPath(),
                       wrapper + "<prefix_order_number val=\"gen-\"/>\n</MarketOptions>\n"));
    // The copy is made here, before the edit below. The calling thread still gets the shared
    // record, while the worker gets the copy.
    MarketOptions::beginGeneration(&site.project);
    MarketOptions *shared = MarketOptions::options(&site.project);
    MarketOptions *seen = nullptr;
    QString prefix;
    QString currency;
    // The function runs only after start, so the edit below is sure to come before the worker
    // reads. It stores its results in local variables by reference; they are compared only after
    // wait has returned.
    QThread *worker = QThread::create([&] {
        seen = MarketOptions::options(&site.project);
        prefix = seen->prefix_order_number;
        currency = seen->currency_code;
    });
    // The GUI thread's edits during the pass do not reach the pass's copy.
    shared->prefix_order_number = "edited-";
    worker->start();
    QVERIFY(worker->wait(10000));
    delete worker;
    QVERIFY(seen != shared);
    QCOMPARE(prefix, QStringLiteral("gen-"));
    // The file has no currency, and the worker reads the field directly without the getter, so the
    // default must already be filled in when the worker receives the copy.
    QVERIFY(!currency.isEmpty());
    // Ended only after the worker has finished, since the pointer it used belongs to the pass. The
    // pointer is not followed again; the next thread overwrites it.
    MarketOptions::endGeneration();

    // After the pass, other threads see the shared record again.
    QThread *after = QThread::create([&] { seen = MarketOptions::options(&site.project); });
    after->start();
    QVERIFY(after->wait(10000));
    delete after;
    QCOMPARE(seen, shared);
}

// The test class is defined in a source file, so the code moc generates for it is included at the
// end; without that include the program would not link.
VELLORIA_TEST_MAIN(tst_MarketOptions)
#include "tst_MarketOptions.moc"
