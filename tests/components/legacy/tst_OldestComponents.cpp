/*
 * Exercises the oldest component classes one by one, without a site or a page: a component is read
 * from a small XML text, converted with migrateComponent() and compared with the current class it
 * should become. The text helpers that these conversions rely on, for font sizes, links and
 * character references, are also tested directly with tables of edge cases. The video and sound
 * classes are checked twice, first for the exact player markup they write and then for its arrival
 * in an HTML code component. The classes must be registered first, because several tests create
 * them by name.
 */
#include "LegacyTestClasses.h"
#include "TestMain.h"

#include "components/button/TlvxDataButton.h"
#include "components/button/TlvxLanguageDataButton.h"
#include "components/legacy/LanguageDependantDataRichText.h"
#include "components/legacy/WebCompBlogData.h"
#include "components/legacy/WebCompButtonData.h"
#include "components/legacy/WebCompFlashData.h"
#include "components/legacy/WebCompRichTextData.h"
#include "components/legacy/WebCompSoundData.h"
#include "components/legacy/WebCompVideoData.h"
#include "components/media/TlvxDataFlash.h"
#include "components/media/TlvxDataHtml.h"
#include "components/text/TlvxDataRichText.h"
#include "components/text/TlvxLanguageDataRichText.h"
#include "core/xml/XmlMapping.h"

#include <QTest>

#include <memory>

class tst_OldestComponents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void registeredNames();
    void flash();
    void pixelSizes_data();
    void pixelSizes();
    void richTextLinks();
    void richTextAndBlog();
    void decodeEntities_data();
    void decodeEntities();
    void button();
    void buttonStates();
    void videoPlayer_data();
    void videoPlayer();
    void soundPlayer_data();
    void soundPlayer();
    void playersBecomeHtmlCode();
};

namespace {

// Reads a component of type T from its child elements alone; the wrapping dump element is added
// here and its name passed along as the root to expect. A failed reading gives null, so callers
// check the pointer before using it.
template<class T> std::unique_ptr<T> oldest(const QString &keys)
{
    auto component = std::make_unique<T>();
    const bool read = component->fromXmlString(
        QStringLiteral("<dump>") + keys + QStringLiteral("</dump>"), QStringLiteral("dump"));
    return read ? std::move(component) : nullptr;
}

// Builds a link element for the component texts. The address is escaped because it becomes an
// attribute value: a quote or an ampersand in it would otherwise break the XML. The rows below use
// type 1 for a page, 2 for a web address, 3 for an e-mail address and 4 for a file of the site.
QString linkKey(int type, const QString &url)
{
    return QStringLiteral("<link><url val=\"%1\"/><type val=\"%2\"/></link>")
        .arg(url.toHtmlEscaped())
        .arg(type);
}

} // namespace

void tst_OldestComponents::initTestCase()
{
    registerLegacyTestClasses();
}

void tst_OldestComponents::registeredNames()
{
    // These strings are what stored pages contain, so they must stay as they are, including the
    // odd spelling. A name that cannot be created could not be read from an older page.
    const QStringList names{"LanguageDependantDataImage",
                            "WebCompImageData",
                            "LanguageDependantDataForm",
                            "WebCompFormData",
                            "WebCompDynamicMenuData",
                            "WebCompColorizedZoneData",
                            "WebCompFrameData",
                            "WebCompHTMLData",
                            "WebCompCounterData",
                            "LanguageDependantDataText",
                            "WebCompTextData",
                            "LanguageDependantDataAdvButton",
                            "WebCompAdvButtonData",
                            "LanguageDependantDataPhotoAlbum",
                            "WebCompPhotoAlbumData",
                            "WebCompFlashSoundData",
                            "WebCompFlashVideoData",
                            "LanguageDependantDataRichText",
                            "WebCompRichTextData",
                            "WebCompSlideshowData",
                            "ImageGalleryLanguageDependantData",
                            "WebCompGalleryData",
                            "WebCompVideoData",
                            "WebCompSoundData",
                            "LanguageDependantDataButton",
                            "WebCompButtonData",
                            "WebCompBlogData",
                            "WebCompAnchorData",
                            "WebCompFlashData"};
    for (const QString &name : names) {
        // The caller owns the created object, hence the smart pointer. Comparing className() as
        // well catches a name registered for the wrong class.
        std::unique_ptr<XmlMapping> created(XmlMapping::createInstance(name));
        QVERIFY2(created, qPrintable(name));
        QCOMPARE(created->className(), name);
    }
}

