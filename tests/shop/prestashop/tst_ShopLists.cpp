/*
 * Checks the list models of the shop settings and the validator of the table prefix. The models
 * are loaded from the bundled XML lists, then from small files written into a temporary folder
 * that reproduce gaps and broken markup. Lookups are tried with other letter case and unknown
 * codes, and refused files must produce a given warning and leave earlier content alone. The
 * interface language is global, so a test that changes it has to set it back.
 */
#include "FunctionMessage.h"
#include "TestMain.h"
#include "core/language/LanguageManager.h"
#include "shop/prestashop/MySqlPrefixValidator.h"
#include "shop/prestashop/PSCountryModel.h"
#include "shop/prestashop/PSCountryToTimeZone.h"
#include "shop/prestashop/PSLanguageModel.h"
#include "shop/prestashop/PSTimeZoneModel.h"
#include "shop/prestashop/PrestashopResources.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns the full path for load(), or an empty string when the file cannot be opened.
QString writeListFile(const QTemporaryDir &folder, const QString &name, const QByteArray &text)
{
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(text);
    return file.fileName();
}

} // namespace

// The tests share m_folder, so each file written there has its own name. The folder and its files
// go away with the test object.
class tst_ShopLists : public QObject
{
    Q_OBJECT

private slots:
    void countriesShowNamesOfTheInterfaceLanguage();
    void languagesShowNames();
    void timeZonesFromTheInstallerLists();
    void countryToTimeZone();
    void unequalListsAreRefused();
    void unreadableListsKeepTheModel();
    void prefixValidator_data();
    void prefixValidator();

private:
    QTemporaryDir m_folder;
};

// The index is fetched once and read again after each change of language. This shows that the
// model looks the name up on every call instead of storing it while loading.
void tst_ShopLists::countriesShowNamesOfTheInterfaceLanguage()
{
    PSCountryModel countries;
    QVERIFY(countries.load(PrestashopResources::dataXmlPath(QStringLiteral("country.xml"))));
    // The code is stored as "US", as the next check shows, so the lookup has to ignore case.
    const QModelIndex us = countries.indexOf(QStringLiteral("us"));
    QVERIFY(us.isValid());
    QCOMPARE(us.data(Qt::UserRole).toString(), QStringLiteral("US"));
    QVERIFY(LanguageManager::setCurrentLanguage(QStringLiteral("en")));
    QCOMPARE(us.data(Qt::DisplayRole).toString(), QStringLiteral("United States"));
    QVERIFY(LanguageManager::setCurrentLanguage(QStringLiteral("fr")));
    QCOMPARE(us.data(Qt::EditRole).toString(), QStringLiteral("Etats-Unis"));
    // The language applies to the whole program, and languagesShowNames() expects an English name
    // next.
    QVERIFY(LanguageManager::setCurrentLanguage(QStringLiteral("en")));

    // "u" is only the beginning of "us" and must not match, because a code has to fit as a whole.
    QVERIFY(!countries.indexOf(QStringLiteral("u")).isValid());
    // A lone bracket is no valid regular expression. It must lead to an invalid index like any
    // unknown code.
    QVERIFY(!countries.indexOf(QStringLiteral("(")).isValid());
    QVERIFY(!countries.data(QModelIndex(), Qt::DisplayRole).isValid());
    countries.clear();
    QCOMPARE(countries.rowCount(), 0);
}

// The codes keep the order in which they were set: "fr" is third and therefore in row 2, also when
// it is searched as "FR".
void tst_ShopLists::languagesShowNames()
{
    PSLanguageModel languages;
    languages.setLanguages({QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("fr")});
    const QModelIndex german = languages.index(0, 0);
    QCOMPARE(german.data(Qt::UserRole).toString(), QStringLiteral("de"));
    QCOMPARE(german.data(Qt::DisplayRole).toString(), QStringLiteral("German"));
    QCOMPARE(languages.indexOf(QStringLiteral("FR")).row(), 2);
}

