#include "TestFiles.h"
#include "TestMain.h"
#include "generation/SynchroDifference.h"
#include "generation/SynchroElement.h"
#include "generation/WebSiteSynchronizationStatus.h"
#include "project/FileResourceReference.h"
#include "project/ImageResourceReference.h"
#include "project/WebProject.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray stateFile(const QString &id, const QList<QPair<QString, QString>> &elements)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<synchro_status>\n"
                     "  <id_modification_project val=\""
                     + id.toUtf8() + "\"/>\n  <synchro_elements>\n";
    for (const auto &element : elements)
        xml += "    <OBJECT>\n      <name val=\"" + element.first.toUtf8()
               + "\"/>\n      <id val=\"" + element.second.toUtf8() + "\"/>\n    </OBJECT>\n";
    return xml + "  </synchro_elements>\n</synchro_status>\n";
}

SynchroElement atRemote(const QString &path)
{
    SynchroElement element;
    element.setRemotePath(path);
    return element;
}

} // namespace

class tst_SynchronizationStatus : public QObject
{
    Q_OBJECT

private slots:
    void savedFileForm();
    void loading_data();
    void loading();
    void checkElement_data();
    void checkElement();
    void checkResourceIds();
    void folderCounts();
    void listAndDescribe();
    void difference();
    void uploadOrder();
    void failedSave();
    void escapedNamesRoundTrip();
};

void tst_SynchronizationStatus::savedFileForm()
{
    QTemporaryDir dir;
    WebSiteSynchronizationStatus state;
    state.setIdModificationProject("m1");
    state.checkElement("b/z.html", "2", true);
    state.checkElement("a.html", "1", true);
    state.checkElement("unused.html", "3", false);
    const QString path = dir.filePath(WebSiteSynchronizationStatus::fileName);
    QVERIFY(state.saveToFile(path));
    QCOMPARE(TestFiles::readFile(path), stateFile("m1", {{"a.html", "1"}, {"b/z.html", "2"}}));

    const QString xmllint = QStandardPaths::findExecutable("xmllint");
    if (!xmllint.isEmpty())
        QCOMPARE(QProcess::execute(xmllint, {"--noout", path}), 0);

    // Loaded elements are not used: saving them unmarked leaves the list empty.
    WebSiteSynchronizationStatus loaded;
    QVERIFY(loaded.loadFromData(TestFiles::readFile(path)));
    QCOMPARE(loaded.elements().size(), 2);
    QVERIFY(loaded.saveToFile(path));
    QCOMPARE(TestFiles::readFile(path), stateFile("m1", {}));
}

void tst_SynchronizationStatus::loading_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("kept");

    QTest::newRow("empty") << QByteArray() << true << QStringList() << QString();
    QTest::newRow("not xml") << QByteArray("not a state") << false << QStringList() << QString();
    QTest::newRow("other root") << QByteArray("<other><synchro_elements/></other>") << false
                                << QStringList() << QString();
    QTest::newRow("same name twice, the later wins")
        << stateFile("p", {{"a.html", "1"}, {"a.html", "2"}}) << true << QStringList{"a.html"}
        << "2";
    QTest::newRow("names leaving the site are dropped") << stateFile("p", {{"/etc/passwd", "1"},
                                                                           {"../up.html", "1"},
                                                                           {"a/../../b.html", "1"},
                                                                           {"a\\b.html", "1"},
                                                                           {"C:/x.html", "1"},
                                                                           {"a.html", "2"}})
                                                        << true << QStringList{"a.html"} << "2";
}

void tst_SynchronizationStatus::loading()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, result);
    QFETCH(QStringList, names);
    QFETCH(QString, kept);

    WebSiteSynchronizationStatus state;
    state.checkElement("before.html", "0", true);
    QCOMPARE(state.loadFromData(data), result);
    QCOMPARE(state.elements().keys(), names);
    for (const SynchroElement &element : state.elements()) {
        QCOMPARE(element.id(), kept);
        QVERIFY(!element.isUsed());
        QVERIFY(!element.isUnchanged());
    }
}

void tst_SynchronizationStatus::checkElement_data()
{
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("idAfter");
    QTest::addColumn<bool>("usedAfter");
    QTest::addColumn<bool>("unchangedAfter");

    QTest::newRow("empty id, recorded: nothing changes")
        << true << "" << false << "old" << false << false;
    QTest::newRow("empty id, new name: recorded") << false << "" << false << "" << true << false;
    QTest::newRow("same id") << true << "old" << true << "old" << true << true;
    QTest::newRow("another id") << true << "new" << false << "new" << true << false;
}