void tst_OldestComponents::flash()
{
    // The variables are deliberately out of alphabetical order: c, a, b must come through as
    // stored, so a sorted container on the way would be noticed.
    auto flash = oldest<WebCompFlashData>(QStringLiteral(
        "<rect x=\"10\" y=\"20\" width=\"100\" height=\"50\"/><hidden_lang val=\"de\"/>"
        "<file><url val=\"intro.swf\"/><type val=\"4\"/></file><flash_vars>"
        "<OBJECT><name val=\"c\"/><value val=\"3\"/></OBJECT>"
        "<OBJECT><name val=\"a\"/><value val=\"1\"/></OBJECT>"
        "<OBJECT><name val=\"b\"/><value val=\"2\"/></OBJECT></flash_vars>"));
    QVERIFY(flash);
    // The flash component checks the version it is given: 2.4 yields no component, 2.5 yields the
    // current one. The returned object belongs to the caller, and the older component stays usable
    // after the refused attempt.
    std::unique_ptr<XmlMapping> other(flash->migrateComponent(2.4));
    QVERIFY(!other);
    std::unique_ptr<XmlMapping> result(flash->migrateComponent(2.5));
    auto *current = dynamic_cast<TlvxDataFlash *>(result.get());
    QVERIFY(current);
    QCOMPARE(current->file().getUrl(), QStringLiteral("intro.swf"));
    QVERIFY(current->file().isInternalFileLink());
    QStringList variables;
    for (const FlashVariableEntry &entry : current->flashVariables().items)
        variables << entry.name + QLatin1Char('=') + entry.value;
    QCOMPARE(variables, QStringList({"c=3", "a=1", "b=2"}));
    // The older text says nothing about these three properties, so they must equal those of a
    // newly made component. Comparing with an instance keeps the test valid if the defaults
    // change.
    const TlvxDataFlash fresh;
    QCOMPARE(current->description(), fresh.description());
    QCOMPARE(current->usesFullscreen(), fresh.usesFullscreen());
    QCOMPARE(current->loops(), fresh.loops());
    QCOMPARE(current->geometry().pos(), QPoint(10, 20));
    QCOMPARE(current->geometry().size(), QSize(100, 50));
    // The size of 100 by 50 is taken over as it stands, with no ratio to hold it to.
    QVERIFY(!current->geometry().keepRatio());
}

void tst_OldestComponents::pixelSizes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("converted");
    // The rule is three quarters of a point for a pixel. Text without a pixel size, including one
    // already in points, must come back unchanged.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("no pixel size") << "<font STYLE=\"font-size:12pt;\">a</font>"
                                   << "<font STYLE=\"font-size:12pt;\">a</font>";
    QTest::newRow("whole points") << "font-size:16px;"
                                  << "font-size:12pt;";
    // 12.5 px is 9.375 pt, which is written as 9.4. The text on both sides of the size must
    // survive.
    QTest::newRow("fraction") << "a font-size:12.5px; b"
                              << "a font-size:9.4pt; b";
    // 200 px is 150 pt. A general number format limited to two significant digits would write
    // 1.5e+02 here, which is no valid size.
    QTest::newRow("no exponent for large sizes") << "font-size:200px;"
                                                 << "font-size:150pt;";
    // The two results differ in length from what they replace, by the same text length or shorter,
    // so the search must continue correctly behind the first replacement.
    QTest::newRow("several") << "x:font-size:16px;y:font-size:200px;z"
                             << "x:font-size:12pt;y:font-size:150pt;z";
}

void tst_OldestComponents::pixelSizes()
{
    QFETCH(QString, text);
    QFETCH(QString, converted);
    QCOMPARE(WebCompRichTextData::convertFontSizes(text), converted);
}

