/*
 * Checks that components of the older page format are read from XML and converted into their
 * current counterparts with the expected values. Most tests build an older component from a short
 * XML fragment through older(), pass it to converted(), which calls migrateComponent(2.5), and
 * compare the typed result field by field. rectKey() and borderKey() write the shared parts of
 * these fragments, and colourText() makes colours comparable. The tests share no member state;
 * they depend on initTestCase() having registered the component classes first. Further tests cover
 * copying, font size rounding and the player markup, which conversion relies on or has to
 * preserve.
 */
#include "LegacyTestClasses.h"
#include "TestMain.h"

#include "components/button/TlvxDataAnchor.h"
#include "components/button/TlvxDataButton.h"
#include "components/button/TlvxDataColorZone.h"
#include "components/button/TlvxLanguageDataButton.h"
#include "components/forms/TlvxDataContactForm.h"
#include "components/forms/TlvxDataForm.h"
#include "components/forms/TlvxLanguageDataContactForm.h"
#include "components/forms/TlvxLanguageDataForm.h"
#include "components/image/TlvxDataImage.h"
#include "components/image/TlvxLanguageDataImage.h"
#include "components/legacy/LanguageDependantDataAdvButton.h"
#include "components/legacy/LanguageDependantDataForm.h"
#include "components/legacy/LanguageDependantDataImage.h"
#include "components/legacy/LanguageDependantDataPhotoAlbum.h"
#include "components/legacy/LanguageDependantDataText.h"
#include "components/legacy/OlderComponentConversion.h"
#include "components/legacy/OlderTextRepairs.h"
#include "components/legacy/WebCompAdvButtonData.h"
#include "components/legacy/WebCompAnchorData.h"
#include "components/legacy/WebCompColorizedZoneData.h"
#include "components/legacy/WebCompCounterData.h"
#include "components/legacy/WebCompDynamicMenuData.h"
#include "components/legacy/WebCompFlashSoundData.h"
#include "components/legacy/WebCompFlashVideoData.h"
#include "components/legacy/WebCompFormData.h"
#include "components/legacy/WebCompFormDataV3.h"
#include "components/legacy/WebCompFrameData.h"
#include "components/legacy/WebCompGalleryData.h"
#include "components/legacy/WebCompHTMLData.h"
#include "components/legacy/WebCompImageData.h"
#include "components/legacy/WebCompPhotoAlbumData.h"
#include "components/legacy/WebCompSlideshowData.h"
#include "components/legacy/WebCompTextData.h"
#include "components/legacy/WebCompVideoDataV3.h"
#include "components/media/TlvxDataFrame.h"
#include "components/media/TlvxDataHtml.h"
#include "components/media/TlvxDataSound.h"
#include "components/media/TlvxDataVideo.h"
#include "components/menu/TlvxDataDynMenu.h"
#include "components/photoalbum/TlvxDataPhotoAlbum.h"
#include "components/photoalbum/TlvxLanguageDataPhotoAlbum.h"
#include "components/text/TextCompDocument.h"
#include "components/text/TlvxDataRichText.h"
#include "components/text/TlvxLanguageDataRichText.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>

#include <memory>

// Qt Test finds the tests through the private slots and runs them in the order declared here. A
// slot whose name has a partner ending in _data runs once per row of that partner's table, so the
// two names must change together. A new test has to be declared in this section to be run.
class tst_OlderComponents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void commonSteps_data();
    void commonSteps();
    void otherVersionsConvertIntoNothing();
    void languageItems();
    void image();
    void form();
    void mailForm();
    void menu();
    void colourZoneAndFrame();
    void copiesKeepEveryField();
    void htmlCode();
    void fontSizes_data();
    void fontSizes();
    void text();
    void textFromRichText();
    void advancedButton();
    void photoAlbum();
    void players();
    void pluginVideo_data();
    void pluginVideo();
    void anchor();
    void slideshow();
    void gallery();
};

namespace {

// An older component read from the keys of its element.
template<class T> std::unique_ptr<T> older(const QString &keys)
{
    // The element name given to fromXmlString() must match the wrapper, so both use dump. Passing
    // an empty string for the keys reads an empty element, which is how the tests get at a
    // component's defaults.
    auto component = std::make_unique<T>();
    const bool read = component->fromXmlString(
        QStringLiteral("<dump>") + keys + QStringLiteral("</dump>"), QStringLiteral("dump"));
    // A failed read gives null, so a test verifies the pointer before looking at fields; otherwise
    // a malformed fragment would end in a null dereference instead of a reported failure.
    return read ? std::move(component) : nullptr;
}

// Converts with version 2.5 and hands over the result as T. Null means either that the conversion
// gave nothing or that it gave an object of another class, so a QVERIFY on the returned pointer
// checks the target class too.
template<class T> std::unique_ptr<T> converted(WebCompData &component)
{
    // migrateComponent() returns a raw pointer that the caller has to delete, so it is wrapped at
    // once. Ownership is released only after the cast has succeeded; an object of an unexpected
    // class stays with result and is deleted on return.
    std::unique_ptr<XmlMapping> result(component.migrateComponent(2.5));
    auto *typed = dynamic_cast<T *>(result.get());
    if (typed)
        result.release();
    return std::unique_ptr<T>(typed);
}

// Writes width and height, not the far corner. QRect built from two points counts both ends, so
// points (10, 20) and (109, 69) give width 100 and height 50, and a default QRect gives 0 for all
// four values.
QString rectKey(const QRect &rect)
{
    return QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"/>")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// The size goes inside bg_properties, the element that also holds border colour and gradient. A
// test that needs those as well writes the whole element itself instead of adding a second one.
QString borderKey(int size)
{
    return QStringLiteral("<bg_properties><border_size val=\"%1\"/></bg_properties>").arg(size);
}

// Gives eight hex digits with alpha first, such as #ffbe320c. Comparing this text looks at the
// 8-bit channels alone, while QColor's own comparison also takes in how the colour is specified
// internally.
QString colourText(const QColor &color)
{
    return color.name(QColor::HexArgb);
}

} // namespace

// Qt Test calls this once before the first test. Later tests create components by class name and
// read language items by their type attribute, so the registration has to come first.
void tst_OlderComponents::initTestCase()
{
    registerLegacyTestClasses();
}

// Lists, per older class, the rectangle and border put in and the size and kept-ratio size
// expected out. The size is the plain rectangle size in each row; the rows differ in how the
// kept-ratio size comes about.
void tst_OlderComponents::commonSteps_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("border");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("ratio");
    // Both corners belong to the rectangle, so this is 100 x 50 at (10, 20), not 99 x 49.
    const QRect rect(QPoint(10, 20), QPoint(109, 69));
    // The border is taken off on both sides: 100 - 2 * 3 = 94 and 50 - 2 * 3 = 44. The mail form,
    // menu and button rows follow the same sum with a border of 2, for example 200 x 30 becoming
    // 196 x 26.
    QTest::newRow("image, border")
        << "WebCompImageData" << rect << 3 << QSize(100, 50) << QSize(94, 44);
    // A null rectangle with no border must stay at 0 x 0.
    QTest::newRow("default rectangle")
        << "WebCompFormData" << QRect() << 0 << QSize(0, 0) << QSize(0, 0);
    QTest::newRow("mail form") << "WebCompFormDataV3" << rect << 2 << QSize(100, 50)
                               << QSize(96, 46);
    QTest::newRow("menu") << "WebCompDynamicMenuData" << QRect(QPoint(0, 0), QPoint(199, 29)) << 2
                          << QSize(200, 30) << QSize(196, 26);
    QTest::newRow("button") << "WebCompAdvButtonData" << QRect(QPoint(0, 0), QPoint(99, 39)) << 2
                            << QSize(100, 40) << QSize(96, 36);
    // Colour zone and text do not derive the ratio from the rectangle: 100 x 100 is expected
    // although the component is 100 x 50 with a border of 3.
    QTest::newRow("colour zone keeps its ratio")
        << "WebCompColorizedZoneData" << rect << 3 << QSize(100, 50) << QSize(100, 100);
    QTest::newRow("text keeps its ratio")
        << "WebCompTextData" << rect << 3 << QSize(100, 50) << QSize(100, 100);
    // Here the border is not subtracted, so size and ratio are equal. The html code, sound and
    // anchor rows expect the same; a border of 3 is given in order to show that it has no effect.
    QTest::newRow("frame, border ignored")
        << "WebCompFrameData" << rect << 3 << QSize(100, 50) << QSize(100, 50);
    QTest::newRow("html code, border ignored")
        << "WebCompHTMLData" << rect << 3 << QSize(100, 50) << QSize(100, 50);
    QTest::newRow("sound") << "WebCompFlashSoundData" << rect << 3 << QSize(100, 50)
                           << QSize(100, 50);
    QTest::newRow("anchor") << "WebCompAnchorData" << rect << 3 << QSize(100, 50) << QSize(100, 50);
}

