/*
 * Checks the data side of the form component: default values, the XML it is stored as, the texts
 * kept per language, copying, field comparison and the two indexing passes. The slots share no
 * state: each builds its own objects, and only the class registration made once at the start is
 * common to them. Most storage checks go through XML text, so a value has to survive both writing
 * and reading. A slot with the suffix _data fills the table from which its partner fetches one row
 * per run, by column name.
 */
#include "FormTestData.h"
#include "TestMain.h"

#include "components/forms/FormsXmlClasses.h"
#include "components/forms/TlvxDataForm.h"
#include "components/forms/TlvxLanguageDataForm.h"
#include "core/xml/XmlMapping.h"
#include "project/ProjectXmlClasses.h"
#include "project/ResourceReferenceOperation.h"
#include "project/SearchIndexBuilder.h"
#include "project/WebFontGlyphIndex.h"

#include <QDomDocument>
#include <QTest>

#include <memory>

namespace {

// Lists the tag names of the direct children in document order; deeper elements are left out. A
// null element gives an empty list.
QStringList childElementNames(const QDomElement &element)
{
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        names.append(child.tagName());
    return names;
}

// Goes through the XML text instead of the object, so the tests see the names and the order that
// are really stored. The returned element shares its nodes, so it stays usable after the local
// document is gone. Text that did not parse would give a null element, and the name lists made
// from it would be empty.
QDomElement storedElement(XmlMapping &data)
{
    QDomDocument document;
    document.setContent(data.toXmlString(QStringLiteral("form"), false));
    return document.documentElement();
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, initTestCase() before the
// others.
class tst_FormV3Data : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newForm();
    void scriptNames_data();
    void scriptNames();
    void storedForm();
    void storedTexts_data();
    void storedTexts();
    void textSetters();
    void languageLookup();
    void copies();
    void sameFields_data();
    void sameFields();
    void indexationPasses();
};

// newForm() asks for objects by class name, which works only once the classes are registered.
void tst_FormV3Data::initTestCase()
{
    registerProjectXmlClasses();
    registerFormsXmlClasses();
}

// Pins the values of a form and of a field record that nobody has filled in yet. Changing a
// default in the classes shows up here first.
void tst_FormV3Data::newForm()
{
    for (const char *name : {"TlvxDataForm", "TlvxLanguageDataForm"}) {
        // The caller owns what createInstance() returns, so each object goes straight into a
        // unique_ptr.
        std::unique_ptr<XmlMapping> created(XmlMapping::createInstance(name));
        QVERIFY(created);
        QCOMPARE(created->className(), QString::fromLatin1(name));
    }
    std::unique_ptr<XmlMapping> created(XmlMapping::createInstance("TlvxDataForm"));
    // createInstance() returns the base type; the cast also proves that the name led to the right
    // class.
    auto *form = dynamic_cast<TlvxDataForm *>(created.get());
    QVERIFY(form);
    QCOMPARE(form->geometry().size(), QSize(390, 300));
    QCOMPARE(form->nbFormFields(), 0);
    QVERIFY(form->formItems().isEmpty());
    QVERIFY(form->hasResetField());
    QVERIFY(!form->hasFormEmail());
    QCOMPARE(form->fieldTextStyle().alignment(), 1);
    // A form on no page has an empty page part in its script name, which leaves two underscores in
    // a row: the unid x1 would give vq_form_post__x1.php.
    QCOMPARE(form->postFile().definitionFileName(), "vq_form_post__" + form->unid() + ".php");
    QCOMPARE(form->postFile().version(), 10);
    QVERIFY(!form->postFile().isPerLanguage());

    const FormV3FieldItem record;
    QCOMPARE(record.type(), 1);
    QCOMPARE(record.height(), 25);
    QCOMPARE(record.maxChar(), 512);
    QCOMPARE(record.align(), 4);
    QVERIFY(!record.isMandatory());
}

void tst_FormV3Data::scriptNames_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("unid");
    QTest::addColumn<QString>("name");
    // Dots in the page name become underscores, so a.b with the unid x1 gives a_b_x1 after the
    // prefix.
    QTest::newRow("dotted page") << "a.b"
                                 << "x1"
                                 << "vq_form_post_a_b_x1.php";
    // The page's extension is part of the name too: index.old.wpml turns into index_old_wpml.
    QTest::newRow("page file") << "index.old.wpml"
                               << "u2"
                               << "vq_form_post_index_old_wpml_u2.php";
}

