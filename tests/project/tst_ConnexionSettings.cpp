/*
 * Checks how connexion settings, with their FTP, database, e-mail and shop install records, are
 * read from XML, written back and compared. Most tests feed a fragment through read(), or change a
 * settings object, then look at the fields or at the text from written() by way of childNamesOf()
 * and childElement(). Round trips read that text into a second object. Older layouts are accepted
 * on reading but only the present one is written, and passwords leave the program encrypted.
 */
#include "SettingsTestFiles.h"
#include "TestMain.h"
#include "core/xml/XmlEncryptedString.h"
#include "project/CustomConnexionSettings.h"
#include "project/CustomSettings.h"

#include <QDomDocument>
#include <QTest>

namespace {

// The same name has to be given for reading and for writing, or the round trips below would not
// find their own element.
const QString recordTag = QStringLiteral("custom_connexion_settings");

// The names of the child elements of the document's root, or of the named element inside it.
QStringList childNamesOf(const QString &xml, const QString &inside = QString())
{
    const QDomElement root = SettingsTestFiles::rootOf(xml.toUtf8());
    return SettingsTestFiles::childNames(inside.isEmpty() ? root : root.firstChildElement(inside));
}

// Follows a path such as "ftp_settings/port" down from the root. A step that is missing gives a
// null element, whose attributes are empty strings, so a wrong path makes a comparison fail
// instead of crashing the test.
QDomElement childElement(const QString &xml, const QString &path)
{
    QDomElement element = SettingsTestFiles::rootOf(xml.toUtf8());
    for (const QString &name : path.split(QLatin1Char('/')))
        element = element.firstChildElement(name);
    return element;
}

// Wraps the fragment in the record's element and reads it into fresh settings, so whatever the
// fragment leaves out shows its default or the effect of reading. The result of the reading is not
// checked here: a malformed fragment shows up as wrong values in the caller.
CustomConnexionSettings read(const QString &inner)
{
    CustomConnexionSettings settings;
    // Giving both texts to one arg() call keeps a percent sign with a number inside the fragment
    // from being taken for a place to fill.
    settings.fromXmlString(QStringLiteral("<%1>%2</%1>").arg(recordTag, inner), recordTag);
    return settings;
}

QString written(const CustomConnexionSettings &settings)
{
    return settings.toXmlString(recordTag, false);
}

} // namespace

class tst_ConnexionSettings : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void olderAndLenientForms();
    void legacyCustomFields_data();
    void legacyCustomFields();
    void passwordsAreWrittenEncrypted();
    void acceptedServerPins();
    void emailVariables();
    void hostCodes_data();
    void hostCodes();
    void comparisons();
    void modificationId();
    void shopInstallSettings();
    void customSettings();
};

void tst_ConnexionSettings::defaults()
{
    const CustomConnexionSettings settings;
    const QString xml = written(settings);
    // The lists are compared by order and exact spelling. "internet_adress" and
    // "additionnnal_mail_header" are therefore names of the format, and correcting them in the
    // writer would change the saved records.
    QCOMPARE(childNamesOf(xml),
             QStringList({"dynamic_page_id_modification", "host_code", "extended_site_path",
                          "nb_sites", "enabled_multisite", "type_publication", "local_path",
                          "ftp_settings", "internet_adress", "sql_settings",
                          "use_custom_mail_function", "email_variables", "default_email",
                          "additionnnal_mail_header", "disable_php_mail_warning", "prestashop"}));
    QCOMPARE(
        childNamesOf(xml, "ftp_settings"),
        QStringList({"vfs_protocol", "host", "port", "passive_mode", "login", "password", "path"}));
    QCOMPARE(childNamesOf(xml, "sql_settings"),
             QStringList({"enabled", "sql_driver", "sql_host", "sql_port", "sql_database",
                          "sql_login", "sql_password"}));
    QCOMPARE(childElement(xml, "extended_site_path").attribute("val"), QStringLiteral("velloria"));
    QCOMPARE(childElement(xml, "ftp_settings/port").attribute("val"), QStringLiteral("21"));
    QCOMPARE(childElement(xml, "ftp_settings/passive_mode").attribute("val"),
             QStringLiteral("true"));
    QCOMPARE(childElement(xml, "sql_settings/sql_port").attribute("val"), QStringLiteral("3306"));
    QCOMPARE(childElement(xml, "additionnnal_mail_header").attribute("val"),
             QStringLiteral("-f[mail]"));
    // The pairs are compared in order, and "[mail]" is kept as typed: neither the defaults nor the
    // reading put an address in its place.
    const CustomConnexionSettings::EmailVariablePairs variables
        = {{"Content-type", "text/plain;charset=utf-8"},
           {"From", "[mail]"},
           {"Return-Path", "[mail]"}};
    QCOMPARE(settings.emailVariables(), variables);

    // The object is moved away from the defaults first. If reading skipped the number of sites or
    // the e-mail variables, the 7 or the empty list would remain and the comparisons below would
    // fail.
    CustomConnexionSettings readBack;
    readBack.setNbSites(7);
    readBack.setEmailVariables({});
    QVERIFY(readBack.fromXmlString(xml, recordTag));
    QCOMPARE(written(readBack), xml);
    QCOMPARE(readBack.nbSites(), 1);
    QCOMPARE(readBack.emailVariables(), variables);
}

