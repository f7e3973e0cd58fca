/*
 * Checks what a HyperLink makes of its stored fields: the window a page opens in, the address and
 * the language it leads to. Table-driven cases come in pairs, where the slot ending in _data fills
 * rows and its partner runs once for each row, fetching the columns by name. Links are mostly
 * built through setters, while the address repair goes through stored XML. Every test builds its
 * own links and shares no state with the others, so their order does not matter.
 */
#include "editor/HyperLink.h"
#include "project/WebProject.h"

#include <QtTest>

// The class is declared in a source file, so the moc output has to be included at the bottom for
// the slots to be found.
class tst_HyperLink : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void targetWindow_data();
    void targetWindow();
    void webAddressRepair_data();
    void webAddressRepair();
    void linkType();
    void effectiveTargetLanguage_data();
    void effectiveTargetLanguage();
};

void tst_HyperLink::defaults()
{
    HyperLink link;
    QVERIFY(!link.isDefined());
    QVERIFY(link.targetWindow().isEmpty());
    // A click handler alone makes a link count as defined, although its address is empty and its
    // type is still 0.
    link.setJsOnClick(QStringLiteral("go()"));
    QVERIFY(link.isDefined());
    const QString xml = HyperLink().toXmlString(QStringLiteral("link"), false);
    QCOMPARE(xml, QStringLiteral("<link>\n  <url val=\"\"/>\n  <type val=\"0\"/>\n"
                                 "  <opening val=\"-1\"/>\n  <anchor val=\"\"/>\n"
                                 "  <target_language val=\"\"/>\n  <frm_target val=\"\"/>\n"
                                 "  <js_onclick val=\"\"/>\n</link>\n"));
}

void tst_HyperLink::targetWindow_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("opening");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("target");
    // Opening -1 leaves the choice to the type: type 2 gets _blank, while type 1 below gets an
    // empty target. An explicit 0 keeps type 2 in the same window too.
    QTest::newRow("web automatic") << 2 << -1 << ""
                                   << "_blank";
    QTest::newRow("web same") << 2 << 0 << ""
                              << "";
    QTest::newRow("page automatic") << 1 << -1 << ""
                                    << "";
    QTest::newRow("frame") << 1 << 0 << "main"
                           << "main";
    // The type outranks the other two fields: type 6 gives an empty target even with opening 1 and
    // a frame name set.
    QTest::newRow("market card") << 6 << 1 << "main"
                                 << "";
    QTest::newRow("blog") << 7 << 1 << ""
                          << "";
}

void tst_HyperLink::targetWindow()
{
    QFETCH(int, type);
    QFETCH(int, opening);
    QFETCH(QString, frame);
    QFETCH(QString, target);
    HyperLink link;
    link.setType(type);
    link.setOpening(opening);
    link.setFrameTarget(frame);
    QCOMPARE(link.targetWindow(), target);
}

void tst_HyperLink::webAddressRepair_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("read");
    QTest::newRow("bare host") << 2 << "www.example.org"
                               << "http://www.example.org";
    QTest::newRow("short scheme") << 2 << "https:www.example.org"
                                  << "http://www.example.org";
    QTest::newRow("one slash") << 2 << "http:/www.example.org"
                               << "http://www.example.org";
    QTest::newRow("long word") << 2 << "mailto:me"
                               << "http://mailto:me";
    QTest::newRow("complete") << 2 << "ftp://host"
                              << "ftp://host";
    QTest::newRow("page link") << 1 << "www.example.org"
                               << "www.example.org";
}

void tst_HyperLink::webAddressRepair()
{
    QFETCH(int, type);
    QFETCH(QString, stored);
    QFETCH(QString, read);
    HyperLink link;
    // The second arg call replaces the lowest marker still in the string, so a stored address in
    // the table must not contain text such as %1.
    QVERIFY(link.fromXmlString(
        QStringLiteral("<l><url val=\"%1\"/><type val=\"%2\"/></l>").arg(stored).arg(type),
        QStringLiteral("l")));
    QCOMPARE(link.getUrl(), read);
}

void tst_HyperLink::linkType()
{
    HyperLink link;
    link.setUrl(QStringLiteral("  a.wpml "));
    QCOMPARE(link.getUrl(), QStringLiteral("a.wpml"));
    // Changing the type through setType keeps the address, while setLinkType empties it even when
    // the type stays 6.
    link.setType(6);
    QVERIFY(!link.getUrl().isEmpty());
    link.setLinkType(6);
    QVERIFY(link.getUrl().isEmpty());
    link.setWebUrl(QStringLiteral("http://x"));
    QVERIFY(link.isWebLink() && link.opensInSameWindow());
    link.setAnchor(QStringLiteral("top"));
    // The type falls back to 0, but the anchor survives.
    link.clear();
    QCOMPARE(link.type(), 0);
    QCOMPARE(link.anchor(), QStringLiteral("top"));
    QCOMPARE(HyperLink::anchorPrefix(), QStringLiteral("anchor-"));
}

void tst_HyperLink::effectiveTargetLanguage_data()
{
    QTest::addColumn<bool>("multilanguage");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("expected");
    // The project lists fr and en in small letters. The match ignores case, and the result keeps
    // the link's own spelling, here EN.
    QTest::newRow("listed in capitals") << true << "EN"
                                        << "EN";
    QTest::newRow("listed") << true << "fr"
                            << "fr";
    QTest::newRow("not listed") << true << "de"
                                << "";
    QTest::newRow("single language") << false << "en"
                                     << "";
}

void tst_HyperLink::effectiveTargetLanguage()
{
    QFETCH(bool, multilanguage);
    QFETCH(QString, target);
    QFETCH(QString, expected);
    WebProject project;
    MultilanguageSettings languages;
    languages.setMultilanguage(multilanguage);
    languages.setLanguages({"fr", "en"});
    project.setMultilanguageSettings(languages);
    HyperLink link;
    link.setTargetLanguage(target);
    QCOMPARE(link.effectiveTargetLanguage(&project), expected);
    // Without a project there is no list to check against, so de comes back as de instead of
    // empty.
    QCOMPARE(link.effectiveTargetLanguage(nullptr), target);
}

QTEST_MAIN(tst_HyperLink)
#include "tst_HyperLink.moc"
