/*
 * Exercises LanguageManager from start-up to flags: which language is chosen, which catalogues are
 * loaded from a user and an installed folder, how texts are looked up, and which names and
 * pictures belong to languages and countries. Most catalogue tests make a new pair of folders with
 * makeFolders, pass them to startUp and then ask for known fixture texts. The manager's state and
 * the translators held by the application object outlive a single test, so later tests see what
 * earlier ones loaded and either start up again or allow for it. Small helper classes stand in for
 * a catalogue and count language change events.
 */
#include "TestMain.h"
#include "core/language/LanguageManager.h"

#include "TestCatalogues.h"

#include <QApplication>
#include <QAtomicInt>
#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTranslator>
#include <QWidget>

namespace {

// Answers one text of one context, as a loaded catalogue would.
class OneTextTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int) const override
    {
        // qstrcmp compares the characters, not the pointers, so the answer does not depend on
        // where the caller's literals are stored. A lookup with a disambiguation is left
        // unanswered.
        if (qstrcmp(context, "QLineEdit") == 0 && qstrcmp(sourceText, "&Copy") == 0
            && disambiguation == nullptr)
            return QStringLiteral("&Copier");
        // A null string tells QCoreApplication::translate that this translator has no answer, so
        // it asks the next one and ends with the source text.
        return QString();
    }
    // The base class calls itself empty as long as no file is loaded, and Qt sends no language
    // change when an empty translator is installed.
    bool isEmpty() const override { return false; }
};

// Counts the language changes the application object is told of.
class LanguageChangeCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A filter on the application object also sees the events of other objects, so the
        // receiver has to be compared; without that, changes delivered to windows would be counted
        // too.
        if (watched == qApp && event->type() == QEvent::LanguageChange)
            ++count;
        // False lets the event go on to its receiver, so counting does not alter how the change is
        // handled.
        return false;
    }
};

// A window that counts the language changes it is told of.
class LanguageChangeWindow : public QWidget
{
public:
    int languageChanges = 0;

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++languageChanges;
        QWidget::changeEvent(event);
    }
};

// Reduces the translators to file names in unchanged order. The path is read from the object name,
// and dropping its folder lets a list be compared without knowing the temporary folder.
QStringList fileNames(const QList<QTranslator *> &translators)
{
    QStringList names;
    for (const QTranslator *translator : translators)
        names.append(QFileInfo(translator->objectName()).fileName());
    return names;
}

// Children are listed in the order in which they were added, which the tests use to tell older
// translators from newer ones. A translator without a parent, such as the one on the stack in
// translateUsesInstalledTranslators, does not appear.
QList<QTranslator *> applicationTranslators()
{
    return qApp->findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

class tst_LanguageManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void translateUsesInstalledTranslators();
    void findLanguages_data();
    void findLanguages();
    void startUpChoosesTheLanguage();
    void userCatalogueReplacesInstalledOne();
    void initialLanguageIsTakenOnce_data();
    void initialLanguageIsTakenOnce();
    void everyPrefixInItsOrder();
    void translateToFallsBack_data();
    void translateToFallsBack();
    void sameLanguageIsInstalledAgain();
    void workerTranslatesDuringReloads();
    void languageNames_data();
    void languageNames();
    void countryNamesFromCatalogues();
    void builtInCountryNames_data();
    void builtInCountryNames();
    void countryLists();
    void flagPictures_data();
    void flagPictures();
    void drawnFlags();

private:
    // Fresh user and installed folders holding the fixture catalogues named "source" or
    // "source:file name".
    bool makeFolders(const QStringList &installed, const QStringList &user);
    // Both folder paths end in a slash, so a test can append a file name directly.
    QString userFolder() const { return m_user; }
    QString installedFolder() const { return m_installed; }
    QString configFile() const;

    // Holds the fixture folders and the settings file for the whole run; they are deleted with the
    // test object.
    QTemporaryDir m_root;
    // Number of the latest set of folders. It rises with each makeFolders call, so catalogues of
    // an earlier test cannot turn up in a later one.
    int m_folders = 0;
    QString m_user;
    QString m_installed;
};