void tst_ConnexionSettings::olderAndLenientForms()
{
    // The e-mail variables are emptied by every read; "none" as protocol is read as FTP.
    CustomConnexionSettings settings
        = read("<ftp_settings><vfs_protocol val=\"-1\"/><host val=\"ftp.example.net\"/>"
               "</ftp_settings>");
    QVERIFY(settings.emailVariables().isEmpty());
    QCOMPARE(settings.ftpSettings().vfsProtocol, 0);
    QCOMPARE(settings.ftpSettings().host, QStringLiteral("ftp.example.net"));
    // The fragment has no port, so the default of 21 stays.
    QCOMPARE(settings.ftpSettings().port, 21);

    // The earlier database layout: a host alone makes a MySQL database on the default port.
    settings = read("<sql_settings><host val=\"db.example.net\"/></sql_settings>");
    QCOMPARE(settings.databaseSettings().sqlDriver, int(DatabaseSettings::MySql));
    QCOMPARE(settings.databaseSettings().sqlHost, QStringLiteral("db.example.net"));
    QCOMPARE(settings.databaseSettings().sqlPort, 3306);
    QVERIFY(!settings.databaseSettings().enabled);
    // The search includes the value because the FTP record has a "host" element of its own, which
    // is written as usual.
    QVERIFY(!written(settings).contains("<host val=\"db.example.net\""));

    settings = read("<sql_settings><host val=\"db\"/><port val=\"3307\"/><database val=\"d\"/>"
                    "<login val=\"l\"/><password val=\"p\"/><enabled val=\"1\"/></sql_settings>");
    const DatabaseSettings &sql = settings.databaseSettings();
    QCOMPARE(sql.sqlPort, 3307);
    // Each value is a different letter, so one comparison shows that database, login and password
    // all landed in their own fields.
    QCOMPARE(sql.sqlDatabase + sql.sqlLogin + sql.sqlPassword.value(), QStringLiteral("dlp"));
    // "1" is read as true, although booleans are written as "true" and "false".
    QVERIFY(sql.enabled);
    QVERIFY(sql.isComplete());

    // All earlier keys empty: nothing changes.
    DatabaseSettings kept;
    kept.sqlDriver = DatabaseSettings::SQLite;
    kept.sqlHost = QStringLiteral("kept");
    // The port is filled in but does not count as a sign of the earlier layout: with the host
    // empty, driver and host stay, and the port keeps its default of 3306 rather than becoming 1.
    kept.fromXmlString("<sql_settings><host val=\"\"/><port val=\"1\"/></sql_settings>",
                       "sql_settings");
    QCOMPARE(kept.sqlDriver, int(DatabaseSettings::SQLite));
    QCOMPARE(kept.sqlHost, QStringLiteral("kept"));
    QCOMPARE(kept.sqlPort, 3306);
    // A driver and a host are not enough for a complete record; no database or login was given.
    QVERIFY(!kept.isComplete());
}

