/*
 * Checks what a contact form keeps and derives apart from its HTML: defaults, the name of its PHP
 * script, the stored XML, copies, field comparison and the font and search indexes. Each test
 * builds its own objects, changes them through setters and compares the outcome with literal
 * values or with a second object. The class registration in initTestCase has to come before them.
 * The last test also starts the language manager and swaps the current project, which are global,
 * and puts the previous project back before it checks anything.
 */
#include "FormTestData.h"
#include "TestMain.h"
#include "TestWaits.h"

#include "components/forms/FormsXmlClasses.h"
#include "components/forms/TlvxDataContactForm.h"
#include "components/forms/TlvxLanguageDataContactForm.h"
#include "core/language/LanguageManager.h"
#include "core/xml/XmlMapping.h"
#include "project/ProjectXmlClasses.h"
#include "project/ResourceReferenceOperation.h"
#include "project/SearchIndexBuilder.h"
#include "project/WebFontGlyphIndex.h"
#include "project/WebProject.h"

#include <QDomDocument>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using FormTestData::ContactField;

namespace {

// Lists the direct children in document order and keeps repeated names, so comparing the list
// catches a missing, an extra and a misplaced element alike. Text between elements is skipped, and
// a null element gives an empty list.
QStringList elementNames(const QDomElement &element)
{
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        names.append(child.tagName());
    return names;
}

// Both sides of a comparison have to be written with the same arguments. The root name "form" is
// also the one storedForm passes to fromXmlString when it reads the text back.
QString stored(TlvxDataContactForm &form)
{
    return form.toXmlString(QStringLiteral("form"), false);
}

// A form of unid u1 on contact.wpml with a label, a text, a list and check boxes.
void sampleForm(TlvxDataContactForm &form)
{
    QVERIFY(FormTestData::placeOnPage(form, "contact.wpml", "u1"));
    // An entry gives type, label, default value, list values, mandatory flag and maximum length.
    // The second one is thus a mandatory text field labelled "Name", filled with "Ann" and limited
    // to 80 characters. The empty string before the entries is the language code under which the
    // texts are kept.
    FormTestData::setContactFields(form, "",
                                   {{0, "Write to us", "", "", false, 512},
                                    {1, "Name", "Ann", "", true, 80},
                                    {2, "Colour", "", "red, green", false, 512},
                                    {5, "Options", "", "yes,no", false, 512}});
}

} // namespace

// Qt Test runs the private slots in the order they are declared, after initTestCase, and calls a
// slot ending in _data first to supply the rows of the test it is named after.
class tst_ContactFormData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void createdByClassName();
    void scriptNames_data();
    void scriptNames();
    void namesFollowResourceOperations();
    void storedForm();
    void storedTexts_data();
    void storedTexts();
    void textSetters();
    void copies();
    void sameFields_data();
    void sameFields();
    void indexationPasses();
    void indexedButtonTextsOfASiteWithoutLanguages();
};

void tst_ContactFormData::initTestCase()
{
    // createInstance gets nothing but a class name, so the classes have to be registered before
    // the first test asks for one.
    registerProjectXmlClasses();
    registerFormsXmlClasses();
}

void tst_ContactFormData::createdByClassName()
{
    // The unique_ptr owns the object; the cast pointer below merely looks at it and turns null if
    // another class was created.
    std::unique_ptr<XmlMapping> created(XmlMapping::createInstance("TlvxDataContactForm"));
    auto *form = dynamic_cast<TlvxDataContactForm *>(created.get());
    QVERIFY(form);
    QCOMPARE(form->className(), QStringLiteral("TlvxDataContactForm"));
    QCOMPARE(form->geometry().size(), QSize(390, 300));
    QCOMPARE(form->nbFormFields(), 0);
    QVERIFY(form->hasBackground());
    QVERIFY(form->hasResetField());
    QVERIFY(!form->replyToUserEmail());
    QCOMPARE(form->buttonsAlignment(), 1);
    QCOMPARE(form->fieldTextStyle().alignment(), 1);
    QVERIFY(form->buttonProperties().isEnabledOver());

    // The form is on no page yet, so the page part of the name is empty and two underscores meet.
    // The record and its reference carry this name from creation on, without a call to
    // updateDefinitionFile.
    const QString name = "vq_form_post__" + form->unid() + ".php";
    QCOMPARE(form->postScript().definitionFileName(), name);
    QCOMPARE(form->postScript().reference().key(), name);
    QCOMPARE(form->postScript().version(), 10);
    QVERIFY(!form->postScript().isPerLanguage());

    std::unique_ptr<XmlMapping> texts(XmlMapping::createInstance("TlvxLanguageDataContactForm"));
    auto *item = dynamic_cast<TlvxLanguageDataContactForm *>(texts.get());
    QVERIFY(item);
    QVERIFY(item->labels().isEmpty() && item->values().isEmpty());
    // Compares two pointers: the second request for "fr" has to find the entry that the first one
    // brought about. The list size of 1 below confirms that asking twice adds no second entry.
    QCOMPARE(form->languageData("fr"), form->languageData("fr"));
    QCOMPARE(form->languageDataList().items().size(), 1);
}

