/*
 * Checks the round trip of page components through the clipboard: how they are stored, where they
 * land when pasted, and when their images follow. copyOf() fills a WysiwygClipboardData and turns
 * it into mime data; paste() reads that into a new one and takes the components for a target page.
 * The target is compared with the source by project key and page name, which decides how far the
 * copies are shifted. That shift is static state shared by all pastes, so init() resets it and
 * builds a fresh project in a temporary folder.
 */
#include "ComponentTestClasses.h"
#include "TestMain.h"
#include "project/WebCompData.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "project/WysiwygClipboardData.h"

#include <QDomDocument>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

// The older format's box: becomes a current box keeping place, size and z.
class OlderClipBox : public WebCompData
{
public:
    // Has to match the name registered in initTestCase(), because the stored type name leads the
    // reader back to this class.
    QString className() const override { return QStringLiteral("WebCompColorizedZoneData"); }
    // Creates a new object and does not delete this one. The double argument is not used.
    XmlMapping *migrateComponent(double) override
    {
        auto *current = new TestBoxData;
        current->geometry().setPos(rect().topLeft());
        current->geometry().setSize(rect().size());
        current->geometry().setZ(zIndex());
        return current;
    }

protected:
    // Nothing is written here, yet the rectangle and z survive the round trip, as "15:5,6" in the
    // paste test shows, so they are stored outside this method.
    void xmlSerializeFields(XmlMappingContext *) override {}
};

class tst_WysiwygClipboardData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls init() and cleanup() around each test and each data row, so no project or file
    // passes from one row to the next.
    void init();
    void cleanup();
    void storedForm();
    void pasteIntoPages_data();
    void pasteIntoPages();
    void unreadableData();
    void resourcesFolder_data();
    void resourcesFolder();

private:
    // The path ends in a slash, set in init(), so file names can be appended directly.
    QString site() const { return m_project->projectContext().projectPath(); }
    // Names the page "news.wpml" of the current project. Used as both source and target it makes a
    // paste into the same page.
    WysiwygClipboardItem here() const
    {
        return WysiwygClipboardItem(site() + "web_project.xml", site() + "resources/", "news.wpml");
    }

    // Members are destroyed in reverse order, so the project goes before the folder that holds its
    // files.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WebProject> m_project;
};

namespace {

// The caller owns the returned mime data, which remains usable after the local dump is gone.
QMimeData *copyOf(const WysiwygClipboardItem &source, const QList<int> &zValues,
                  bool withOlder = false)
{
    WysiwygClipboardData dump;
    dump.context() = source;
    for (const int z : zValues) {
        auto *box = new TestBoxData;
        // x is derived from z, so a position tells which box it belongs to: z 30 lies at x 130.
        box->geometry().setPos(QPoint(100 + z, 50));
        box->geometry().setZ(z);
        box->background().setImage("logo.png");
        dump.components().append(box);
    }
    if (withOlder) {
        auto *older = new OlderClipBox;
        older->setRect(QRect(5, 6, 70, 20));
        // 15 falls between the z values 10 and 20, so the older box has to be sorted in between
        // them.
        older->setZIndex(15);
        dump.components().append(older);
    }
    return dump.toMimeData();
}

// Writes each component as "z:x,y" in list order, so one comparison covers both position and
// order.
QStringList placed(const QList<WysiwygDataGeneric *> &datas)
{
    QStringList result;
    for (const WysiwygDataGeneric *data : datas)
        result.append(QStringLiteral("%1:%2,%3")
                          .arg(data->geometry().z())
                          .arg(data->geometry().pos().x())
                          .arg(data->geometry().pos().y()));
    return result;
}

// The mime data is read anew on each call and can be pasted repeatedly. The caller has to delete
// the returned components.
QList<WysiwygDataGeneric *> paste(const QMimeData *mime, const WysiwygClipboardItem &target)
{
    WysiwygClipboardData dump;
    dump.read(mime);
    return dump.takeForPaste(target);
}

} // namespace