void tst_OldestComponents::richTextLinks()
{
    RichTextData richText;
    QString markup = QStringLiteral("<font STYLE=\"font-size:16px;\">");
    // Twelve links, so that the numbers reach two digits: href 1 must not be mistaken for the
    // start of 10 or 11. The number in the markup is the index into links().
    for (int i = 0; i < 12; ++i) {
        HyperLink link;
        link.setWebUrl(QStringLiteral("http://x.org/%1").arg(i));
        richText.links().append(link);
        markup += QStringLiteral("<a href=\"%1\">w%1 </a>").arg(i);
    }
    richText.setText(markup + QStringLiteral("</font>"));
    const QString converted = WebCompRichTextData::olderMarkup(richText);
    for (int i = 0; i < 12; ++i) {
        // The expected tag takes its address from the same list entry, so a link swapped with
        // another fails even if the number of tags is right.
        const QString tag = QStringLiteral("<a style='text-decoration:none' href=\"")
                            + richText.links().at(i).toLinkString() + QStringLiteral("\">");
        QVERIFY2(converted.contains(tag), qPrintable(converted));
    }
    // A tag still in the short form would be a link whose index was not replaced by its address.
    // The last check shows that the font size in the same markup was converted too.
    QVERIFY(!converted.contains(QLatin1String("<a href=")));
    QVERIFY(!converted.contains(QLatin1String("<br w>")));
    QVERIFY(!converted.contains(QLatin1String("px;")));
}

void tst_OldestComponents::richTextAndBlog()
{
    // The markup is escaped because it is stored inside an attribute; the XML reader gives back
    // the real font tags. The three sizes are those of the pixel size table, now sent through the
    // whole chain of conversions.
    const QString items = QStringLiteral(
        "<data_depend_lang><OBJECT type=\"LanguageDependantDataRichText\"><lang val=\"en\"/>"
        "<rt_data><text val=\"&lt;font STYLE=&quot;font-size:16px;&quot;&gt;small "
        "&lt;/font&gt;&lt;font STYLE=&quot;font-size:12.5px;&quot;&gt;smaller "
        "&lt;/font&gt;&lt;font STYLE=&quot;font-size:200px;&quot;&gt;big&lt;/font&gt;\"/>"
        "</rt_data></OBJECT></data_depend_lang>");
    const QString fields = QStringLiteral("<rect x=\"10\" y=\"20\" width=\"300\" "
                                          "height=\"200\"/><margin val=\"20\"/>"
                                          "<text_effect><blinking val=\"true\"/></text_effect>");
    QStringList texts;
    // Two classes, each with and without language items, give four conversions. The cast to the
    // rich text class works for the blog as well, so the blog is a kind of rich text component.
    for (const QString &type :
         {QStringLiteral("WebCompRichTextData"), QStringLiteral("WebCompBlogData")}) {
        for (const QString &languages : {QString(), items}) {
            std::unique_ptr<XmlMapping> created(XmlMapping::createInstance(type));
            auto *oldest = dynamic_cast<WebCompRichTextData *>(created.get());
            QVERIFY(oldest);
            QVERIFY(oldest->fromXmlString(QStringLiteral("<dump>") + fields + languages
                                              + QStringLiteral("</dump>"),
                                          QStringLiteral("dump")));
            // ignoreMessage() also fails the test if the message never comes, so these two lines
            // prove that the conversion passes through the rich text class and the text class.
            QTest::ignoreMessage(QtWarningMsg, "WebCompRichTextData::migrateComponent");
            QTest::ignoreMessage(QtWarningMsg, "WebCompTextData::migrateComponent");
            std::unique_ptr<XmlMapping> result(oldest->migrateComponent(1.0));
            auto *text = dynamic_cast<TlvxDataRichText *>(result.get());
            QVERIFY2(text, qPrintable(type));
            QCOMPARE(text->geometry().pos(), QPoint(10, 20));
            // The stored margin of 20 is not carried over: the converted text has a margin of 0.
            QCOMPARE(text->settings().textMargin(), 0);
            // With false as the second argument the test asks for existing data only, so a missing
            // language shows up as null, as the next check expects for the runs without items.
            TlvxLanguageDataRichText *en = text->languageData(QStringLiteral("en"), false);
            QCOMPARE(en != nullptr, !languages.isEmpty());
            if (en)
                texts << en->text();
        }
    }
    // Only the two runs with language items add a text, one for each class, and both classes must
    // produce the same one.
    QCOMPARE(texts.size(), 2);
    QCOMPARE(texts.first(), texts.last());
    // 16, 12.5 and 200 px come through as 12, 9.4 and 150 pt, which the current text stores in
    // pixels again; a size written with an exponent would be read as no size.
    for (const char *size : {" s=16.00 ", " s=12.53 ", " s=200.00 "})
        QVERIFY2(texts.first().contains(QLatin1String(size)), qPrintable(texts.first()));
}