void tst_ConnexionSettings::legacyCustomFields_data()
{
    QTest::addColumn<QString>("hostCode");
    QTest::addColumn<QStringList>("expected"); // host, login, password, database
    // The first host code is a special case: entry 0 is its database name, and the other three
    // entries are ignored. For the other code, entries 0 to 3 replace host, login, password and
    // database in that order.
    QTest::newRow("wanadoo") << "wanadoo" << QStringList({"host", "login", "pw", "entry0"});
    QTest::newRow("other host") << "ovh" << QStringList({"entry0", "entry1", "entry2", "entry3"});
}

void tst_ConnexionSettings::legacyCustomFields()
{
    QFETCH(QString, hostCode);
    QFETCH(QStringList, expected);
    QString fields;
    // arg() fills both places marked %1, so number 2 gives the key "custom_sql_2" with the value
    // "entry2".
    for (int number = 0; number < 4; ++number)
        fields += QStringLiteral("<custom_fields_values key=\"custom_sql_%1\" val=\"entry%1\"/>")
                      .arg(number);
    // The database record is filled completely, so the comparison shows for each field whether the
    // read value stayed or a custom field replaced it.
    const CustomConnexionSettings settings
        = read(QStringLiteral("<host_code val=\"%1\"/><sql_settings><sql_driver val=\"0\"/>"
                              "<sql_host val=\"host\"/><sql_login val=\"login\"/>"
                              "<sql_password val=\"pw\"/><sql_database val=\"db\"/>"
                              "</sql_settings><custom_fields_values>%2</custom_fields_values>")
                   .arg(hostCode, fields));
    const DatabaseSettings &sql = settings.databaseSettings();
    QCOMPARE(QStringList({sql.sqlHost, sql.sqlLogin, sql.sqlPassword.value(), sql.sqlDatabase}),
             expected);
    // The old entries are folded into the database fields and then dropped, so a saved record
    // holds each value in one place only.
    QVERIFY(!written(settings).contains("custom_fields_values"));

    // An empty entry leaves its field as it was read.
    const CustomConnexionSettings emptyEntry
        = read("<sql_settings><sql_driver val=\"0\"/><sql_host val=\"host\"/></sql_settings>"
               "<custom_fields_values><custom_fields_values key=\"custom_sql_0\" val=\"\"/>"
               "</custom_fields_values>");
    QCOMPARE(emptyEntry.databaseSettings().sqlHost, QStringLiteral("host"));
}

void tst_ConnexionSettings::passwordsAreWrittenEncrypted()
{
    // Passwords found in clear text are written back encrypted.
    const CustomConnexionSettings settings = read(
        "<ftp_settings><password val=\"ftp pw\"/></ftp_settings>"
        "<sql_settings><sql_driver val=\"0\"/><sql_password val=\"sql pw\"/></sql_settings>");
    const QString xml = written(settings);
    // The shop's admin password was not in the text that was read, and its element must carry the
    // mark all the same.
    for (const QString &path :
         {QStringLiteral("ftp_settings/password"), QStringLiteral("sql_settings/sql_password"),
          QStringLiteral("prestashop/admin_password")}) {
        const QDomElement element = childElement(xml, path);
        QCOMPARE(element.attribute("encrypted"), QStringLiteral("true"));
    }
    // The mark alone would not prove much, so the clear text is looked for in the whole record as
    // well.
    QVERIFY(!xml.contains("ftp pw"));
    QVERIFY(!xml.contains("sql pw"));
    CustomConnexionSettings readBack;
    QVERIFY(readBack.fromXmlString(xml, recordTag));
    QCOMPARE(readBack.ftpSettings().password.value(), QStringLiteral("ftp pw"));
    QCOMPARE(readBack.databaseSettings().sqlPassword.value(), QStringLiteral("sql pw"));
}

