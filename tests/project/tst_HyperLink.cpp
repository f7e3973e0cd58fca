/*
 * Checks how a HyperLink is stored, repaired, described and turned into its one-line text form.
 * Links are built with makeLink or the setters, and whole links are compared through toXmlString,
 * whose seven elements show a difference in any of those values. Most rows concern the one-line
 * form: what toLinkString writes, what fromLinkString makes of regular, older or odd text, and
 * whether a link survives both in turn. The plain numbers in the tables are link types: 1 page, 2
 * web, 3 language switch, 4 file, 5 e-mail, 6 market card, 7 blog, and 0 for no link.
 */
#include "HyperLinkTestData.h"
#include "TestMain.h"
#include "project/HyperLink.h"
#include "project/WebProject.h"

#include <QTest>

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
    void linkStringWrite_data();
    void linkStringWrite();
    void linkStringRoundTrip_data();
    void linkStringRoundTrip();
    void linkStringRead_data();
    void linkStringRead();
    void linkStringWebAddress();
    void effectiveTargetLanguage_data();
    void effectiveTargetLanguage();
    void description();
};

void tst_HyperLink::defaults()
{
    HyperLink link;
    QVERIFY(!link.isDefined());
    QVERIFY(link.targetWindow().isEmpty());
    // A script alone is enough to make a link defined, without any address or type.
    link.setJsOnClick(QStringLiteral("go()"));
    QVERIFY(link.isDefined());
    // A new link has opening -1, which is neither 0 (same window) nor 1 (new window) but leaves
    // the choice to the link type.
    const QString xml = HyperLink().toXmlString(QStringLiteral("link"), false);
    QCOMPARE(xml, QStringLiteral("<link>\n  <url val=\"\"/>\n  <type val=\"0\"/>\n"
                                 "  <opening val=\"-1\"/>\n  <anchor val=\"\"/>\n"
                                 "  <target_language val=\"\"/>\n  <frm_target val=\"\"/>\n"
                                 "  <js_onclick val=\"\"/>\n</link>\n"));
}

// With opening -1 a web link goes to "_blank" and a page link stays in its window. A frame name is
// used even with opening 0, as the row "frame" shows. Types 6 and 7 give no target even with
// opening 1, and type 6 ignores its frame name too.
void tst_HyperLink::targetWindow_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("opening");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("target");
    QTest::newRow("web automatic") << 2 << -1 << ""
                                   << "_blank";
    QTest::newRow("web same") << 2 << 0 << ""
                              << "";
    QTest::newRow("page automatic") << 1 << -1 << ""
                                    << "";
    QTest::newRow("frame") << 1 << 0 << "main"
                           << "main";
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
    // The row values go into the XML as they are, so an address with &, < or a double quote would
    // have to be escaped in its row.
    QVERIFY(link.fromXmlString(
        QStringLiteral("<l><url val=\"%1\"/><type val=\"%2\"/></l>").arg(stored).arg(type),
        QStringLiteral("l")));
    QCOMPARE(link.getUrl(), read);
}

void tst_HyperLink::linkType()
{
    HyperLink link;
    link.setUrl(QStringLiteral("  a.wpml "));
    // Blanks around the address are gone when it is read through getUrl().
    QCOMPARE(link.getUrl(), QStringLiteral("a.wpml"));
    // setType() changes only the number and keeps the address, while setLinkType() with the same
    // type empties it.
    link.setType(6);
    QVERIFY(!link.getUrl().isEmpty());
    link.setLinkType(6);
    QVERIFY(link.getUrl().isEmpty());
    // Sets more than the address: the link becomes a web link that opens in the same window.
    link.setWebUrl(QStringLiteral("http://x"));
    QVERIFY(link.isWebLink() && link.opensInSameWindow());
    link.setAnchor(QStringLiteral("top"));
    // The type goes back to 0, but the anchor survives, so a caller that wants an entirely empty
    // link cannot rely on clear() alone.
    link.clear();
    QCOMPARE(link.type(), 0);
    QCOMPARE(link.anchor(), QStringLiteral("top"));
    QCOMPARE(HyperLink::anchorPrefix(), QStringLiteral("anchor-"));
}