// Runs the conversion steps shared by the component classes: geometry, z order, hidden languages
// and the new id. It works through the base classes, so a row needs nothing more than the class
// name.
void tst_OlderComponents::commonSteps()
{
    QFETCH(QString, className);
    QFETCH(QRect, rect);
    QFETCH(int, border);
    // The object owns the instance and component is a second view of it, which stays valid as long
    // as object lives. An unknown class name or one that is not an older component ends at the
    // QVERIFY below.
    std::unique_ptr<XmlMapping> object(XmlMapping::createInstance(className));
    auto *component = dynamic_cast<WebCompData *>(object.get());
    QVERIFY(component);
    QVERIFY(component->fromXmlString(
        QStringLiteral("<dump>%1<z_index val=\"7\"/><hidden_lang><OBJECT val=\"de\"/>"
                       "<OBJECT val=\"fr\"/></hidden_lang>%2<unid val=\"olderunid\"/></dump>")
            .arg(rectKey(rect), borderKey(border)),
        QStringLiteral("dump")));
    std::unique_ptr<TlvxDataGeneric> current = converted<TlvxDataGeneric>(*component);
    QVERIFY(current);
    // The older class itself names the class it converts into; this ties that name to the object
    // really created.
    QCOMPARE(current->className(), component->conversionClassName());
    const WysiwygComponentGeometricData &geometry = current->geometry();
    QCOMPARE(geometry.pos(), rect.topLeft());
    // QTEST compares with the column of the given name in the current row, which is why size and
    // ratio are not fetched above.
    QTEST(geometry.size(), "size");
    QTEST(geometry.keptRatioSize(), "ratio");
    QCOMPARE(geometry.z(), 7);
    // The fragment has no rotation or layer key, so these are the values that conversion must
    // leave: rotation 0 and layer -1.
    QCOMPARE(geometry.rot(), 0);
    QCOMPARE(geometry.layer(), -1);
    QCOMPARE(current->hiddenLanguages(), QStringList({"de", "fr"}));
    // The converted component gets an id of its own. The stored olderunid must not be carried
    // over, unlike in a plain copy, which keeps the id.
    QVERIFY(!current->unid().isEmpty());
    QVERIFY(current->unid() != QLatin1String("olderunid"));
}

// Conversion answers to the version asked for. Version 2.4 must give null for these classes, and
// callers have to be ready for that.
void tst_OlderComponents::otherVersionsConvertIntoNothing()
{
    for (const char *className :
         {"WebCompImageData", "WebCompTextData", "WebCompHTMLData", "WebCompFlashVideoData",
          "WebCompCounterData", "WebCompAnchorData", "WebCompFormDataV3"}) {
        std::unique_ptr<XmlMapping> object(
            XmlMapping::createInstance(QString::fromLatin1(className)));
        auto *component = dynamic_cast<WebCompData *>(object.get());
        // The class name serves as the failure message, since the loop has no data rows that would
        // tell which class failed.
        QVERIFY2(component, className);
        std::unique_ptr<XmlMapping> result(component->migrateComponent(2.4));
        QVERIFY2(!result, className);
    }
    // The counter has no current counterpart: version 2.5 gives null for it as well. Its default
    // look code A matters to the copy test, which stores C so that a lost value would show.
    WebCompCounterData counter;
    QCOMPARE(counter.counterData().aspectCode(), QStringLiteral("A"));
    std::unique_ptr<XmlMapping> result(counter.migrateComponent(2.5));
    QVERIFY(!result);
}

// Covers the texts kept per language: reading them, showing them and merging them into a current
// component that already has languages.
void tst_OlderComponents::languageItems()
{
    // The &#10; reference puts a real line break into the tooltip. A break typed directly into an
    // XML attribute would be turned into a blank by the parser, and the difference checked below
    // would vanish.
    auto image = older<WebCompImageData>(QStringLiteral(
        "<data_depend_lang><OBJECT type=\"LanguageDependantDataImage\"><lang val=\"en\"/>"
        "<toolip val=\"Sea&#10;view\"/></OBJECT><OBJECT type=\"LanguageDependantDataImage\">"
        "<lang val=\"fr\"/><toolip val=\"Mer\"/></OBJECT></data_depend_lang>"));
    QVERIFY(image);
    auto *en = dynamic_cast<LanguageDependantDataImage *>(
        image->languageData(QStringLiteral("en"), false, nullptr));
    QVERIFY(en);
    // tooltip() of the older item shows the line break as a blank, so Sea, break, view reads as
    // one line.
    QCOMPARE(en->tooltip(), QStringLiteral("Sea view"));

    // A language the current component holds already is filled in place.
    TlvxDataImage current;
    // The target starts with de, which the source lacks, and en, which both have. That covers a
    // language left alone, one overwritten and one added.
    current.languageData(QStringLiteral("de"))->setTooltip(QStringLiteral("See"));
    current.languageData(QStringLiteral("en"))->setTooltip(QStringLiteral("former"));
    OlderComponentConversion::copyLanguageItems(*image, &current,
                                                QStringLiteral("TlvxLanguageDataImage"));
    // The languages de and en keep their places and fr is appended. A duplicate en entry would
    // show up in this list.
    QCOMPARE(current.getLanguages(), QStringList({"de", "en", "fr"}));
    // The stored text goes over as it is; the older item shows it on one line.
    QCOMPARE(current.languageData(QStringLiteral("en"))->tooltip(), QStringLiteral("Sea\nview"));
    QCOMPARE(current.languageData(QStringLiteral("fr"))->tooltip(), QStringLiteral("Mer"));
}