// Follows the script name from the form to its file record. phpFileName() gives the new name as
// soon as the form is on its page, while the record takes it over in a later step.
void tst_FormV3Data::scriptNames()
{
    QFETCH(QString, page);
    QFETCH(QString, unid);
    QFETCH(QString, name);
    TlvxDataForm form;
    QVERIFY(FormTestData::placeOnPage(form, page, unid));
    QCOMPARE(form.phpFileName(), name);
    // The record follows at the next resource operation, and the script is written again
    // only when asked.
    ResourceReferenceOperation op;
    form.applyResourceOperation(&op);
    QCOMPARE(form.postFile().definitionFileName(), name);
    // The script is published under its reference's name: it follows the renaming.
    QCOMPARE(form.postFile().reference().key(), name);
    // The folder is a setting of the record, not derived from the page, so refreshing the name has
    // to leave it alone.
    form.postFile().setFolder("scripts");
    form.refreshPhpFileName();
    QCOMPARE(form.postFile().folder(), QStringLiteral("scripts"));
}

// Writes a form, checks the names and order of the stored elements, then reads the text back and
// compares.
void tst_FormV3Data::storedForm()
{
    TlvxDataForm form;
    QVERIFY(FormTestData::placeOnPage(form, "contact.wpml", "u1"));
    // The values of a field stand in this order: type, label, default value, list values,
    // mandatory flag, maximum length. The second field uses a maximum of 0, so that the reading
    // below can tell a stored 0 from the default 512.
    FormTestData::setFormFields(
        form, "", {{0, "Hi", "", "", false, 512}, {2, "Colour", "red", "red,green", true, 0}});
    // The blanks and the tab around the address are there to be trimmed; formEmail() is compared
    // with the bare address below.
    form.setFormEmail("  owner@site.test \t");
    form.setFormEmailTitle("Contact");
    form.setHasResetField(false);

    const QDomElement stored = storedElement(form);
    const QStringList keys = childElementNames(stored);
    // The form's own elements, in the order in which they have to be written.
    const QStringList own{"nb_form_fields",   "form_items",     "php_file_form_post",
                          "field_text_style", "field_bg_color", "field_border_color",
                          "form_email_title", "form_email",     "form_button_props",
                          "has_reset_field"};
    // Joining with blanks turns the check into one for an unbroken run: the ten names must follow
    // background directly, with nothing between them. The blank at the end asks for a further
    // element after has_reset_field.
    QVERIFY2(keys.join(' ').contains("background " + own.join(' ') + " "),
             qPrintable(keys.join(' ')));
    // Each field record stores these five values; labels, defaults and list values are kept apart
    // from it, in the language data.
    QCOMPARE(childElementNames(stored.firstChildElement("form_items").firstChildElement()),
             QStringList({"type", "height", "is_mandatory", "max_char", "align"}));
    QCOMPARE(form.formEmail(), QStringLiteral("owner@site.test"));

    TlvxDataForm read;
    QVERIFY(read.fromXmlString(form.toXmlString("form", false), "form"));
    // Comparing the two texts covers every stored value at once; the checks after it name single
    // values, which makes a failure easier to place.
    QCOMPARE(read.toXmlString("form", false), form.toXmlString("form", false));
    QCOMPARE(read.formItems().size(), 2);
    QCOMPARE(read.formItems().at(1).type(), 2);
    QVERIFY(read.formItems().at(1).isMandatory());
    QCOMPARE(read.formItems().at(1).maxChar(), 0);
    QVERIFY(!read.hasResetField());
    QCOMPARE(read.storedLanguageData("")->values(), QStringList({"", "red,green"}));
}