// makeLink takes type, address, opening, anchor, language, frame and script, in that order. In the
// text, the part before the bar holds the address and anchor; after it come the options, each
// closed by "&". The bar is written even when there is nothing on either side.
void tst_HyperLink::linkStringWrite_data()
{
    QTest::addColumn<HyperLink>("link");
    QTest::addColumn<QString>("text");
    QTest::newRow("no link") << HyperLink() << "|";
    QTest::newRow("page, anchor, new window, language")
        << makeLink(1, "p.wpml", 1, "top", "fr") << "tlvx://p.wpml#anchor-top|win=new&lng=fr&";
    // The frame names "1" and "0" are not written as names: the text says win=new, as for a new
    // window without a frame.
    QTest::newRow("frame name 1") << makeLink(1, "p.wpml", 1, {}, {}, "1")
                                  << "tlvx://p.wpml|win=new&";
    QTest::newRow("frame name 0") << makeLink(1, "p.wpml", 1, {}, {}, "0")
                                  << "tlvx://p.wpml|win=new&";
    QTest::newRow("named frame") << makeLink(1, "p.wpml", 1, {}, {}, "main")
                                 << "tlvx://p.wpml|win=main&";
    // The frame name is written only with opening 1; with 0 it is lost from the text.
    QTest::newRow("frame without new window")
        << makeLink(1, "p.wpml", 0, {}, {}, "main") << "tlvx://p.wpml|";
    QTest::newRow("language switch") << makeLink(3, {}, -1, {}, "de") << "chang_lang://|lng=de&";
    QTest::newRow("file") << makeLink(4, "my doc.pdf") << "tlvx_file://my doc.pdf|";
    QTest::newRow("e-mail") << makeLink(5, "me@example.org?subject=Hi")
                            << "email://me@example.org?subject=Hi|";
    QTest::newRow("market card") << makeLink(6, {}) << "market_card|";
    QTest::newRow("blog") << makeLink(7, {}) << "blog|";
    QTest::newRow("blog with its identifier") << makeLink(7, "b1") << "blog://b1|";
    // Names have only the characters escaped that would end their part. In the address "#", "%"
    // and "|" change while "&" and "=" stay; in the option "&" becomes %26.
    QTest::newRow("names escaped") << makeLink(4, "C# 50%=a|b&c.pdf", 1, "x#y", {}, "f&g")
                                   << "tlvx_file://C%23 50%25=a%7Cb&c.pdf#anchor-x%23y|win=f%26g&";
    QTest::newRow("web trimmed") << makeLink(2, " http://h/a ") << "http://h/a|";
    QTest::newRow("web kept set") << makeLink(2, "http://h/a b&=:/?!-@#~%+,$;'\"\u00e9")
                                  << "http://h/a%20b&=:/?!-@#~%+%2C%24%3B%27%22%C3%A9|";
    // In a script "&", "=" and "%" are escaped as well, because the first two separate options and
    // the third starts an escape.
    QTest::newRow("script kept set")
        << makeLink(0, {}, -1, {}, {}, {}, "a&=:/?-@#~!%b c") << "|js=a%26%3D:/?-@#~!%25b%20c&";
}

void tst_HyperLink::linkStringWrite()
{
    QFETCH(HyperLink, link);
    QFETCH(QString, text);
    QCOMPARE(link.toLinkString(), text);
}