// Converts a picture component with a border, a link and a roll-over picture, then one with no
// keys at all to check the defaults.
void tst_OlderComponents::image()
{
    // The corners (0, 0) and (199, 149) make 200 x 150. With a border of 2 the kept-ratio size
    // becomes 196 x 146.
    auto image = older<WebCompImageData>(
        rectKey(QRect(QPoint(0, 0), QPoint(199, 149))) + borderKey(2)
        + QStringLiteral("<link><url val=\"2.wpml\"/><type val=\"1\"/><anchor val=\"top\"/>"
                         "</link><roll_over><img><ref val=\"missing.png\"/></img>"
                         "<opacity val=\"40\"/></roll_over><freezed_ratio val=\"false\"/>"));
    QVERIFY(image);
    std::unique_ptr<TlvxDataImage> current = converted<TlvxDataImage>(*image);
    QVERIFY(current);
    QCOMPARE(current->geometry().size(), QSize(200, 150));
    // Without a readable picture the kept-ratio size stays border-compensated.
    QCOMPARE(current->geometry().keptRatioSize(), QSize(196, 146));
    QVERIFY(!current->geometry().keepRatio());
    // The reference is carried over as text, even though no file of that name has been provided.
    QCOMPARE(current->rollOver().image().ref(), QStringLiteral("missing.png"));
    QCOMPARE(current->rollOver().opacity(), 40);
    QCOMPARE(current->link().getUrl(), QStringLiteral("2.wpml"));
    QCOMPARE(current->link().anchor(), QStringLiteral("top"));
    QCOMPARE(current->background().borderSize(), 2);
    QVERIFY(!current->useFancybox());

    // With no freezed_ratio key the ratio is frozen, and this default has to reach the current
    // component as keepRatio(). The first half of the test stores false, so both values are
    // covered.
    auto frozen = older<WebCompImageData>(QString());
    QVERIFY(frozen->freezedRatio());
    QVERIFY(frozen->hasNoImage());
    QVERIFY(converted<TlvxDataImage>(*frozen)->geometry().keepRatio());
}

// Checks the older form: the stored defaults of one field, how labels are split and cleaned, and
// the conversion into a contact form.
void tst_OlderComponents::form()
{
    FormFieldItem field;
    // simplified() folds line breaks and indentation into single blanks, so the comparison rests
    // on keys, values and their order, not on the layout of the XML.
    QCOMPARE(field.toXmlString(QStringLiteral("dump"), false).simplified(),
             QStringLiteral("<dump> <type val=\"1\"/> <is_mandatory val=\"false\"/> "
                            "<max_char val=\"512\"/> <align val=\"4\"/> <height val=\"-1\"/> "
                            "</dump>"));

    // The three fields cover explicit keys, a type of 0 that must not be taken for a missing one,
    // and an empty OBJECT that still counts as a field.
    auto form = older<WebCompFormData>(QStringLiteral(
        "<data_depend_lang><OBJECT type=\"LanguageDependantDataForm\"><lang val=\"en\"/>"
        "<labels val=\"a;;c\"/></OBJECT><OBJECT type=\"LanguageDependantDataForm\">"
        "<lang val=\"fr\"/><labels val=\"x;y;z\"/></OBJECT></data_depend_lang>"
        "<nb_form_fields val=\"3\"/><form_items><OBJECT><type val=\"4\"/>"
        "<is_mandatory val=\"true\"/></OBJECT><OBJECT><type val=\"0\"/></OBJECT><OBJECT/>"
        "</form_items><file_form_post><ref val=\"post.php\"/></file_form_post>"
        "<form_email_title val=\"Hello\"/><form_email val=\"a@b.c\"/>"
        "<form_button_props><button_style val=\"2\"/></form_button_props>"));
    QVERIFY(form);
    auto *en = dynamic_cast<LanguageDependantDataForm *>(
        form->languageData(QStringLiteral("en"), false, nullptr));
    QVERIFY(en);
    // An empty label keeps its field's place.
    QCOMPARE(en->labels(), QStringList({"a", "", "c"}));
    // Line breaks inside a label are removed without a blank in their place: two, break, lines
    // becomes twolines.
    en->setLabels({QStringLiteral("two\nlines")});
    QCOMPARE(en->labels(), QStringList({"twolines"}));
    // The original labels are put back because the conversion below reads this same component and
    // its en labels are compared again.
    en->setLabels({"a", "", "c"});
    // The fragment has no key for the reset field or the two field colours, so these are the
    // defaults, and they are expected again after conversion.
    QVERIFY(form->hasResetField());
    QCOMPARE(form->fieldBgColor(), QColor(100, 100, 100, 150));
    QCOMPARE(form->fieldBorderColor(), QColor(100, 100, 100, 255));

    std::unique_ptr<TlvxDataContactForm> current = converted<TlvxDataContactForm>(*form);
    QVERIFY(current);
    QCOMPARE(current->nbFormFields(), 3);
    QCOMPARE(current->formItems().size(), 3);
    QCOMPARE(current->formItems().at(0).type(), 4);
    QVERIFY(current->formItems().at(0).isMandatory());
    QCOMPARE(current->formItems().at(1).type(), 0);
    QCOMPARE(current->formEmail(), QStringLiteral("a@b.c"));
    QCOMPARE(current->formEmailTitle(), QStringLiteral("Hello"));
    QCOMPARE(current->buttonProperties().buttonStyle(), 2);
    QVERIFY(current->hasResetField());
    QCOMPARE(current->fieldBgColor().toQColor(), QColor(100, 100, 100, 150));
    // The colour arrives as a fixed value, not as one that follows the theme.
    QVERIFY(!current->fieldBgColor().isDynamic());
    QCOMPARE(current->fieldBorderColor().toQColor(), QColor(100, 100, 100, 255));
    QCOMPARE(current->languageData(QStringLiteral("en"))->labels(), QStringList({"a", "", "c"}));
    QCOMPARE(current->languageData(QStringLiteral("fr"))->labels(), QStringList({"x", "y", "z"}));
    // The reference to the older post script must not survive; the stored form of the new script
    // element is searched for its name.
    QVERIFY(!current->postScript().toXmlString("dump", false).contains("post.php"));
}

// The later mail form converts into TlvxDataForm, not into the contact form that form() expects,
// and also carries field heights and a text style.
void tst_OlderComponents::mailForm()
{
    auto form = older<WebCompFormDataV3>(QStringLiteral(
        "<unid val=\"olderunid\"/><data_depend_lang>"
        "<OBJECT type=\"LanguageDependantDataFormV3\"><lang val=\"en\"/>"
        "<labels val=\"a;;c\"/></OBJECT></data_depend_lang>"
        "<nb_form_fields val=\"3\"/><form_items><OBJECT><type val=\"4\"/><height val=\"40\"/>"
        "<is_mandatory val=\"true\"/></OBJECT><OBJECT><type val=\"0\"/></OBJECT><OBJECT/>"
        "</form_items><file_form_post><ref val=\"post.php\"/></file_form_post>"
        "<field_text_style><size val=\"17\"/></field_text_style>"
        "<field_edit_text_style><size val=\"31\"/></field_edit_text_style>"
        "<field_bg_color val=\"#102030\"/><form_email_title val=\"Hello\"/>"
        "<form_email val=\"a@b.c\"/><has_reset_field val=\"false\"/>"));
    QVERIFY(form);
    std::unique_ptr<TlvxDataForm> current = converted<TlvxDataForm>(*form);
    QVERIFY(current);
    QCOMPARE(current->nbFormFields(), 3);
    QCOMPARE(current->formItems().size(), 3);
    QCOMPARE(current->formItems().at(0).type(), 4);
    QCOMPARE(current->formItems().at(0).height(), 40);
    QVERIFY(current->formItems().at(0).isMandatory());
    // The third field is an empty OBJECT, so no height is stored for it and 25 is expected after
    // conversion. The first field stores 40 and keeps it.
    QCOMPARE(current->formItems().at(2).height(), 25);
    QCOMPARE(current->formEmail(), QStringLiteral("a@b.c"));
    QCOMPARE(current->formEmailTitle(), QStringLiteral("Hello"));
    QVERIFY(!current->hasResetField());
    QCOMPARE(current->fieldTextStyle().size(), 17.0);
    QCOMPARE(current->fieldBgColor().toQColor(), QColor(0x10, 0x20, 0x30));
    QVERIFY(!current->fieldBgColor().isDynamic());
    // The result is a pointer that may be null, so it is verified before the labels are read
    // through it.
    const TlvxLanguageDataForm *en = current->storedLanguageData(QStringLiteral("en"));
    QVERIFY(en);
    QCOMPARE(en->labels(), QStringList({"a", "", "c"}));
    // The older item has no values to give. The expected result is a list holding one empty
    // string, which is not the same as an empty list.
    QCOMPARE(en->defaultValues(), QStringList{QString()});
    QCOMPARE(en->values(), QStringList{QString()});
    // A script of its own; the older one and the edit style are left behind.
    QVERIFY(current->unid() != QLatin1String("olderunid"));
    // The new form's post file must be the one named by its own phpFileName(), so the two are
    // compared with each other instead of with a fixed name.
    QCOMPARE(current->postFile().definitionFileName(), current->phpFileName());
    const QString stored = current->toXmlString("dump", false);
    // The edit style's size as a value of its own: the new script's random id may hold "31".
    QVERIFY(!stored.contains("post.php") && !stored.contains("\"31\""));
}