// Moves the home and configuration folders into the temporary root before the manager is first
// used, so the run neither reads nor changes the settings of the person running it. The
// organization and application names set here determine where QSettings keeps its file, and
// configFile has to repeat them.
void tst_LanguageManager::initTestCase()
{
    QVERIFY(m_root.isValid());
    qputenv("HOME", QFile::encodeName(m_root.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_root.filePath(QStringLiteral(".config"))));
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QCoreApplication::setApplicationName(QStringLiteral("Velloria4"));
}

// Follows the layout QSettings uses on Unix: the configuration folder, then the organization as a
// folder and the application as the file name. It must stay in step with the values set in
// initTestCase.
QString tst_LanguageManager::configFile() const
{
    return m_root.filePath(QStringLiteral(".config/Quorvel/Velloria4.conf"));
}

bool tst_LanguageManager::makeFolders(const QStringList &installed, const QStringList &user)
{
    // Raised before the paths are built, so the first call works in "set1/" and both folders of a
    // pair share one number.
    ++m_folders;
    m_installed = m_root.filePath(QStringLiteral("set%1/datas/languages/").arg(m_folders));
    m_user = m_root.filePath(QStringLiteral("set%1/translations/").arg(m_folders));
    QDir().mkpath(m_installed);
    QDir().mkpath(m_user);
    for (const auto &[folder, catalogues] :
         {std::pair{m_installed, installed}, std::pair{m_user, user}}) {
        for (const QString &catalogue : catalogues) {
            // The part before the colon names the source and the part after it the file name:
            // "app_fr_user:app_fr.qm" gives "app_fr_user" and "app_fr.qm". For "app_fr" the second
            // part is an empty string. The first failure ends the call, with the members already
            // pointing at the new folders.
            if (!TestCatalogues::release(catalogue.section(QLatin1Char(':'), 0, 0), folder,
                                         catalogue.section(QLatin1Char(':'), 1)))
                return false;
        }
    }
    return true;
}

void tst_LanguageManager::translateUsesInstalledTranslators()
{
    // The slots run in the order of their declaration, so in a full run no catalogue has been
    // loaded yet and the source text comes back.
    QCOMPARE(LanguageManager::translate("QLineEdit", "&Copy"), QStringLiteral("&Copy"));

    OneTextTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QCOMPARE(LanguageManager::translate("QLineEdit", "&Copy"), QStringLiteral("&Copier"));
    // Another context or text falls back to the text itself.
    QCOMPARE(LanguageManager::translate("QUndoStack", "&Copy"), QStringLiteral("&Copy"));
    QCOMPARE(LanguageManager::translate("QLineEdit", "&Paste"), QStringLiteral("&Paste"));
    // Qt does not take ownership of an installed translator. Taking it out also sets up the last
    // check, that the text is the untranslated one again.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(LanguageManager::translate("QLineEdit", "&Copy"), QStringLiteral("&Copy"));
}

// The code is what stands between the prefix and the first dot, so "app_fr.ts.qm" gives "fr" and
// "app_.qm" an empty code, which is kept. "App_de.qm" is expected although its prefix is written
// with a capital, while "app_es.ts" falls out by its ending.
void tst_LanguageManager::findLanguages_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("country") << QStringList{"app_pt_BR.qm"} << QStringList{"pt_BR"};
    QTest::newRow("first dot ends it") << QStringList{"app_fr.ts.qm"} << QStringList{"fr"};
    QTest::newRow("empty code") << QStringList{"app_.qm"} << QStringList{""};
    QTest::newRow("name order, other prefixes and sources left out")
        << QStringList{"app_it.qm", "App_de.qm", "web_fr.qm", "app_es.ts", "app_en.qm"}
        << QStringList{"de", "en", "it"};
    QTest::newRow("no catalogue") << QStringList{} << QStringList{};
}