void tst_SynchronizationStatus::checkElement()
{
    QFETCH(bool, recorded);
    QFETCH(QString, id);
    QFETCH(bool, result);
    QFETCH(QString, idAfter);
    QFETCH(bool, usedAfter);
    QFETCH(bool, unchangedAfter);

    WebSiteSynchronizationStatus state;
    if (recorded)
        QVERIFY(state.loadFromData(stateFile("p", {{"a/b.html", "old"}})));
    QCOMPARE(state.checkElement("a/b.html", id, true), result);
    SynchroElement element;
    QVERIFY(state.element("a/b.html", element));
    QCOMPARE(element.id(), idAfter);
    QCOMPARE(element.isUsed(), usedAfter);
    QCOMPARE(element.isUnchanged(), unchangedAfter);

    // A recorded id, then another: the element ends changed with the new id.
    if (result) {
        QVERIFY(!state.checkElement("a/b.html", "other", true));
        QVERIFY(state.element("a/b.html", element));
        QCOMPARE(element.id(), QString("other"));
        QVERIFY(!element.isUnchanged());
    }
}

void tst_SynchronizationStatus::checkResourceIds()
{
    WebProject project;
    MultilanguageSettings languages;
    languages.setMultilanguage(true);
    languages.setLanguages({"fr", "en"});
    project.setMultilanguageSettings(languages);

    FileResourceReference file("doc.pdf");
    file.setSyncModification("M");
    file.setSyncPublication("vq_files/doc.pdf");
    ImageResourceReference image("photo.jpg");
    image.setSyncModification("I");
    image.setSyncPublication("images/photo.jpg");

    WebSiteSynchronizationStatus state;
    QVERIFY(!state.checkResource("", nullptr, &project, "fr", "3fa9", ""));
    QVERIFY(state.elements().isEmpty());

    QVERIFY(!state.checkResource("", &file, &project, "fr", "3fa9", ""));
    QVERIFY(!state.checkResource("p/", &file, nullptr, "", "", "named.pdf"));
    QVERIFY(!state.checkResource("", &image, &project, "fr", "3fa9", ""));
    SynchroElement element;
    QVERIFY(state.element("vq_files/doc.pdf", element));
    QCOMPARE(element.id(), QString("fr#3fa9#1#M"));
    QVERIFY(state.element("p/named.pdf", element));
    QCOMPARE(element.id(), QString("##0#M"));
    QVERIFY(state.element("images/photo.jpg", element));
    QCOMPARE(element.id(), QString("I"));
    QVERIFY(state.checkResource("", &image, &project, "en", "other", ""));
}

void tst_SynchronizationStatus::folderCounts()
{
    WebSiteSynchronizationStatus state;
    state.removeElement("x/y.html");
    QCOMPARE(state.folderCounts(), (QMap<QString, int>{{"x/", 0}}));

    state.addElement("index.html", "1", true);
    state.addElement("a/b/c.html", "1", true);
    state.addElement("a/d.html", "1", true);
    state.addElement("a/e.html", "1", true);
    // A file recorded again (uploaded again) is still one file of its folder.
    state.addElement("a/e.html", "2", true);
    state.removeElements({"a/d.html", "a/b/c.html"});
    QCOMPARE(state.folderCounts(), (QMap<QString, int>{{"x/", 0}, {"a/", 1}, {"a/b/", 0}}));
    state.removeElement("a/e.html");
    QCOMPARE(state.folderCounts().value("a/"), 0);

    // Loading rebuilds the counts from the elements.
    QVERIFY(state.loadFromData(stateFile("p", {{"a/b.html", "1"}, {"a/c.html", "1"}, {"r", "1"}})));
    QCOMPARE(state.folderCounts(), (QMap<QString, int>{{"a/", 2}}));
}

void tst_SynchronizationStatus::listAndDescribe()
{
    WebSiteSynchronizationStatus state;
    QVERIFY(state.loadFromData(stateFile("p", {{"gone.html", "1"}, {"same.html", "1"}})));
    state.checkElement("same.html", "1", true);
    state.checkElement("new.html", "1", true);
    QStringList unused, changed;
    QVERIFY(state.listChanges(unused, changed));
    QCOMPARE(unused, QStringList{"gone.html"});
    QCOMPARE(changed, QStringList{"new.html"});
    QCOMPARE(state.describe(), QString("gone.html +<br> *new.html +<br> *same.html<br>"));

    state.setAllUsed(true);
    state.checkElement("gone.html", "1", true);
    state.checkElement("new.html", "1", true);
    QVERIFY(!state.listChanges(unused, changed));
}