void tst_FormV3Data::storedTexts_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("values");
    // Splitting at the semicolon keeps empty parts, so A;;B gives three labels and the third still
    // belongs to the third field. A missing vals element reads as a list with one empty text, not
    // as an empty list.
    QTest::newRow("values missing") << R"(<t><lang val="en"/><labels val="A;;B"/></t>)"
                                    << QStringList{"A", "", "B"} << QStringList{""};
    // A key that is present but empty reads the same as a missing one: one empty text.
    QTest::newRow("empty keys") << R"(<t><lang val="en"/><labels val=""/><vals val=""/></t>)"
                                << QStringList{""} << QStringList{""};
}

// Neither row has an element for the default values, so their expected result is fixed here
// instead of standing in the table.
void tst_FormV3Data::storedTexts()
{
    QFETCH(QString, xml);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, values);
    TlvxLanguageDataForm texts;
    QVERIFY(texts.fromXmlString(xml, "t"));
    QCOMPARE(texts.labels(), labels);
    QCOMPARE(texts.values(), values);
    QCOMPARE(texts.defaultValues(), QStringList{""});
}

void tst_FormV3Data::textSetters()
{
    // A ";" has no escape in the stored form: kept, it would shift every later field's texts.
    TlvxLanguageDataForm texts;
    // Each setter gets a semicolon, and the labels and default values also get a line feed. The
    // semicolon becomes a comma in all three lists, but the line feed stays in a label and is
    // dropped from a default value.
    texts.setLabels({"a;b", "line\nfeed", "c"});
    texts.setDefaultValues({"x;y", "line\nfeed"});
    texts.setValues({"", "a;b"});
    QCOMPARE(texts.labels(), QStringList({"a,b", "line\nfeed", "c"}));
    QCOMPARE(texts.defaultValues(), QStringList({"x,y", "linefeed"}));
    QCOMPARE(texts.values(), QStringList({"", "a,b"}));

    TlvxLanguageDataForm read;
    // The cleaned texts must come back unchanged, including the line feed inside the second label.
    QVERIFY(read.fromXmlString(texts.toXmlString("t", false), "t"));
    QCOMPARE(read.labels(), texts.labels());
    QCOMPARE(read.values(), texts.values());
}

// Shows the difference between the two lookups: storedLanguageData() only searches and returns
// null for an unknown language, while languageData() adds an entry when there is none.
void tst_FormV3Data::languageLookup()
{
    TlvxDataForm form;
    QVERIFY(!form.storedLanguageData("fr"));
    QCOMPARE(form.languageDataList().items().size(), 0);
    TlvxLanguageDataForm *texts = form.languageData("fr");
    QVERIFY(texts);
    QCOMPARE(form.storedLanguageData("fr"), texts);
    // A second call returns the same object and adds no duplicate, so the list still has one
    // entry.
    QCOMPARE(form.languageData("fr"), texts);
    QCOMPARE(form.languageDataList().items().size(), 1);
}

// A copy first equals its source in everything stored, the unid included. Only renewIdentity()
// separates the two.
void tst_FormV3Data::copies()
{
    TlvxDataForm form;
    QVERIFY(FormTestData::placeOnPage(form, "contact.wpml", "u1"));
    FormTestData::setFormFields(form, "en", {{1, "Name", "", "", false, 512}});
    form.setFormEmail("owner@site.test");
    form.postFile().setFolder("scripts");

    TlvxDataForm copy;
    copy.copyFrom(form);
    QCOMPARE(copy.toXmlString("form", false), form.toXmlString("form", false));
    QCOMPARE(copy.postFile().folder(), QStringLiteral("scripts"));
    // A duplicate with a new id gets a script of its own.
    copy.renewIdentity();
    QVERIFY(copy.unid() != form.unid());
    // Here the record has the new name at once, without the resource operation that scriptNames()
    // needs after a change of page.
    QCOMPARE(copy.postFile().definitionFileName(), copy.phpFileName());
    QVERIFY(copy.postFile().definitionFileName() != form.postFile().definitionFileName());
}