void tst_LanguageManager::findLanguages()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, codes);
    QTemporaryDir folder;
    for (const QString &name : files) {
        QFile file(folder.filePath(name));
        // Opening for writing creates the file, and it stays without content: the codes come from
        // the names alone.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(LanguageManager::findLanguages(folder.path(), QStringLiteral("app_")), codes);
    // A folder that does not exist gives an empty list, just like a folder without catalogues.
    QVERIFY(LanguageManager::findLanguages(folder.filePath(QStringLiteral("missing")),
                                           QStringLiteral("app_"))
                .isEmpty());
}

void tst_LanguageManager::startUpChoosesTheLanguage()
{
    // The test runs under LC_ALL=de_AT.UTF-8.
    QCOMPARE(LanguageManager::systemLanguage(), QStringLiteral("de"));
    QVERIFY(makeFolders({"app_fr"}, {"app_de"}));
    // No stored language is passed, so the system's "de" decides. Its catalogue lies in the user
    // folder and the French one in the installed folder, which shows that both are searched.
    QCOMPARE(LanguageManager::startUp(userFolder(), installedFolder(), QString()),
             QStringLiteral("de"));
    QCOMPARE(LanguageManager::availableLanguages(), QStringList({"de", "fr"}));
    QCOMPARE(LanguageManager::currentLanguage(), QStringLiteral("de"));
    // The default stays "en" even though neither folder holds an English interface catalogue.
    QCOMPARE(LanguageManager::defaultLanguage(), QStringLiteral("en"));
    QCOMPARE(LanguageManager::translate("Probe", "Hello"), QStringLiteral("Hallo"));
    QCOMPARE(LanguageManager::translateTo("Probe", "Hello", QStringLiteral("fr")),
             QStringLiteral("Bonjour"));
    // The toolkit's own texts follow the interface.
    QCOMPARE(LanguageManager::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    QVERIFY(LanguageManager::setCurrentLanguage(QStringLiteral("fr")));
    QCOMPARE(LanguageManager::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    QCOMPARE(LanguageManager::translate("Probe", "Hello"), QStringLiteral("Bonjour"));

    // A stored language wins over the system's.
    QCOMPARE(LanguageManager::startUp(userFolder(), installedFolder(), QStringLiteral("fr")),
             QStringLiteral("fr"));
    // The chosen language leads the list: "fr" comes first here, while the same two folders gave
    // "de" first when German was chosen.
    QCOMPARE(LanguageManager::availableLanguages(), QStringList({"fr", "de"}));
    QCOMPARE(LanguageManager::translate("Probe", "Hello"), QStringLiteral("Bonjour"));
}

void tst_LanguageManager::userCatalogueReplacesInstalledOne()
{
    // The user folder gets a different French fixture under the same file name as the installed
    // one, so the text tells which of the two was loaded.
    QVERIFY(makeFolders({"app_fr", "app_de"}, {"app_fr_user:app_fr.qm"}));
    QCOMPARE(LanguageManager::startUp(userFolder(), installedFolder(), QStringLiteral("de")),
             QStringLiteral("de"));
    QCOMPARE(LanguageManager::availableLanguages(), QStringList({"de", "fr"}));
    QCOMPARE(LanguageManager::translateTo("Probe", "Hello", QStringLiteral("fr")),
             QStringLiteral("Bonjour de l utilisateur"));
    QStringList paths;
    for (const QTranslator *translator : applicationTranslators())
        paths.append(translator->objectName());
    // The first check wants the user's file loaded, the second that the installed one of the same
    // name was left out rather than merely outranked. Translators of earlier tests may be in the
    // list too, but their paths carry other set numbers.
    QVERIFY(paths.contains(userFolder() + QStringLiteral("app_fr.qm")));
    QVERIFY(!paths.contains(installedFolder() + QStringLiteral("app_fr.qm")));
}

void tst_LanguageManager::initialLanguageIsTakenOnce_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("installer's language") << "fr"
                                          << "de"
                                          << "fr";
    // No Italian catalogue is made, so the choice falls to the default "en" and not to the stored
    // "fr": the initial language outranks the stored one even when it cannot be used.
    QTest::newRow("not available") << "it"
                                   << "fr"
                                   << "en";
}

void tst_LanguageManager::initialLanguageIsTakenOnce()
{
    QFETCH(QString, initial);
    QFETCH(QString, stored);
    QFETCH(QString, chosen);
    QVERIFY(makeFolders({"app_fr", "app_de"}, {}));
    // QFile does not create folders, so the one for the settings must exist before the file is
    // opened.
    QDir().mkpath(QFileInfo(configFile()).absolutePath());
    QFile file(configFile());
    // Opening with WriteOnly empties the file, so each row starts from its own settings and not
    // from what the row before left.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\nInitialLanguage=" + initial.toUtf8() + "\nkept=1\n");
    // Closing writes out the buffered text; startUp could otherwise find an incomplete file.
    file.close();

    QCOMPARE(LanguageManager::startUp(userFolder(), installedFolder(), stored), chosen);
    QCOMPARE(LanguageManager::currentLanguage(), chosen);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray settings = file.readAll();
    file.close();
    // The key must be gone from the disk right after the start, while "kept=1" shows that the rest
    // of the settings survived its removal.
    QVERIFY2(!settings.contains("InitialLanguage"), settings.constData());
    QVERIFY(settings.contains("kept=1"));
    // The next start keeps the stored language.
    QCOMPARE(LanguageManager::startUp(userFolder(), installedFolder(), stored), stored);
}

void tst_LanguageManager::everyPrefixInItsOrder()
{
    QVERIFY(makeFolders({"app_fr", "quorvel_fr", "web_en"}, {}));
    // Translators of earlier tests may still be children of the application, with new ones added
    // behind them. Their number is taken before the start and cut off the front afterwards, which
    // leaves the catalogues of this start.
    const QList<QTranslator *> before = applicationTranslators();
    QCOMPARE(LanguageManager::startUp(userFolder(), installedFolder(), QStringLiteral("fr")),
             QStringLiteral("fr"));
    QList<QTranslator *> loaded = applicationTranslators();
    loaded.erase(loaded.begin(), loaded.begin() + before.size());
    // At start-up the catalogues come in the order app_, qt_, qt_help_, then the remaining French
    // fixture, then web_. "web_en.qm" is loaded although the interface is French, as site texts
    // are not tied to the interface language.
    QCOMPARE(fileNames(loaded),
             QStringList({"app_fr.qm", "qt_fr.qm", "qt_help_fr.qm", "quorvel_fr.qm", "web_en.qm"}));
    // The toolkit's catalogues come from its own folder.
    QCOMPARE(QFileInfo(loaded.at(1)->objectName()).absolutePath(),
             QFileInfo(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).absoluteFilePath());

    // The interface asks the first loaded catalogue first, translateTo the newest.
    QCOMPARE(LanguageManager::translate("Probe", "Hello"), QStringLiteral("Bonjour"));
    // Both French fixtures answer "Hello". "Bonjour" is the text of app_fr, loaded first, and
    // "Salut" that of the one loaded later, so the two calls show opposite search orders.
    QCOMPARE(LanguageManager::translateTo("Probe", "Hello", QStringLiteral("fr")),
             QStringLiteral("Salut"));
    QCOMPARE(LanguageManager::translate("Probe", "Bye"), QStringLiteral("Au revoir"));
    QCOMPARE(LanguageManager::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));

    // Counted anew, because the translators of the start above are now among the older ones.
    const qsizetype reloadStart = applicationTranslators().size();
    QCOMPARE(LanguageManager::reload(userFolder(), installedFolder()), QStringLiteral("fr"));
    loaded = applicationTranslators();
    loaded.erase(loaded.begin(), loaded.begin() + reloadStart);
    // After a reload the toolkit's two files stand behind both French fixtures, not between them
    // as at start-up. The interface answers stay the same, as the checks below show.
    QCOMPARE(fileNames(loaded),
             QStringList({"app_fr.qm", "quorvel_fr.qm", "qt_fr.qm", "qt_help_fr.qm", "web_en.qm"}));
    QCOMPARE(LanguageManager::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    QCOMPARE(LanguageManager::translate("Probe", "Hello"), QStringLiteral("Bonjour"));
}

// The English catalogue renders "Validate" as "Send", which tells a fallback to English apart from
// a fallback to the source text. The partial Spanish fixture takes the regular file name but lacks
// this text.
void tst_LanguageManager::translateToFallsBack_data()
{
    QTest::addColumn<QStringList>("catalogues");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("the language's") << QStringList{"web_es", "web_en"} << "es"
                                    << "Validar";
    QTest::newRow("English when the language lacks it")
        << QStringList{"web_es_partial:web_es.qm", "web_en"} << "es"
        << "Send";
    QTest::newRow("the text when English lacks it too")
        << QStringList{"web_es_partial:web_es.qm"} << "es"
        << "Validate";
    QTest::newRow("a code without catalogues") << QStringList{"web_es", "web_en"} << "xx"
                                               << "Send";
}

void tst_LanguageManager::translateToFallsBack()
{
    QFETCH(QStringList, catalogues);
    QFETCH(QString, code);
    QFETCH(QString, text);
    QVERIFY(makeFolders(catalogues, {}));
    // Site languages need no interface catalogue.
    QCOMPARE(LanguageManager::startUp(userFolder(), installedFolder(), QString()),
             QStringLiteral("en"));
    // Site catalogues do not count as interface languages, so the list is empty although some are
    // loaded. The system's "de" has no catalogue either, which is why the start above ends at
    // "en".
    QVERIFY(LanguageManager::availableLanguages().isEmpty());
    QCOMPARE(LanguageManager::translateTo("WebCommonMessages", "Validate", code), text);
}

void tst_LanguageManager::sameLanguageIsInstalledAgain()
{
    QVERIFY(makeFolders({"app_fr", "quorvel_fr"}, {}));
    QCOMPARE(LanguageManager::startUp(userFolder(), installedFolder(), QStringLiteral("fr")),
             QStringLiteral("fr"));
    LanguageChangeWindow window;
    window.show();
    QCoreApplication::processEvents();
    // Events from showing the window are handled first and the count is then cleared, so what
    // follows comes from the language switch.
    window.languageChanges = 0;
    LanguageChangeCounter counter;
    // The filter is in place just around the call. Qt notifies the application object directly
    // while a translator is installed or removed, so the count is complete when the call returns.
    qApp->installEventFilter(&counter);
    QVERIFY(LanguageManager::setCurrentLanguage(QStringLiteral("fr")));
    qApp->removeEventFilter(&counter);
    // Each of the language's translators (app_, qt_, qt_help_, quorvel_) out and in again.
    QCOMPARE(counter.count, 8);
    // Windows receive the change as a posted event, so the check has to keep the event loop
    // running until it arrives.
    QTRY_VERIFY(window.languageChanges > 0);
    QCOMPARE(LanguageManager::translate("Probe", "Hello"), QStringLiteral("Bonjour"));

    // A language without catalogues shows the source texts.
    QVERIFY(LanguageManager::setCurrentLanguage(QStringLiteral("xx")));
    QCOMPARE(LanguageManager::translate("Probe", "Hello"), QStringLiteral("Hello"));
    QVERIFY(LanguageManager::setCurrentLanguage(QStringLiteral("fr")));
    QCOMPARE(LanguageManager::translate("Probe", "Hello"), QStringLiteral("Bonjour"));
}

void tst_LanguageManager::workerTranslatesDuringReloads()
{
    QVERIFY(makeFolders({"app_fr", "web_es", "web_en"}, {}));
    QCOMPARE(LanguageManager::startUp(userFolder(), installedFolder(), QStringLiteral("fr")),
             QStringLiteral("fr"));
    QAtomicInt stop;
    QAtomicInt rounds;
    // Filled by the worker alone and read by the test after the thread has ended, so it needs no
    // lock.
    QSet<QString> answers;
    QThread *worker = QThread::create([&] {
        // The acquiring load pairs with the releasing store that ends the loop. The round counter
        // merely shows progress and guards no other data, so relaxed access is enough for it.
        while (!stop.loadAcquire()) {
            answers.insert(LanguageManager::translateTo("WebCommonMessages", "Validate",
                                                        QStringLiteral("es")));
            // There is no French site catalogue, so this lookup takes the way through English and
            // yields "Clear".
            answers.insert(
                LanguageManager::translateTo("WebCommonMessages", "Reset", QStringLiteral("fr")));
            answers.insert(LanguageManager::translateTo("Probe", "Hello", QStringLiteral("fr")));
            answers.insert(
                LanguageManager::languageName(QStringLiteral("fr"), QStringLiteral("fr")));
            rounds.fetchAndAddRelaxed(1);
        }
    });
    worker->start();
    // Waits for a complete round first, so the reloads meet a worker that is already translating.
    QTRY_VERIFY(rounds.loadRelaxed() > 0);
    for (int i = 0; i < 2; ++i) {
        // Read before the reload, so the wait below ends once a further round has been finished.
        // Each of the two reloads is thus followed by more lookups.
        const int before = rounds.loadRelaxed();
        QCOMPARE(LanguageManager::reload(userFolder(), installedFolder()), QStringLiteral("fr"));
        QTRY_VERIFY(rounds.loadRelaxed() > before);
    }
    stop.storeRelease(1);
    // The thread must have ended before its object is deleted, since destroying a running QThread
    // aborts the program. The wait is limited to ten seconds.
    QVERIFY(worker->wait(10000));
    delete worker;
    // The set must hold exactly these four texts. A source text such as "Validate", or an empty
    // answer given in the middle of a reload, would add a fifth entry and fail the test.
    QCOMPARE(answers, QSet<QString>({"Validar", "Clear", "Bonjour", "Français du catalogue"}));
}

// The rows go down the chain of sources: the catalogue of the given language, the current language
// when none is given, the toolkit's English name, and last the code in capitals, so "xx" becomes
// "XX". An empty code gives an empty name.
void tst_LanguageManager::languageNames_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << ""
                           << "fr"
                           << "";
    QTest::newRow("catalogue's") << "fr"
                                 << "fr"
                                 << "Français du catalogue";
    QTest::newRow("current language's") << "fr"
                                        << ""
                                        << "Français du catalogue";
    QTest::newRow("toolkit's without the key") << "fr"
                                               << "de"
                                               << "French";
    QTest::newRow("toolkit's") << "nl"
                               << "fr"
                               << "Dutch";
    QTest::newRow("unknown") << "xx"
                             << "fr"
                             << "XX";
    QTest::newRow("missing from the locale database") << "ty"
                                                      << "fr"
                                                      << "TY";
}

