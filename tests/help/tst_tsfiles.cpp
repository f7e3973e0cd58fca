/*
 * Checks translation files from reading and writing a single .ts file up to loading, editing,
 * saving and compiling a whole language. The references folder is set once for all tests, while
 * each test function gets its own work folder. Both are static settings of TranslationFiles, so
 * they must be in place before a test loads anything. Tests of the full cycle call load() to fill
 * the models, change the working model, save it, and then inspect the files on disk, partly with
 * Qt's own tools and QTranslator as independent readers.
 */
#include "TestEnvironment.h"
#include "TestMain.h"

#include "help/MessageModel.h"
#include "help/TranslationFiles.h"
#include "help/TranslationRelease.h"
#include "help/TsFile.h"

#include <QCryptographicHash>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

// Takes the tool from the binaries folder of the Qt in use, so that a different version on the
// search path is not picked up.
QString qtTool(const QString &name)
{
    return QLibraryInfo::path(QLibraryInfo::BinariesPath) + '/' + name;
}

// Output of a tool; the test fails when it does not end well.
QByteArray runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits up to 60 seconds. The wait also fails when the program cannot be started, so a missing
    // tool ends here too.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning() << program << arguments << process.readAllStandardError();
        return QByteArray("failed");
    }
    return process.readAllStandardOutput();
}

QByteArray lconvert(const QString &file)
{
    // The input format follows from the file extension, so this works for .ts and .qm files alike.
    // The output goes to standard output, which has no extension, so its format must be named.
    return runTool(qtTool("lconvert"), {"-i", file, "-of", "ts", "-o", "-"});
}

QByteArray fileHash(const QString &path)
{
    QFile file(path);
    // An empty result cannot be mistaken for a real hash, which has 20 bytes.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
}

const QString mainWindow = QStringLiteral("MainWindow");

} // namespace

class tst_tsfiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void roundTrip_data();
    void roundTrip();
    void readsEveryPart();
    void appendSkipsObsolete();
    void workFileComesFirst();
    void newLanguageStartsFromEnglish();
    void saveWritesAndCompiles();
    void clearedLanguageIsRemoved();
    void failedSaveKeepsFiles();

private:
    // Loads the prefix "app_" for the languages and makes the working model as the table does.
    void load(TranslationFiles &files, const QString &main, const QString &reference);

    // Shared by all tests and deleted with the test object. Scratch files lie directly in it, the
    // work folders in one subfolder per test function.
    QTemporaryDir m_dir;
};

void tst_tsfiles::initTestCase()
{
    // Without a valid folder path() is empty, and the work folders would start at the root of the
    // file system. A failure here stops the whole run.
    QVERIFY(m_dir.isValid());
    TranslationFiles::setReferencesFolder(TestEnvironment::fixture("translations/references"));
}

void tst_tsfiles::init()
{
    // Every test starts without a work folder, as a new user does.
    const QString work
        = m_dir.path() + '/' + QTest::currentTestFunction() + "/~internal/translations";
    TranslationFiles::setWorkFolder(work);
}

void tst_tsfiles::load(TranslationFiles &files, const QString &main, const QString &reference)
{
    files.clearModels();
    // The languages come first, because loadPrefixFiles() is given only the prefix.
    files.setLanguages(main, reference);
    QVERIFY(files.loadPrefixFiles("app_"));
    // One working message per English row, with the main language's text where it has one.
    MessageModel *working = files.workingModel();
    MessageModel *english = files.englishModel();
    for (const MessageModel::Key key : english->messageKeys()) {
        const QString context = english->contextName(key);
        int index = working->findContext(context);
        if (index < 0)
            index = working->createContext(context, QString());
        // Starts as a copy of the English message, so its type, comments and plural flag are kept.
        // Only the translations are replaced, and a message missing from the main language keeps
        // its English text. For French, "Save & close" gets the French text while "Not yet" stays
        // English.
        TranslatorMessage message = *english->message(key);
        const MessageModel::Key main = files.mainModel()->findMessage(context, message.sourceText);
        if (main)
            message.translations = files.mainModel()->message(main)->translations;
        working->appendMessage(index, message);
    }
    // From here on, only the edits of the test itself count as modifications.
    working->setModified(false);
}

