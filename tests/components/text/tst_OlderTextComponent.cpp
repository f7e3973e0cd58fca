/*
 * Checks how the older text class is stored and how it is replaced by the current classes.
 * initTestCase registers the class names first, because createInstance and page loading build
 * objects from them. For page tests, loadFixture writes XML to a temporary folder and loads it
 * into a page of the shared project, whose component list then shows the replacement. The other
 * tests work on the data directly: they ask for the blog button, migrate a pasted list, or run
 * resource operations over the text.
 */
#include "TestEnvironment.h"
#include "TestMain.h"
#include "components/shared/ButtonComponent.h"
#include "components/shared/ButtonGraphicProperties.h"
#include "components/text/TextXmlClasses.h"
#include "components/text/TlvxDataRichText.h"
#include "components/text/TlvxLanguageDataRichText.h"
#include "components/text/legacy/TlvxDataText.h"
#include "components/text/legacy/TlvxLanguageDataText.h"
#include "core/xml/XmlMappingRegistration.h"
#include "project/ProjectXmlClasses.h"
#include "project/ResourceReferenceOperation.h"
#include "project/SearchIndexBuilder.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "project/WysiwygClipboardData.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Given both when writing and when reading a dump, so that the two sides agree on the root tag.
const QString dumpTag = QStringLiteral("dump");

// The button family is not part of this area: a button under its registered name that keeps
// what the older text gives it.
class CommentsButton : public TlvxDataGeneric, public ButtonComponent
{
public:
    // Must equal the name registered in initTestCase, since objects of this class are created and
    // saved under it.
    QString className() const override { return QStringLiteral("TlvxDataButton"); }
    ButtonGraphicProperties &graphicProps() override { return props; }
    // A second label for the same code replaces the first, and the map sorts by code, so tests can
    // compare it whole.
    void setLabel(const QString &code, const QString &label) override { labels[code] = label; }

    ButtonGraphicProperties props;
    QMap<QString, QString> labels;
};

} // namespace

class tst_OlderTextComponent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void storedForm();
    void pageReplacesOlderText();
    void withoutBlogTheTextAlone();
    void blogButton();
    void pastedDumpReplaced();
    void pictureReferenceForEveryOperation_data();
    void pictureReferenceForEveryOperation();

private:
    // Gives null if the file cannot be written or the page does not load; callers check that
    // before using the page.
    std::unique_ptr<WebPageData> loadFixture(const QString &text);

    // Declared before the project, so it is destroyed after it: the folder outlasts the project
    // whose path points there.
    QTemporaryDir m_dir;
    std::unique_ptr<WebProject> m_project;
};

void tst_OlderTextComponent::initTestCase()
{
    registerProjectXmlClasses();
    registerTextXmlClasses();
    XmlMappingRegistration::add<CommentsButton>(QStringLiteral("TlvxDataButton"));
    m_project = std::make_unique<WebProject>();
    // QTemporaryDir::path has no closing slash, so one is added to mark the project path as a
    // folder.
    m_project->projectContext().setProjectPath(m_dir.path() + QLatin1Char('/'));
}