// The rows avoid opening -1, because the text does not carry it: without a win option the opening
// is read back as 0.
void tst_HyperLink::linkStringRoundTrip_data()
{
    QTest::addColumn<HyperLink>("link");
    QTest::newRow("page with anchor and language") << makeLink(1, "p.wpml", 1, "top", "fr");
    QTest::newRow("page same window") << makeLink(1, "p.wpml", 0);
    QTest::newRow("named frame") << makeLink(1, "p.wpml", 1, {}, {}, "main");
    QTest::newRow("language switch") << makeLink(3, {}, 0, {}, "de");
    QTest::newRow("file with anchor") << makeLink(4, "doc.pdf", 0, "p2");
    QTest::newRow("e-mail") << makeLink(5, "me@example.org?subject=Hi", 0);
    QTest::newRow("market card") << makeLink(6, {}, 0);
    QTest::newRow("blog") << makeLink(7, {}, 0);
    QTest::newRow("script with & and =")
        << makeLink(0, {}, 0, {}, {}, {}, "if (a && b) { x = \"1\"; f('a=b&c'); }");
    QTest::newRow("script of words and punctuation")
        << makeLink(2, "http://example.org/", 0, {}, {}, {}, "window.open('x.html'); go(\"y\");");
    QTest::newRow("script with escapes")
        << makeLink(1, "p.wpml", 0, {}, {}, {}, "s.replace(/%20/g, ' ') + \"\u00e9\"");
    // Names holding the characters that separate the parts of the one-line form.
    QTest::newRow("file with #") << makeLink(4, "C# notes.pdf", 0);
    QTest::newRow("file with # and anchor") << makeLink(4, "C# notes.pdf", 0, "p2");
    // The "#" of the name is written as %23, so the first plain "#" is the one that starts the
    // anchor.
    QTest::newRow("page with #") << makeLink(1, "faq#1.wpml", 1, "top", "fr");
    QTest::newRow("e-mail with #") << makeLink(5, "a#b@example.org", 0);
    QTest::newRow("file with |") << makeLink(4, "a|b.pdf", 0);
    // The "%" is escaped too: "100%25" is written as "100%2525" and comes back as "100%25". Left
    // alone, it would come back as "100%".
    QTest::newRow("file with & = %") << makeLink(4, "x&y=100%25.pdf", 0);
    QTest::newRow("frame name with &") << makeLink(1, "p.wpml", 1, {}, {}, "a&b");
    QTest::newRow("frame name with = and %") << makeLink(1, "p.wpml", 1, {}, {}, "a=b%");
    QTest::newRow("ftp address") << makeLink(2, "ftp://example.org/f.zip", 0);
    QTest::newRow("scheme in capitals") << makeLink(2, "HTTPS://example.org/", 0);
    QTest::newRow("web address with trailing blank") << makeLink(2, "http://example.org/a ", 0);
    QTest::newRow("blog with its identifier") << makeLink(7, "b1", 0);
}

// What the one-line form carries comes back unchanged when read into a fresh link.
void tst_HyperLink::linkStringRoundTrip()
{
    QFETCH(HyperLink, link);
    HyperLink read;
    read.fromLinkString(link.toLinkString());
    // Blanks around an address are not part of it.
    HyperLink expected = link;
    // The XML holds the address as stored, blanks included, so the expected link takes the trimmed
    // one from getUrl() before the two are compared.
    if (link.isWebLink())
        expected.setUrl(link.getUrl());
    QCOMPARE(read.toXmlString(QStringLiteral("l"), false),
             expected.toXmlString(QStringLiteral("l"), false));
}

