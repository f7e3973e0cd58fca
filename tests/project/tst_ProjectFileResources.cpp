/*
 * Writes small files below a temporary working folder, lets ProjectFileResources scan them with
 * reload(), and checks the keys, version ids, addresses and include tags it gives. init and
 * cleanup enter and leave a new folder around each test and data row, so the relative path from
 * folder() leads into it. Most tests use a catalogue of their own; the last one lets the project
 * loader do the scan and reads the result back from the saved XML. Many files hold just "abc",
 * whose id "17h5" is the known value in the expectations.
 */
#include "SiteTestClasses.h"
#include "TestMain.h"

#include "core/xml/XmlMappingContext.h"
#include "project/ProjectFileResources.h"
#include "project/ProjectLoaderThread.h"

#include <QDir>
#include <QDomDocument>
#include <QTemporaryDir>
#include <QTest>

// The catalogue reads the resources folder relative to the working folder: each test works in a
// temporary folder holding "datas/resources_project/file_resources/".
class tst_ProjectFileResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void scanAndVersionIds();
    void versionIdIsTheChecksum_data();
    void versionIdIsTheChecksum();
    void urls();
    void includeTags_data();
    void includeTags();
    void missingFolder();
    void storedInProjectAndRescannedOnLoad();

private:
    void writeResource(const QString &path, const QByteArray &content);

    // Made in init and deleted in cleanup, so no file of one test or data row is seen by the next.
    QTemporaryDir *m_dir = nullptr;
    QString m_previousFolder;
};

void tst_ProjectFileResources::initTestCase()
{
    registerSiteTestClasses();
}

void tst_ProjectFileResources::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    // Read before the working folder changes, or cleanup would have nowhere to go back to.
    m_previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
    QVERIFY(QDir().mkpath(ProjectFileResources::folder()));
}

void tst_ProjectFileResources::cleanup()
{
    // Leave the folder before deleting it, or the process would be left working in a folder that
    // is gone.
    QDir::setCurrent(m_previousFolder);
    delete m_dir;
    m_dir = nullptr;
}

// Creates the folders in the path as needed. A QVERIFY that fails in here marks the test as failed
// but returns only from this helper, so the calling test goes on.
void tst_ProjectFileResources::writeResource(const QString &path, const QByteArray &content)
{
    const QString full = ProjectFileResources::folder() + path;
    QVERIFY(QDir().mkpath(QFileInfo(full).path()));
    QFile file(full);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Reaches the disk when the QFile is destroyed on return, before a caller scans the folder.
    file.write(content);
}

void tst_ProjectFileResources::scanAndVersionIds()
{
    QCOMPARE(ProjectFileResources::folder(),
             QStringLiteral("datas/resources_project/file_resources/"));
    writeResource("velloria_core.js", "abc");
    writeResource("copy.js", "abc");
    writeResource("vq_gallery/sub/style.css", "body{}");
    writeResource("zero.txt", QByteArray());
    ProjectFileResources resources(nullptr);
    resources.reload();
    // The map sorts by key, so the comparison below does not depend on the order of the scan.
    QMap<QString, QString> versions;
    for (const MultilangResourceReference &reference : resources.resources()) {
        QCOMPARE(reference.type(), int(ResourceReference::Multilang));
        QVERIFY(!reference.isMultilang());
        QCOMPARE(reference.syncPublication(), reference.key());
        versions.insert(reference.key(), reference.syncModification());
    }
    QCOMPARE(versions.keys(),
             QStringList({"copy.js", "velloria_core.js", "vq_gallery/sub/style.css", "zero.txt"}));
    // CRC-16 of "abc" is 40485; equal contents share their id.
    QCOMPARE(versions.value("velloria_core.js"), QStringLiteral("17h5"));
    QCOMPARE(versions.value("copy.js"), QStringLiteral("17h5"));
    QCOMPARE(versions.value("vq_gallery/sub/style.css"), ProjectFileResources::versionId("body{}"));
    // A file without content still has an id: the checksum of no bytes.
    QCOMPARE(ProjectFileResources::versionId(QByteArray()),
             QString::number(qChecksum(QByteArray()), 32));

    // A rescan replaces the list.
    QVERIFY(QFile::remove(ProjectFileResources::folder() + "copy.js"));
    // Of four files three are left; a reload that added to the old list would give seven.
    resources.reload();
    QCOMPARE(resources.resources().size(), 3);
}