void tst_OldestComponents::decodeEntities_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decoded");
    // Decimal references become characters, as 66 becomes B, and the semicolon is swallowed with
    // them.
    QTest::newRow("reference") << "A&#66;Z"
                               << "ABZ";
    // A missing semicolon is tolerated: the number ends at the first character that is no digit,
    // and that character is kept.
    QTest::newRow("blank after the digits stays") << "x&#65 y"
                                                  << "xA y";
    QTest::newRow("no-break space") << "a&nbsp;b"
                                    << "a b";
    // Left alone here, so a caller still sees the escaped ampersand.
    QTest::newRow("named reference stays") << "&amp;"
                                           << "&amp;";
    // The ampersand is the third character from the end, which is too close to the end for a
    // reference to be read.
    QTest::newRow("among the last three") << "a&#5"
                                          << "a&#5";
    // 128512 is 1F600 in hexadecimal and does not fit one 16-bit unit, so the result must be a
    // surrogate pair.
    QTest::newRow("beyond the first plane") << "&#128512;" << QString::fromUcs4(U"\U0001F600");
    QTest::newRow("no digit") << "&#;x"
                              << "&#;x";
    QTest::newRow("code 0") << "&#0;x"
                            << "&#0;x";
    QTest::newRow("control character") << "a&#1;b"
                                       << "a&#1;b";
    // 55296 is D800 in hexadecimal, the first surrogate, which is no character by itself. The
    // reference stays as text.
    QTest::newRow("surrogate") << "&#55296;."
                               << "&#55296;.";
    // 1114112 is 110000 in hexadecimal, one more than the highest Unicode code point.
    QTest::newRow("beyond the last character") << "&#1114112;."
                                               << "&#1114112;.";
    // 4294967361 is 2 to the power of 32 plus 65. Arithmetic that wraps at 32 bits would turn it
    // into the letter A.
    QTest::newRow("long digit run") << "&#4294967361;."
                                    << "&#4294967361;.";
    // Starts like the no-break space reference but is not one, so comparing just the first letters
    // would damage ordinary text.
    QTest::newRow("no nbsp") << "R&nd more"
                             << "R&nd more";
    // A line feed is decoded although its code is below 32, unlike the control character 1 above.
    QTest::newRow("line feed") << "a&#10;b"
                               << "a\nb";
}

void tst_OldestComponents::decodeEntities()
{
    QFETCH(QString, text);
    QFETCH(QString, decoded);
    QCOMPARE(WebCompButtonData::decodeEntities(text), decoded);
}

namespace {

// Builds the language item with the empty code. Escaping the label keeps sequences such as &#0;
// intact through the XML reader, so that the button's own decoding gets to see them.
QString buttonLabel(const QString &text)
{
    return QStringLiteral("<OBJECT type=\"LanguageDependantDataButton\"><lang val=\"\"/>"
                          "<text val=\"%1\"/></OBJECT>")
        .arg(text.toHtmlEscaped());
}

} // namespace

