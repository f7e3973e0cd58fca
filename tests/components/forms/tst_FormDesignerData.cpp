/*
 * Checks the stored side of the contact form: its defaults, the names of its two generated files,
 * its XML, its copies and the JSON of its items. A form is usually put on a page with a fixed id,
 * changed, and then compared through its XML text or its file records. Each record has a file name
 * and a reference key, and the tests follow when these move from the default name to one made from
 * page and id. The table-driven tests for items run both ways, from item to JSON and from a reply
 * back to items. The XML classes are registered once, before the first test.
 */
#include "FormTestData.h"
#include "TestMain.h"
#include "TestWaits.h"

#include "components/forms/Form5Item.h"
#include "components/forms/FormsXmlClasses.h"
#include "components/forms/TlvxDataContactForm5.h"
#include "components/forms/TlvxLanguageDataContactForm5.h"
#include "core/xml/XmlMapping.h"
#include "project/ProjectXmlClasses.h"
#include "project/ResourceReferenceOperation.h"
#include "project/WebPageData.h"

#include <QDomDocument>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

QStringList childNames(const QDomElement &element)
{
    // Takes the direct children only, in document order, so a comparison fails on a changed order
    // as well as on a missing element.
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        names.append(child.tagName());
    return names;
}

void runOperation(TlvxDataContactForm5 &form, int type)
{
    ResourceReferenceOperation op(type);
    form.applyResourceOperation(&op);
}

} // namespace

class tst_FormDesignerData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaults();
    void fileNames_data();
    void fileNames();
    void namesFollowResourceOperations();
    void storedForm();
    void readingWithoutItemsOrVars();
    void copies();
    void duplicateGetsFilesOfItsOwn();
    void itemJson_data();
    void itemJson();
    void replyFields_data();
    void replyFields();
    void replyRoundTrip();
    void unreadableReply_data();
    void unreadableReply();
    void languageItemKeepsOnlyItsCode();
};

void tst_FormDesignerData::initTestCase()
{
    // Registration comes before the tests that create objects from a class name, such as
    // defaults().
    registerProjectXmlClasses();
    registerFormsXmlClasses();
}

void tst_FormDesignerData::defaults()
{
    std::unique_ptr<XmlMapping> created(XmlMapping::createInstance("TlvxDataContactForm5"));
    // The cast gives null both when nothing was created and when the object has another class, so
    // one check covers both.
    auto *form = dynamic_cast<TlvxDataContactForm5 *>(created.get());
    QVERIFY(form);
    QCOMPARE(form->geometry().size(), QSize(390, 300));
    QVERIFY(form->items().isEmpty());
    QVERIFY(form->hasBackground());
    QCOMPARE(form->phpFile().definitionFileName(), QStringLiteral("vq_form5_post.php"));
    QCOMPARE(form->cssFile().definitionFileName(), QStringLiteral("vq_form5.css"));
    // The casts give both entries one pointer type, which a braced list in a range-for needs.
    for (DefinitionFileResource *record :
         {static_cast<DefinitionFileResource *>(&form->phpFile()),
          static_cast<DefinitionFileResource *>(&form->cssFile())}) {
        QCOMPARE(record->version(), 1);
        QVERIFY(!record->isPerLanguage());
        QVERIFY(record->folder().isEmpty());
    }
    // The frame lies inside the border.
    form->background().setBorderSize(5);
    form->setSize(QSize(400, 420));
    QCOMPARE(form->innerRect().topLeft(), QPoint(5, 5));
}

void tst_FormDesignerData::fileNames_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("php");
    QTest::addColumn<QString>("css");

    // The name is built as prefix, page, id, with dots turned into underscores: "contact.wpml" and
    // "u1" give "contact_wpml_u1".
    QTest::newRow("page file") << "contact.wpml"
                               << "vq_form5_post_contact_wpml_u1.php"
                               << "vq_form5_contact_wpml_u1.css";
    QTest::newRow("several dots") << "a.b.c.wtml"
                                  << "vq_form5_post_a_b_c_wtml_u1.php"
                                  << "vq_form5_a_b_c_wtml_u1.css";
    // An empty page name keeps its separator, which leaves two underscores in a row before the id.
    QTest::newRow("no page") << ""
                             << "vq_form5_post__u1.php"
                             << "vq_form5__u1.css";
}