void tst_ProjectFileResources::versionIdIsTheChecksum_data()
{
    // The ids are published in the pages' addresses and stored in the sites' synchronisation
    // states: they stay Qt's CRC-16, over every length around the eight bytes summed a step and
    // every byte value.
    QTest::addColumn<QByteArray>("content");
    QByteArray everyByte;
    QByteArray backwards;
    for (int byte = 0; byte < 256; ++byte) {
        everyByte.append(char(byte));
        backwards.prepend(char(byte));
    }
    // Taken in steps of eight, 7 bytes are all remainder, 8 are one step and 9 are a step and one
    // byte; 15, 16 and 17 repeat this around the second step.
    for (int length : {1, 2, 7, 8, 9, 15, 16, 17, 255, 256})
        QTest::addRow("every byte value, first %d", length) << everyByte.left(length);
    QTest::addRow("every byte value, backwards") << backwards;
    // 13 is one step of eight and five bytes over; the 21 high bytes below are two steps and five.
    QTest::addRow("zero bytes") << QByteArray(13, '\0');
    QTest::addRow("high bytes") << QByteArray(21, '\xff');
    QTest::addRow("UTF-8 text") << QStringLiteral("Été à Noël — ½ €").toUtf8();
    QByteArray large;
    quint32 state = 12345;
    // 100,003 bytes are 12,500 steps of eight and three bytes over.
    for (int i = 0; i < 100003; ++i) {
        // Unsigned arithmetic wraps at 32 bits, so the same bytes come out on every run. The top
        // byte is taken because the low bits of such a generator repeat after a short period.
        state = state * 1103515245u + 12345u;
        large.append(char(state >> 24));
    }
    QTest::addRow("100,003 mixed bytes") << large;
}

void tst_ProjectFileResources::versionIdIsTheChecksum()
{
    QFETCH(QByteArray, content);
    // The id is the checksum in base 32 with small letters: 40485 is 1 * 32768 + 7 * 1024 + 17 *
    // 32 + 5, and 17 is written "h", which gives "17h5".
    QCOMPARE(ProjectFileResources::versionId(content), QString::number(qChecksum(content), 32));
}

void tst_ProjectFileResources::urls()
{
    writeResource("a/b#c.js", "abc");
    ProjectFileResources resources(nullptr);
    resources.reload();
    // With false the address is the key as it stands plus the version; with true it is the
    // absolute path on disk, without a version and with "#" as "%23", since a bare "#" would begin
    // a fragment.
    QCOMPARE(resources.url("a/b#c.js", false), QStringLiteral("a/b#c.js?v=17h5"));
    QCOMPARE(resources.url("a/b#c.js", true),
             QDir(ProjectFileResources::folder()).absolutePath() + "/a/b%23c.js");
    QVERIFY(QFileInfo(resources.url("a/b#c.js", true).replace("%23", "#")).isFile());
    // Keys match by case, and an unknown key gives an empty string for either kind of address.
    QCOMPARE(resources.url("A/b#c.js", false), QString());
    QCOMPARE(resources.url("missing.js", true), QString());
}