// The link read into starts with the address "kept" and opening 1, set in linkStringRead(). An
// expected "kept" therefore means that the text did not touch the address, and an expected opening
// of 0 means that reading reset it.
void tst_HyperLink::linkStringRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<HyperLink>("link");
    QTest::newRow("bar alone keeps the url") << "|" << makeLink(0, "kept", 0);
    // Unlike the bar alone, which sets the opening to 0, an empty text leaves it at 1.
    QTest::newRow("empty text changes only the type") << "" << makeLink(0, "kept", 1);
    // The bar is optional when reading, and an anchor is also accepted without the "anchor-"
    // prefix.
    QTest::newRow("without bar") << "tlvx://p.wpml#top" << makeLink(1, "p.wpml", 0, "top");
    QTest::newRow("opening 1 with new") << "tlvx://p.wpml|win=new&" << makeLink(1, "p.wpml", 1);
    // This form is only read: type 6 is written back as "market_card".
    QTest::newRow("script function") << "script_fct://x|" << makeLink(6, "x", 0);
    // An unknown main part leaves type and address alone, yet the options after the bar still
    // apply.
    QTest::newRow("unknown main part") << "other:x|lng=it&" << makeLink(0, "kept", 0, {}, "it");
    QTest::newRow("script of an older writer")
        << "|js=go(1)%3B&" << makeLink(0, "kept", 0, {}, {}, {}, "go(1);");
    // An option is split at "=", and with two of them it counts as having no value, so the script
    // stays empty. This is why the writer escapes "=".
    QTest::newRow("script with a raw = of an older writer") << "|js=a=1&" << makeLink(0, "kept", 0);
    // In names only the escapes that the writer makes are undone: %20 stays as it is, and so do
    // the incomplete "%2" and "%".
    QTest::newRow("names of an older writer") << "tlvx_file://my%20doc.pdf#anchor-a%2|win=x%&"
                                              << makeLink(4, "my%20doc.pdf", 1, "a%2", {}, "x%");
    // In a web address "#" is part of the address and does not start an anchor.
    QTest::newRow("other scheme") << "sftp://h/x#y|" << makeLink(2, "sftp://h/x#y", 0);
    QTest::newRow("blog without identifier") << "blog|" << makeLink(7, "kept", 0);
    // A web address is recognised by its scheme before "://": a letter first, then letters,
    // digits, "+", "-" or ".", all plain ASCII. The rows below break this rule one way at a time
    // and keep type 0 and the old address.
    QTest::newRow("scheme of letters, digits and signs")
        << "a1+b.c-d://h/x|" << makeLink(2, "a1+b.c-d://h/x", 0);
    QTest::newRow("scheme starting with a digit") << "1a://h|" << makeLink(0, "kept", 0);
    QTest::newRow("scheme with a blank") << "ht tp://h|" << makeLink(0, "kept", 0);
    QTest::newRow("scheme with an accent") << "\u00e9t\u00e9://h|" << makeLink(0, "kept", 0);
    QTest::newRow("no scheme before the slashes") << "://h|" << makeLink(0, "kept", 0);
    QTest::newRow("scheme without slashes") << "http:h|" << makeLink(0, "kept", 0);
    // Escapes are undone once, in either case: %7c gives "|", and %25c gives "%c", which is not
    // decoded again. The lone "%" before ".pdf" stays.
    QTest::newRow("escapes in lower case and a lone %")
        << "tlvx_file://a%7cb%25c%.pdf#anchor-x%23y|win=f%26g&"
        << makeLink(4, "a|b%c%.pdf", 1, "x#y", {}, "f&g");
    QTest::newRow("empty options between separators")
        << "tlvx://p.wpml|&&lng=fr&&" << makeLink(1, "p.wpml", 0, {}, "fr");
    QTest::newRow("last option without a closing &")
        << "tlvx://p.wpml|win=f&lng=de" << makeLink(1, "p.wpml", 1, {}, "de", "f");
    // The win option still sets opening 1 although its value is dropped, so the page opens in a
    // new window without a frame name.
    QTest::newRow("options with two = have no value")
        << "tlvx://p.wpml|win=a=b&lng=x=y&" << makeLink(1, "p.wpml", 1);
    QTest::newRow("options with empty values")
        << "tlvx://p.wpml|win=&lng=&" << makeLink(1, "p.wpml", 1);
    // Option names have to match exactly, case included, and "win" without "=" does not count
    // either, so the opening is 0.
    QTest::newRow("options named otherwise are ignored")
        << "tlvx://p.wpml|WIN=x&xlng=it&win&lang=fr&" << makeLink(1, "p.wpml", 0);
    // Only the first bar divides the text; a later "#" or "|" belongs to the option, giving the
    // language "fr#x|y".
    QTest::newRow("separators of the main part inside an option")
        << "tlvx://p.wpml|lng=fr#x|y&" << makeLink(1, "p.wpml", 0, {}, "fr#x|y");
}