void tst_SynchronizationStatus::difference()
{
    WebSiteSynchronizationStatus previous;
    QVERIFY(previous.loadFromData(
        stateFile("p", {{"kept.html", "1"}, {"edited.html", "1"}, {"gone.html", "1"}})));
    WebSiteSynchronizationStatus current;
    QVERIFY(current.loadFromData(stateFile("p", {{"kept.html", "1"}, {"gone.html", "1"}})));
    current.setIdModificationProject("p");
    current.checkElement("kept.html", "1", true);
    current.checkElement("edited.html", "2", true);
    current.checkElement("new.html", "1", true);

    const SynchroDifference diff(current, previous);
    QCOMPARE(diff.removed, QStringList{"gone.html"});
    QStringList changed;
    for (const SynchroElement &element : diff.changed)
        changed.append(element.name());
    QCOMPARE(changed, (QStringList{"edited.html", "new.html"}));

    // A used state against itself differs in nothing, unless the project was modified since.
    current.setAllUsed(true);
    QVERIFY(SynchroDifference(current, current).changed.isEmpty());
    QVERIFY(SynchroDifference(current, current).removed.isEmpty());
    WebSiteSynchronizationStatus modified;
    QVERIFY(modified.loadFromData(stateFile("q", {})));
    for (const SynchroElement &element : current.elements())
        modified.addElement(element.name(), element.id(), true);
    QCOMPARE(SynchroDifference(modified, current).changed.size(), current.elements().size());
}

void tst_SynchronizationStatus::uploadOrder()
{
    const SynchroElement deep = atRemote("/www/a/b/f.html");
    const SynchroElement shallow = atRemote("/www/a/g.html");
    const SynchroElement other = atRemote("/www/c/h.html");
    QVERIFY(deep < shallow);
    QVERIFY(!(shallow < deep));
    QVERIFY(shallow < other);
    QVERIFY(other < deep);

    SynchroElement small = atRemote("/www/a/s.html");
    SynchroElement large = atRemote("/www/a/l.html");
    small.setSize(10);
    large.setSize(5000000000);
    QVERIFY(small < large);
    QVERIFY(!(large < small));
}

void tst_SynchronizationStatus::failedSave()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(WebSiteSynchronizationStatus::fileName);
    QVERIFY(QDir().mkpath(path + "/occupied"));
    WebSiteSynchronizationStatus state;
    state.checkElement("a.html", "1", true);
    QVERIFY(!state.saveToFile(path));
}

void tst_SynchronizationStatus::escapedNamesRoundTrip()
{
    // Written as the XML mapping writes them (escaped, UTF-8, characters XML cannot hold left
    // out) and read back whole.
    QTemporaryDir dir;
    const QString path = dir.filePath(WebSiteSynchronizationStatus::fileName);
    const QStringList names{"a&b.html", "q\"'<>.html", QString::fromUtf8("été/ü.html"),
                            QString("tab") + QChar(0x1) + ".html"};
    WebSiteSynchronizationStatus state;
    state.setIdModificationProject("m&1");
    for (const QString &name : names)
        state.checkElement(name, name + "#id", true);
    QVERIFY(state.saveToFile(path));
    const QByteArray saved = TestFiles::readFile(path);
    QCOMPARE(saved, state.toXmlString(state.xmlTagName(), true).toUtf8());
    QVERIFY(saved.contains("a&amp;b.html") && !saved.contains(char(0x1)));

    WebSiteSynchronizationStatus loaded;
    QVERIFY(loaded.loadFromData(saved));
    QCOMPARE(loaded.idModificationProject(), QString("m&1"));
    QStringList expected = names;
    expected.last() = "tab.html";
    expected.sort();
    QCOMPARE(loaded.elements().keys(), expected);
    for (const SynchroElement &element : loaded.elements())
        QCOMPARE(element.id(), element.name() + "#id");
}

VELLORIA_TEST_GUILESS_MAIN(tst_SynchronizationStatus)
#include "tst_SynchronizationStatus.moc"