std::unique_ptr<WebPageData> tst_OlderTextComponent::loadFixture(const QString &text)
{
    // The same file name serves each call; opening with WriteOnly empties the file, so nothing of
    // an earlier fixture remains.
    const QString path = m_dir.filePath(QStringLiteral("older.wpml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        return nullptr;
    // Closing flushes the buffered text, without which load could read an incomplete file.
    file.close();
    auto page = std::make_unique<WebPageData>(m_project.get(), QStringLiteral("older.wpml"));
    QString error;
    if (!page->load(path, &error))
        return nullptr;
    return page;
}

void tst_OlderTextComponent::storedForm()
{
    // Created by its registered name, the way a reader of stored XML would do it, and not with the
    // constructor.
    std::unique_ptr<XmlMapping> created(XmlMapping::createInstance("TlvxDataText"));
    auto *text = dynamic_cast<TlvxDataText *>(created.get());
    QVERIFY(text);
    QCOMPARE(text->geometry().size(), QSize(100, 100));
    text->setBlogEnabled(true);
    text->setBlogId(QStringLiteral("a1"));
    text->blogButtonColor() = TlvxColor(QColor("#336699"));
    text->languageData(QStringLiteral("en"))->setText(QStringLiteral("<vq_text_04>x"));
    const QString xml = text->toXmlString(dumpTag, true);
    // Starting at -1 lets a key at position 0 pass. A missing key also gives -1, which is not
    // greater than last, so the loop catches absent keys as well as keys out of order.
    qsizetype last = -1;
    for (const char *key : {"<geometry", "<lang_datas", "<lang val", "<text val", "<img_text",
                            "<background", "<data>", "<blog_id", "<enabled_blog",
                            "<blog_col_but_bg1", "<blog_col_button_gloss", "<blog_col_but_text",
                            "<display_text_as_image", "<unid", "<hidden_langs", "<text_vector"}) {
        const qsizetype at = xml.indexOf(QLatin1String(key));
        QVERIFY2(at > last, key);
        last = at;
    }
    QVERIFY(xml.contains(QLatin1String("type=\"TlvxLanguageDataText\"")));
    QVERIFY(!xml.contains(QLatin1String("img_text_tooltip")));

    TlvxDataText read;
    QVERIFY(read.fromXmlString(xml, dumpTag));
    // Writing what was just read must give the identical string, which shows that no stored value
    // is lost or altered. The copy is held to the same string.
    QCOMPARE(read.toXmlString(dumpTag, true), xml);
    TlvxDataText copied;
    copied.copy(read);
    QCOMPARE(copied.toXmlString(dumpTag, true), xml);
    QCOMPARE(copied.blogButtonColor().toQColor(), QColor("#336699"));
}

void tst_OlderTextComponent::pageReplacesOlderText()
{
    QFile fixture(TestEnvironment::fixture("components/text/older_text_page.wpml"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const std::unique_ptr<WebPageData> page = loadFixture(QString::fromUtf8(fixture.readAll()));
    QVERIFY(page);
    // The one older text has become two components, the text first and its comments button after
    // it.
    QCOMPARE(page->components().size(), 2);
    auto *rich = dynamic_cast<TlvxDataRichText *>(page->components().at(0));
    QVERIFY(rich);
    // The new text keeps the identity, place, stacking and margin of the old one.
    QCOMPARE(rich->unid(), QStringLiteral("k3olderx1"));
    QCOMPARE(rich->geometryRect(), QRect(20, 40, 300, 80));
    QCOMPARE(rich->geometry().z(), 12);
    QCOMPARE(rich->settings().textMargin(), 4);
    // The page has no languages: the text of the site's default language ("en" here) is the
    // page's text, under the empty code; the other language's text stays as it was.
    QCOMPARE(rich->getLanguages(), (QStringList{"", "fr"}));
    for (const char *code : {"", "fr"}) {
        const TlvxLanguageDataRichText *item = rich->languageData(QLatin1String(code), false);
        QVERIFY(item);
        QCOMPARE(item->className(), QStringLiteral("TlvxLanguageDataRichText"));
        QVERIFY2(item->text().startsWith(QLatin1String("<vq_text_04>")), qPrintable(item->text()));
        QVERIFY(item->imageTooltip().isEmpty());
    }
    QCOMPARE(rich->languageData("", false)->text(),
             QStringLiteral("<vq_text_04>Read what our readers say"));
    QVERIFY(rich->languageData("fr", false)->plainText().contains(QLatin1String("lecteurs")));

    auto *button = dynamic_cast<CommentsButton *>(page->components().at(1));
    QVERIFY(button);
    // The button sits below the text, flush with its right edge. The text starts at (20, 40) and
    // measures 300 by 80, so x is 20 + 300 - 100 = 220 and y is 40 + 80 = 120.
    QCOMPARE(button->geometryRect(), QRect(220, 120, 100, 25));
    QCOMPARE(button->geometry().z(), 12);
    QCOMPARE(button->props.link().type(), int(HyperLink::BlogLink));
    QCOMPARE(button->props.link().getUrl(), QStringLiteral("article-7"));
    // The labels stay under the site's language codes, although the text's "en" entry has moved to
    // the empty code.
    QCOMPARE(button->labels, (QMap<QString, QString>{{"en", "% comments"}, {"fr", "% comments"}}));

    // Saved, the page holds the current classes only, and the blog keys are gone.
    const QString written = m_dir.filePath(QStringLiteral("written.wpml"));
    QString error;
    QVERIFY2(page->saveToFile(written, QString(), &error), qPrintable(error));
    QFile saved(written);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    // The name TlvxDataRichText does not contain TlvxDataText, so this search finds the older
    // class and not its successor.
    QVERIFY(!text.contains("TlvxDataText"));
    QVERIFY(!text.contains("TlvxLanguageDataText"));
    QVERIFY(!text.contains("blog_col_"));
    QCOMPARE(text.count("<OBJECT type=\"TlvxDataRichText\""), 1);
}

void tst_OlderTextComponent::withoutBlogTheTextAlone()
{
    QFile fixture(TestEnvironment::fixture("components/text/older_text_page.wpml"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(fixture.readAll());
    // replace changes nothing if the fixture writes the key differently. The button would then
    // still be made, and the size check below would fail.
    text.replace(QLatin1String("<enabled_blog val=\"true\"/>"),
                 QLatin1String("<enabled_blog val=\"false\"/>"));
    const std::unique_ptr<WebPageData> page = loadFixture(text);
    QVERIFY(page);
    QCOMPARE(page->components().size(), 1);
    QVERIFY(dynamic_cast<TlvxDataRichText *>(page->components().at(0)));
}

void tst_OlderTextComponent::blogButton()
{
    TlvxDataText text;
    text.geometry().setPos(QPoint(20, 40));
    text.setSize(QSize(300, 80));
    text.geometry().setZ(3);
    text.geometry().setLayer(2);
    text.geometry().setRot(30);
    // Called for its effect: it adds a "de" entry, and the button made later gets a label for that
    // language.
    text.languageData(QStringLiteral("de"));
    // With the blog switched off there is no button, even though the text has a place and a
    // language.
    QVERIFY(!text.createBlogCommentsButton());

    text.setBlogEnabled(true);
    text.blogButtonColor() = TlvxColor(QColor("#336699"));
    text.blogButtonGlossColor() = TlvxColor(QColor("#ff0000"));
    text.blogButtonTextColor() = TlvxColor(QColor("#ffff00"));
    // The caller owns the button, so it goes straight into a unique_ptr.
    std::unique_ptr<TlvxDataGeneric> made(text.createBlogCommentsButton());
    auto *button = dynamic_cast<CommentsButton *>(made.get());
    QVERIFY(button);
    // An empty article id still gives the button, with an empty blog link.
    QCOMPARE(button->props.link().type(), int(HyperLink::BlogLink));
    QVERIFY(button->props.link().getUrl().isEmpty());
    const ButtonGraphicProperties &props = button->props;
    QCOMPARE(props.buttonStyle(), int(ButtonGraphicProperties::AquaStyle));
    QVERIFY(!props.isEnabledOver());
    QCOMPARE(props.stateNormal().background().color().toQColor(), QColor("#336699"));
    QCOMPARE(props.stateNormal().fontColor().toQColor(), QColor("#ffff00"));
    // The 3D colour comes from the background, not from the red gloss colour set above.
    // lighter(150) multiplies the brightness by 1.5, here from 153 to about 230.
    QCOMPARE(props.stateNormal().bg3dColor().toQColor(), QColor("#336699").lighter(150));
    const WysiwygComponentGeometricData &g = button->geometry();
    // Of the text's placement the button takes over z 3, but not the rotation of 30 or the layer
    // 2.
    QCOMPARE(g.rot(), 0);
    QCOMPARE(g.layer(), -1);
    QCOMPARE(g.z(), 3);
    QVERIFY(!g.keepRatio());
    QCOMPARE(button->labels.value("de"), QStringLiteral("% comments"));
}

void tst_OlderTextComponent::pastedDumpReplaced()
{
    TlvxDataText text;
    text.setBlogEnabled(true);
    text.languageData(QStringLiteral("en"))->setText(QStringLiteral("<tlvx_text_02>pasted"));
    // The list holds a heap copy, because migrateComponents replaces entries in place. The local
    // text survives with the same unid for the comparison below.
    QList<XmlMapping *> list{new TlvxDataText(text)};
    WebPageData page(m_project.get(), QStringLiteral("target.wpml"));
    page.migrateComponents(list);
    QCOMPARE(list.size(), 2);
    auto *rich = dynamic_cast<TlvxDataRichText *>(list.at(0));
    QVERIFY(rich);
    QCOMPARE(rich->unid(), text.unid());
    // The older leading tag is rewritten to the current one. The entry stays under "en" here,
    // while in the loaded page the default language moves to the empty code.
    QCOMPARE(rich->languageData("en", false)->text(), QStringLiteral("<vq_text_04>pasted"));
    QVERIFY(dynamic_cast<CommentsButton *>(list.at(1)));
    // The list was migrated but not handed to the page, so the test deletes the new components
    // itself.
    qDeleteAll(list);
}

void tst_OlderTextComponent::pictureReferenceForEveryOperation_data()
{
    QTest::addColumn<bool>("asImage");
    // Both rows share the same expectations: the picture is reported and the words are indexed
    // whether or not the text is shown as a picture.
    QTest::newRow("text shown as text") << false;
    QTest::newRow("text shown as picture") << true;
}

void tst_OlderTextComponent::pictureReferenceForEveryOperation()
{
    QFETCH(bool, asImage);
    TlvxDataText text;
    text.setDisplayTextAsImage(asImage);
    text.languageData(QStringLiteral("en"))->setText(QStringLiteral("<vq_text_04>Hello world"));
    ResourceReferenceOperation collect(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    text.applyResourceOperation(&collect);
    // The file name joins the text's unid and the language code: unid k3olderx1 would give
    // vq_k3olderx1_en_text.png. One language entry means one picture.
    const QString name = QStringLiteral("vq_") + text.unid() + QStringLiteral("_en_text.png");
    QCOMPARE(collect.imageKeys(), QStringList{name});

    ResourceReferenceOperation search;
    // Turns a default operation into an indexing one; this has to come before the text is visited,
    // since the index builder is read afterwards.
    search.initIndexationSearchEngine();
    text.applyResourceOperation(&search);
    // The words are recorded in lower case under their language, and the leading tag of the stored
    // text leaves no record.
    QCOMPARE(search.searchIndexBuilder()->records(QStringLiteral("en")),
             (QStringList{"hello:1", "world:1"}));
}

VELLORIA_TEST_MAIN(tst_OlderTextComponent)
#include "tst_OlderTextComponent.moc"
