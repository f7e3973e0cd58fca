/*
 * Compares the texts that the sources ask to translate with the entries of the translation
 * catalogues, both keyed by a pair of context and text. initTestCase builds the set of code texts
 * once, from an lupdate run joined with a regular expression scan, and everyCodeTextHasWording
 * looks that set up in each language. The other tests read only the catalogues and look for
 * unfinished entries, keys used as wording and differences between English and French. Faults are
 * gathered and sorted before a test fails, so one run reports many of them in a stable order,
 * whatever the order of the hashes.
 */
#include "TestMain.h"
#include "TranslationSources.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using TranslationSources::Key;
using TranslationSources::Message;

namespace {

// The macro must expand to a string literal, since it is joined to "/src" by placing the two side
// by side.
const QString sourceFolder = QStringLiteral(VELLORIA_SOURCE_DIR "/src");

// The text of a C++ string literal's body (without its quotes).
QString literalText(const QString &body)
{
    QString text;
    for (int i = 0; i < body.size(); ++i) {
        QChar c = body.at(i);
        // A backslash takes the next character with it, so an escaped backslash followed by n
        // stays a backslash and an n, not a line break. Apart from \n and \t, the escaped
        // character stands for itself. A lone backslash at the end is kept.
        if (c == QLatin1Char('\\') && i + 1 < body.size()) {
            const QChar next = body.at(++i);
            c = next == QLatin1Char('n')   ? QChar(QLatin1Char('\n'))
                : next == QLatin1Char('t') ? QChar(QLatin1Char('\t'))
                                           : next;
        }
        text.append(c);
    }
    return text;
}

// The texts lupdate cannot see: those handed to a file's one-context helper
// (QString f(const char *text) { return QCoreApplication::translate("Context", text); }) and the
// name of every registered component kind, asked for in the context of its module's class.
QSet<Key> scannedTexts()
{
    // Capture 1 is the helper's name and capture 3 its context. The \2 requires that the helper
    // hands its own parameter to translate(), so a function that translates something else is not
    // taken for a helper.
    static const QRegularExpression helper(QString::fromLatin1(
        R"re(QString\s+(\w+)\(const char \*(\w+)\)\s*\{\s*return\s+QCoreApplication::translate\("(\w+)",\s*\2\);\s*\})re"));
    static const QRegularExpression module(
        QString::fromLatin1(R"re(ModuleRegistry::add<(\w+)>)re"));
    // An escaped quote is consumed together with its backslash, so it does not end the literal.
    static const QRegularExpression literal(QString::fromLatin1(R"re("((?:[^"\\]|\\.)*)")re"));
    QSet<Key> texts;
    QDirIterator it(sourceFolder, {QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString code = QString::fromUtf8(file.readAll());
        for (const auto &match : module.globalMatch(code))
            texts.insert({match.captured(1), QStringLiteral("Component Name")});
        // The calls are searched in the same text as the definition, because two files may each
        // have a helper of the same name with a different context.
        for (const auto &definition : helper.globalMatch(code)) {
            // Matches calls whose whole argument consists of string literals; a call with a
            // variable has no text to read here. The \b keeps a helper's name from matching the
            // end of a longer name.
            const QRegularExpression call(
                QString::fromLatin1(R"re(\b%1\(\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\))re")
                    .arg(definition.captured(1)));
            for (const auto &use : call.globalMatch(code)) {
                // Neighbouring literals are joined as the compiler does: "Welcome " "on" gives the
                // one text "Welcome on", which is what the lookup at run time asks for.
                QString text;
                for (const auto &part : literal.globalMatch(use.captured(1)))
                    text += literalText(part.captured(1));
                texts.insert({definition.captured(3), text});
            }
        }
    }
    return texts;
}

// Returns a set, so order and repetition do not matter: "%1 of %2" and "%2: %1, %1" are equal,
// while a wording without %2 differs.
QSet<QString> placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%[1-9]"));
    QSet<QString> found;
    for (const auto &match : marker.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// The first line gives the full count, but at most 40 faults are listed, to keep the output
// readable.
QString describe(const QStringList &faults)
{
    return QStringLiteral("%1 faults:\n").arg(faults.size())
           + QStringList(faults.mid(0, 40)).join(QLatin1Char('\n'));
}

} // namespace

// The catalogues' sources hold wording, in every interface language, for every text the code
// asks to translate: a text added to the code without its wording fails here, long before a user
// sees a key or an English word in the French interface.
class tst_CatalogueCoverage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyCodeTextHasWording_data();
    void everyCodeTextHasWording();
    void everyEntryIsFinished_data();
    void everyEntryIsFinished();
    void wordingIsNoKey_data();
    void wordingIsNoKey();
    void languagesHoldTheSameTexts();
    void frenchIsNotEnglish();

private:
    // Filled by initTestCase, which Qt Test calls before the other slots; if that fails, they do
    // not run against an incomplete set.
    QSet<Key> m_codeTexts;
};

void tst_CatalogueCoverage::initTestCase()
{
    // The folder is deleted when this object goes out of scope, so the extracted file has to be
    // read before the function returns.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString extracted = folder.filePath(QStringLiteral("extracted.ts"));
    // lupdate is looked for beside the lrelease given by the build, so both come from the same
    // folder.
    const QString lupdate = QFileInfo(QStringLiteral(VELLORIA_LRELEASE))
                                .absoluteDir()
                                .filePath(QStringLiteral("lupdate"));
    QProcess process;
    process.start(lupdate,
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   sourceFolder, QStringLiteral("-ts"), extracted});
    // Also false when the program could not be started, hence the path as the message. The limit
    // is two minutes.
    QVERIFY2(process.waitForFinished(120000), qPrintable(lupdate));
    // The exit code has a meaning only after a normal exit, so a crash is ruled out first.
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             process.readAllStandardError().constData());
    QString error;
    const QHash<Key, Message> messages = TranslationSources::read(extracted, &error);
    QVERIFY2(!messages.isEmpty(), qPrintable(error));
    // Only the keys are kept; the wording to check comes from the catalogues. Being a set,
    // m_codeTexts also drops texts that the scan below finds a second time.
    for (auto it = messages.cbegin(); it != messages.cend(); ++it)
        m_codeTexts.insert(it.key());
    const QSet<Key> scanned = scannedTexts();
    // The scan must keep finding what it looks for, or it would silently pass everything.
    QVERIFY(
        scanned.contains({QStringLiteral("TlvxModuleImage"), QStringLiteral("Component Name")}));
    QVERIFY(
        scanned.contains({QStringLiteral("UsersChoiceDlgClass"), QStringLiteral("Welcome on")}));
    m_codeTexts.unite(scanned);
}

void tst_CatalogueCoverage::everyCodeTextHasWording_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("en");
    QTest::newRow("French") << QStringLiteral("fr");
}

void tst_CatalogueCoverage::everyCodeTextHasWording()
{
    QFETCH(QString, language);
    QString error;
    const QHash<Key, Message> catalogue = TranslationSources::readLanguage(language, &error);
    QVERIFY2(!catalogue.isEmpty(), qPrintable(error));
    QStringList faults;
    for (const Key &key : std::as_const(m_codeTexts)) {
        const auto found = catalogue.constFind(key);
        // A missing entry and an unfinished one count as the same fault. The test against cend()
        // must come first, because the iterator may be read only when the key was found.
        if (found == catalogue.cend() || !found->finished)
            faults.append(QStringLiteral("no wording: [%1] %2").arg(key.first, key.second));
        else if (placeholders(found->translation) != placeholders(key.second))
            faults.append(QStringLiteral("placeholders differ: [%1] %2 -> %3")
                              .arg(key.first, key.second, found->translation));
    }
    faults.sort();
    QVERIFY2(faults.isEmpty(), qPrintable(describe(faults)));
}

void tst_CatalogueCoverage::everyEntryIsFinished_data()
{
    QTest::addColumn<QString>("file");
    const QDir folder(TranslationSources::referencesFolder());
    const QStringList files = folder.entryList({QStringLiteral("*.ts")}, QDir::Files);
    // A wrong folder gives an empty list, which fails here instead of leaving a table without
    // rows.
    QVERIFY(!files.isEmpty());
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << folder.filePath(file);
}

void tst_CatalogueCoverage::everyEntryIsFinished()
{
    QFETCH(QString, file);
    QString error;
    const QHash<Key, Message> messages = TranslationSources::read(file, &error);
    QVERIFY2(!messages.isEmpty(), qPrintable(error));
    QStringList faults;
    for (const Message &message : messages) {
        if (!message.finished)
            faults.append(
                QStringLiteral("unfinished: [%1] %2").arg(message.context, message.source));
    }
    faults.sort();
    QVERIFY2(faults.isEmpty(), qPrintable(describe(faults)));
}

void tst_CatalogueCoverage::wordingIsNoKey_data()
{
    // Adds the same column and rows to this test's own table, one for each catalogue file.
    everyEntryIsFinished_data();
}

void tst_CatalogueCoverage::wordingIsNoKey()
{
    // A wording copied from its key ("tab:Images", "TlvxDataImage") shows the key to the user.
    QFETCH(QString, file);
    // The pattern is anchored, so the whole wording must look like a key: words joined by
    // underscores, a prefix with a colon, or capitalised words run together, such as "DataImage".
    // "Data image" does not match.
    static const QRegularExpression key(QString::fromLatin1(
        R"re(^([A-Za-z]+(_[A-Za-z0-9()]+)+( %\d)?|(tab|col|title|tooltip|Tooltip|validation):.*|title|([A-Z][a-z0-9]+){2,}[A-Z]?[a-z0-9]*|(Tlvx|Wysiwyg|inspect_|UI[A-Z]|PS[A-Z])\w*|.*\(untranslated\).*)$)re"));
    // These names have the shape of run-together words too. A wording is let through only if it
    // equals one of them; a longer text that contains one is still tested.
    static const QStringList brands = {QStringLiteral("PrestaShop"), QStringLiteral("PayPal"),
                                       QStringLiteral("PagSeguro"), QStringLiteral("JavaScript")};
    QStringList faults;
    // An unreadable or empty file would pass unnoticed here; everyEntryIsFinished has the same
    // rows and fails on it.
    for (const Message &message : TranslationSources::read(file)) {
        QString wording = message.translation;
        // The ampersand marks a shortcut letter in Qt and would hide a key: "tab_&Images" matches
        // only once it is removed. The fault still shows the wording as stored.
        wording.remove(QLatin1Char('&'));
        if (key.match(wording.trimmed()).hasMatch() && !brands.contains(wording.trimmed()))
            faults.append(QStringLiteral("key as wording: [%1] %2 -> %3")
                              .arg(message.context, message.source, message.translation));
    }
    faults.sort();
    QVERIFY2(faults.isEmpty(), qPrintable(describe(faults)));
}

void tst_CatalogueCoverage::languagesHoldTheSameTexts()
{
    const QDir folder(TranslationSources::referencesFolder());
    QStringList faults;
    for (const QString &english : folder.entryList({QStringLiteral("*_en.ts")}, QDir::Files)) {
        QString french = english;
        // The two files of a pair differ only in this ending, so the French name is derived from
        // the English one.
        french.replace(QStringLiteral("_en.ts"), QStringLiteral("_fr.ts"));
        const QList<Key> englishKeys = TranslationSources::read(folder.filePath(english)).keys();
        const QList<Key> frenchKeys = TranslationSources::read(folder.filePath(french)).keys();
        const QSet<Key> inEnglish(englishKeys.cbegin(), englishKeys.cend());
        const QSet<Key> inFrench(frenchKeys.cbegin(), frenchKeys.cend());
        // The difference is taken both ways, since each one shows only the keys missing on the
        // other side.
        for (const Key &key : inEnglish - inFrench)
            faults.append(QStringLiteral("%1 only: [%2] %3").arg(english, key.first, key.second));
        for (const Key &key : inFrench - inEnglish)
            faults.append(QStringLiteral("%1 only: [%2] %3").arg(french, key.first, key.second));
    }
    faults.sort();
    QVERIFY2(faults.isEmpty(), qPrintable(describe(faults)));
}

void tst_CatalogueCoverage::frenchIsNotEnglish()
{
    // A sentence whose French reads word for word like its English was left untranslated.
    const QHash<Key, Message> english = TranslationSources::readLanguage(QStringLiteral("en"));
    const QHash<Key, Message> french = TranslationSources::readLanguage(QStringLiteral("fr"));
    // With an empty catalogue the loop below would find nothing and the test would pass.
    QVERIFY(!english.isEmpty() && !french.isEmpty());
    static const QRegularExpression word(QString::fromLatin1(R"re(\b[A-Za-z]{2,}\b)re"));
    QStringList faults;
    for (auto it = french.cbegin(); it != french.cend(); ++it) {
        const auto other = english.constFind(it.key());
        if (other == english.cend() || other->translation != it->translation)
            continue;
        int words = 0;
        // Advancing the iterator is the loop's third part; the body only counts.
        for (auto match = word.globalMatch(it->translation); match.hasNext(); match.next())
            ++words;
        // Short labels can rightly be equal in both languages, so three words are needed. "Show
        // the menu" has three and is a fault; "Zoom 100 %1" has one, since digits and placeholders
        // are not words.
        if (words >= 3)
            faults.append(
                QStringLiteral("English in French: [%1] %2").arg(it.key().first, it->translation));
    }
    faults.sort();
    QVERIFY2(faults.isEmpty(), qPrintable(describe(faults)));
}

VELLORIA_TEST_GUILESS_MAIN(tst_CatalogueCoverage)
#include "tst_CatalogueCoverage.moc"
