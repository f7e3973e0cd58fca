#include "../../generation/GenerationTestSite.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "components/menu/MenuXmlClasses.h"
#include "components/menu/TlvxDataDynMenu.h"
#include "core/util/FileSystemUtil.h"

#include <QDateTime>
#include <QFile>
#include <QTest>

// A menu leads to pages by their published names, which a pass takes without reading the
// pages: a page whose menu leads to another still counts the other among its sources, and is
// written again when the other's file changes.
class tst_MenuLinkedPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void renamedTargetRewritesTheMenu();

private:
    // Writes a.wpml, whose menu leads to b.wpml.
    void writeMenuPage();
    // Writes the page b.wpml under that custom name.
    void writeTarget(const QString &customName);
    // Dates the page file back as a file saved long before the pass.
    void settle(const QString &name);
    QString published(const QString &fileName) const;

    std::unique_ptr<GenerationTestSite> m_site;
    int m_settled = 0;
};

void tst_MenuLinkedPages::initTestCase()
{
    registerMenuXmlClasses();
}

void tst_MenuLinkedPages::init()
{
    m_site = std::make_unique<GenerationTestSite>();
    QVERIFY(m_site->opened);
    writeMenuPage();
    writeTarget("first");
    // The fixture's files too, the project file among them.
    QStringList files;
    FileSystemUtil::findFiles(m_site->sitePath(), files, true);
    for (const QString &name : std::as_const(files)) {
        QFile file(m_site->sitePath() + name);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-7200),
                                 QFileDevice::FileModificationTime));
    }
}

void tst_MenuLinkedPages::cleanup()
{
    m_site.reset();
}

void tst_MenuLinkedPages::writeMenuPage()
{
    WebPageData page(&m_site->project, "a.wpml");
    auto *menu = new TlvxDataDynMenu;
    DynMenuNode item;
    item.setNodeData(DynMenuNodeData(QStringLiteral("To b")));
    item.link().hyperLink().setLinkType(HyperLink::InternalPageLink);
    item.link().hyperLink().setUrl("b.wpml");
    DynMenuNode sub = item;
    sub.setNodeData(DynMenuNodeData(QStringLiteral("Also to b")));
    item.appendChild(sub);
    menu->menuTree().appendRoot(item);
    menu->menuTree().storeLanguageData(menu->languageData(QString()));
    page.components().append(menu);
    page.markModified();
    QVERIFY(page.save());
    settle("a.wpml");
}

void tst_MenuLinkedPages::writeTarget(const QString &customName)
{
    WebPageData page(&m_site->project, "b.wpml");
    page.pageProperties().setCustomPageName(customName);
    page.markModified();
    QVERIFY(page.save());
    settle("b.wpml");
    // The summary of the page as the pages tree takes it, before any pass.
    m_site->project.clearPageCache();
    const auto summary = m_site->project.pageSummary("b.wpml");
    QVERIFY(summary);
    QCOMPARE(summary->customPageName, std::optional<QString>(customName));
}

void tst_MenuLinkedPages::settle(const QString &name)
{
    // Each settling gives another time, so that a file written again differs from its last pass.
    QFile file(m_site->project.projectContext().webPagesPath() + name);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600 + ++m_settled),
                             QFileDevice::FileModificationTime));
}

QString tst_MenuLinkedPages::published(const QString &fileName) const
{
    return QString::fromUtf8(TestFiles::readFile(m_site->workPath() + fileName));
}

void tst_MenuLinkedPages::renamedTargetRewritesTheMenu()
{
    QVERIFY(m_site->nextPass().contains("a.wpml"));
    QVERIFY2(published("tlvx_a.html").contains("first.html"), qPrintable(published("tlvx_a.html")));
    QCOMPARE(m_site->nextPass(), QStringList());

    // The menu page alone is written again: the pass takes b's name from its summary, b unread.
    writeMenuPage();
    QCOMPARE(m_site->nextPass(), QStringList{"a.wpml"});
    QVERIFY(published("tlvx_a.html").contains("first.html"));

    // Renamed, b has the pass write a again, whose menu read its name.
    writeTarget("second");
    QCOMPARE(m_site->nextPass(), (QStringList{"a.wpml", "b.wpml"}));
    QVERIFY(QFile::exists(m_site->workPath() + "second.html"));
    QCOMPARE(m_site->nextPass(), QStringList());
}

VELLORIA_TEST_GUILESS_MAIN(tst_MenuLinkedPages)
#include "tst_MenuLinkedPages.moc"