void tst_ConnexionSettings::acceptedServerPins()
{
    CustomConnexionSettings settings;
    // A pin that was never accepted has no element at all, unlike the other FTP fields, which are
    // written even with their defaults.
    QVERIFY(!written(settings).contains("tls_public_key_pin"));
    settings.ftpSettings().tlsPublicKeyPin = QStringLiteral("sha256//AbC=");
    settings.ftpSettings().sshHostKeySha256 = QStringLiteral("SHA256:xyz");
    const QString xml = written(settings);
    // The first six names are those before "path", as listed in defaults(); the pins come after
    // them and do not disturb the earlier order.
    QCOMPARE(childNamesOf(xml, "ftp_settings").mid(6),
             QStringList({"path", "tls_public_key_pin", "ssh_host_key_sha256"}));
    CustomConnexionSettings readBack;
    QVERIFY(readBack.fromXmlString(xml, recordTag));
    // The two pins are spelled differently, "sha256//" and "SHA256:", and both must come back
    // letter for letter, with the trailing "=" as well.
    QCOMPARE(readBack.ftpSettings().tlsPublicKeyPin, QStringLiteral("sha256//AbC="));
    QCOMPARE(readBack.ftpSettings().sshHostKeySha256, QStringLiteral("SHA256:xyz"));
}

void tst_ConnexionSettings::emailVariables()
{
    CustomConnexionSettings settings;
    // "X-Mailer" comes before "From" on purpose: a container that sorts its keys would return them
    // the other way round and fail the comparison.
    settings.setEmailVariables({{"X-Mailer", "site"}, {"From", "a@example.com"}});
    CustomConnexionSettings readBack;
    QVERIFY(readBack.fromXmlString(written(settings), recordTag));
    QCOMPARE(readBack.emailVariables(), settings.emailVariables());

    // An emptied list is still written, as an element without children.
    settings.setEmailVariables({});
    const QString xml = written(settings);
    QVERIFY(!childElement(xml, "email_variables").isNull());
    QVERIFY(childNamesOf(xml, "email_variables").isEmpty());
}

void tst_ConnexionSettings::hostCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("hasHostCode");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<bool>("notCustom");
    QTest::addColumn<bool>("fromCatalogue");
    // No code at all counts as not custom, yet it is not from the catalogue either. So
    // isNotCustomHost() does not tell that a host was chosen; hasHostCode() does.
    QTest::newRow("none") << "" << false << false << true << false;
    QTest::newRow("custom") << "custom" << true << true << false << false;
    QTest::newRow("catalogue") << "ovh" << true << false << true << true;
}

void tst_ConnexionSettings::hostCodes()
{
    QFETCH(QString, code);
    CustomConnexionSettings settings;
    settings.setHostCode(code);
    // QTEST compares the value with the column of that name in the current row.
    QTEST(settings.hasHostCode(), "hasHostCode");
    QTEST(settings.isCustomHost(), "custom");
    QTEST(settings.isNotCustomHost(), "notCustom");
    QTEST(settings.isHostFromCatalogue(), "fromCatalogue");
}

void tst_ConnexionSettings::comparisons()
{
    const CustomConnexionSettings original;
    CustomConnexionSettings other = original;
    // The FTP host matters to neither comparison: it changes where files are sent, not the public
    // address or the database and mail settings.
    other.ftpSettings().host = QStringLiteral("elsewhere");
    QVERIFY(other.hasSamePublicAddress(original));
    QVERIFY(other.hasSameDatabaseAndMailSettings(original));

    other.setExtendedSitePath(QStringLiteral("sites/(x)"));
    QVERIFY(!other.hasSamePublicAddress(original));
    // Going back to the original before each change makes sure that a single difference decides
    // each check.
    other = original;
    other.databaseSettings().sqlPassword.setValue(QStringLiteral("changed"));
    QVERIFY(!other.hasSameDatabaseAndMailSettings(original));
    other = original;
    other.setEmailVariables({{"From", "[mail]"}});
    QVERIFY(!other.hasSameDatabaseAndMailSettings(original));
    other = original;
    other.setAdditionalMailHeader(QString());
    QVERIFY(!other.hasSameDatabaseAndMailSettings(original));
    QVERIFY(other.hasSamePublicAddress(original));
}

void tst_ConnexionSettings::modificationId()
{
    CustomConnexionSettings settings;
    // The id is empty until it is first renewed; building the settings does not make one.
    QVERIFY(settings.dynamicPageIdModification().isEmpty());
    settings.renewDynamicPageIdModification();
    const QString first = settings.dynamicPageIdModification();
    // The id carries the time to the millisecond.
    QTest::qSleep(2);
    settings.renewDynamicPageIdModification();
    QVERIFY(!first.isEmpty());
    QVERIFY(settings.dynamicPageIdModification() != first);
}