void tst_LanguageManager::languageNames()
{
    QFETCH(QString, code);
    QFETCH(QString, language);
    QFETCH(QString, name);
    // In a full run the test before leaves the French catalogue loaded and French as the current
    // language. When this test runs alone, the first row sets both up and the later rows find them
    // in place; the row with an empty language relies on that.
    if (LanguageManager::translateTo("CountryMessages", "fr_language", QStringLiteral("fr"))
        != QStringLiteral("Français du catalogue")) {
        QVERIFY(makeFolders({"app_fr"}, {}));
        LanguageManager::startUp(userFolder(), installedFolder(), QStringLiteral("fr"));
    }
    QCOMPARE(LanguageManager::languageName(code, language), name);
}

void tst_LanguageManager::countryNamesFromCatalogues()
{
    // An empty code stays empty, and a code for which the catalogues have no name comes back
    // unchanged, whether the language is given or left to the current one.
    QCOMPARE(LanguageManager::translatedCountryName(QString()), QString());
    QCOMPARE(LanguageManager::translatedCountryName(QStringLiteral("DE")), QStringLiteral("DE"));
    QCOMPARE(LanguageManager::translatedCountryName(QStringLiteral("DE"), QStringLiteral("fr")),
             QStringLiteral("DE"));
}

// The texts are compared exactly as the built-in tables spell them, with "Côte d Ivoire" written
// without an apostrophe, a rule countryLists checks for the full tables. A code without an entry,
// such as "ME", is returned as its own name.
void tst_LanguageManager::builtInCountryNames_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("french");
    QTest::newRow("AN") << "AN"
                        << "Netherlands Antilles"
                        << "Antilles néerlandaises";
    QTest::newRow("CI") << "CI"
                        << "Côte d Ivoire"
                        << "Côte d Ivoire";
    QTest::newRow("FK") << "FK"
                        << "Falkland Islands (Islas Malvinas)"
                        << "Iles Falkland";
    QTest::newRow("FR_corsica") << "FR_corsica"
                                << "Corse (France)"
                                << "Corse (France)";
    QTest::newRow("GB") << "GB"
                        << "United Kingdom"
                        << "Royaume-Uni";
    QTest::newRow("GP") << "GP"
                        << "Guadeloupe"
                        << "Guadeloupe et Antilles Françaises";
    QTest::newRow("IO") << "IO"
                        << "British Indian Ocean Territory"
                        << "Territoire britannique de l Océan Indien";
    QTest::newRow("MK") << "MK"
                        << "Macedonia (Former Yugoslav Republic of)"
                        << "ex-République yougoslave de Macédoine";
    QTest::newRow("US") << "US"
                        << "United States"
                        << "Etats-Unis";
    QTest::newRow("VG") << "VG"
                        << "British Virgin Islands"
                        << "Iles Vierges britaniques";
    QTest::newRow("no entry") << "ME"
                              << "ME"
                              << "ME";
}