void tst_ShopLists::timeZonesFromTheInstallerLists()
{
    PSTimeZoneModel zones;
    QVERIFY(zones.load(PrestashopResources::dataXmlPath(QStringLiteral("timezone.xml"))));
    // The search goes by the id, which has an underscore and is the user value, not by the
    // displayed name with its slash.
    const QModelIndex berlin = zones.indexOf(QStringLiteral("europe_berlin"));
    QVERIFY(berlin.isValid());
    QCOMPARE(berlin.data(Qt::DisplayRole).toString(), QStringLiteral("Europe/Berlin"));
    QCOMPARE(berlin.data(Qt::UserRole).toString(), QStringLiteral("Europe_Berlin"));

    // The second zone has a name attribute that is present but empty. It counts as a name, so both
    // lists have two entries and the file is accepted, unlike the missing attribute in
    // unequalListsAreRefused().
    const QString partial
        = writeListFile(m_folder, QStringLiteral("zones.xml"), R"(<entity_timezone>
  <entities><timezone id="A_B" name="A/B"/><timezone id="C_D" name=""/></entities>
</entity_timezone>)");
    // load() takes a file URL here and a plain path in the tests below. The count of 2 also shows
    // that loading replaces the full list instead of adding to it.
    QVERIFY(zones.load(QUrl::fromLocalFile(partial).toString()));
    QCOMPARE(zones.rowCount(), 2);
    QCOMPARE(zones.index(1, 0).data(Qt::DisplayRole).toString(), QString());
    QCOMPARE(zones.index(1, 0).data(Qt::UserRole).toString(), QStringLiteral("C_D"));
    QCOMPARE(zones.timeZoneName(QStringLiteral("A_B")), QStringLiteral("A/B"));
    // An unknown id gives an empty string, the same result as a zone whose name is empty.
    QCOMPARE(zones.timeZoneName(QStringLiteral("X")), QString());
}

// First checks single relations, with codes in either case and an unknown one, then compares the
// three bundled lists with each other.
void tst_ShopLists::countryToTimeZone()
{
    PSCountryToTimeZone relations;
    QVERIFY(
        relations.load(PrestashopResources::dataXmlPath(QStringLiteral("iso_to_timezone.xml"))));
    QCOMPARE(relations.timeZone(QStringLiteral("fr")), QStringLiteral("Europe/Paris"));
    QCOMPARE(relations.timeZone(QStringLiteral("FR")), QStringLiteral("Europe/Paris"));
    QCOMPARE(relations.timeZone(QStringLiteral("zz")), QString());

    // Every country of the list has a zone the time-zone list names.
    PSCountryModel countries;
    PSTimeZoneModel zones;
    QVERIFY(countries.load(PrestashopResources::dataXmlPath(QStringLiteral("country.xml"))));
    QVERIFY(zones.load(PrestashopResources::dataXmlPath(QStringLiteral("timezone.xml"))));
    for (const QString &code : countries.stringList()) {
        const QString zone = relations.timeZone(code);
        // A country for which no zone is recorded is passed over, so the check covers the zones
        // that the relations do name.
        if (zone.isEmpty())
            continue;
        // Ids have an underscore where names have a slash, so "Europe/Paris" is searched as
        // "Europe_Paris". The text is escaped because indexOf() reads it as a pattern, and a "+"
        // in a name would otherwise act as an operator. The copy keeps the original name for the
        // failure message.
        QVERIFY2(zones
                     .indexOf(QRegularExpression::escape(
                         QString(zone).replace(QLatin1Char('/'), QLatin1Char('_'))))
                     .isValid(),
                 qPrintable(zone));
    }
}

// Covers files in which one entry lacks an attribute, so that codes and names differ in number and
// can no longer be paired by position.
void tst_ShopLists::unequalListsAreRefused()
{
    // Three codes but two zones, hence the "3, 2" in the warning. Pairing them by position would
    // give "de" the zone of "it".
    const QString relationsFile
        = writeListFile(m_folder, QStringLiteral("relations.xml"), R"(<iso_to_timezone>
  <relation iso="fr" zone="Europe/Paris"/><relation iso="de"/><relation iso="it" zone="Europe/Rome"/>
</iso_to_timezone>)");
    PSCountryToTimeZone relations;
    // The expected warning has to be announced before load(). The test also fails if the warning
    // never comes.
    QTest::ignoreMessage(QtWarningMsg,
                         functionMessage(QStringLiteral("bool PSCountryToTimeZone::load(const "
                                                        "QString&): Codes and names does not "
                                                        "have same count: 3, 2")));
    QVERIFY(!relations.load(relationsFile));
    // "fr" stands before the gap and has a zone of its own, yet nothing of a refused file may be
    // used.
    QCOMPARE(relations.timeZone(QStringLiteral("fr")), QString());

    const QString zonesFile
        = writeListFile(m_folder, QStringLiteral("unequal.xml"), R"(<entity_timezone>
  <entities><timezone id="A_B" name="A/B"/><timezone id="C_D"/></entities></entity_timezone>)");
    PSTimeZoneModel zones;
    // This entry stands for an earlier list. It must still be there after the refused load, which
    // shows that the model is changed only once the file has been accepted.
    zones.setStringList({QStringLiteral("kept")});
    QTest::ignoreMessage(QtWarningMsg,
                         functionMessage(QStringLiteral("bool PSTimeZoneModel::load(const "
                                                        "QString&): Codes and names does not "
                                                        "have same count")));
    QVERIFY(!zones.load(zonesFile));
    QCOMPARE(zones.stringList(), QStringList{QStringLiteral("kept")});
}