void tst_OldestComponents::button()
{
    // Paired by index with the labels below. The first three must come through unchanged; in the
    // last one both the break tag and the no-break space reference become blanks.
    const QStringList texts{QStringLiteral("&#;"), QStringLiteral("&#0;"),
                            QStringLiteral("R&nd more"), QStringLiteral("one<br w>two&nbsp;!")};
    const QStringList labels{QStringLiteral("&#;"), QStringLiteral("&#0;"),
                             QStringLiteral("R&nd more"), QStringLiteral("one two !")};
    for (int i = 0; i < texts.size(); ++i) {
        auto button = oldest<WebCompButtonData>(
            QStringLiteral("<data_depend_lang>") + buttonLabel(texts.at(i))
            + QStringLiteral("</data_depend_lang><link><url val=\"http://x.org\"/>"
                             "<type val=\"2\"/></link>"));
        QVERIFY(button);
        // No margin was stored, and the older button must then report 0.
        QCOMPARE(button->margin(), 0);
        std::unique_ptr<XmlMapping> result(button->migrateComponent(1.0));
        auto *current = dynamic_cast<TlvxDataButton *>(result.get());
        QVERIFY(current);
        QCOMPARE(current->languageData(QString())->label(), labels.at(i));
        QCOMPARE(current->graphicProps().link().getUrl(), QStringLiteral("http://x.org"));
        // The converted button is stored and read again whole.
        const QString stored = current->toXmlString(QStringLiteral("dump"), false);
        TlvxDataButton reread;
        QVERIFY(reread.fromXmlString(stored, QStringLiteral("dump")));
        // Labels like &#0; and R&nd more are the hard cases: written without escaping they would
        // make the stored XML malformed, and the reading would fail.
        QCOMPARE(reread.languageData(QString())->label(), labels.at(i));
    }
}

void tst_OldestComponents::buttonStates()
{
    // No color_bg: the colour is invalid.
    auto plain = oldest<WebCompButtonData>(QStringLiteral("<style/>"));
    QVERIFY(plain);
    // An image that was never set must leave no element behind when the older button is written.
    QVERIFY(!plain->toXmlString(QStringLiteral("dump"), false).contains(QLatin1String("image0")));
    std::unique_ptr<XmlMapping> result(plain->migrateComponent(2.5));
    auto *current = dynamic_cast<TlvxDataButton *>(result.get());
    QVERIFY(current);
    const ButtonGraphicProperties &props = current->graphicProps();
    QVERIFY(!props.isEnabledOver());
    QVERIFY(!props.isEnabledActive());
    // The missing colour becomes a fully transparent background, not an opaque black one, and no
    // image is made up for it.
    QCOMPARE(props.stateNormal().background().color().alpha255(), 0);
    QVERIFY(!props.stateNormal().background().image().isDefined());
    QCOMPARE(props.buttonStyle(), 0);

    // The first image belongs to the normal state, the second to the over state. The colour is
    // written as six hexadecimal digits without a number sign.
    auto styled = oldest<WebCompButtonData>(QStringLiteral(
        "<style><color_bg val=\"ff0000\"/><over_style><enabled val=\"true\"/>"
        "<underline val=\"true\"/></over_style></style>"
        "<image0><ref val=\"rest.png\"/></image0><image1><ref val=\"over.png\"/></image1>"));
    QVERIFY(styled);
    // reset() destroys the first converted button, so current is fetched again and props must not
    // be read from here on.
    result.reset(styled->migrateComponent(2.5));
    current = dynamic_cast<TlvxDataButton *>(result.get());
    QVERIFY(current);
    const ButtonGraphicProperties &styledProps = current->graphicProps();
    // The over state follows its stored flag, while the active state stays off because nothing in
    // the older text enables it.
    QVERIFY(styledProps.isEnabledOver());
    QVERIFY(!styledProps.isEnabledActive());
    QCOMPARE(styledProps.stateNormal().background().color().toQColor(), QColor(Qt::red));
    QCOMPARE(styledProps.stateNormal().background().image().ref(), QStringLiteral("rest.png"));
    QCOMPARE(styledProps.stateOver().background().image().ref(), QStringLiteral("over.png"));
    QVERIFY(styledProps.stateOver().fontUnderline());
}