// The older menu keeps its entries and its look in one menu_data element. The test checks that
// both parts are read, copied and converted.
void tst_OlderComponents::menu()
{
    // The tree has two entries at the top and one below the second. The text size 17 and the
    // orientation 1 stand for the design part.
    auto menu = older<WebCompDynamicMenuData>(QStringLiteral(
        "<bg_properties><gradient><col1><col val=\"ff0000\"/></col1></gradient></bg_properties>"
        "<data_depend_lang><OBJECT type=\"DynMenuLanguageDependantData\"><lang val=\"en\"/>"
        "<index_visible_topmenu val=\"1\"/></OBJECT></data_depend_lang>"
        "<menu_data><childs><OBJECT/><OBJECT><childs><OBJECT/></childs></OBJECT></childs>"
        "<root_style><text_style><size val=\"17\"/></text_style></root_style>"
        "<menu_orientation val=\"1\"/></menu_data>"));
    QVERIFY(menu);
    // One element feeds the tree and the design alike.
    QCOMPARE(menu->menuTree().childs().size(), 2);
    QCOMPARE(menu->design().rootStyle().textStyle().size(), 17.0);
    // The colour zone test reads a colour written in the same way as valid, so the point here is
    // that a menu does not keep the gradient. The border size in the same element still counts:
    // commonSteps() subtracts it for the kept-ratio size.
    QVERIFY(!menu->background()->gradient().col1().isValid());

    // A copy keeps the design too, although the stored form names tree and design alike.
    WebCompDynamicMenuData copy;
    copy.copyFrom(*menu);
    // clone() gives a raw pointer that the caller owns. It is tested next to copyFrom() because
    // both ways of copying have to keep the tree, the design and the language items.
    const std::unique_ptr<XmlMapping> cloned(menu->clone());
    auto *clone = dynamic_cast<WebCompDynamicMenuData *>(cloned.get());
    QVERIFY(clone);
    for (WebCompDynamicMenuData *other : {&copy, clone}) {
        QCOMPARE(other->menuTree().childs().size(), 2);
        QCOMPARE(other->design().rootStyle().textStyle().size(), 17.0);
        QCOMPARE(other->design().orientation(), 1);
        // A copy keeps the id, while converting gives a new one.
        QCOMPARE(other->unid(), menu->unid());
        QVERIFY(other->languageData(QStringLiteral("en"), false, nullptr));
    }

    std::unique_ptr<TlvxDataDynMenu> current = converted<TlvxDataDynMenu>(*menu);
    QVERIFY(current);
    QCOMPARE(current->menuTree().childs().size(), 2);
    QCOMPARE(current->menuTree().childs().at(1).childs().size(), 1);
    QCOMPARE(current->design().rootStyle().textStyle().size(), 17.0);
    QCOMPARE(current->design().orientation(), 1);
    QVERIFY(!current->background().gradient().col1().isValid());
    QVERIFY(current->getLanguageData(QStringLiteral("en"), false, QString()));
}

// Covers unset colours in a zone and the link of a frame, including a frame that has none.
void tst_OlderComponents::colourZoneAndFrame()
{
    auto zone = older<WebCompColorizedZoneData>(
        rectKey(QRect(0, 0, 300, 200))
        + QStringLiteral("<bg_properties><border_size val=\"1\"/><border_color><col val=\"\"/>"
                         "</border_color><gradient><col1><col val=\"00ff00\"/></col1>"
                         "<col2><col val=\"zz\"/></col2></gradient></bg_properties>"));
    QVERIFY(zone);
    // Both colours are set to an invalid QColor after reading, so the check does not depend on how
    // the parser treats the unusual colour values in the fragment.
    zone->background()->borderColor().setColor(QColor());
    zone->background()->gradient().col2().setColor(QColor());
    std::unique_ptr<TlvxDataColorZone> current = converted<TlvxDataColorZone>(*zone);
    QVERIFY(current);
    // An invalid colour has to arrive as fully transparent black, with all four channels 0. Opaque
    // black would paint a border or gradient that the older zone did not have.
    QCOMPARE(current->background().borderColor().toQColor(), QColor(0, 0, 0, 0));
    QCOMPARE(current->background().gradient().col2().toQColor(), QColor(0, 0, 0, 0));
    QCOMPARE(colourText(current->background().gradient().col1().toQColor()),
             colourText(QColor(0, 255, 0)));
    QCOMPARE(current->background().borderSize(), 1);
    QVERIFY(!current->link().isDefined());

    auto frame = older<WebCompFrameData>(QStringLiteral(
        "<bg_properties><border_size val=\"4\"/></bg_properties><frame_data><link>"
        "<url val=\"3.wpml\"/><type val=\"1\"/><opening val=\"1\"/><anchor val=\"news\"/>"
        "</link></frame_data>"));
    QVERIFY(frame);
    std::unique_ptr<TlvxDataFrame> currentFrame = converted<TlvxDataFrame>(*frame);
    QVERIFY(currentFrame);
    // type() gives an int, and QCOMPARE needs the same type on both sides, hence the cast of the
    // enum value. The stored type 1 is the link to an internal page.
    QCOMPARE(currentFrame->link().type(), int(HyperLink::InternalPageLink));
    QCOMPARE(currentFrame->link().getUrl(), QStringLiteral("3.wpml"));
    QCOMPARE(currentFrame->link().anchor(), QStringLiteral("news"));
    QCOMPARE(currentFrame->link().opening(), 1);
    // The stored border of 4 is dropped for frames, which agrees with the kept-ratio size ignoring
    // the border in commonSteps().
    QCOMPARE(currentFrame->background().borderSize(), 0);

    // An empty frame_data element leaves the link type at 0.
    auto unlinked = older<WebCompFrameData>(QStringLiteral("<frame_data/>"));
    QCOMPARE(unlinked->frameData().link().type(), 0);
}

// A copy converts exactly as its original: same id, same link, same counter look.
void tst_OlderComponents::copiesKeepEveryField()
{
    const QString base = rectKey(QRect(4, 5, 60, 40)) + QStringLiteral("<unid val=\"older\"/>");
    // Holds the checks common to the three classes. A failing QCOMPARE returns from this lambda
    // only; the test is marked as failed, but the statements after the call still run.
    const auto copied = [](WebCompData &original, WebCompData &copy) {
        copy.copyFrom(original);
        QCOMPARE(copy.unid(), original.unid());
        // conversionUnid() is compared separately from unid(), since a copy could keep one and
        // lose the other.
        QCOMPARE(copy.conversionUnid(), original.conversionUnid());
        QCOMPARE(copy.rect(), original.rect());
    };

    auto zone = older<WebCompColorizedZoneData>(base);
    QVERIFY(zone);
    WebCompColorizedZoneData zoneCopy;
    copied(*zone, zoneCopy);

    auto frame = older<WebCompFrameData>(
        base
        + QStringLiteral("<frame_data><link><url val=\"3.wpml\"/><type val=\"1\"/>"
                         "<anchor val=\"news\"/></link></frame_data>"));
    QVERIFY(frame);
    WebCompFrameData frameCopy;
    copied(*frame, frameCopy);
    QCOMPARE(frameCopy.frameData().link(), frame->frameData().link());

    auto counter = older<WebCompCounterData>(
        base
        + QStringLiteral("<counter_data><aspect_code val=\"C\"/>"
                         "<original_heigth val=\"24\"/></counter_data>"));
    QVERIFY(counter);
    WebCompCounterData counterCopy;
    copied(*counter, counterCopy);
    // C differs from the default A, so this cannot pass by accident on a copy that was left at its
    // defaults.
    QCOMPARE(counterCopy.counterData().aspectCode(), QStringLiteral("C"));
    QCOMPARE(counterCopy.counterData().height(), 24);
}

