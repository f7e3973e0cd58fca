/*
 * Checks how the project settings classes write themselves to XML, read themselves back and fill
 * in or normalise values on the way. Most tests build a settings object, pass it through a string
 * or a temporary file and then compare getters or fragments of the text, so indentation and
 * attribute order are part of what is expected. The list of languages in LanguageManager is shared
 * by the whole process, and the one test here that fills it empties it again before it ends.
 */
#include "TestEnvironment.h"
#include "TestMain.h"
#include "core/language/LanguageManager.h"
#include "project/LanguageDependantDataProject.h"
#include "project/MultilanguageSettings.h"
#include "project/ProjectGeneralSettings.h"
#include "project/ProjectXmlClasses.h"

#include <QTest>

class tst_ProjectSettings : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the registration is in place before any
    // settings are read or written.
    void initTestCase() { registerProjectXmlClasses(); }
    void defaultsWritten();
    void olderGeneralSettings();
    void sitemapKeys_data();
    void sitemapKeys();
    void defaultMessageLanguage();
    void siteTexts();
    void keywords_data();
    void keywords();
    void languages();
};

namespace {

// Takes the base class by const reference, so any mapped settings object can be passed, even a
// temporary one; root becomes the name of the outer element.
QString writtenSettings(const XmlMapping &object, const QString &root)
{
    return object.toXmlString(root, false);
}

} // namespace

void tst_ProjectSettings::defaultsWritten()
{
    const QString xml
        = writtenSettings(ProjectGeneralSettings(), QStringLiteral("general_settings"));
    QVERIFY(xml.contains(QStringLiteral("<html_page_encoding val=\"utf-8\"/>")));
    QVERIFY(xml.contains(QStringLiteral("<prefixe_page_filename val=\"tlvx_\"/>")));
    // Direct children only: the favicon's transformation has a true flag of its own.
    const QStringList rootTrue
        = xml.split(QLatin1Char('\n'))
              .filter(QRegularExpression(QStringLiteral("^  <[a-z_]+ val=\"true\"")));
    // Split into lines, only elements indented by exactly two blanks match; one nested deeper has
    // a blank where the pattern wants the bracket. The count catches a fourth root flag that turns
    // true by default, and the loop below names the three that are expected.
    QCOMPARE(rootTrue.size(), 3);
    for (const char *key : {"screenshot_auto", "sitemap_enabled", "google_sitemap_enabled"})
        QVERIFY(xml.contains(QStringLiteral("<%1 val=\"true\"/>").arg(QLatin1String(key))));
    QVERIFY(xml.contains(QStringLiteral("<sizemax_images val=\"800\"/>")));
    QVERIFY(xml.contains(QStringLiteral("<transitionIn val=\"elastic\"/>\n")));
    // A missing transitionIn would give -1 and pass here, but the check above has already proved
    // that it is present. A missing transitionOut fails, since no index is below -1.
    QVERIFY(xml.indexOf(QStringLiteral("transitionIn"))
            < xml.indexOf(QStringLiteral("transitionOut")));
    QVERIFY(xml.contains(QStringLiteral("<enable_image_indexation val=\"false\"/>")));
    QVERIFY(!xml.contains(QStringLiteral("google_sitemaps_code")));
}

void tst_ProjectSettings::olderGeneralSettings()
{
    ProjectGeneralSettings settings;
    QVERIFY(settings.loadFromFile(
        TestEnvironment::fixture(QStringLiteral("site_settings/general_settings_older.xml")),
        QStringLiteral("general_settings")));
    QCOMPARE(settings.globalHeadCode(), QStringLiteral("<meta name=\"verify\"/>"));
    QVERIFY(!settings.isSitemapEnabled());
    // The two blanks in a row show that the password is not collapsed or trimmed on reading. The
    // same text serves below to show that it does not reach the file in plain form.
    QCOMPARE(settings.accessPassword(), QStringLiteral("a  b"));
    // The unknown item between two known ones is skipped.
    QCOMPARE(settings.list().count(), 2);
    QCOMPARE(settings.title(QStringLiteral("en")), QStringLiteral("My site"));

    // The folder is deleted when dir goes out of scope, so both the raw text and the second object
    // have to be read from it inside this function.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("general_settings.xml"));
    QVERIFY(settings.saveToFile(file, QStringLiteral("general_settings")));
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(saved.readAll());
    QVERIFY(!xml.contains(QStringLiteral("google_sitemaps_code")));
    // The older and the newer sitemap key are both written, with the same value, so a reader that
    // knows just one of them gets the right answer.
    QVERIFY(xml.contains(QStringLiteral("<google_sitemap_enabled val=\"false\"/>")));
    QVERIFY(xml.contains(QStringLiteral("<sitemap_enabled val=\"false\"/>")));
    // The value is markup itself, so its brackets and quotes must be escaped to fit in an
    // attribute; unescaped, the first quote would end the value.
    QVERIFY(xml.contains(
        QStringLiteral("<global_head_code val=\"&lt;meta name=&quot;verify&quot;/&gt;\"/>")));
    QVERIFY(xml.contains(QStringLiteral("<access_password encrypted=\"true\"  val=\"")));
    QVERIFY(!xml.contains(QStringLiteral("a  b")));

    // A fresh object proves that the values come from the file: the escaped head code and the
    // encrypted password both return to their first form.
    ProjectGeneralSettings back;
    QVERIFY(back.loadFromFile(file, QStringLiteral("general_settings")));
    QCOMPARE(back.globalHeadCode(), settings.globalHeadCode());
    QCOMPARE(back.accessPassword(), QStringLiteral("a  b"));
}