void tst_OldestComponents::videoPlayer_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("html");
    // Without a link there is no player at all, which differs from a link whose address comes out
    // empty, as in the next row.
    QTest::newRow("no link") << QString() << QString();
    // A page is no media file, so the addresses are empty, yet the markup is written in full. The
    // row also fixes the values used when no option is stored.
    QTest::newRow("defaults, page link")
        << linkKey(1, QStringLiteral("2.wpml"))
        << QStringLiteral("<object data='' width='100%' height='100%'>"
                          "<param name=filename value=\"\">"
                          "<param name=autoplay value=\"false\"><param name=autostart value=\"0\">"
                          "<param name=loop value=\"false\">"
                          "<embed src=\"\" width='100%' height='100%' "
                          "loop=false autoplay='false' autostart='0' SHOWCONTROLS='true' "
                          "controller='true' ></embed></object>");
    // The blanks around the file name are removed before the folder is put in front. An option may
    // be stored as true or as 1. In the output autoplay is a word, while autostart is 0 or 1.
    QTest::newRow("site file, options on")
        << QStringLiteral("<auto_repeat val=\"true\"/><auto_start val=\"1\"/>"
                          "<display_console val=\"false\"/>")
               + linkKey(4, QStringLiteral(" clip.mpg "))
        << QStringLiteral("<object data='vq_files/clip.mpg' width='100%' height='100%'>"
                          "<param name=filename value=\"vq_files/clip.mpg\">"
                          "<param name=autoplay value=\"true\"><param name=autostart value=\"1\">"
                          "<param name=loop value=\"true\">"
                          "<embed src=\"vq_files/clip.mpg\" width='100%' height='100%' "
                          "loop=true autoplay='true' autostart='1' SHOWCONTROLS='false' "
                          "controller='false' ></embed></object>");
    // The address stands once between single quotes and twice between double quotes, so both kinds
    // of quote must be escaped, along with the angle brackets and the ampersand.
    QTest::newRow("quotes and markup in the address")
        << linkKey(2, QStringLiteral("http://x.org/a\"b'c<d>&e.mpg"))
        << QStringLiteral("<object data='http://x.org/a&quot;b&#39;c&lt;d&gt;&amp;e.mpg' "
                          "width='100%' height='100%'>"
                          "<param name=filename value=\"http://x.org/a&quot;b&#39;c&lt;d&gt;&amp;"
                          "e.mpg\">"
                          "<param name=autoplay value=\"false\"><param name=autostart value=\"0\">"
                          "<param name=loop value=\"false\">"
                          "<embed src=\"http://x.org/a&quot;b&#39;c&lt;d&gt;&amp;e.mpg\" "
                          "width='100%' height='100%' "
                          "loop=false autoplay='false' autostart='0' SHOWCONTROLS='true' "
                          "controller='true' ></embed></object>");
}

void tst_OldestComponents::videoPlayer()
{
    QFETCH(QString, keys);
    QFETCH(QString, html);
    auto video = oldest<WebCompVideoData>(QStringLiteral("<html_data>") + keys
                                          + QStringLiteral("</html_data>"));
    QVERIFY(video);
    // The markup is compared character by character, including its mixed quoting and spacing, so a
    // change in the writer's format shows up here.
    QCOMPARE(video->playerData().playerHtml(), html);
}