void tst_ProjectFileResources::includeTags_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tag");
    QTest::newRow("script") << "jquery.js"
                            << "<script type=\"text/javascript\"  src=\"jquery.js?v=17h5\">"
                               "</script>\n";
    // The suffix picks the script tag whatever its case, but no key "jquery.JS" exists, so the tag
    // is written with an empty src.
    QTest::newRow("extension case ignored, key exact") << "jquery.JS"
                                                       << "<script type=\"text/javascript\"  "
                                                          "src=\"\"></script>\n";
    QTest::newRow("style sheet") << "velloria.css"
                                 << "<link href=\"velloria.css?v=17h5\" rel=\"stylesheet\" "
                                    "type=\"text/css\" media=\"all\"/>\n";
    QTest::newRow("image") << "vq_market/vq_cart_button.png"
                           << "<img src=\"vq_market/vq_cart_button.png?v=17h5\" "
                              "style=\"border:0px;\"/>\n";
    // This file and "logo.svg" are in the catalogue all the same; their suffixes just have no tag.
    QTest::newRow("gif") << "anim.gif"
                         << "";
    QTest::newRow("svg") << "logo.svg"
                         << "";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_ProjectFileResources::includeTags()
{
    QFETCH(QString, name);
    QFETCH(QString, tag);
    // The same content in each file lets all rows expect the same version.
    for (const char *file :
         {"jquery.js", "velloria.css", "vq_market/vq_cart_button.png", "anim.gif", "logo.svg"})
        writeResource(file, "abc");
    ProjectFileResources resources(nullptr);
    resources.reload();
    QCOMPARE(resources.includeTag(name, false), tag);
}

void tst_ProjectFileResources::missingFolder()
{
    // Takes away the folder init made: a reload then ends with an empty list.
    QVERIFY(QDir(ProjectFileResources::folder()).removeRecursively());
    ProjectFileResources resources(nullptr);
    resources.reload();
    QVERIFY(resources.resources().isEmpty());
    QCOMPARE(resources.includeTag("velloria_internal.js", true),
             QStringLiteral("<script type=\"text/javascript\"  src=\"\"></script>\n"));
}

void tst_ProjectFileResources::storedInProjectAndRescannedOnLoad()
{
    FixtureSites sites;
    // Written before the project is opened, and still not listed after open(): the scan belongs to
    // the loader.
    writeResource("velloria_internal.js", "abc");
    WebProject project;
    QVERIFY(project.open(sites.site()));
    QVERIFY(project.staticFiles());
    QVERIFY(project.staticFiles()->resources().isEmpty());

    ProjectLoaderThread thread(&project, false, "en");
    thread.start();
    // The catalogue is filled on the loader's thread, so it is read only once that thread has
    // ended.
    QVERIFY(thread.wait());
    QCOMPARE(project.staticFiles()->resources().size(), 1);
    QCOMPARE(project.staticFiles()->url("velloria_internal.js", false),
             QStringLiteral("velloria_internal.js?v=17h5"));

    QVERIFY(project.save());
    QDomDocument document;
    QFile file(sites.site() + "web_project.xml");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(document.setContent(&file));
    const QDomElement root = document.documentElement();
    QCOMPARE(root.firstChildElement().nextSiblingElement().nextSiblingElement().tagName(),
             QStringLiteral("project_context"));
    // The position counts as well as the name: the catalogue is stored directly behind the project
    // context.
    const QDomElement stored = root.firstChildElement("project_context").nextSiblingElement();
    QCOMPARE(stored.tagName(), QStringLiteral("static_files"));
    const QDomElement entry = stored.firstChildElement("resources").firstChildElement("OBJECT");
    QCOMPARE(entry.firstChildElement("ref").attribute("val"),
             QStringLiteral("velloria_internal.js"));
    // The stored id is the one that url() puts behind "?v=".
    QCOMPARE(entry.firstChildElement("sync_mod").attribute("val"), QStringLiteral("17h5"));
    QCOMPARE(entry.firstChildElement("type").attribute("val"), QStringLiteral("3"));
}

VELLORIA_TEST_MAIN(tst_ProjectFileResources)
#include "tst_ProjectFileResources.moc"