void tst_LanguageManager::builtInCountryNames()
{
    QFETCH(QString, code);
    QFETCH(QString, english);
    QFETCH(QString, french);
    QCOMPARE(LanguageManager::countryName(code, QStringLiteral("en")), english);
    QCOMPARE(LanguageManager::countryName(code, QStringLiteral("fr")), french);
    // Other languages have the English table.
    QCOMPARE(LanguageManager::countryName(code, QStringLiteral("de")), english);
}

void tst_LanguageManager::countryLists()
{
    const QStringList codes = LanguageManager::countryCodes();
    // Adding or dropping a country changes this number, and the first and last codes pin the ends
    // of the list.
    QCOMPARE(codes.size(), 237);
    QCOMPARE(codes.first(), QStringLiteral("AD"));
    QCOMPARE(codes.last(), QStringLiteral("ZW"));
    // The region must directly follow its country, so callers that show the list in order get the
    // two side by side.
    QCOMPARE(codes.indexOf(QStringLiteral("FR_corsica")), codes.indexOf(QStringLiteral("FR")) + 1);
    QVERIFY(!codes.contains(QStringLiteral("ME")));
    // The keys have to match the code list in order as well as in content.
    QCOMPARE(LanguageManager::countryNames(QStringLiteral("fr")).keys(), codes);
    QCOMPARE(LanguageManager::countryNames(QStringLiteral("de")),
             LanguageManager::countryNames(QStringLiteral("en")));
    // No name starts with an accented capital or holds an apostrophe.
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("fr")}) {
        for (const QString &name : LanguageManager::countryNames(language)) {
            QVERIFY2(!name.contains(QLatin1Char('\'')), qPrintable(name));
            // Reading the first character requires a name that is not empty. A value below 0x80 is
            // plain ASCII, so "Etats-Unis" passes and a spelling with "É", which is 0xC9, would
            // fail. Accents further on, as in "ex-République", are allowed.
            QVERIFY2(name.at(0).unicode() < 0x80, qPrintable(name));
        }
    }

    const QList<QLocale::Territory> eu = LanguageManager::euCountries();
    QCOMPARE(eu.size(), 27);
    QCOMPARE(eu.first(), QLocale::Germany);
    QCOMPARE(eu.last(), QLocale::Czechia);
    // A set drops duplicates, so an unchanged size of 27 proves that no country is listed twice.
    QCOMPARE(QSet<QLocale::Territory>(eu.cbegin(), eu.cend()).size(), 27);
}