void tst_OldestComponents::soundPlayer_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("html");
    // The extension is recognised in capitals too, and the file name keeps its case in the
    // address. This is the one sound row without a surrounding object element.
    QTest::newRow("wave file: the embed element alone")
        << linkKey(4, QStringLiteral("intro.WAV"))
        << QStringLiteral("<embed src='vq_files/intro.WAV' width=100% height=100% loop=false "
                          "autoplay=\"false\" autostart='false' ></embed>");
    // A hidden player is kept at zero size instead of being left out, so that it can still play.
    // Unlike the video player, autostart is written here as a word.
    QTest::newRow("hidden, playing in a loop")
        << QStringLiteral("<auto_repeat val=\"true\"/><auto_start val=\"true\"/>"
                          "<sound_comp_visible val=\"false\"/>")
               + linkKey(2, QStringLiteral("http://x.org/song.mp3"))
        << QStringLiteral(
               "<object data='http://x.org/song.mp3'  style='width:0px;height:0px' >"
               "<param name=filename value=\"http://x.org/song.mp3\">"
               "<param name=\"hidden\" value=\"true\"><param name=\"visible\" value=\"false\">"
               "<param name=autoplay value=\"true\"><param name=autostart value=\"true\">"
               "<param name=loop value=\"true\">"
               "<embed src='http://x.org/song.mp3' width=100% height=100% loop=true "
               "autoplay=\"true\" autostart='true' hidden='true' ></embed></object>");
    // An e-mail address cannot be played: the addresses are empty, but the player is written all
    // the same.
    QTest::newRow("e-mail link: empty addresses")
        << linkKey(3, QStringLiteral("a@b.org"))
        << QStringLiteral("<object data='' width='100%' height='100%' >"
                          "<param name=filename value=\"\">"
                          "<param name=autoplay value=\"false\"><param name=autostart "
                          "value=\"false\"><param name=loop value=\"false\">"
                          "<embed src='' width=100% height=100% loop=false "
                          "autoplay=\"false\" autostart='false' ></embed></object>");
    // A link holding nothing but a script still counts as a link, so the result is a player with
    // empty addresses and not an empty text.
    QTest::newRow("script only") << QStringLiteral("<link><js_onclick val=\"go()\"/></link>")
                                 << QStringLiteral(
                                        "<object data='' width='100%' height='100%' >"
                                        "<param name=filename value=\"\">"
                                        "<param name=autoplay value=\"false\"><param "
                                        "name=autostart value=\"false\"><param name=loop "
                                        "value=\"false\"><embed src='' width=100% height=100% "
                                        "loop=false autoplay=\"false\" autostart='false' "
                                        "></embed></object>");
}

void tst_OldestComponents::soundPlayer()
{
    QFETCH(QString, keys);
    QFETCH(QString, html);
    auto sound = oldest<WebCompSoundData>(QStringLiteral("<html_data>") + keys
                                          + QStringLiteral("</html_data>"));
    QVERIFY(sound);
    QCOMPARE(sound->playerData().playerHtml(), html);
}

void tst_OldestComponents::playersBecomeHtmlCode()
{
    const QString rect = QStringLiteral("<rect x=\"10\" y=\"20\" width=\"100\" height=\"50\"/>");
    // Both classes are converted with and without a link. They are handled through their common
    // base class, which is all that reading and converting require.
    for (const QString &type :
         {QStringLiteral("WebCompVideoData"), QStringLiteral("WebCompSoundData")}) {
        for (const QString &link : {QString(), linkKey(2, QStringLiteral("http://x.org/m"))}) {
            std::unique_ptr<XmlMapping> created(XmlMapping::createInstance(type));
            auto *player = dynamic_cast<WebCompData *>(created.get());
            QVERIFY(player);
            QVERIFY(player->fromXmlString(QStringLiteral("<dump>") + rect
                                              + QStringLiteral("<html_data>") + link
                                              + QStringLiteral("</html_data></dump>"),
                                          QStringLiteral("dump")));
            // Any version: only the final conversion examines it.
            std::unique_ptr<XmlMapping> result(player->migrateComponent(1.0));
            auto *html = dynamic_cast<TlvxDataHtml *>(result.get());
            QVERIFY2(html, qPrintable(type));
            // The HTML component is active even when the player had no link and its code is
            // therefore empty; the component is kept, not dropped.
            QVERIFY(html->htmlData().isActive());
            QCOMPARE(html->htmlData().code().isEmpty(), link.isEmpty());
            QCOMPARE(html->htmlData().code().contains(QLatin1String("http://x.org/m")),
                     !link.isEmpty());
            // Position and size come from the older rectangle in all four cases, so an empty
            // player still holds its place on the page.
            QCOMPARE(html->geometry().pos(), QPoint(10, 20));
            QCOMPARE(html->geometry().size(), QSize(100, 50));
        }
    }
}

VELLORIA_TEST_MAIN(tst_OldestComponents)
#include "tst_OldestComponents.moc"