// Checks the conversion of free html code, its active flag and its attached files.
void tst_OlderComponents::htmlCode()
{
    auto html = older<WebCompHTMLData>(
        borderKey(5)
        + QStringLiteral("<html_data><code val=\"TOLVEX_URL[map.pdf] here\"/>"
                         "<active val=\"false\"/><attached_files><OBJECT><url val=\"map.pdf\"/>"
                         "<type val=\"4\"/></OBJECT></attached_files></html_data>"));
    QVERIFY(html);
    std::unique_ptr<TlvxDataHtml> current = converted<TlvxDataHtml>(*html);
    QVERIFY(current);
    // The marker in front of the brackets changes its name, while the file name inside and the
    // text after it stay as they were.
    QCOMPARE(current->htmlData().code(), QStringLiteral("VQ_INTERN_URL[map.pdf] here"));
    QVERIFY(!current->htmlData().isActive());
    QCOMPARE(current->htmlData().attachedFiles().size(), 1);
    QCOMPARE(current->htmlData().attachedFiles().first().getUrl(), QStringLiteral("map.pdf"));
    // The fragment stores a border of 5, and the current component must end up with none.
    QCOMPARE(current->background().borderSize(), 0);
    QVERIFY(current->description().isEmpty());
}

// Shows what normalizeFontSizes() rewrites and what it must leave alone. A matching size is
// rounded to two significant digits: 13.333 becomes 13, 156 becomes 160 and 7.5 stays.
void tst_OlderComponents::fontSizes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normalised");
    QTest::newRow("fraction") << "<span style=\"font-size:13.333pt;\">"
                              << "<span style=\"font-size:13pt;\">";
    QTest::newRow("whole number stays") << "font-size:12pt;"
                                        << "font-size:12pt;";
    // Two significant digits of 100 could be written as 1e+02, which is no use in this markup; the
    // plain number is expected.
    QTest::newRow("no exponent") << "font-size:100pt;"
                                 << "font-size:100pt;";
    QTest::newRow("rounded up") << "font-size:156pt;"
                                << "font-size:160pt;";
    QTest::newRow("one decimal") << "font-size:7.5pt;"
                                 << "font-size:7.5pt;";
    // A run of digits and dots that is not a number has to come back unchanged. The blank after
    // the colon, upper case and the px unit in the next rows also keep a size from being
    // rewritten.
    QTest::newRow("no number") << "font-size:12..5pt;"
                               << "font-size:12..5pt;";
    QTest::newRow("blank after colon") << "font-size: 12.25pt;"
                                       << "font-size: 12.25pt;";
    QTest::newRow("upper case") << "FONT-SIZE:12.25PT;"
                                << "FONT-SIZE:12.25PT;";
    QTest::newRow("other unit") << "font-size:12.25px;"
                                << "font-size:12.25px;";
    // Replacing 9.96 by 10 shortens the text by two characters, so the search for the second size
    // has to continue from the right place in the changed text.
    QTest::newRow("two in a row") << "a font-size:9.96pt;b font-size:13.333pt;c"
                                  << "a font-size:10pt;b font-size:13pt;c";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_OlderComponents::fontSizes()
{
    QFETCH(QString, text);
    QTEST(normalizeFontSizes(text), "normalised");
}

// Follows a text component through reading and conversion, from the older html to the current
// markup, together with its display settings.
void tst_OlderComponents::text()
{
    // The markup is stored as an escaped attribute value. It holds a size of 100 points, one of
    // 13.333 points and a line break, which are traced to the end of the test.
    auto text = older<WebCompTextData>(
        rectKey(QRect(0, 0, 400, 300))
        + QStringLiteral(
            "<bg_properties><border_color><col val=\"\"/></border_color></bg_properties>"
            "<data_depend_lang><OBJECT type=\"LanguageDependantDataText\"><lang val=\"en\"/>"
            "<text val=\"&lt;p&gt;&lt;span style=&quot;font-size:100pt;&quot;&gt;Big&lt;/span&gt;"
            "&lt;span style=&quot;font-size:13.333pt;&quot;&gt;small&lt;/span&gt;&lt;br /&gt;"
            "next&lt;/p&gt;\"/></OBJECT><OBJECT type=\"LanguageDependantDataText\">"
            "<lang val=\"fr\"/><text val=\"Bonjour\"/></OBJECT></data_depend_lang>"
            "<data><text_margin val=\"6\"/><orientation val=\"1\"/><marquee val=\"true\"/>"
            "<marquee_speed val=\"25\"/><hide_scrollbar val=\"true\"/>"
            "<normal_link_color><col val=\"ff0000\"/></normal_link_color>"
            "<normal_link_underlined val=\"false\"/><head_tag_style val=\"2\"/></data>"));
    QVERIFY(text);
    // An invalid border colour is set directly, as for the colour zone, and must become
    // transparent.
    text->background()->borderColor().setColor(QColor());
    auto *en = dynamic_cast<LanguageDependantDataText *>(
        text->languageData(QStringLiteral("en"), false, nullptr));
    QVERIFY(en);
    // Kept for the comparison after conversion. By now text() already gives the rounded 13pt,
    // while 100pt is unchanged.
    const QString olderText = en->text();
    QVERIFY(olderText.contains(QLatin1String("font-size:13pt;")));
    QVERIFY(olderText.contains(QLatin1String("font-size:100pt;")));
    TextCompDocument *document = en->document();
    // A second call must return the same document and not build another one.
    QCOMPARE(en->document(), document);

    // The expected warning has to be announced before the call that prints it. Qt Test fails the
    // test if the message never comes, so this also checks that the warning is given.
    QTest::ignoreMessage(QtWarningMsg, "WebCompTextData::migrateComponent");
    std::unique_ptr<TlvxDataRichText> current = converted<TlvxDataRichText>(*text);
    QVERIFY(current);
    // Converting must leave the text of the older item as it was.
    QCOMPARE(en->text(), olderText);
    QCOMPARE(current->geometry().keptRatioSize(), QSize(100, 100));
    QCOMPARE(current->background().borderColor().toQColor(), QColor(0, 0, 0, 0));
    const TextSettings &settings = current->settings();
    QCOMPARE(settings.textMargin(), 6);
    QCOMPARE(settings.orientation(), 1);
    QVERIFY(settings.isMarquee());
    QCOMPARE(settings.marqueeSpeed(), 25);
    QCOMPARE(colourText(settings.normalLinkColor().toQColor()), colourText(Qt::red));
    QVERIFY(!settings.isNormalLinkUnderlined());
    // Some settings are not carried over: the fragment stores a hidden scroll bar and a head tag
    // style of 2, but the current text has a visible bar and style 0.
    QVERIFY(!settings.isScrollbarHidden());
    QCOMPARE(settings.headTagStyle(), 0);
    QVERIFY(!settings.shadow().isEnabled());

    // The stored markup holds runs of 100 and 13 points, written in pixels.
    TlvxLanguageDataRichText *item = current->languageData(QStringLiteral("en"), false);
    QVERIFY(item);
    QList<double> pixels;
    // Collects the sizes from the s= attributes of the markup. The blanks in the pattern keep it
    // from matching the end of a longer attribute name.
    QRegularExpressionMatchIterator it
        = QRegularExpression(QStringLiteral(" s=([0-9.]+) ")).globalMatch(item->text());
    while (it.hasNext())
        pixels.append(it.next().captured(1).toDouble());
    // One point is 4/3 of a pixel, so 100 points give about 133.33 and 13 points about 17.33. The
    // tolerance of 0.01 absorbs the shortened decimals but still rejects 17.78, the result for an
    // unrounded 13.333 points.
    const auto hasRun = [&](double points) {
        return std::any_of(pixels.cbegin(), pixels.cend(),
                           [&](double size) { return qAbs(size - points * 4 / 3) < 0.01; });
    };
    QVERIFY2(hasRun(100) && hasRun(13), qPrintable(item->text()));
    // The line break became a paragraph of its own.
    QVERIFY(item->text().contains(QLatin1String("&#10;")));
    QVERIFY(current->languageData(QStringLiteral("fr"), false)->text().contains("Bonjour"));
}