// Lists which differences count for hasSameFields(). Labels, field records and the field count do;
// default values, list values and the mail settings do not.
void tst_FormV3Data::sameFields_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("same");
    QTest::newRow("nothing") << "" << true;
    QTest::newRow("default value") << "default" << true;
    QTest::newRow("list values") << "values" << true;
    QTest::newRow("mail settings") << "mail" << true;
    QTest::newRow("label") << "label" << false;
    QTest::newRow("record") << "record" << false;
    QTest::newRow("field count") << "count" << false;
    // A language that neither form has texts for makes the result false: two missing entries do
    // not count as equal.
    QTest::newRow("language missing on both sides") << "language" << false;
}

void tst_FormV3Data::sameFields()
{
    QFETCH(QString, change);
    QFETCH(bool, same);
    const QList<FormTestData::ContactField> fields{{1, "Name", "", "", false, 512},
                                                   {2, "Colour", "red", "red,green", false, 512}};
    TlvxDataForm form;
    FormTestData::setFormFields(form, "en", fields);
    TlvxDataForm other;
    // Starting from an exact copy, each row changes one thing at most, so the result can be put
    // down to that change.
    other.copyFrom(form);
    TlvxLanguageDataForm *texts = other.languageData("en");
    QStringList languages{"en"};
    if (change == "default")
        texts->setDefaultValues({"x", "green"});
    else if (change == "values")
        texts->setValues({"", "red"});
    else if (change == "mail")
        other.setFormEmailTitle("Other");
    else if (change == "label")
        texts->setLabels({"Name", "Color"});
    else if (change == "record")
        other.formItems()[1].setMandatory(true);
    else if (change == "count")
        other.setNbFormFields(1);
    else if (change == "language")
        languages.append("fr");
    QCOMPARE(form.hasSameFields(&other, languages), same);
    // The comparison must only look: asking about fr may not leave an entry for fr behind in the
    // form.
    QVERIFY(!form.storedLanguageData("fr"));
}

// Runs applyResourceOperation() in two modes. The init call made on the operation beforehand
// decides what the form adds to it: glyphs per font, or words for the search.
void tst_FormV3Data::indexationPasses()
{
    TlvxDataForm form;
    FormTestData::setFormFields(
        form, "", {{0, "Alpha", "", "", false, 512}, {1, "Charlie", "", "", false, 512}});
    // Fields and buttons get different fonts, so that the glyphs of each can be told apart in the
    // index.
    form.fieldTextStyle().setFamily("Liberation Sans");
    form.buttonProperties().textStyle().setFamily("DejaVu Sans");

    ResourceReferenceOperation glyphs;
    glyphs.initIndexationFontGlyph();
    form.applyResourceOperation(&glyphs);
    // The index is asked with the family name in lower case, although the style was given
    // Liberation Sans.
    const auto fieldGlyphs
        = glyphs.fontGlyphIndex()->glyphSet(false, false, "liberation sans", QString());
    // C and h come from the labels. V occurs only in the caption of a button, so it must be
    // missing here and be found under the button font below.
    QVERIFY(fieldGlyphs.count(U'C') && fieldGlyphs.count(U'h') && !fieldGlyphs.count(U'V'));
    QVERIFY(glyphs.fontGlyphIndex()->glyphSet(false, false, "dejavu sans", QString()).count(U'V'));

    ResourceReferenceOperation search;
    search.initIndexationSearchEngine();
    form.applyResourceOperation(&search);
    // Words are recorded in lower case, followed by a colon and a number. The caption of the
    // button is indexed along with the labels.
    const QStringList words = search.searchIndexBuilder()->records(QString());
    QVERIFY2(words.contains("validate:2") && words.contains("alpha:1"),
             qPrintable(words.join(' ')));
}

// The moc file is included after this because the Q_OBJECT class is defined in the source file
// itself, not in a header.
VELLORIA_TEST_GUILESS_MAIN(tst_FormV3Data)
#include "tst_FormV3Data.moc"