void tst_tsfiles::roundTrip_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("fixture") << TestEnvironment::fixture("translations/references/app_en.ts");
    QTest::newRow("shipped") << QStringLiteral(VELLORIA_SOURCE_DIR
                                               "/datas/languages/references/app_en.ts");
}

void tst_tsfiles::roundTrip()
{
    QFETCH(QString, file);
    MessageModel model;
    QVERIFY(model.load(file));
    const QString copy = m_dir.path() + "/roundtrip.ts";
    QString error;
    QVERIFY2(model.save(copy, model.language(), model.sourceLanguage(), &error), qPrintable(error));
    // Both files pass through the same converter, so differences in layout that it evens out do
    // not matter, while differences in content do.
    const QByteArray expected = lconvert(file);
    // Guards the comparison below: if the converter failed for both files, the two results would
    // be the same six-byte word "failed" and would compare equal.
    QVERIFY(expected.size() > 100);
    QCOMPARE(lconvert(copy), expected);
}

void tst_tsfiles::readsEveryPart()
{
    MessageModel model;
    QVERIFY(model.load(TestEnvironment::fixture("translations/references/app_en.ts")));
    QCOMPARE(model.contextCount(), 2);
    // The model is a tree with contexts at the top and messages below them, so the plain row count
    // equals the number of contexts. The 9 messages of the first context include obsolete ones.
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.rowCount(model.index(0, 0)), 9);
    const TranslatorMessage *save = model.message(model.findMessage(mainWindow, "Save & close"));
    QVERIFY(save);
    QCOMPARE(save->extraComment, QStringLiteral("Menu entry"));
    QCOMPARE(save->locations.value(0).second, QStringLiteral("12"));
    const TranslatorMessage *quoted
        = model.message(model.findMessage(mainWindow, "a < b and \"quoted\" 'it's"));
    QVERIFY(quoted);
    QCOMPARE(quoted->id, QStringLiteral("less.than"));
    QCOMPARE(quoted->comment, QStringLiteral("comparison"));
    const TranslatorMessage *plural = model.message(model.findMessage(mainWindow, "%n file(s)"));
    QVERIFY(plural->numerus);
    // A plural message has one entry per plural form, and English has two.
    QCOMPARE(plural->translations, QStringList({"%n file", "%n files"}));
    QVERIFY(model.findMessage(mainWindow, "Tab\there"));
    // XML 1.0 does not allow the bell character, not even as a character reference, so the file
    // has to carry it in a special form that the reader turns back.
    QVERIFY(model.findMessage(mainWindow, QStringLiteral("Bell\arings")));
    // The emoji lies outside the basic plane and takes two UTF-16 units in a QString.
    QVERIFY(model.findMessage(mainWindow, QStringLiteral("Smile 😀")));
    QCOMPARE(model.message(model.findMessage(mainWindow, "Not yet"))->type,
             TranslatorMessage::Unfinished);
    QVERIFY(model.message(model.findMessage(mainWindow, "Vanished"))->isObsolete());
    QCOMPARE(model.data(model.index(0, 0, model.index(0, 0))).toString(),
             QStringLiteral("Save & close"));

    // A message keeps its key while others are added; a changed translation marks the model.
    const MessageModel::Key key = model.findMessage(mainWindow, "Not yet");
    model.appendMessage(0, TranslatorMessage());
    QCOMPARE(model.message(key)->sourceText, QStringLiteral("Not yet"));
    QVERIFY(!model.isModified());
    // Setting a translation does not by itself mark the model: this call leaves it unmodified, the
    // next one with a different text does not.
    model.setTranslation(key, "Not yet done");
    QVERIFY(!model.isModified());
    model.setTranslation(key, "Pas encore");
    QVERIFY(model.isModified());

    MessageModel broken;
    const QString bad = m_dir.path() + "/broken.ts";
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file ends inside a message, after the context name has been read. The load must fail and
    // leave no half-read context behind.
    file.write("<TS><context><name>x</name><message>");
    file.close();
    QVERIFY(!broken.load(bad));
    QCOMPARE(broken.contextCount(), 0);
    QVERIFY(!broken.load(m_dir.path() + "/missing.ts"));
}