// Checks the colour repair tied to the second argument of migrateComponent(), which converted()
// does not pass; the call is therefore made directly.
void tst_OlderComponents::textFromRichText()
{
    auto text = older<WebCompTextData>(QStringLiteral(
        "<data_depend_lang><OBJECT type=\"LanguageDependantDataText\"><lang val=\"en\"/>"
        "<text val=\"&lt;span style=&quot;color:ff0000;&quot;&gt;Red&lt;/span&gt;\"/>"
        "</OBJECT><OBJECT type=\"LanguageDependantDataText\"><lang val=\"fr\"/>"
        "<text val=\"&lt;html&gt;&lt;body style=&quot;color:ff0000;&quot;&gt;Rouge"
        "&lt;/body&gt;&lt;/html&gt;\"/></OBJECT></data_depend_lang>"));
    QVERIFY(text);
    QTest::ignoreMessage(QtWarningMsg, "WebCompTextData::migrateComponent");
    // The raw result is owned here. The checks below look at the older component instead, because
    // its texts are what this test is about.
    std::unique_ptr<XmlMapping> current(text->migrateComponent(2.5, true));
    QVERIFY(current);
    const auto *en = dynamic_cast<LanguageDependantDataText *>(
        text->languageData(QStringLiteral("en"), false, nullptr));
    const auto *fr = dynamic_cast<LanguageDependantDataText *>(
        text->languageData(QStringLiteral("fr"), false, nullptr));
    // In a fragment, color:ff0000 gains the missing # sign. The French text is a whole html
    // document with a body element, and there the colour is expected to stay as written.
    QCOMPARE(en->text(), QStringLiteral("<span style=\"color:#ff0000;\">Red</span>"));
    QVERIFY(fr->text().contains(QLatin1String("color:ff0000;")));
}

// Checks the button's look, link and texts per language, then how two older language items are
// compared.
void tst_OlderComponents::advancedButton()
{
    auto button = older<WebCompAdvButtonData>(QStringLiteral(
        "<data_depend_lang><OBJECT type=\"LanguageDependantDataAdvButton\"><lang val=\"en\"/>"
        "<toolip val=\"Go\"/><label val=\"Start\"/></OBJECT>"
        "<OBJECT type=\"LanguageDependantDataAdvButton\"><lang val=\"fr\"/>"
        "<toolip val=\"Aller\"/><label val=\"Début\"/></OBJECT></data_depend_lang>"
        "<graphic_props><button_style val=\"2\"/><enabled_over val=\"false\"/>"
        "<link><url val=\"http://example.org\"/><type val=\"2\"/></link></graphic_props>"));
    QVERIFY(button);
    std::unique_ptr<TlvxDataButton> current = converted<TlvxDataButton>(*button);
    QVERIFY(current);
    QCOMPARE(current->graphicProps().buttonStyle(), 2);
    QVERIFY(!current->graphicProps().isEnabledOver());
    QCOMPARE(current->graphicProps().link().getUrl(), QStringLiteral("http://example.org"));
    QCOMPARE(current->languageData(QStringLiteral("en"))->label(), QStringLiteral("Start"));
    QCOMPARE(current->languageData(QStringLiteral("fr"))->label(), QStringLiteral("Début"));
    QCOMPARE(current->languageData(QStringLiteral("fr"))->tooltip(), QStringLiteral("Aller"));

    // The two items show the same tooltip, but one label has a blank where the other has a line
    // break.
    LanguageDependantDataAdvButton blank;
    blank.setTooltip(QStringLiteral("tip"));
    blank.setLabel(QStringLiteral("a b"));
    LanguageDependantDataAdvButton broken;
    broken.setTooltip(QStringLiteral("tip"));
    // The label is read from XML so that &#10; arrives as a real line break.
    broken.fromXmlString(QStringLiteral("<dump><label val=\"a&#10;b\"/></dump>"),
                         QStringLiteral("dump"));
    // The comparison is not symmetric: a b does not differ from a, break, b, but the other way
    // round it does. Swapping the two sides in a caller would change the answer.
    QVERIFY(!blank.differsFrom(broken));
    QVERIFY(broken.differsFrom(blank));
    QVERIFY(LanguageDependantDataAdvButton().isEmpty());
    QVERIFY(!blank.isEmpty());
}

// Checks that pictures and captions keep matching when one language is stored in more than one
// item.
void tst_OlderComponents::photoAlbum()
{
    // Two items carry the code en. The first has the captions One and Two, the second has Three.
    auto album = older<WebCompPhotoAlbumData>(QStringLiteral(
        "<data_depend_lang><OBJECT type=\"LanguageDependantDataPhotoAlbum\"><lang val=\"en\"/>"
        "<items><OBJECT><description val=\"One\"/><tooltip val=\"1\"/></OBJECT>"
        "<OBJECT><description val=\"Two\"/></OBJECT></items></OBJECT>"
        "<OBJECT type=\"LanguageDependantDataPhotoAlbum\"><lang val=\"en\"/>"
        "<items><OBJECT><description val=\"Three\"/></OBJECT></items></OBJECT>"
        "</data_depend_lang><album_photo_mode val=\"2\"/><images_max_resolution val=\"800\"/>"
        "<random_diaporama_startup val=\"true\"/>"));
    QVERIFY(album);
    // The pictures are added after reading, in the order in which the captions are stored, because
    // the two are matched by position.
    for (const char *name : {"a.jpg", "b.jpg", "c.jpg"})
        QVERIFY(album->imageList().addImage(QString::fromLatin1(name)));
    std::unique_ptr<TlvxDataPhotoAlbum> current = converted<TlvxDataPhotoAlbum>(*album);
    QVERIFY(current);
    QCOMPARE(current->imageList().imageNames(), QStringList({"a.jpg", "b.jpg", "c.jpg"}));
    QCOMPARE(current->imagesMaxResolution(), 800);
    QCOMPARE(current->customImageCompression(), -1);
    QVERIFY(current->design().randomDiaporamaStartup());
    // The current settings must equal those of a newly built album; comparing the stored forms
    // covers the whole element at once.
    QCOMPARE(current->config().toXmlString("dump", false),
             TlvxDataPhotoAlbum().config().toXmlString("dump", false));
    // Both items of the code give their captions to the one language, in order, unpadded.
    const TlvxLanguageDataPhotoAlbum *texts = current->findLanguageData(QStringLiteral("en"));
    QVERIFY(texts);
    // Joining gives One, Two, Three, so Three sits at index 2. Had the first item been padded to
    // the three pictures, there would be more entries and Three would stand further back.
    QCOMPARE(texts->itemCount(), 3);
    QCOMPARE(texts->item(0).description(), QStringLiteral("One"));
    QCOMPARE(texts->item(0).tooltip(), QStringLiteral("1"));
    QCOMPARE(texts->item(2).description(), QStringLiteral("Three"));

    // Without keys the largest picture size is 600, and the compression is -1.
    auto defaults = older<WebCompPhotoAlbumData>(QString());
    QCOMPARE(defaults->imagesMaxResolution(), 600);
    QCOMPARE(defaults->customImageCompression(), -1);
}

