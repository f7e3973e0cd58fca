#include "../generation/GenerationTestSite.h"
#include "TestMain.h"
#include "components/media/TlvxDataSearchEngine.h"
#include "project/SearchIndexContainer.h"
#include "registration/ClassRegistration.h"

#include <QTest>

// A page with a search box names the search index's stamp in its document. The stamp changes
// with the words of any page: the next pass writes the pages with a search box again, and keeps
// the others as they are.
class tst_SearchIndexStamp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { registerSiteClassesAndServices(); }
    void searchPagesFollowTheIndex();
};

void tst_SearchIndexStamp::searchPagesFollowTheIndex()
{
    GenerationTestSite site;
    QVERIFY(site.opened);
    WebProject &project = site.project;
    {
        WebPageData search(&project, "s.wpml");
        search.components().append(new TlvxDataSearchEngine);
        search.markModified();
        QVERIFY(search.save());
        WebPageData plain(&project, "p.wpml");
        plain.markModified();
        QVERIFY(plain.save());
    }
    QVERIFY(project.save());
    QVERIFY(site.settle());
    const QStringList first = site.nextPass();
    QVERIFY2(first.contains("s.wpml") && first.contains("p.wpml"), qPrintable(first.join(' ')));
    QCOMPARE(site.nextPass(), QStringList());

    // As saving a page with other words does.
    project.searchIndexContainer()->setModified();
    QVERIFY(project.save());
    QCOMPARE(site.nextPass(), QStringList{"s.wpml"});
    const QByteArray stamp = project.searchIndexContainer()->modificationId().toUtf8();
    const QByteArray written = TestFiles::readFile(site.workPath() + "tlvx_s.html");
    QVERIFY2(written.contains(".js?v=" + stamp), written.constData());
    QVERIFY(!TestFiles::readFile(site.workPath() + "tlvx_p.html").contains(stamp));
    QCOMPARE(site.nextPass(), QStringList());
}

VELLORIA_TEST_GUILESS_MAIN(tst_SearchIndexStamp)
#include "tst_SearchIndexStamp.moc"