void tst_tsfiles::appendSkipsObsolete()
{
    MessageModel target;
    const QString english = TestEnvironment::fixture("translations/references/app_en.ts");
    TranslationFiles::appendFileMessages(&target, english);
    QVERIFY(!target.findMessage(mainWindow, "Gone"));
    QVERIFY(!target.findMessage(mainWindow, "Vanished"));
    // The file marks this message as unfinished, but appending makes it finished.
    const MessageModel::Key unfinished = target.findMessage(mainWindow, "Not yet");
    QCOMPARE(target.message(unfinished)->type, TranslatorMessage::Finished);
    // Nothing is merged: a second file adds its messages again, behind the first ones.
    TranslationFiles::appendFileMessages(&target, english);
    // Each pass adds 8 messages, 7 in one context and 1 in the other, so two passes give 16.
    // Merging would have left 8.
    QCOMPARE(target.messageKeys().size(), 2 * (7 + 1));
    // With two equal messages in the model, the lookup returns the earlier one.
    QCOMPARE(target.findMessage(mainWindow, "Not yet"), unfinished);
    TranslationFiles::appendFileMessages(&target, m_dir.path() + "/missing.ts");
    QCOMPARE(target.messageKeys().size(), 16);
}

void tst_tsfiles::workFileComesFirst()
{
    const QString work = TranslationFiles::workFolder();
    QVERIFY(QDir().mkpath(work));
    // Holds a single message, so whatever else the main model contains must come from another
    // file.
    QFile file(work + "app_fr.ts");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?><TS version=\"2.1\" language=\"fr\">"
               "<context><name>MainWindow</name><message><source>Save &amp; close</source>"
               "<translation>Sauver</translation></message></context></TS>");
    file.close();
    TranslationFiles files;
    load(files, "fr", "de");
    MessageModel *main = files.mainModel();
    QCOMPARE(main->message(main->findMessage(mainWindow, "Save & close"))->translations.value(0),
             QStringLiteral("Sauver"));
    // Messages the work file lacks come from the reference file.
    QCOMPARE(main->message(main->findMessage(mainWindow, "%n file(s)"))->translations,
             QStringList({"%n fichier", "%n fichiers"}));
    // A language with files of its own is not filled up from English, so this message stays absent
    // here, and load() gives its working row the English text.
    QVERIFY(!main->findMessage(mainWindow, "Not yet"));
    // The reference language has gaps; the English model has every shown message.
    QCOMPARE(files.referenceModel()->messageKeys().size(), 2);
    QCOMPARE(files.englishModel()->messageKeys().size(), 8);
}

void tst_tsfiles::newLanguageStartsFromEnglish()
{
    TranslationFiles files;
    load(files, "es", "fr");
    MessageModel *main = files.mainModel();
    // With no Spanish texts to load, the main model receives all 8 English messages with their
    // English text as translation. The reference model gets no such filling and keeps its 2
    // messages.
    QCOMPARE(main->messageKeys().size(), 8);
    QCOMPARE(main->message(main->findMessage(mainWindow, "Save & close"))->translations.value(0),
             QStringLiteral("Save & close"));
    QCOMPARE(files.referenceModel()->messageKeys().size(), 2);
}