void tst_FormDesignerData::fileNames()
{
    QFETCH(QString, page);
    QFETCH(QString, php);
    QFETCH(QString, css);

    TlvxDataContactForm5 form;
    QVERIFY(FormTestData::placeOnPage(form, page, "u1"));
    // phpFileName() and cssFileName() work the name out from page and id at each call. The records
    // hold a stored name, which changes only when updateFileNames() is called.
    QCOMPARE(form.phpFileName(), php);
    QCOMPARE(form.cssFileName(), css);
    // The records keep their defaults until they are named.
    QCOMPARE(form.phpFile().definitionFileName(), QStringLiteral("vq_form5_post.php"));
    form.updateFileNames();
    QCOMPARE(form.phpFile().definitionFileName(), php);
    QCOMPARE(form.cssFile().definitionFileName(), css);
}

void tst_FormDesignerData::namesFollowResourceOperations()
{
    TlvxDataContactForm5 form;
    QVERIFY(FormTestData::placeOnPage(form, "contact.wpml", "u1"));
    // Serves as a marker: the folder is emptied when the record gets its new name, so a folder
    // still set would show that the renaming did not take place.
    form.phpFile().setFolder("older/");
    runOperation(form, ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
    QCOMPARE(form.phpFile().definitionFileName(), form.phpFileName());
    QVERIFY(form.phpFile().folder().isEmpty());
    QCOMPARE(form.phpFile().reference().key(), form.phpFileName());
    QCOMPARE(form.cssFile().reference().key(), form.cssFileName());

    // A record already named so is left alone.
    form.cssFile().setFolder("kept/");
    // The record already carries the name that would be given, so this second run must not reset
    // it. The folder set just before shows that.
    runOperation(form, ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES);
    QCOMPARE(form.cssFile().folder(), QStringLiteral("kept/"));

    // The names and references follow after the designer changed the form.
    const QString before = form.phpFile().reference().syncModification();
    // The modification text follows the clock. Without the wait, both updates could fall in the
    // same millisecond and give equal texts.
    QVERIFY(TestWaits::nextMillisecond());
    form.updateDefinitionFiles();
    QVERIFY(form.phpFile().reference().syncModification() != before);
}

void tst_FormDesignerData::storedForm()
{
    TlvxDataContactForm5 form;
    QVERIFY(FormTestData::placeOnPage(form, "contact.wpml", "u1"));
    // One item with vars and one without, so that the XML and the reading back cover both.
    form.items().append(FormTestData::item("inputText", {{"label", "Name"}, {"name", "who"}}));
    form.items().append(FormTestData::item("staticText", {}));
    form.updateDefinitionFiles();
    const QString xml = form.toXmlString(QStringLiteral("form"), false);

    QDomDocument document;
    QVERIFY(document.setContent(xml));
    const QDomElement root = document.documentElement();
    // The order of the elements is part of the stored format, so a field added or moved in the
    // class shows up here.
    QCOMPARE(childNames(root),
             QStringList({"geometry", "lang_datas", "background", "items", "php_file_form_post",
                          "css_file_form", "unid", "hidden_langs", "text_vector"}));
    for (const char *record : {"php_file_form_post", "css_file_form"}) {
        const QDomElement element = root.firstChildElement(record);
        QCOMPARE(childNames(element), QStringList({"definition_file", "version", "folder"}));
        QCOMPARE(element.firstChildElement("version").attribute("val"), QStringLiteral("1"));
    }
    const QDomElement first = root.firstChildElement("items").firstChildElement("OBJECT");
    // The type is stored as a child element of the item, not as an attribute of OBJECT.
    QVERIFY(!first.hasAttribute("type"));
    QCOMPARE(childNames(first), QStringList({"type", "vars"}));
    QCOMPARE(childNames(first.firstChildElement("vars").firstChildElement("OBJECT")),
             QStringList({"name", "value"}));

    // Read back: the same text, and the records carry their defaults until named again.
    TlvxDataContactForm5 read;
    QVERIFY(read.fromXmlString(xml, QStringLiteral("form")));
    QCOMPARE(read.toXmlString(QStringLiteral("form"), false), xml);
    QCOMPARE(read.unid(), QStringLiteral("u1"));
    QCOMPARE(read.phpFile().definitionFileName(), QStringLiteral("vq_form5_post.php"));
    QCOMPARE(read.cssFile().definitionFileName(), QStringLiteral("vq_form5.css"));
    // The key survives the reading although the record's file name falls back to its default. The
    // two are therefore not interchangeable on a form that has just been read.
    QCOMPARE(read.phpFile().reference().key(), form.phpFileName());
    QCOMPARE(read.items().size(), 2);
    QCOMPARE(read.items().at(0).toJson(), form.items().at(0).toJson());
}

void tst_FormDesignerData::readingWithoutItemsOrVars()
{
    TlvxDataContactForm5 form;
    form.items().append(FormTestData::item("inputText", {{"label", "Name"}}));
    form.items().append(FormTestData::item("staticText", {{"text", "Hello"}}));
    QString xml = form.toXmlString(QStringLiteral("form"), false);
    // The second item loses its vars, then the whole list goes.
    const qsizetype second = xml.lastIndexOf(QStringLiteral("<vars>"));
    const qsizetype end = xml.indexOf(QStringLiteral("</vars>"), second) + 7;
    QString withoutVars = xml;
    withoutVars.remove(second, end - second);

    TlvxDataContactForm5 read;
    QVERIFY(read.fromXmlString(withoutVars, QStringLiteral("form")));
    QCOMPARE(read.items().size(), 2);
    // The item without vars is still read, and it keeps its type.
    QCOMPARE(read.items().at(1).type(), QStringLiteral("staticText"));
    QVERIFY(read.items().at(1).vars().isEmpty());

    // The list spans several lines, so the dot has to match line breaks as well.
    xml.remove(QRegularExpression(QStringLiteral("<items>.*</items>"),
                                  QRegularExpression::DotMatchesEverythingOption));
    // Reads into the same object, which still holds two items from the reading above. The empty
    // list shows that a missing element clears the old items rather than leaving them.
    QVERIFY(read.fromXmlString(xml, QStringLiteral("form")));
    QVERIFY(read.items().isEmpty());
}

void tst_FormDesignerData::copies()
{
    TlvxDataContactForm5 source;
    QVERIFY(FormTestData::placeOnPage(source, "contact.wpml", "u7"));
    // Three items with different types and values, so that a lost, repeated or reordered item
    // would show.
    for (int i = 0; i < 3; ++i)
        source.items().append(
            FormTestData::item(QStringLiteral("t%1").arg(i), {{"n", QString::number(i)}}));
    source.languageData("fr");
    source.setHiddenLanguages({"en"});
    source.background().setBorderSize(3);
    // The names are updated before the folder is set, because giving a record a new name empties
    // its folder.
    source.updateDefinitionFiles();
    source.cssFile().setFolder("css/");

    TlvxDataContactForm5 copy;
    copy.copyFrom(source);
    // Compares all that is stored at once; the checks below add what the XML does not give back,
    // such as the owner page and the names in the records.
    QCOMPARE(copy.toXmlString("form", false), source.toXmlString("form", false));
    QCOMPARE(copy.unid(), QStringLiteral("u7"));
    QCOMPARE(copy.getOwnerPageName(), QStringLiteral("contact.wpml"));
    QCOMPARE(copy.items().size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(copy.items().at(i).toJson(), source.items().at(i).toJson());
    // A copy takes over the name given to the record, whereas a form read from XML starts again
    // with the default one.
    QCOMPARE(copy.phpFile().definitionFileName(), source.phpFileName());
    QCOMPARE(copy.cssFile().folder(), QStringLiteral("css/"));
    // Copying keeps the modification text as it is: the copy counts as the same state of the file,
    // not as a newer one.
    QCOMPARE(copy.cssFile().reference().syncModification(),
             source.cssFile().reference().syncModification());
}

void tst_FormDesignerData::duplicateGetsFilesOfItsOwn()
{
    TlvxDataContactForm5 form;
    QVERIFY(FormTestData::placeOnPage(form, "contact.wpml", "u1"));
    form.updateDefinitionFiles();
    TlvxDataContactForm5 duplicate;
    duplicate.copyFrom(form);
    // copyFrom() also copies the id, so until this call both forms name the same two files. The
    // new id changes the names, and the references have to follow without a further update.
    duplicate.renewIdentity();
    QVERIFY(duplicate.unid() != form.unid());
    QCOMPARE(duplicate.cssFile().reference().key(), duplicate.cssFileName());
    QCOMPARE(duplicate.phpFile().reference().key(), duplicate.phpFileName());
    QVERIFY(duplicate.cssFile().reference().key() != form.cssFile().reference().key());
}

void tst_FormDesignerData::itemJson_data()
{
    QTest::addColumn<Form5Item>("field");
    QTest::addColumn<QString>("json");

    QTest::newRow("one var") << FormTestData::item("t", {{"n", "v"}})
                             << R"({"type":"t","vars":[{"name":"n","value":"v"}]})";
    // An item with nothing set still writes both keys, so a reader can count on finding them.
    QTest::newRow("empty item") << Form5Item() << R"({"type":"","vars":[]})";
    QTest::newRow("three vars")
        << FormTestData::item("t", {{"a", "1"}, {"b", "2"}, {"c", "3"}})
        << R"({"type":"t","vars":[{"name":"a","value":"1"},{"name":"b","value":"2"},{"name":"c","value":"3"}]})";
    QTest::newRow("escapes")
        << FormTestData::item("q\"t", {{"b\\n", "it's\nd\u00e9j\u00e0\tx"}})
        << R"({"type":"q\u0022t","vars":[{"name":"b\u005cn","value":"it\u0027s\nd\u00e9j\u00e0\u0009x"}]})";
}

void tst_FormDesignerData::itemJson()
{
    QFETCH(Form5Item, field);
    QFETCH(QString, json);

    QCOMPARE(field.toJson(), json);
    // The text is JSON that gives back the type and the vars.
    QJsonParseError error;
    // Parsing the expected text with Qt's own reader guards against a row that matches toJson()
    // but is not valid JSON.
    const QVariantMap parsed = QJsonDocument::fromJson(json.toUtf8(), &error).toVariant().toMap();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(parsed.value("type").toString(), field.type());
    const QVariantList vars = parsed.value("vars").toList();
    QCOMPARE(vars.size(), field.vars().size());
    for (int i = 0; i < vars.size(); ++i) {
        QCOMPARE(vars.at(i).toMap().value("name").toString(), field.vars().at(i).name());
        QCOMPARE(vars.at(i).toMap().value("value").toString(), field.vars().at(i).value());
    }
}

void tst_FormDesignerData::replyFields_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("fields");

    QTest::newRow("empty list") << R"({"form":[]})" << QStringList();
    // A reply that is valid JSON but has no usable "form" list is read successfully as no fields;
    // only text that is not JSON, or is empty, counts as a failure.
    QTest::newRow("no form key") << R"({"items":[{"type":"t"}]})" << QStringList();
    QTest::newRow("form not a list") << R"({"form":{"type":"t"}})" << QStringList();
    QTest::newRow("document not a map") << R"([{"type":"t"}])" << QStringList();
    QTest::newRow("no vars") << R"({"form":[{"type":"inputText"},{"type":"staticText"}]})"
                             << QStringList({R"({"type":"inputText","vars":[]})",
                                             R"({"type":"staticText","vars":[]})"});
    // An entry of the wrong kind becomes an empty item and is not skipped, so the number of fields
    // equals the number of entries.
    QTest::newRow("entry not a map")
        << R"({"form":[3,"x"]})"
        << QStringList({R"({"type":"","vars":[]})", R"({"type":"","vars":[]})"});
    // Values are taken as text: 12 gives "12", true gives "true" and 1.5 gives "1.5". Null, a list
    // or a missing value gives an empty text, and the bare "g" becomes a var with no name and no
    // value. The unknown key "other" is dropped.
    QTest::newRow("values as text")
        << R"({"form":[{"type":7,"other":1,"vars":[{"name":"a","value":12},)"
           R"({"name":"b","value":true},{"name":"c","value":null},{"name":"d","value":[1]},)"
           R"({"name":"e"},{"name":"f","value":1.5},"g"]}]})"
        << QStringList({R"({"type":"7","vars":[{"name":"a","value":"12"},)"
                        R"({"name":"b","value":"true"},{"name":"c","value":""},)"
                        R"({"name":"d","value":""},{"name":"e","value":""},)"
                        R"({"name":"f","value":"1.5"},{"name":"","value":""}]})"});
}

void tst_FormDesignerData::replyFields()
{
    QFETCH(QString, reply);
    QFETCH(QStringList, fields);
    QVector<Form5Item> read;
    QString error;
    QVERIFY2(Form5Item::fieldsFromReply(reply, &read, &error), qPrintable(error));
    QStringList texts;
    // as_const keeps the loop from detaching the vector, which a range-for over a non-const Qt
    // container may do.
    for (const Form5Item &field : std::as_const(read))
        texts.append(field.toJson());
    QCOMPARE(texts, fields);
}

void tst_FormDesignerData::replyRoundTrip()
{
    const Form5Item field = FormTestData::item(
        "inputText", {{"label", "it's \"quoted\" \\ d\u00e9j\u00e0\nnext"}, {"name", ""}});
    QVector<Form5Item> read;
    // The error pointer may be left out, as here, when the caller does not want the text.
    QVERIFY(Form5Item::fieldsFromReply("{\"form\":[" + field.toJson() + "]}", &read, nullptr));
    QCOMPARE(read.size(), 1);
    QCOMPARE(read.first().toJson(), field.toJson());
    // Compares the decoded text itself, since two equal JSON texts would not show that the escapes
    // were read properly.
    QCOMPARE(read.first().vars().first().value(), field.vars().first().value());
}

void tst_FormDesignerData::unreadableReply_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty") << ""
                           << "The reply is empty";
    // Blanks and line breaks alone count as an empty reply and do not reach the message for broken
    // JSON.
    QTest::newRow("blank") << " \n"
                           << "The reply is empty";
    QTest::newRow("not json") << "not json"
                              << "illegal value at line 1";
    QTest::newRow("broken on line 3") << "{\n\"form\": [\n}"
                                      << " at line 3";
}