void tst_ContactFormData::scriptNames_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name");

    // The dot in the page's file name turns into an underscore as well, so index.wpml gives
    // index_wpml; the one dot left is that of the .php ending.
    QTest::newRow("page file") << "index.wpml"
                               << "vq_form_post_index_wpml_u1.php";
    QTest::newRow("dots in the page name") << "a.b.wtml"
                                           << "vq_form_post_a_b_wtml_u1.php";
    QTest::newRow("no page yet") << ""
                                 << "vq_form_post__u1.php";
}

void tst_ContactFormData::scriptNames()
{
    QFETCH(QString, page);
    QFETCH(QString, name);

    TlvxDataContactForm form;
    QVERIFY(FormTestData::placeOnPage(form, page, "u1"));
    // phpFileName works the name out from the page and the unid, before the script record is
    // updated. updateDefinitionFile then carries that name into the record and its reference,
    // which have to agree.
    QCOMPARE(form.phpFileName(), name);
    form.updateDefinitionFile();
    QCOMPARE(form.postScript().definitionFileName(), name);
    QCOMPARE(form.postScript().reference().key(), name);
}

void tst_ContactFormData::namesFollowResourceOperations()
{
    TlvxDataContactForm form;
    QVERIFY(FormTestData::placeOnPage(form, "contact.wpml", "u1"));
    // A folder set by hand shows whether the record was renewed: it is cleared when the script
    // takes a new name, and kept further down when the name already fits.
    form.postScript().setFolder("older/");
    ResourceReferenceOperation rename(ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
    form.applyResourceOperation(&rename);
    QCOMPARE(form.postScript().definitionFileName(), form.phpFileName());
    QVERIFY(form.postScript().folder().isEmpty());
    // The script is published under its reference's name: it follows the renaming, also when
    // the form lands on another page.
    QCOMPARE(form.postScript().reference().key(), form.phpFileName());
    // The unid stays u1 and the page alone changes, so the name goes from
    // vq_form_post_contact_wpml_u1.php to vq_form_post_other_wpml_u1.php once the operation is
    // applied again.
    QVERIFY(FormTestData::placeOnPage(form, "other.wpml", "u1"));
    form.applyResourceOperation(&rename);
    QCOMPARE(form.postScript().definitionFileName(), form.phpFileName());
    QCOMPARE(form.postScript().reference().key(), form.phpFileName());

    // A record already named so keeps its folder.
    form.postScript().setFolder("kept/");
    form.updateFileName();
    QCOMPARE(form.postScript().folder(), QStringLiteral("kept/"));

    // Every change that renews the script gives its reference a new id.
    const QString before = form.postScript().reference().syncModification();
    // Lets the clock move on, so that an id made from the time cannot come out equal to the one
    // taken just before.
    QVERIFY(TestWaits::nextMillisecond());
    form.updateDefinitionFile();
    QVERIFY(form.postScript().reference().syncModification() != before);
}

void tst_ContactFormData::storedForm()
{
    TlvxDataContactForm form;
    sampleForm(form);
    // Replaces the four labels of sampleForm by three, the middle one empty, to see that an empty
    // entry holds its place in the stored text.
    form.languageData("")->setLabels({"Name", "", "Message"});
    // The blanks around the address are there to be removed: the getter returns it trimmed below.
    form.setFormEmail("  owner@site.test ");
    form.setFormEmailTitle("Contact \"web\"");
    form.fieldBorderColor().setColor(QColor(10, 20, 30));
    // A fully transparent colour counts as none: the element list below has field_border_color but
    // no element for the field background.
    form.fieldBgColor().setColor(QColor(0, 0, 0, 0));
    form.updateDefinitionFile();
    const QString xml = stored(form);
    QCOMPARE(form.formEmail(), QStringLiteral("owner@site.test"));

    QDomDocument document;
    QVERIFY(document.setContent(xml));
    const QDomElement root = document.documentElement();
    // Pins both the set of elements and their order; a new stored property has to be added here at
    // the place where it is written.
    QCOMPARE(elementNames(root),
             QStringList({"geometry", "lang_datas", "background", "nb_form_fields", "form_items",
                          "php_file_form_post", "field_text_style", "field_border_color",
                          "form_email_title", "form_email", "form_button_props", "has_reset_field",
                          "reply_to_user_email", "buttons_alignment", "unid", "hidden_langs",
                          "text_vector"}));
    // Takes the first record, that of the label field; the other fields follow it as further
    // OBJECT elements.
    const QDomElement record = root.firstChildElement("form_items").firstChildElement("OBJECT");
    QCOMPARE(elementNames(record),
             QStringList({"type", "is_mandatory", "max_char", "align", "height"}));
    QCOMPARE(elementNames(root.firstChildElement("php_file_form_post")),
             QStringList({"definition_file", "version", "folder"}));
    const QDomElement texts = root.firstChildElement("lang_datas").firstChildElement("OBJECT");
    QCOMPARE(texts.attribute("type"), QStringLiteral("TlvxLanguageDataContactForm"));
    QCOMPARE(elementNames(texts), QStringList({"lang", "labels", "default_vals", "vals"}));
    // Entries are joined by semicolons in one attribute. Three labels give two separators, and the
    // empty one in the middle leaves them side by side.
    QCOMPARE(texts.firstChildElement("labels").attribute("val"), QStringLiteral("Name;;Message"));

    // Read back: the same text, the empty middle label in its place.
    TlvxDataContactForm read;
    QVERIFY(read.fromXmlString(xml, QStringLiteral("form")));
    // Writing the form just read gives the same text again, which covers the properties not
    // checked one by one below, such as the title with its quotes.
    QCOMPARE(stored(read), xml);
    QCOMPARE(read.languageData("")->labels(), QStringList({"Name", "", "Message"}));
    QCOMPARE(read.formItems().size(), 4);
    QCOMPARE(read.formItems().at(1).maxChar(), 80);
    QVERIFY(read.formItems().at(1).isMandatory());
    // The stored script record has a file name, a version and a folder but no reference key, so
    // reading has to set the key from the name again.
    QCOMPARE(read.postScript().reference().key(), form.phpFileName());
    QCOMPARE(read.unid(), QStringLiteral("u1"));
}

void tst_ContactFormData::storedTexts_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QStringList>("labels");

    QTest::newRow("empty entry kept")
        << "<labels val=\"Name;;Message\"/>" << QStringList{"Name", "", "Message"};
    // An empty value reads as one empty entry, not as an empty list, and so does a missing element
    // in the next row. A newly created object differs: its lists have no entry at all.
    QTest::newRow("empty value") << "<labels val=\"\"/>" << QStringList{""};
    QTest::newRow("missing key") << "" << QStringList{""};
    // The semicolons that belong to the escapes are gone once the XML is parsed. The one before
    // the x is left as a separator, which makes two entries.
    QTest::newRow("escaped text") << "<labels val=\"&lt;b&gt; &amp; &quot;q&quot;;x\"/>"
                                  << QStringList{"<b> & \"q\"", "x"};
}

