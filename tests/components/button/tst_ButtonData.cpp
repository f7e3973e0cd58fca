/*
 * Checks the stored, copied and indexed data of the two button classes without producing any HTML.
 * Most tests fill a button, turn it into XML under one shared root tag and compare either the text
 * or a button read back from it; comparing whole dumps covers every stored field at once. The XML
 * classes have to be registered before a button can be created from its class name, which happens
 * once before the other slots run. The later tests pass a button through resource operations, each
 * prepared for one kind of collection, and look at what the operation gathered.
 */
#include "TestMain.h"
#include "components/button/ButtonXmlClasses.h"
#include "components/button/TlvxDataButton.h"
#include "components/button/TlvxDataButtonV4.h"
#include "components/button/TlvxLanguageDataButton.h"
#include "project/ProjectXmlClasses.h"
#include "project/ResourceReferenceOperation.h"
#include "project/SearchIndexBuilder.h"
#include "project/WebFontGlyphIndex.h"

#include <QTest>

#include <memory>

namespace {

// Writing and reading must use the same root tag, so every test here shares this one.
const QString dumpTag = QStringLiteral("dump");

// A button of every kind of field: label and tooltip in two languages, three personalised
// states, a link and the two flags.
void fill(TlvxDataButton &button)
{
    button.geometry().setPos(QPoint(20, 40));
    button.setSize(QSize(130, 30));
    button.geometry().setZ(7);
    // languageData() adds the item for a language that has none yet, so the loop leaves two items,
    // with labels "Go en" and "Go fr".
    for (const char *code : {"en", "fr"}) {
        TlvxLanguageDataButton *item = button.languageData(QLatin1String(code));
        item->setLabel(QStringLiteral("Go ") + QLatin1String(code));
        item->setTooltip(QStringLiteral("tip ") + QLatin1String(code));
    }
    ButtonGraphicProperties &props = button.graphicProps();
    props.setButtonStyle(ButtonGraphicProperties::GradientStyle);
    props.setCorner(50);
    props.setTextMargin(10);
    props.textStyle().setFamily(QStringLiteral("DejaVu Sans"));
    props.stateNormal().background().color().setColor(QColor("#5c5c5c"));
    props.stateOver().background().color().setColor(QColor("#3d3d3d"));
    props.stateActive().background().color().setColor(QColor("#aa0000"));
    props.stateActive().setPersonalizedBg(true);
    props.stateActive().picto().setRef(QStringLiteral("active.png"));
    props.link().setLinkType(HyperLink::InternalPageLink);
    props.link().setUrl(QStringLiteral("2.wpml"));
    props.link().setAnchor(QStringLiteral("intro"));
    // The two flags get opposite values, so a reader or a copy that swapped them would change the
    // dump.
    props.setEnabledActive(true);
    props.setEnabledOver(false);
}

// Gives null when the XML can't be read, so callers check the pointer before using it.
template<typename Button> std::unique_ptr<Button> readBack(const QString &xml)
{
    auto read = std::make_unique<Button>();
    if (!read->fromXmlString(xml, dumpTag))
        return nullptr;
    return read;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending.
class tst_ButtonData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void storedForm();
    void tooltipKeySpelling();
    void bothGenerationsReadAlike();
    void languageItems();
    void singleLineLabel_data();
    void singleLineLabel();
    void copyTakesEveryField();
    void glyphIndex_data();
    void glyphIndex();
    void searchIndex();
    void resourcesOfStatesAndLink();
};

void tst_ButtonData::initTestCase()
{
    // storedForm() creates its buttons from class names alone, so registration has to come before
    // it.
    registerProjectXmlClasses();
    registerButtonXmlClasses();
}

// Fixes the order of the keys in the stored XML for both classes, then reads the text back and
// expects the same text again.
void tst_ButtonData::storedForm()
{
    for (const char *type : {"TlvxDataButton", "TlvxDataButtonV4"}) {
        std::unique_ptr<XmlMapping> created(XmlMapping::createInstance(QLatin1String(type)));
        auto *button = dynamic_cast<TlvxDataButton *>(created.get());
        QVERIFY(button);
        QCOMPARE(button->className(), QLatin1String(type));
        fill(*button);
        const QString xml = button->toXmlString(dumpTag, true);
        // indexOf() gives -1 for a missing key, and -1 is not greater than this start value or any
        // later position. The single comparison in the loop therefore checks both presence and
        // order.
        qsizetype last = -1;
        for (const char *key : {"<geometry", "<lang_datas", "<background", "<graphic_props",
                                "<unid", "<hidden_langs", "<text_vector"}) {
            const qsizetype at = xml.indexOf(QLatin1String(key));
            QVERIFY2(at > last, key);
            last = at;
        }
        // Each language item: lang, toolip, label.
        const qsizetype lang = xml.indexOf(QLatin1String("<lang val=\"en\""));
        const qsizetype tip = xml.indexOf(QLatin1String("<toolip val=\"tip en\""));
        const qsizetype label = xml.indexOf(QLatin1String("<label val=\"Go en\""));
        // Only lang needs the test against 0: the two others must lie after it, which a result of
        // -1 can't do.
        QVERIFY(lang >= 0 && lang < tip && tip < label);
        QVERIFY(xml.contains(QLatin1String("TlvxLanguageDataButton")));

        std::unique_ptr<TlvxDataButton> read(
            dynamic_cast<TlvxDataButton *>(XmlMapping::createInstance(QLatin1String(type))));
        QVERIFY(read->fromXmlString(xml, dumpTag));
        // A stored field lost or altered while reading would show up as a difference between the
        // two texts.
        QCOMPARE(read->toXmlString(dumpTag, true), xml);
        QCOMPARE(read->languageData(QStringLiteral("fr"))->label(), QStringLiteral("Go fr"));
    }
}

// The tooltip is stored under the key "toolip", and that spelling is part of the file format. A
// text using "tooltip" still reads without an error, but the tooltip comes back empty, so
// correcting the key would lose the tooltips of existing files.
void tst_ButtonData::tooltipKeySpelling()
{
    TlvxDataButton button;
    button.languageData(QStringLiteral("en"))->setTooltip(QStringLiteral("Hello"));
    QString xml = button.toXmlString(dumpTag, true);
    QVERIFY(xml.contains(QLatin1String("<toolip val=\"Hello\"")));
    QVERIFY(!xml.contains(QLatin1String("<tooltip")));
    // The bracket and the trailing blank limit the replacement to the start of the element.
    xml.replace(QLatin1String("<toolip "), QLatin1String("<tooltip "));
    const std::unique_ptr<TlvxDataButton> read = readBack<TlvxDataButton>(xml);
    QVERIFY(read);
    QVERIFY(read->languageData(QStringLiteral("en"))->tooltip().isEmpty());
}

// One stored text, written by the base class, is read by both classes and must give equal dumps.
void tst_ButtonData::bothGenerationsReadAlike()
{
    TlvxDataButton button;
    fill(button);
    const QString xml = button.toXmlString(dumpTag, true);
    const std::unique_ptr<TlvxDataButton> v3 = readBack<TlvxDataButton>(xml);
    const std::unique_ptr<TlvxDataButtonV4> v4 = readBack<TlvxDataButtonV4>(xml);
    QVERIFY(v3 && v4);
    QCOMPARE(v4->toXmlString(dumpTag, true), v3->toXmlString(dumpTag, true));
    // The comparison above only shows that the two readers agree with each other; this one ties
    // the identifier to that of the button written.
    QCOMPARE(v4->unid(), button.unid());
}

// Asking for a language that has no item creates an empty one that carries the language code.
// Asking again returns the same object, so the list stays at one item.
void tst_ButtonData::languageItems()
{
    TlvxDataButton button;
    QCOMPARE(button.languageDataList().items().size(), 0);
    TlvxLanguageDataButton *item = button.languageData(QStringLiteral("de"));
    QVERIFY(item);
    QVERIFY(item->label().isEmpty());
    QVERIFY(item->tooltip().isEmpty());
    QCOMPARE(item->lang(), QStringLiteral("de"));
    // Compares pointers, not contents: a second item with equal fields would fail here.
    QCOMPARE(button.languageData(QStringLiteral("de")), item);
    QCOMPARE(button.languageDataList().items().size(), 1);
}

void tst_ButtonData::singleLineLabel_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");
    QTest::newRow("line feed") << "Read\nmore"
                               << "Read more";
    // Each line feed becomes one blank and runs are not merged, so two line feeds leave two
    // blanks.
    QTest::newRow("two line feeds") << "a\n\nb"
                                    << "a  b";
    QTest::newRow("one line") << "Read more"
                              << "Read more";
}