void tst_FormDesignerData::unreadableReply()
{
    QFETCH(QString, reply);
    QFETCH(QString, message);
    // The fields already read stay.
    QVector<Form5Item> fields{FormTestData::item("t", {{"n", "v"}})};
    QString error;
    QVERIFY(!Form5Item::fieldsFromReply(reply, &fields, &error));
    // Only the end of the message is compared, so the tables hold just the part that matters for
    // each row.
    QVERIFY2(error.endsWith(message), qPrintable(error));
    QCOMPARE(fields.size(), 1);
    QCOMPARE(fields.first().type(), QStringLiteral("t"));
}

void tst_FormDesignerData::languageItemKeepsOnlyItsCode()
{
    TlvxDataContactForm5 form;
    // The first request for a language creates its item, and later ones return the same object.
    // The pointer can thus be compared directly.
    TlvxLanguageDataContactForm5 *french = form.languageData("fr");
    QVERIFY(french);
    QCOMPARE(form.languageData("fr"), french);
    // The code is all that is stored for a language here; another element in the text would mean
    // that the class has gained a stored field.
    QCOMPARE(french->toXmlString("item", false),
             QStringLiteral("<item>\n  <lang val=\"fr\"/>\n</item>\n"));

    TlvxLanguageDataContactForm5 copy;
    copy.copyFrom(*french);
    QCOMPARE(copy.lang(), QStringLiteral("fr"));
    // Looks the class up by name, so a missing registration fails here.
    std::unique_ptr<XmlMapping> created(XmlMapping::createInstance("TlvxLanguageDataContactForm5"));
    QVERIFY(dynamic_cast<TlvxLanguageDataContactForm5 *>(created.get()));
}

VELLORIA_TEST_GUILESS_MAIN(tst_FormDesignerData)
#include "tst_FormDesignerData.moc"