// Covers the sound and video players, whose older button-based control bar has to be expressed in
// the colours of the current bar.
void tst_OlderComponents::players()
{
    auto sound = older<WebCompFlashSoundData>(QStringLiteral(
        "<data><file><url val=\"song.mp3\"/><type val=\"4\"/><opening val=\"1\"/></file>"
        "<option_autoplay val=\"true\"/><default_volume val=\"30\"/>"
        "<navbar_graphic><is_visible val=\"false\"/></navbar_graphic></data>"));
    QVERIFY(sound);
    std::unique_ptr<TlvxDataSound> current = converted<TlvxDataSound>(*sound);
    QVERIFY(current);
    const SoundOptions &record = current->options();
    // Written with its alpha, since colourText() gives eight digits. It is the colour expected for
    // the bar's background, its border and the progress bar.
    const QString orange = QStringLiteral("#ffbe320c");
    const QString white = colourText(Qt::white);
    QCOMPARE(colourText(record.navbar_graphic.nav_bg_col_1.toQColor()), orange);
    QCOMPARE(colourText(record.navbar_graphic.nav_border_col.toQColor()), orange);
    QCOMPARE(colourText(record.navbar_graphic.nav_bg_col_2.toQColor()), white);
    QCOMPARE(colourText(record.navbar_graphic.main_col_icon.toQColor()), white);
    QCOMPARE(colourText(record.navbar_graphic.main_col_icon_over.toQColor()), white);
    QCOMPARE(colourText(record.navbar_graphic.color_progressbar.toQColor()), orange);
    QCOMPARE(colourText(record.navbar_graphic.color_progress_cursor.toQColor()),
             colourText(Qt::green));
    // The older bar has no separator colour: the current bar's own default holds.
    QCOMPARE(colourText(record.navbar_graphic.nav_col_separator.toQColor()),
             colourText(PlayerBarDesign().nav_col_separator.toQColor()));
    QVERIFY(!record.navbar_graphic.is_visible);
    // No key is given for showing the bar automatically or for the volume control, and both must
    // be on.
    QVERIFY(record.navbar_graphic.show_navbar_automatically);
    QVERIFY(record.navbar_graphic.nav_display_vol_control);
    QVERIFY(record.option_autoplay);
    QVERIFY(!record.option_loop);
    // The stored volume of 30 is not taken over; the current player starts at 100.
    QCOMPARE(record.default_volume, 100);
    QCOMPARE(record.file.getUrl(), QStringLiteral("song.mp3"));
    QCOMPARE(record.file.opening(), 1);
    // The kept-ratio size equals the full size, so no border has been subtracted.
    QCOMPARE(current->geometry().keptRatioSize(), current->geometry().size());

    // A base colour that follows the theme keeps following it.
    WebCompFlashVideoData video;
    // Sets the normal button background to theme colour 2. This colour feeds both the bar's
    // background and its border, so both must report theme index 2 afterwards.
    video.options().navbar().buttonProps().stateNormal().background().color().setDynamicColor(2, 1,
                                                                                              100);
    video.options().file().setUrl(QStringLiteral("clip.mp4"));
    std::unique_ptr<TlvxDataVideo> currentVideo = converted<TlvxDataVideo>(video);
    QVERIFY(currentVideo);
    const VideoSourceV3 &videoRecord = currentVideo->source();
    QCOMPARE(videoRecord.navbar_graphic.nav_bg_col_1.themeIndex(), 2);
    QCOMPARE(videoRecord.navbar_graphic.nav_border_col.themeIndex(), 2);
    // The progress bar stays a fixed colour. Although it has the same orange in the sound test, it
    // is not taken from the button background.
    QVERIFY(!videoRecord.navbar_graphic.color_progressbar.isDynamic());
    QCOMPARE(videoRecord.type, 0);
    QVERIFY(videoRecord.online_code.isEmpty());
    QCOMPARE(videoRecord.default_volume, 100);
    QCOMPARE(videoRecord.file.getUrl(), QStringLiteral("clip.mp4"));
}

// Each row gives the keys of the video and the player markup expected from them. A code that does
// not end in the closing object tag is only the beginning of the markup; pluginVideo() treats the
// two cases differently.
void tst_OlderComponents::pluginVideo_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("code");
    const QString web = QStringLiteral("http://example.org/a.mpg");
    // The stored address has a blank at either end, which must be gone in the three places where
    // it is written. With no option keys, start and repeat are off and the controls are shown.
    QTest::newRow("defaults, web link")
        << "<link><url val=\" " + web + " \"/><type val=\"2\"/></link>"
        << "<object data='" + web + "' width='100%' height='100%'><param name=filename value=\""
               + web
               + "\"><param name=autoplay value=\"false\"><param name=autostart value=\"0\">"
                 "<param name=loop value=\"false\"><embed src=\""
               + web
               + "\" width='100%' height='100%' loop=false autoplay='false' autostart='0' "
                 "SHOWCONTROLS='true' controller='true' ></embed></object>";
    // A link of type 4 points to a file of the site, so the vq_files/ folder is put in front of
    // its name. The options are the reverse of the defaults, which shows autostart as 1 and the
    // controls as false.
    QTest::newRow("all options, file")
        << QStringLiteral("<auto_repeat val=\"true\"/><auto_start val=\"true\"/>"
                          "<display_console val=\"false\"/><link><url val=\"clip.mpg\"/>"
                          "<type val=\"4\"/></link>")
        << QStringLiteral("<object data='vq_files/clip.mpg' width='100%' height='100%'><param "
                          "name=filename value=\"vq_files/clip.mpg\"><param name=autoplay "
                          "value=\"true\"><param name=autostart value=\"1\"><param name=loop "
                          "value=\"true\"><embed src=\"vq_files/clip.mpg\" width='100%' "
                          "height='100%' loop=true autoplay='true' autostart='1' "
                          "SHOWCONTROLS='false' controller='false' ></embed></object>");
    // A page cannot be played, so the address is empty, but the player is still written. That
    // differs from the last row, where the missing link gives no markup at all.
    QTest::newRow("page link: no address")
        << QStringLiteral("<link><url val=\"1.wpml\"/><type val=\"1\"/></link>")
        << QStringLiteral("<object data='' width='100%' height='100%'><param name=filename "
                          "value=\"\">");
    // The address goes into both single-quoted and double-quoted attributes, so both kinds of
    // quote have to be escaped, as do the angle brackets.
    QTest::newRow("quotes in the address stay in their attributes")
        << QStringLiteral("<link><url val=\"http://x.org/a'&quot;&gt;&lt;b\"/><type val=\"2\"/>"
                          "</link>")
        << QStringLiteral("<object data='http://x.org/a&#39;&quot;&gt;&lt;b' width='100%' "
                          "height='100%'><param name=filename value=\"http://x.org/a&#39;&quot;"
                          "&gt;&lt;b\">");
    QTest::newRow("no link") << QString() << QString();
}