void tst_ButtonData::singleLineLabel()
{
    QFETCH(QString, label);
    QFETCH(QString, shown);
    TlvxLanguageDataButton item;
    item.setLabel(label);
    QCOMPARE(item.singleLineLabel(), shown);
}

// Copies from the base class into the fourth generation class. The target takes over the data but
// keeps its own class name, and the equal dumps also show that the button's class name is not part
// of the stored text.
void tst_ButtonData::copyTakesEveryField()
{
    TlvxDataButton source;
    fill(source);
    // Not stored, but copied with the record.
    source.graphicProps().fontUsage() = WebFontUsageList(QList<WebFontUsage>{WebFontUsage(
        QStringLiteral("DejaVu Sans"), QStringLiteral("Go"), false, false, QString())});
    TlvxDataButtonV4 target;
    target.copy(source);
    QCOMPARE(target.className(), QStringLiteral("TlvxDataButtonV4"));
    QCOMPARE(target.toXmlString(dumpTag, true), source.toXmlString(dumpTag, true));
    const ButtonGraphicProperties &props = target.graphicProps();
    QCOMPARE(props.stateActive().background().color().toQColor(), QColor("#aa0000"));
    QCOMPARE(props.stateActive().picto().ref(), QStringLiteral("active.png"));
    QCOMPARE(props.stateOver().background().color().toQColor(), QColor("#3d3d3d"));
    QCOMPARE(props.link().anchor(), QStringLiteral("intro"));
    // The font usage is not in the XML, so the dump comparison can't notice its loss and it needs
    // a check of its own.
    QCOMPARE(props.fontUsage().families(), QStringList{"DejaVu Sans"});
    // The copy owns its items.
    source.languageData(QStringLiteral("en"))->setLabel(QStringLiteral("changed"));
    // The source label was changed after the copy; a shared item would now read "changed".
    QCOMPARE(target.languageData(QStringLiteral("en"))->label(), QStringLiteral("Go en"));
}