void tst_ContactFormData::storedTexts()
{
    QFETCH(QString, element);
    QFETCH(QStringList, labels);

    TlvxLanguageDataContactForm texts;
    QVERIFY(texts.fromXmlString("<item><lang val=\"fr\"/>" + element + "</item>", "item"));
    QCOMPARE(texts.lang(), QStringLiteral("fr"));
    QCOMPARE(texts.labels(), labels);
    // The item has no element for the list values, so they come out as a single empty entry, as in
    // the row without labels.
    QCOMPARE(texts.values(), QStringList{""});
}

void tst_ContactFormData::textSetters()
{
    TlvxLanguageDataContactForm texts;
    // Semicolons separate entries in the stored text, so a setter turns one inside an entry into a
    // comma. Line feeds are dropped from list values and default values but kept in labels, which
    // may run over several lines.
    texts.setValues({"red,\ngreen", "a;b"});
    texts.setDefaultValues({"one\ntwo"});
    texts.setLabels({"First line\nsecond line", "x;y"});
    QCOMPARE(texts.values(), QStringList({"red,green", "a,b"}));
    QCOMPARE(texts.defaultValues(), QStringList({"onetwo"}));
    QCOMPARE(texts.labels(), QStringList({"First line\nsecond line", "x,y"}));

    // No entry ever splits in two on reading.
    TlvxLanguageDataContactForm read;
    QVERIFY(read.fromXmlString(texts.toXmlString("item", false), "item"));
    // The first label also shows that its line feed survives being stored in an attribute value.
    QCOMPARE(read.labels(), texts.labels());
    QCOMPARE(read.values(), texts.values());
}

