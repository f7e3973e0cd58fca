#include "LegacySite.h"
#include "LegacyTestClasses.h"
#include "TestMain.h"

#include "project/WebPageData.h"

#include <QRegularExpression>
#include <QTest>

// A program without the image family: older images cannot be converted.
class tst_OlderPageWithoutImage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void unconvertibleComponentIsKept();
};

void tst_OlderPageWithoutImage::initTestCase()
{
    registerLegacyTestClasses(false);
}

void tst_OlderPageWithoutImage::unconvertibleComponentIsKept()
{
    LegacySite site;
    const QByteArray element = "    <OBJECT type=\"WebCompImageData\">\n"
                               "      <rect x=\"1\" y=\"2\" width=\"30\" height=\"40\"/>\n"
                               "      <unid val=\"keepme\"/>\n"
                               "      <roll_over>\n"
                               "        <img>\n"
                               "          <ref val=\"pic.png\"/>\n"
                               "        </img>\n"
                               "      </roll_over>\n"
                               "    </OBJECT>\n";
    QVERIFY(TestFiles::writeFile(
        site.pagePath("2.wpml"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_page>\n  <components>\n"
        "    <OBJECT type=\"WebCompCounterData\"/>\n"
            + element
            + "    <OBJECT type=\"WebCompColorizedZoneData\"/>\n  </components>\n</web_page>\n"));
    WebProject project;
    QVERIFY(project.open(site.path(), true));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^dev error: .*2\\.wpml.*WebCompImageData.*keepme"));
    // The counter, a kind the current format no longer has, is dropped as designed: the debug
    // panel notes it, the output does not call it a fault.
    QTest::failOnWarning(QRegularExpression("WebCompCounterData"));
    WebPageData *page = project.page(QStringLiteral("2.wpml"));
    QVERIFY(page);
    QCOMPARE(componentClasses(page->components()), QStringList{"TlvxDataColorZone"});
    QVERIFY(debugViewText().contains("keepme"));
    QVERIFY(debugViewText().contains("WebCompCounterData"));

    QString error;
    QVERIFY2(page->save(&error), qPrintable(error));
    const QByteArray saved = TestFiles::readFile(site.pagePath("2.wpml"));
    QVERIFY2(saved.contains(element), saved.constData());
    // Written where it was: after the dropped counter, before the colour zone.
    QVERIFY(saved.indexOf(element) < saved.indexOf("TlvxDataColorZone"));
    QVERIFY(!saved.contains("WebCompCounterData"));
}

VELLORIA_TEST_MAIN(tst_OlderPageWithoutImage)
#include "tst_OlderPageWithoutImage.moc"