void tst_ButtonData::glyphIndex_data()
{
    QTest::addColumn<int>("linkType");
    QTest::addColumn<QString>("glyphs");
    // For this link type the ten digits are indexed along with the letters of the label, while a
    // page link needs the label's letters alone.
    QTest::newRow("e-shop card") << int(HyperLink::MarketCardLink) << "0123456789Cart";
    QTest::newRow("page link") << int(HyperLink::InternalPageLink) << "Cart";
}

void tst_ButtonData::glyphIndex()
{
    QFETCH(int, linkType);
    QFETCH(QString, glyphs);
    TlvxDataButton button;
    button.graphicProps().textStyle().setFamily(QStringLiteral("DejaVu Sans"));
    button.graphicProps().textStyle().setBold(true);
    button.graphicProps().link().setLinkType(linkType);
    TlvxLanguageDataButton *item = button.languageData(QStringLiteral("en"));
    item->setLabel(QStringLiteral("Cart"));
    // None of x, y and z is in the expected glyphs: the tooltip does not count towards the font.
    item->setTooltip(QStringLiteral("xyz"));
    ResourceReferenceOperation op;
    op.initIndexationFontGlyph();
    button.applyResourceOperation(&op);
    const QList<WebFontUsage> usages = op.fontGlyphIndex()->usages();
    QCOMPARE(usages.size(), 1);
    // Compared in lower case, so the test does not depend on how the index writes the family name.
    QCOMPARE(usages.first().family().toLower(), QStringLiteral("dejavu sans"));
    QVERIFY(usages.first().isBold());
    QString expected = glyphs;
    // The index lists its glyphs in character order, where digits come before capitals and
    // capitals before small letters: "Cart" stays C, a, r, t.
    std::sort(expected.begin(), expected.end());
    QCOMPARE(usages.first().glyphs(), expected);
}

// Label words are indexed per language, in lower case and sorted, so "Download brochure" gives
// brochure before download. Accents are kept, and the tooltip word must not appear in the records.
void tst_ButtonData::searchIndex()
{
    TlvxDataButton button;
    button.languageData(QStringLiteral("en"))->setLabel(QStringLiteral("Download brochure"));
    button.languageData(QStringLiteral("en"))->setTooltip(QStringLiteral("tooltipword"));
    button.languageData(QStringLiteral("fr"))->setLabel(QStringLiteral("Télécharger"));
    ResourceReferenceOperation op;
    op.initIndexationSearchEngine();
    button.applyResourceOperation(&op);
    const SearchIndexBuilder *index = op.searchIndexBuilder();
    QCOMPARE(index->records(QStringLiteral("en")), (QStringList{"brochure:1", "download:1"}));
    QCOMPARE(index->records(QStringLiteral("fr")), QStringList{"télécharger:1"});
}

void tst_ButtonData::resourcesOfStatesAndLink()
{
    TlvxDataButton button;
    fill(button);
    // fill() switched the look under the mouse off, yet its picture is expected below: collecting
    // references does not depend on that flag.
    button.graphicProps().stateOver().background().image().setRef(QStringLiteral("over.png"));
    ResourceReferenceOperation collect(ResourceReferenceOperation::RETRIEVE_ALL_IMAGE_REF);
    button.applyResourceOperation(&collect);
    QStringList keys = collect.imageKeys();
    // Sorted so that the order in which the states are visited does not matter.
    keys.sort();
    QCOMPARE(keys, (QStringList{"active.png", "over.png"}));

    ResourceReferenceOperation pages;
    pages.initRetrieveAllInternalPages();
    button.applyResourceOperation(&pages);
    // The page is collected by its file name, without the anchor "intro" that fill() gave the
    // link.
    QVERIFY(pages.collectedNames().contains(QStringLiteral("2.wpml")));
}

VELLORIA_TEST_GUILESS_MAIN(tst_ButtonData)
#include "tst_ButtonData.moc"