void tst_ContactFormData::copies()
{
    TlvxDataContactForm form;
    sampleForm(form);
    form.setFormEmail("owner@site.test");
    form.postScript().setFolder("forms/");
    TlvxDataContactForm copy;
    // A copy takes over the identity too: the same unid and script name, until renewIdentity is
    // called.
    copy.copyFrom(form);
    QCOMPARE(stored(copy), stored(form));
    QCOMPARE(copy.unid(), QStringLiteral("u1"));
    QCOMPARE(copy.postScript().definitionFileName(), form.postScript().definitionFileName());
    QCOMPARE(copy.postScript().folder(), QStringLiteral("forms/"));
    // The owner page is not among the stored elements, so the equal XML above would not reveal a
    // copy that had lost it.
    QCOMPARE(copy.getOwnerPageName(), QStringLiteral("contact.wpml"));
    // The copy owns its texts.
    copy.languageData("")->setLabels({"Other"});
    QCOMPARE(form.languageData("")->labels().first(), QStringLiteral("Write to us"));

    // A duplicate gets a script of its own.
    copy.renewIdentity();
    // The script name contains the unid, so a new unid without a new file name would leave the
    // duplicate posting to the original's script.
    QVERIFY(copy.unid() != form.unid());
    QCOMPARE(copy.postScript().definitionFileName(), copy.phpFileName());

    TlvxLanguageDataContactForm texts;
    texts.copyFrom(*form.languageData(""));
    QCOMPARE(texts.labels(), form.languageData("")->labels());
    QCOMPARE(texts.values(), form.languageData("")->values());
}

void tst_ContactFormData::sameFields_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("same");

    QTest::newRow("nothing") << "" << true;
    QTest::newRow("field count") << "count" << false;
    QTest::newRow("label in the second language") << "label" << false;
    QTest::newRow("label list longer") << "longer" << false;
    QTest::newRow("record") << "record" << false;
    // The field count bounds the comparison: records behind it do not matter. Default values, list
    // values, recipient and title may differ too, while labels and the records in use may not.
    QTest::newRow("record beyond the count") << "hidden record" << true;
    QTest::newRow("default value") << "default" << true;
    QTest::newRow("list value") << "values" << true;
    QTest::newRow("recipient and title") << "mail" << true;
}

void tst_ContactFormData::sameFields()
{
    QFETCH(QString, change);
    QFETCH(bool, same);

    TlvxDataContactForm form;
    sampleForm(form);
    form.languageData("fr")->setLabels({"Écrivez", "Nom", "Couleur", "Options"});
    // Goes straight into the list and leaves the field count at four. Index 4 is therefore a
    // record beyond the count, which the "hidden record" row changes.
    form.formItems().append(FormFieldItem());
    TlvxDataContactForm other;
    other.copyFrom(form);
    // The entry belongs to the copy, so changing it leaves the texts of the first form alone. The
    // row "nothing" matches no branch below and compares the untouched copy.
    TlvxLanguageDataContactForm *french = other.languageData("fr");
    if (change == "count")
        other.setNbFormFields(3);
    else if (change == "label")
        french->setLabels({"Écrivez", "Nom", "Teinte", "Options"});
    else if (change == "longer")
        french->setLabels(french->labels() << "More");
    else if (change == "record")
        other.formItems()[1].setMaxChar(81);
    else if (change == "hidden record")
        other.formItems()[4].setType(FormFieldItem::TextArea);
    else if (change == "default")
        french->setDefaultValues({"", "Bob"});
    else if (change == "values")
        french->setValues({"", "", "blue"});
    else if (change == "mail") {
        other.setFormEmail("other@site.test");
        other.setFormEmailTitle("Other");
    }
    // Asked in both directions, since a check that ran over one side's labels alone would miss the
    // longer list on the other. "fr" has to be in the language list, as the text changes are made
    // there.
    QCOMPARE(form.hasSameFields(&other, {"", "fr"}), same);
    QCOMPARE(other.hasSameFields(&form, {"", "fr"}), same);
}