void tst_ConnexionSettings::shopInstallSettings()
{
    const QString shopTag = QStringLiteral("prestashop");
    PrestaShopInstallSettings shop;
    QString xml = shop.toXmlString(shopTag, false);
    QCOMPARE(childNamesOf(xml).first(), QStringLiteral("db_engine"));
    // Twelve names are skipped, so the check pins down only the last four and their order, while
    // the one above looks at the first.
    QCOMPARE(childNamesOf(xml).mid(12),
             QStringList({"permissions", "shop_link", "force_local_unzip", "force_group_write"}));
    QCOMPARE(childElement(xml, "db_engine").attribute("val"), QStringLiteral("InnoDB"));
    QCOMPARE(childElement(xml, "permissions").attribute("val"), QStringLiteral("0"));
    QCOMPARE(childElement(xml, "force_group_write").attribute("val"), QStringLiteral("false"));
    QCOMPARE(childElement(xml, "admin_password").attribute("encrypted"), QStringLiteral("true"));

    // The older group-write flag wins over the permissions and is written back as false.
    QVERIFY(shop.fromXmlString("<prestashop><permissions val=\"4\"/>"
                               "<force_group_write val=\"1\"/></prestashop>",
                               shopTag));
    // The text asks for 4, but the flag is set, so the record ends up with GroupWrite and is
    // written as 2. With the flag then written as false, the next reading goes by the permissions
    // alone.
    QCOMPARE(shop.permissions, int(PrestaShopInstallSettings::GroupWrite));
    xml = shop.toXmlString(shopTag, false);
    QCOMPARE(childElement(xml, "permissions").attribute("val"), QStringLiteral("2"));
    QCOMPARE(childElement(xml, "force_group_write").attribute("val"), QStringLiteral("false"));
    // The same object is read again without the flag: nothing of the earlier reading lingers, and
    // 1 gives UserWrite.
    QVERIFY(shop.fromXmlString("<prestashop><permissions val=\"1\"/></prestashop>", shopTag));
    QCOMPARE(shop.permissions, int(PrestaShopInstallSettings::UserWrite));

    // Connection settings without the element keep the record they had.
    CustomConnexionSettings settings;
    settings.prestaShopInstallSettings().shopName = QStringLiteral("Ann's shop");
    settings.prestaShopInstallSettings().adminPassword.setValue(QStringLiteral("admin pw"));
    // An empty record element: it clears the e-mail variables, as other tests show, but must leave
    // the shop record alone.
    settings.fromXmlString(QStringLiteral("<%1/>").arg(recordTag), recordTag);
    QCOMPARE(settings.prestaShopInstallSettings().shopName, QStringLiteral("Ann's shop"));
    const QString saved = written(settings);
    QVERIFY(!saved.contains("admin pw"));
    CustomConnexionSettings readBack;
    QVERIFY(readBack.fromXmlString(saved, recordTag));
    QCOMPARE(readBack.prestaShopInstallSettings().adminPassword.value(),
             QStringLiteral("admin pw"));
}

void tst_ConnexionSettings::customSettings()
{
    const CustomSettings *settings = CustomSettings::instance();
    // Two calls must give the same object, since callers share these settings.
    QCOMPARE(settings, CustomSettings::instance());
    // There is nothing to save: the record is an opening and a closing tag, and the example
    // addresses below come from the program, not from the file.
    QCOMPARE(settings->toXmlString(settings->xmlTagName(), false),
             QStringLiteral("<custom_settings>\n</custom_settings>\n"));
    QCOMPARE(settings->exampleWebAddress(), QStringLiteral("http://www.example.com/"));
    QCOMPARE(settings->exampleFileAddress(),
             QStringLiteral("http://www.example.com/files/document.pdf"));
    QCOMPARE(settings->exampleEmailAddress(), QStringLiteral("contact@example.com"));
}

VELLORIA_TEST_GUILESS_MAIN(tst_ConnexionSettings)
#include "tst_ConnexionSettings.moc"