void tst_WysiwygClipboardData::initTestCase()
{
    registerComponentTestClasses();
    // Registration has to come before the first read, which finds the class by its stored name.
    XmlMappingRegistration::add<OlderClipBox>(QStringLiteral("WebCompColorizedZoneData"));
}

void tst_WysiwygClipboardData::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_project = std::make_unique<WebProject>();
    m_project->projectContext().setProjectPath(m_dir->filePath("site") + "/");
    // The folders have to exist before the pages are saved below and before a paste can copy an
    // image.
    QVERIFY(QDir().mkpath(m_project->projectContext().webPagesPath()));
    QVERIFY(QDir().mkpath(m_project->projectContext().imagesPath()));
    WebProject::setCurrentProject(m_project.get());
    for (const char *name : {"news.wpml", "other.wpml"}) {
        WebPageData page(m_project.get(), name);
        QVERIFY(page.save());
    }
    // The shift outlives a test. Without the reset, a row following "same page" would start at
    // (30, 30).
    WysiwygClipboardData::resetPasteOffset();
}

void tst_WysiwygClipboardData::cleanup()
{
    // The current project is a plain pointer, so it is cleared before the project is deleted.
    WebProject::setCurrentProject(nullptr);
    m_project.reset();
    m_dir.reset();
}

void tst_WysiwygClipboardData::storedForm()
{
    // The ampersand in the key shows that special characters are escaped in the XML and come back
    // unchanged.
    std::unique_ptr<QMimeData> mime(
        copyOf(WysiwygClipboardItem("k&y", "res/", "p.wpml"), {30, 10}));
    QCOMPARE(mime->formats(), QStringList({WysiwygClipboardData::mimeType()}));
    QVERIFY(WysiwygClipboardData::hasComponents(mime.get()));
    const QByteArray bytes = mime->data(WysiwygClipboardData::mimeType());
    QVERIFY(bytes.startsWith("<?xml"));
    QDomDocument document;
    QVERIFY(document.setContent(bytes));
    const QDomElement root = document.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("dump"));
    // Describes each child as its tag, followed by "=" and the val attribute or ":" and the type
    // attribute where present.
    auto children = [](const QDomElement &parent) {
        QStringList names;
        for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            names.append(e.tagName() + (e.hasAttribute("val") ? "=" + e.attribute("val") : "")
                         + (e.hasAttribute("type") ? ":" + e.attribute("type") : ""));
        return names;
    };
    QCOMPARE(children(root), QStringList({"context", "list_components"}));
    QCOMPARE(children(root.firstChildElement("context")),
             QStringList({"key=k&y", "path_resources=res/", "key_page=p.wpml"}));
    QCOMPARE(children(root.firstChildElement("list_components")),
             QStringList({"OBJECT:TestBoxData", "OBJECT:TestBoxData"}));
}

void tst_WysiwygClipboardData::pasteIntoPages_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QPoint>("offset");
    // Copied at z 30, 10, 20 from x = 100 + z, y = 50; pasted lowest first.
    QTest::newRow("same page") << "same page"
                               << QStringList({"10:130,70", "20:140,70", "30:150,70"})
                               << QStringList({"10:140,80", "20:150,80", "30:160,80"})
                               << QPoint(30, 30);
    // On another page of the same project the copies keep their place and the shift stays as it
    // was.
    QTest::newRow("other page") << "other page"
                                << QStringList({"10:110,50", "20:120,50", "30:130,50"})
                                << QStringList({"10:110,50", "20:120,50", "30:130,50"})
                                << QPoint(10, 10);
    // The older box is converted by the target page.
    QTest::newRow("other site") << "other site"
                                << QStringList({"10:110,50", "15:5,6", "20:120,50", "30:130,50"})
                                << QStringList({"10:110,50", "15:5,6", "20:120,50", "30:130,50"})
                                << QPoint(0, 0);
}