void tst_ContactFormData::indexationPasses()
{
    TlvxDataContactForm form;
    sampleForm(form);
    form.languageData("")->setLabels({"Alpha", "Bravo", "Charlie"});
    form.fieldTextStyle().setFamily("Liberation Sans");
    form.buttonProperties().textStyle().setFamily("DejaVu Sans");
    form.buttonProperties().textStyle().setBold(true);

    ResourceReferenceOperation glyphs;
    glyphs.initIndexationFontGlyph();
    form.applyResourceOperation(&glyphs);
    // Families are looked up in lower case, and the first flag stands for bold. The labels bring
    // in C and h, but V belongs to "Validate", which is drawn in the button font and must not
    // appear here.
    const auto fieldGlyphs
        = glyphs.fontGlyphIndex()->glyphSet(false, false, "liberation sans", QString());
    QVERIFY(fieldGlyphs.count(U'C') && fieldGlyphs.count(U'h') && !fieldGlyphs.count(U'V'));
    const auto buttonGlyphs
        = glyphs.fontGlyphIndex()->glyphSet(true, false, "dejavu sans", QString());
    // The letters are those of "Validate" and "Reset". The loop also meets the terminating zero of
    // the literal, which the first condition lets pass.
    for (char32_t c : U"ValidteRs")
        QVERIFY(c == 0 || buttonGlyphs.count(c));

    // Each label brings the two button texts with it.
    ResourceReferenceOperation search;
    search.initIndexationSearchEngine();
    form.applyResourceOperation(&search);
    // Records have the form word:count. Three labels make validate:3 and reset:3 although the form
    // has four fields, so the labels decide the count and not the fields.
    const QStringList words = search.searchIndexBuilder()->records(QString());
    QVERIFY2(words.contains("validate:3") && words.contains("reset:3") && words.contains("alpha:1")
                 && words.contains("charlie:1"),
             qPrintable(words.join(' ')));

    TlvxDataContactForm empty;
    ResourceReferenceOperation nothing;
    nothing.initIndexationSearchEngine();
    empty.applyResourceOperation(&nothing);
    // Without labels nothing brings the button texts in, so a form without texts leaves the index
    // empty.
    QVERIFY(nothing.searchIndexBuilder()->records(QString()).isEmpty());
}

void tst_ContactFormData::indexedButtonTextsOfASiteWithoutLanguages()
{
    // A site without a language list keeps its texts under the empty code and shows its forms in
    // its message language: the indexes take the button texts in that language, not in English.
    QTemporaryDir userLanguages;
    QVERIFY(userLanguages.isValid());
    LanguageManager::startUp(userLanguages.path(),
                             QStringLiteral(VELLORIA_SITE_RESOURCES_DIR "/../../languages"),
                             QStringLiteral("en"));
    // Makes sure the French text is available first; otherwise a failure below could come from the
    // language files as well as from the form.
    QCOMPARE(LanguageManager::translateTo("WebCommonMessages", "Reset", QStringLiteral("fr")),
             QStringLiteral("Effacer"));
    WebProject project;
    project.generalSettings().setDefaultMessageLanguage(QStringLiteral("fr"));
    // The new project is a local object. The previous pointer is kept so that the global one does
    // not outlive what it points to.
    WebProject *previous = WebProject::currentProject();
    WebProject::setCurrentProject(&project);

    TlvxDataContactForm form;
    sampleForm(form);
    form.languageData("")->setLabels({"Alpha", "Bravo"});
    form.buttonProperties().textStyle().setFamily("DejaVu Sans");
    ResourceReferenceOperation search;
    search.initIndexationSearchEngine();
    form.applyResourceOperation(&search);
    ResourceReferenceOperation glyphs;
    glyphs.initIndexationFontGlyph();
    form.applyResourceOperation(&glyphs);
    // Has to stand before the checks: a failing one returns from the test at once and would leave
    // the current project pointing at a destroyed object.
    WebProject::setCurrentProject(previous);

    const QStringList words = search.searchIndexBuilder()->records(QString());
    // Two labels this time, hence a count of 2 for both button texts; the English word must be
    // absent.
    QVERIFY2(words.contains("valider:2") && words.contains("effacer:2")
                 && !words.contains("validate:2"),
             qPrintable(words.join(' ')));
    // Not bold here, unlike in indexationPasses, because the button style was given a family and
    // nothing else.
    const auto buttonGlyphs
        = glyphs.fontGlyphIndex()->glyphSet(false, false, "dejavu sans", QString());
    for (char32_t c : U"ValiderEfc")
        QVERIFY2(c == 0 || buttonGlyphs.count(c), qPrintable(QString::fromUcs4(&c, 1)));
}

// The test class is declared in this source file, so its moc file is included after it; without
// that the Q_OBJECT code would be missing at link time.
VELLORIA_TEST_GUILESS_MAIN(tst_ContactFormData)
#include "tst_ContactFormData.moc"