void tst_HyperLink::linkStringRead()
{
    QFETCH(QString, text);
    QFETCH(HyperLink, link);
    HyperLink read;
    // Both values differ from those of a new link, so a value left alone can be told from one that
    // was reset.
    read.setUrl(QStringLiteral("kept"));
    read.setOpening(1);
    read.fromLinkString(text);
    QCOMPARE(read.toXmlString(QStringLiteral("l"), false),
             link.toXmlString(QStringLiteral("l"), false));
}

// A web address is carried escaped: reading keeps the escapes, and a second pass adds none.
void tst_HyperLink::linkStringWebAddress()
{
    // The anchor "ignored" is set to show that it is not written for a web link: the "#" in the
    // text comes from the address itself.
    HyperLink link = makeLink(2, "http://example.org/my file.html#part two", 0, "ignored");
    const QString text = link.toLinkString();
    QCOMPARE(text, QStringLiteral("http://example.org/my%20file.html#part%20two|"));
    HyperLink read;
    read.fromLinkString(text);
    QVERIFY(read.isWebLink());
    QCOMPARE(read.getUrl(), QStringLiteral("http://example.org/my%20file.html#part%20two"));
    QVERIFY(read.anchor().isEmpty());
    QCOMPARE(read.toLinkString(), text);
}

// The language is looked up in the project's list without regard to case, but returned as stored:
// "FR" matches "fr" and stays "FR". One that is not listed gives an empty string.
void tst_HyperLink::effectiveTargetLanguage_data()
{
    QTest::addColumn<bool>("multilanguage");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("effective");
    QTest::newRow("listed in other case") << true << "FR"
                                          << "FR";
    QTest::newRow("not listed") << true << "it"
                                << "";
    QTest::newRow("not multi-language") << false << "fr"
                                        << "";
}

void tst_HyperLink::effectiveTargetLanguage()
{
    QFETCH(bool, multilanguage);
    QFETCH(QString, stored);
    QFETCH(QString, effective);
    WebProject project;
    MultilanguageSettings languages;
    languages.setMultilanguage(multilanguage);
    // The list is set in all rows, so the empty result of the third one comes from the
    // multi-language switch and not from a missing language.
    languages.setLanguages({"en", "fr"});
    project.setMultilanguageSettings(languages);
    const HyperLink link = makeLink(1, "p.wpml", -1, {}, stored);
    QCOMPARE(link.effectiveTargetLanguage(&project), effective);
    // Without a project there is no list to check against, and the stored language comes back
    // unchanged, even "it".
    QCOMPARE(link.effectiveTargetLanguage(nullptr), stored);
}

void tst_HyperLink::description()
{
    QCOMPARE(HyperLink().description(nullptr, false), QStringLiteral("No link defined"));
    // The script makes this link defined, so its trimmed address is shown, not "No link defined",
    // although the type is 0.
    QCOMPARE(makeLink(0, " x ", -1, {}, {}, {}, "go();").description(nullptr, false),
             QStringLiteral("x"));
    QCOMPARE(makeLink(2, " http://example.org ").description(nullptr, true),
             QStringLiteral("http://example.org"));
    // A page that the page tree does not show still has the blank between path and language.
    QCOMPARE(makeLink(1, "p.wpml", -1, {}, "fr").description(nullptr, true), QStringLiteral(" "));
}

VELLORIA_TEST_MAIN(tst_HyperLink)
#include "tst_HyperLink.moc"