// Checks the markup made by playerHtml(), then that a copy and the converted component hold the
// very same text.
void tst_OlderComponents::pluginVideo()
{
    QFETCH(QString, keys);
    QFETCH(QString, code);
    auto video = older<WebCompVideoDataV3>(rectKey(QRect(5, 6, 200, 150))
                                           + QStringLiteral("<html_data>%1</html_data>").arg(keys));
    QVERIFY(video);
    const QString player = video->options().playerHtml();
    // An empty string is a prefix of any text, so startsWith() alone would accept markup in the
    // row without a link. Comparing the two isEmpty() results closes that gap.
    QVERIFY2(player.startsWith(code) && (code.isEmpty() == player.isEmpty()), qPrintable(player));
    // Rows that give the complete markup are compared in full, which also rules out extra text
    // after the end.
    if (code.endsWith(QLatin1String("</object>")))
        QCOMPARE(player, code);

    WebCompVideoDataV3 copy;
    copy.copyFrom(*video);
    QCOMPARE(copy.options().playerHtml(), player);
    QCOMPARE(copy.unid(), video->unid());
    // The older video becomes an html component with the player markup as its active code,
    // including the empty code of the row without a link.
    std::unique_ptr<TlvxDataHtml> current = converted<TlvxDataHtml>(*video);
    QVERIFY(current);
    QCOMPARE(current->htmlData().code(), player);
    QVERIFY(current->htmlData().isActive());
    QCOMPARE(current->geometry().pos(), QPoint(5, 6));
}

void tst_OlderComponents::anchor()
{
    // An anchor without a name must convert too, and its name must stay empty.
    for (const QString &name : {QString(), QStringLiteral("top")}) {
        auto anchor = older<WebCompAnchorData>(
            borderKey(2) + QStringLiteral("<anchor_name val=\"%1\"/>").arg(name));
        QVERIFY(anchor);
        std::unique_ptr<TlvxDataAnchor> current = converted<TlvxDataAnchor>(*anchor);
        QVERIFY(current);
        QCOMPARE(current->anchorName(), name);
        // The anchor has no ratio to keep, and its stored border of 2 is dropped.
        QVERIFY(!current->geometry().keepRatio());
        QCOMPARE(current->background().borderSize(), 0);
    }
}

// Checks the picture list of an older slideshow and its conversion into a photo album, including
// the empty case.
void tst_OlderComponents::slideshow()
{
    auto slideshow = older<WebCompSlideshowData>(QStringLiteral(
        "<rect x=\"5\" y=\"6\" width=\"300\" height=\"200\"/><link><url val=\"2.wpml\"/>"
        "<type val=\"1\"/></link><data><images><OBJECT><ref val=\"a.jpg\"/></OBJECT>"
        "<OBJECT><ref val=\"b.jpg\"/></OBJECT><OBJECT><ref val=\"a.jpg\"/></OBJECT></images>"
        "<slideshow_time val=\"0\"/></data>"));
    QVERIFY(slideshow);
    SlideshowImageList &images = slideshow->images();
    // A time of 0 read from XML is kept as it is, while setSlideshowTime() raises values below 1
    // to 1. Code that uses the time therefore has to cope with 0.
    QCOMPARE(images.slideshowTime(), 0);
    QCOMPARE(images.imageName(1), QStringLiteral("b.jpg"));
    // The list holds three entries, so count() is 3 and the first index past the end. That index
    // and -1 give an empty name instead of an access outside the list.
    QCOMPARE(images.imageName(images.count()), QString());
    QCOMPARE(images.imageName(-1), QString());
    for (const auto &[given, stored] : {std::pair{0, 1}, {-5, 1}, {4, 4}}) {
        images.setSlideshowTime(given);
        QCOMPARE(images.slideshowTime(), stored);
    }
    std::unique_ptr<TlvxDataPhotoAlbum> album = converted<TlvxDataPhotoAlbum>(*slideshow);
    QVERIFY(album);
    // The list a, b, a becomes a, b: a picture that repeats is taken once, at its first place.
    QCOMPARE(album->imageList().imageNames(), QStringList({"a.jpg", "b.jpg"}));
    QCOMPARE(album->geometry().pos(), QPoint(5, 6));
    QCOMPARE(album->geometry().size(), QSize(300, 200));

    // No pictures still gives an album, with a count of 0, and not null.
    auto empty = older<WebCompSlideshowData>(QString());
    std::unique_ptr<TlvxDataPhotoAlbum> emptyAlbum = converted<TlvxDataPhotoAlbum>(*empty);
    QVERIFY(emptyAlbum);
    QCOMPARE(emptyAlbum->imageList().count(), 0);
}

// Checks how a gallery of thumbnail and big picture pairs becomes an album, and how captions
// follow when a picture is dropped.
void tst_OlderComponents::gallery()
{
    // One stored caption, with %1 for the comment and %2 for the description. Both are filled in
    // by one arg() call, so a percent sign in the first text could not disturb the second.
    const QString comment = QStringLiteral(
        "<OBJECT><first_init val=\"false\"/><comment val=\"%1\"/><description val=\"%2\"/>"
        "</OBJECT>");
    // There are five captions for three pictures. The first two pictures share a.jpg as their big
    // picture, and the last two captions have no picture at all.
    auto gallery = older<WebCompGalleryData>(
        QStringLiteral("<data_depend_lang><OBJECT type=\"ImageGalleryLanguageDependantData\">"
                       "<lang val=\"en\"/><items>")
        + comment.arg("Blue", "Sea") + comment.arg("Shared", "") + comment.arg("", "Sky")
        + comment.arg("", "") + comment.arg("Night", "")
        + QStringLiteral("</items></OBJECT></data_depend_lang><images>"
                         "<OBJECT><thumbnail_image><ref val=\"a_t.jpg\"/></thumbnail_image>"
                         "<big_image><ref val=\"a.jpg\"/></big_image></OBJECT>"
                         "<OBJECT><big_image><ref val=\"a.jpg\"/></big_image></OBJECT>"
                         "<OBJECT><big_image><ref val=\"b.jpg\"/></big_image>"
                         "<default_description val=\"Default\"/></OBJECT></images>"));
    QVERIFY(gallery);
    // There is no French text for the third picture, so its default description is returned, and
    // the result does not count as a first initialisation.
    const GalleryItemComment unedited = gallery->images().at(2).comment(QStringLiteral("fr"));
    QCOMPARE(unedited.description(), QStringLiteral("Default"));
    QVERIFY(!unedited.isFirstInit());

    std::unique_ptr<TlvxDataPhotoAlbum> album = converted<TlvxDataPhotoAlbum>(*gallery);
    QVERIFY(album);
    // The album uses the big pictures, not the thumbnail a_t.jpg, and the repeated a.jpg appears
    // once.
    QCOMPARE(album->imageList().imageNames(), QStringList({"a.jpg", "b.jpg"}));
    // Outside a multi-language page the captions go to the item of the empty code; the caption
    // of the picture that shared a big picture is left out, the others stay with theirs.
    const TlvxLanguageDataPhotoAlbum *texts = album->findLanguageData(QString());
    QVERIFY(texts);
    QStringList captions;
    for (const PhotoAlbumImageLanguageData &item : texts->items())
        captions.append(item.description());
    // Description and comment are joined by a line break, description first, and an empty part
    // adds no break. Caption 2, Shared, goes with the dropped picture, so Sky moves up to b.jpg.
    // The empty caption and Night are kept although no picture is left for them.
    QCOMPARE(captions, QStringList({"Sea\nBlue", "Sky", "", "Night"}));
}

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// here as well; without it the link would lack the meta-object.
VELLORIA_TEST_MAIN(tst_OlderComponents)
#include "tst_OlderComponents.moc"