void tst_WysiwygClipboardData::pasteIntoPages()
{
    QFETCH(QString, target);
    // One paste into the source page first: the cascade stands at (10, 10).
    std::unique_ptr<QMimeData> mime(copyOf(here(), {30, 10, 20}, target == "other site"));
    qDeleteAll(paste(mime.get(), here()));
    QCOMPARE(WysiwygClipboardData::pasteOffset(), QPoint(10, 10));

    WysiwygClipboardItem into = here();
    if (target == "other page")
        into.set(into.key(), into.pathResources(), "other.wpml");
    // The page name stays "news.wpml" on purpose: an equal name in another project must not count
    // as the same page.
    if (target == "other site")
        into.set("/elsewhere/web_project.xml", "/elsewhere/resources/", "news.wpml");
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    for (const QStringList &expected : {first, second}) {
        const QList<WysiwygDataGeneric *> datas = paste(mime.get(), into);
        QCOMPARE(placed(datas), expected);
        // Also proves that the older box arrives as a current one, since OlderClipBox would fail
        // this cast.
        for (const WysiwygDataGeneric *data : datas)
            QVERIFY(dynamic_cast<const TestBoxData *>(data));
        qDeleteAll(datas);
    }
    QTEST(WysiwygClipboardData::pasteOffset(), "offset");
}

void tst_WysiwygClipboardData::unreadableData()
{
    QMimeData text;
    // The content would be valid XML, but it is offered as plain text and not under the
    // clipboard's own type.
    text.setText("<dump/>");
    WysiwygClipboardData dump;
    QVERIFY(!dump.read(&text));
    QVERIFY(!dump.read(nullptr));
    QMimeData broken;
    broken.setData(WysiwygClipboardData::mimeType(), "not <xml");
    QVERIFY(!dump.read(&broken));
    // After failed reads the dump has nothing to give, so a paste yields an empty list and no
    // error.
    QVERIFY(dump.takeForPaste(here()).isEmpty());
}

// The image is copied only if the key names an existing project file and the resources folder lies
// beside that file.
void tst_WysiwygClipboardData::resourcesFolder_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("resources");
    QTest::addColumn<bool>("copied");
    QTest::newRow("the project file's folder") << "donor/web_project.xml"
                                               << "donor/resources/" << true;
    QTest::newRow("another folder") << "donor/web_project.xml"
                                    << "other/resources/" << false;
    QTest::newRow("a key naming no file") << "donor/missing.xml"
                                          << "donor/resources/" << false;
    QTest::newRow("a relative key") << ""
                                    << "donor/resources/" << false;
}

void tst_WysiwygClipboardData::resourcesFolder()
{
    QFETCH(QString, key);
    QFETCH(QString, resources);
    // Both folders get the image, so a row without a copy is caused by the check on the key and
    // not by a missing picture.
    for (const char *folder : {"donor/resources/images", "other/resources/images"}) {
        QVERIFY(QDir().mkpath(m_dir->filePath(folder)));
        QFile image(m_dir->filePath(folder) + "/logo.png");
        QVERIFY(image.open(QIODevice::WriteOnly));
        image.write("picture");
    }
    QFile projectFile(m_dir->filePath("donor/web_project.xml"));
    // Opening for writing creates the file. It stays empty, as its existence is enough here.
    QVERIFY(projectFile.open(QIODevice::WriteOnly));
    projectFile.close();

    // An empty key has to stay empty; with the root in front it would become an absolute path.
    const QString root = key.isEmpty() ? QString() : m_dir->path() + "/";
    std::unique_ptr<QMimeData> mime(copyOf(
        WysiwygClipboardItem(root + key, m_dir->path() + "/" + resources, "news.wpml"), {4}));
    qDeleteAll(paste(mime.get(), here()));
    QFETCH(bool, copied);
    QCOMPARE(QFile::exists(m_project->projectContext().imagesPath() + "logo.png"), copied);
}

VELLORIA_TEST_GUILESS_MAIN(tst_WysiwygClipboardData)
#include "tst_WysiwygClipboardData.moc"