void tst_ShopLists::unreadableListsKeepTheModel()
{
    // The text breaks off inside a tag, so it is not well-formed XML. One file therefore serves
    // all three loaders, whatever root element they expect.
    const QString broken
        = writeListFile(m_folder, QStringLiteral("broken.xml"), "<entity_country><");
    PSCountryModel countries;
    countries.setStringList({QStringLiteral("DE")});
    const QRegularExpression countriesInvalid = functionMessage(
        QStringLiteral("bool PSCountryModel::load(const QString&): Invalid query 1"));
    QTest::ignoreMessage(QtWarningMsg, countriesInvalid);
    QVERIFY(!countries.load(broken));
    // Each call covers a single message, so the second load needs its own. A missing file must
    // give the same warning as a broken one.
    QTest::ignoreMessage(QtWarningMsg, countriesInvalid);
    QVERIFY(!countries.load(PrestashopResources::dataXmlPath(QStringLiteral("none.xml"))));
    QCOMPARE(countries.stringList(), QStringList{QStringLiteral("DE")});

    PSTimeZoneModel zones;
    QTest::ignoreMessage(QtWarningMsg,
                         functionMessage(QStringLiteral(
                             "bool PSTimeZoneModel::load(const QString&): Invalid query")));
    QVERIFY(!zones.load(broken));
    PSCountryToTimeZone relations;
    QTest::ignoreMessage(QtWarningMsg,
                         functionMessage(QStringLiteral(
                             "bool PSCountryToTimeZone::load(const QString&): Invalid query")));
    QVERIFY(!relations.load(broken));
}

// Each row gives a text with its cursor position, and the text, position and state expected after
// cleaning.
void tst_ShopLists::prefixValidator_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("cleaned");
    QTest::addColumn<int>("cleanedPosition");
    QTest::addColumn<int>("state");
    // The accented letter is replaced by its plain form, while the hyphen and the blank are
    // dropped. 13 characters become 11, and the cursor at the end moves from 13 to 11.
    QTest::newRow("accent, hyphen, blank") << QString::fromUtf8("\u00c9te-2013 shop") << 13
                                           << "Ete2013shop" << 11 << int(QValidator::Acceptable);
    QTest::newRow("already clean")
        << "vq_ps_1_5" << 9 << "vq_ps_1_5" << 9 << int(QValidator::Acceptable);
    // The cursor stood behind the part that is cut off, so it has to come back from 26 to the new
    // end at 20.
    QTest::newRow("cut to 20") << "abcdefghijklmnopqrstuvwxyz" << 26 << "abcdefghijklmnopqrst" << 20
                               << int(QValidator::Acceptable);
    // Nothing is left after cleaning. The empty text is Intermediate and not Invalid, so the user
    // can go on typing.
    QTest::newRow("only hyphens") << "---" << 3 << "" << 0 << int(QValidator::Intermediate);
    QTest::newRow("quote and semicolon")
        << "x';DROP" << 7 << "xDROP" << 5 << int(QValidator::Acceptable);
}

// Runs fixup() and validate() on the same text, since both have to clean it in the same way.
void tst_ShopLists::prefixValidator()
{
    QFETCH(QString, input);
    QFETCH(int, position);
    QFETCH(QString, cleaned);
    QFETCH(int, cleanedPosition);
    QFETCH(int, state);
    MySqlPrefixValidator validator;
    // fixup() gets a copy because validate() needs the original text afterwards.
    QString fixed = input;
    validator.fixup(fixed);
    QCOMPARE(fixed, cleaned);
    // validate() takes text and position by reference and rewrites both, so the two checks after
    // it read its results and not the fetched row.
    QCOMPARE(int(validator.validate(input, position)), state);
    QCOMPARE(input, cleaned);
    QCOMPARE(position, cleanedPosition);
}

VELLORIA_TEST_MAIN(tst_ShopLists)

#include "tst_ShopLists.moc"