void tst_tsfiles::saveWritesAndCompiles()
{
    TranslationFiles files;
    load(files, "fr", "en");
    MessageModel *working = files.workingModel();
    // The word serves as a marker that can be counted in the compiled file.
    working->setTranslation(working->findMessage(mainWindow, "Save & close"), "NEWTEXT");
    working->setTranslation(working->findMessage(mainWindow, "Not yet"), "Pas encore");
    // The excluded context keeps the English text whatever the working model says.
    const int copyContext = working->createContext("QtCopyDialog", QString());
    TranslatorMessage copy;
    copy.sourceText = "Copy";
    copy.translations = QStringList{"Copier"};
    working->appendMessage(copyContext, copy);
    QVERIFY(files.savePrefixFiles("app_"));
    QVERIFY(files.lastError().isEmpty());
    QVERIFY(files.retranslationNeeded());

    const QString ts = TranslationFiles::workFolder() + "app_fr.ts";
    const QString qm = TranslationFiles::workFolder() + "app_fr.qm";
    // xmllint prints nothing for well-formed input. Since runTool() returns "failed" on an error,
    // an empty result shows that the tool ran and accepted the file.
    QCOMPARE(runTool("/usr/bin/xmllint", {"--noout", ts}), QByteArray());
    MessageModel written;
    QVERIFY(written.load(ts));
    QCOMPARE(written.language(), QStringLiteral("fr"));
    QCOMPARE(written.sourceLanguage(), QStringLiteral("en"));
    QCOMPARE(written.message(written.findMessage("QtCopyDialog", "Copy"))->translations.value(0),
             QStringLiteral("Copy"));
    // Obsolete messages are gone; the English file's states stay.
    QVERIFY(!written.findMessage(mainWindow, "Gone"));
    QVERIFY(!written.findMessage(mainWindow, "Vanished"));
    QCOMPARE(written.message(written.findMessage(mainWindow, "Not yet"))->type,
             TranslatorMessage::Unfinished);

    // Converts the compiled file back to text, where the marker must appear exactly once.
    QCOMPARE(lconvert(qm).count("NEWTEXT"), 1);
    QTranslator translator;
    QVERIFY(translator.load(qm));
    QCOMPARE(translator.translate("MainWindow", "Save & close"), QStringLiteral("NEWTEXT"));
    // Unfinished messages are compiled too.
    QCOMPARE(translator.translate("MainWindow", "Not yet"), QStringLiteral("Pas encore"));
    // French plural rules come from the language on the root.
    QCOMPARE(translator.translate("MainWindow", "%n file(s)", nullptr, 1),
             QStringLiteral("%n fichier"));
    QCOMPARE(translator.translate("MainWindow", "%n file(s)", nullptr, 0),
             QStringLiteral("%n fichier"));
    // No temporary files may remain after a save.
    QVERIFY(QDir(TranslationFiles::workFolder()).entryList({"~save*"}, QDir::Files).isEmpty());
}

void tst_tsfiles::clearedLanguageIsRemoved()
{
    TranslationFiles files;
    load(files, "fr", "en");
    // The first save creates the files, so that their removal by the second one can be seen.
    QVERIFY(files.savePrefixFiles("app_"));
    const QString ts = TranslationFiles::workFolder() + "app_fr.ts";
    QVERIFY(QFile::exists(ts));
    MessageModel *working = files.workingModel();
    // Every text is emptied but the number of forms is kept, so a plural message with two forms
    // gets two empty strings.
    for (const MessageModel::Key key : working->messageKeys())
        working->setTranslations(
            key, QStringList(working->message(key)->translations.size(), QString()));
    // The result is false although nothing went wrong: no language file was written. Only
    // lastError() tells this case from a failure, which sets a text.
    QVERIFY(!files.savePrefixFiles("app_"));
    QVERIFY(files.lastError().isEmpty());
    QVERIFY(!QFile::exists(ts));
    QVERIFY(!QFile::exists(TranslationFiles::workFolder() + "app_fr.qm"));
}

void tst_tsfiles::failedSaveKeepsFiles()
{
    TranslationFiles files;
    load(files, "fr", "en");
    QVERIFY(files.savePrefixFiles("app_"));
    const QString ts = TranslationFiles::workFolder() + "app_fr.ts";
    const QString qm = TranslationFiles::workFolder() + "app_fr.qm";
    const QByteArray before = fileHash(ts);
    // A folder with something in it takes the place of the compiled file. It cannot be overwritten
    // or removed like a file, so the save fails at this path.
    QVERIFY(QFile::remove(qm));
    QVERIFY(QDir().mkpath(qm + "/blocked"));
    MessageModel *working = files.workingModel();
    working->setTranslation(working->findMessage(mainWindow, "Save & close"), "OTHER");
    QVERIFY(!files.savePrefixFiles("app_"));
    QVERIFY2(files.lastError().contains(qm), qPrintable(files.lastError()));
    // The edit above would have changed the .ts file, so an equal hash shows that it is left alone
    // when its .qm file cannot be put in place. The two files therefore stay in step.
    QCOMPARE(fileHash(ts), before);
    QVERIFY(QFileInfo(qm).isDir());
    // The failed save has to clear away its temporary files as well.
    QVERIFY(QDir(TranslationFiles::workFolder()).entryList({"~save*"}, QDir::Files).isEmpty());
}

VELLORIA_TEST_MAIN(tst_tsfiles)
#include "tst_tsfiles.moc"
