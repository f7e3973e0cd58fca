/*
 * Checks that the two language settings survive being written to XML files in the work folder, one
 * file per name, and that unusable files give empty settings. init() points each test function to
 * a folder of its own, so no test sees the files of another.
 */
#include "TestMain.h"
#include "help/TraductorSettings.h"
#include "help/TranslationFiles.h"

#include <QDomDocument>
#include <QTemporaryDir>
#include <QTest>

class tst_translatorsettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void fileNames();
    void firstUseAndRoundTrip();
    void unreadableFiles_data();
    void unreadableFiles();

private:
    QTemporaryDir m_dir;
};

void tst_translatorsettings::init()
{
    // Only the path is set here; the folder is not created. Data rows of one function share it,
    // since the path holds no row name.
    TranslationFiles::setWorkFolder(m_dir.path() + '/' + QTest::currentTestFunction()
                                    + "/~internal/translations");
}

void tst_translatorsettings::fileNames()
{
    const QString work = TranslationFiles::workFolder();
    QCOMPARE(TraductorSettings::fileName("app"), work + "traductor_settings_app.xml");
    QCOMPARE(TraductorSettings::fileName("web_message"),
             work + "traductor_settings_web_message.xml");
    // An empty name drops the underscore as well.
    QCOMPARE(TraductorSettings::fileName(QString()), work + "traductor_settings.xml");
}

void tst_translatorsettings::firstUseAndRoundTrip()
{
    TraductorSettings settings;
    settings.load("app");
    QVERIFY(settings.lang1.isEmpty() && settings.lang2.isEmpty());
    // Holds all five characters that XML reserves, so the value comes back intact only if it is
    // escaped on writing.
    settings.lang1 = QStringLiteral("a&b<\"c\">'");
    settings.lang2 = QStringLiteral("pt_BR");
    // The work folder does not exist yet: writing makes it.
    settings.save("app");
    TraductorSettings web;
    web.lang1 = "de";
    web.save("web_message");

    // A plain DOM parser pins the layout. A change made to both save() and load() would pass the
    // round trip below but fail here.
    QFile file(TraductorSettings::fileName("app"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    QVERIFY(document.setContent(&file));
    const QDomElement root = document.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("undefined"));
    QCOMPARE(root.firstChildElement().tagName(), QStringLiteral("lang1"));
    QCOMPARE(root.firstChildElement().nextSiblingElement().tagName(), QStringLiteral("lang2"));

    TraductorSettings read;
    read.load("app");
    QCOMPARE(read.lang1, settings.lang1);
    QCOMPARE(read.lang2, QStringLiteral("pt_BR"));
    TraductorSettings readWeb;
    readWeb.load("web_message");
    QCOMPARE(readWeb.lang1, QStringLiteral("de"));
    QVERIFY(readWeb.lang2.isEmpty());
}

void tst_translatorsettings::unreadableFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("other root") << QByteArray("<settings><lang1 val=\"fr\"/></settings>");
    // The lang1 element is complete before the error, yet its value must not be kept.
    QTest::newRow("broken") << QByteArray("<undefined><lang1 val=\"fr\"/>");
    QTest::newRow("not xml") << QByteArray("lang1=fr");
}

void tst_translatorsettings::unreadableFiles()
{
    QFETCH(QByteArray, content);
    QVERIFY(QDir().mkpath(TranslationFiles::workFolder()));
    QFile file(TraductorSettings::fileName("app"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    TraductorSettings settings;
    // Shows that load() resets old values even when it cannot use the file.
    settings.lang1 = "left over";
    settings.load("app");
    QVERIFY(settings.lang1.isEmpty());
    QVERIFY(settings.lang2.isEmpty());
}

VELLORIA_TEST_MAIN(tst_translatorsettings)
#include "tst_translatorsettings.moc"