void tst_ProjectSettings::sitemapKeys_data()
{
    QTest::addColumn<QString>("elements");
    QTest::addColumn<bool>("enabled");
    // The flag is true by default, so a row that expects false proves that its element was read.
    // The row with both keys proves that the newer one overrides the older, which would otherwise
    // leave the flag false.
    QTest::newRow("older only false") << "<google_sitemap_enabled val=\"false\"/>" << false;
    QTest::newRow("newer wins") << "<google_sitemap_enabled val=\"false\"/>"
                                   "<sitemap_enabled val=\"true\"/>"
                                << true;
    QTest::newRow("newer false") << "<sitemap_enabled val=\"false\"/>" << false;
}

void tst_ProjectSettings::sitemapKeys()
{
    QFETCH(QString, elements);
    QFETCH(bool, enabled);
    ProjectGeneralSettings settings;
    QVERIFY(settings.fromXmlString(QStringLiteral("<g>%1</g>").arg(elements), QStringLiteral("g")));
    QCOMPARE(settings.isSitemapEnabled(), enabled);
}

void tst_ProjectSettings::defaultMessageLanguage()
{
    ProjectGeneralSettings settings;
    // With nothing stored and no language available the answer is empty. The object exists before
    // the list is filled, so the fallback to the first language, here fr, must be looked up at
    // each call and not fixed at construction.
    LanguageManager::setAvailableLanguages({});
    QCOMPARE(settings.defaultMessageLanguage(), QString());
    LanguageManager::setAvailableLanguages({QStringLiteral("fr"), QStringLiteral("en")});
    QCOMPARE(settings.defaultMessageLanguage(), QStringLiteral("fr"));
    // A stored language wins over the fallback and is returned even though de is not in the
    // available list.
    settings.setDefaultMessageLanguage(QStringLiteral("de"));
    QCOMPARE(settings.defaultMessageLanguage(), QStringLiteral("de"));
    LanguageManager::setAvailableLanguages({});
}

void tst_ProjectSettings::siteTexts()
{
    ProjectGeneralSettings settings;
    // Asking for the title of an unknown language gives a null string and must not add an entry,
    // as the count shows.
    QVERIFY(settings.title(QStringLiteral("fr")).isNull());
    QCOMPARE(settings.list().count(), 0);
    // Passing true creates the missing entry. The settings keep hold of the returned item, so a
    // title set through this pointer shows up in settings.title().
    auto *item = dynamic_cast<LanguageDependantDataProject *>(
        settings.languageData(QStringLiteral("fr"), true));
    QVERIFY(item);
    item->setTitle(QStringLiteral("Titre"));
    QCOMPARE(settings.title(QStringLiteral("fr")), QStringLiteral("Titre"));

    // The copy must own its items. If it shared them, the title changed through item would appear
    // in the copy as well.
    ProjectGeneralSettings copy = settings;
    item->setTitle(QStringLiteral("Changed"));
    QCOMPARE(copy.title(QStringLiteral("fr")), QStringLiteral("Titre"));

    LanguageDependantDataProject a;
    LanguageDependantDataProject b;
    // An explicitly set empty title is no difference from a title that was never set; only real
    // text, such as the description below, is.
    b.setTitle(QStringLiteral(""));
    QVERIFY(!a.differsFrom(b));
    b.setDescription(QStringLiteral("x"));
    QVERIFY(a.differsFrom(b));
}

void tst_ProjectSettings::keywords_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // Semicolons and commas both separate, and the parts are joined again with a comma and one
    // blank.
    QTest::newRow("mixed") << "a;b , c"
                           << "a, b, c";
    // The double comma leaves an empty part between beta and gamma, which is dropped, while the
    // blanks around the other parts are trimmed.
    QTest::newRow("blanks around") << "  alpha ;beta,, gamma  "
                                   << "alpha, beta, gamma";
    // A part made of a blank is not empty when the text is split, so it is kept and trimmed to
    // nothing afterwards. Trimming before dropping empty parts would give "a, b" instead.
    QTest::newRow("blank part") << "a; ,b"
                                << "a, , b";
}

void tst_ProjectSettings::keywords()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    LanguageDependantDataProject item;
    item.setWebKeywords(typed);
    QCOMPARE(item.webKeywords(), stored);
}

void tst_ProjectSettings::languages()
{
    MultilanguageSettings settings;
    // The setter drops the empty entry and the second fr and keeps the order of first appearance.
    settings.setLanguages(
        {QStringLiteral("fr"), QString(), QStringLiteral("en"), QStringLiteral("fr")});
    QCOMPARE(settings.languages(), QStringList({"fr", "en"}));
    // The list is filled, yet there is no first language until multilanguage is switched on.
    QVERIFY(settings.firstLanguage().isNull());
    settings.setMultilanguage(true);
    QCOMPARE(settings.firstLanguage(), QStringLiteral("fr"));

    const QString xml = settings.toXmlString(QStringLiteral("multilanguage"), false);
    QVERIFY(xml.contains(
        QStringLiteral("<languages>\n    <OBJECT val=\"fr\"/>\n    <OBJECT val=\"en\"/>")));

    MultilanguageSettings read;
    QVERIFY(read.fromXmlString(
        QStringLiteral("<m><languages><OBJECT val=\"de\"/><OBJECT val=\"\"/><OBJECT/>"
                       "<OBJECT val=\"it\"/><OBJECT val=\"de\"/></languages></m>"),
        QStringLiteral("m")));
    // Reading is less strict than the setter: the empty value and the element without one are
    // skipped, but the repeated de stays.
    QCOMPARE(read.languages(), QStringList({"de", "it", "de"}));
}

// The class uses Q_OBJECT inside a .cpp file, so its moc output must be included below; without it
// the meta-object is undefined and the program does not link.
VELLORIA_TEST_MAIN(tst_ProjectSettings)
#include "tst_ProjectSettings.moc"