void tst_LanguageManager::flagPictures_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("picture");
    QTest::newRow("fr") << "fr"
                        << "fr";
    // The language leads to a list of countries, and those without a picture are passed over until
    // one has it.
    QTest::newRow("en: the first country with a picture") << "en"
                                                          << "us";
    QTest::newRow("pt: Brazil has no picture") << "pt"
                                               << "pt";
    QTest::newRow("ar") << "ar"
                        << "sa";
    QTest::newRow("de") << "de"
                        << "de";
}

void tst_LanguageManager::flagPictures()
{
    QFETCH(QString, language);
    QFETCH(QString, picture);
    const QImage expected(QStringLiteral(":/country_flags/%1.png").arg(picture));
    // Without this check a missing resource would give a null image, and the comparisons below
    // could pass on two null images.
    QVERIFY(!expected.isNull());
    QCOMPARE(LanguageManager::languageFlag(language), expected);
    // The file name is in small letters and the country code in capitals, so "sa" is asked for as
    // "SA" and must lead to the same picture.
    QCOMPARE(LanguageManager::countryFlag(picture.toUpper()), expected);
    QCOMPARE(LanguageManager::flagResourcePath(QStringLiteral("GB")),
             QStringLiteral(":/country_flags/gb.png"));
}

void tst_LanguageManager::drawnFlags()
{
    const QImage tahitian = LanguageManager::languageFlag(QStringLiteral("ty"));
    QCOMPARE(tahitian.size(), QSize(32, 32));
    // The language "ty" resolves to the country code "PF", so both ways must draw the same image,
    // pixel for pixel.
    QCOMPARE(tahitian, LanguageManager::countryFlag(QStringLiteral("PF")));
    // Transparent corners, a half-opaque white disc, a dark outline.
    for (const QPoint &corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
        QCOMPARE(qAlpha(tahitian.pixel(corner)), 0);
    // The point lies near the top of the disc, above the text of a two-letter code, so the
    // background shows: 153 of 255 is an opacity of 60 percent.
    QCOMPARE(qAlpha(tahitian.pixel(16, 4)), 153);
    QVERIFY(qGray(tahitian.pixel(15, 0)) < 100 && qAlpha(tahitian.pixel(15, 0)) > 100);

    // No Dutch-speaking country has a picture: the drawn flag of the Netherlands.
    const QImage dutch = LanguageManager::languageFlag(QStringLiteral("nl"));
    QCOMPARE(dutch, LanguageManager::countryFlag(QStringLiteral("NL")));
    // Two drawn flags have to differ, which shows that the code is really written on them.
    QVERIFY(dutch != tahitian);

    // A long code goes on to a second line inside the circle: text above the middle, where a
    // single line would leave the disc empty.
    auto inkAbove = [](const QImage &flag, int bottom) {
        int ink = 0;
        for (int y = 3; y < bottom; ++y) {
            for (int x = 10; x <= 21; ++x)
                ink += qAlpha(flag.pixel(x, y)) > 200 ? 1 : 0;
        }
        return ink;
    };
    QCOMPARE(inkAbove(LanguageManager::countryFlag(QStringLiteral("PF")), 6), 0);
    QVERIFY(inkAbove(LanguageManager::countryFlag(QStringLiteral("ABCD")), 6) > 0);

    // An empty code, the C locale and an unknown language must still give an image, so callers can
    // show the result without testing for null.
    for (const QImage &image :
         {LanguageManager::countryFlag(QString()), LanguageManager::localeFlag(QLocale::c()),
          LanguageManager::languageFlag(QStringLiteral("xx")),
          LanguageManager::languageFlag(QString())})
        QVERIFY(!image.isNull());
}

// LanguageChangeWindow is a widget, and widgets need a QApplication; a plain core application
// would not do here.
VELLORIA_TEST_MAIN(tst_LanguageManager)
#include "tst_LanguageManager.moc"
