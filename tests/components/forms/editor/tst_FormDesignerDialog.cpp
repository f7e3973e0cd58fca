/*
 * Runs the form designer dialog against its real web page and checks both directions of the
 * traffic: the script calls that carry stored fields, drops and edits into the page, and the JSON
 * the page hands back when Ok is pressed. A test that needs the page fills m_form, calls
 * openDialog(), acts through the view, the list or the inspector, and then compares the page's
 * call log or the form. The page answers asynchronously, so each such action is followed by a wait
 * before its effect is compared. The remaining tests use static functions or widgets without
 * waiting for a page.
 */
#include "FormDesignerPage.h"
#include "ModalAnswerer.h"
#include "TestMain.h"
#include "TestWaits.h"
#include "components/forms/Form5Templates.h"
#include "components/forms/TlvxDataContactForm5.h"
#include "components/forms/editor/Form5_SettingsDialog.h"
#include "components/forms/editor/FormFieldInspector.h"
#include "components/forms/editor/FormListWidget.h"
#include "components/forms/editor/FormWebView.h"
#include "widgets/StylizedMessageBox.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <optional>

namespace {

Form5Item field(const QString &type, const QList<QPair<QString, QString>> &vars)
{
    Form5Item item;
    item.setType(type);
    for (const auto &var : vars)
        item.addVar(var.first, var.second);
    return item;
}

// Gives one JSON text per field, joined by line feeds, so that two states of a form compare as
// strings. Only the fields are covered: a change of size or of a file name would not show.
QString dump(const TlvxDataContactForm5 &form)
{
    QStringList fields;
    for (const Form5Item &item : form.items())
        fields.append(item.toJson());
    return fields.join('\n');
}

} // namespace

class tst_FormDesignerDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void scripts_data();
    void scripts();
    void storedFieldsReachThePage_data();
    void storedFieldsReachThePage();
    void drops();
    void listOfFieldTypes();
    void inspectorOfTheSelection();
    void selectionAndEditsGoThroughThePage();
    void okStoresThePageForm();
    void unreadableReplyKeepsTheFields();
    void cancelChangesNothing();
    void lateReplyIsAnError();

private:
    // Opens the designer on m_form and waits until the stored fields reached the page.
    bool openDialog();
    // Children are looked up by object name, so these accessors depend on the names set in the
    // dialog and need m_dialog to be set.
    FormWebView *view() const { return m_dialog->findChild<FormWebView *>("widget_webview"); }
    FormFieldInspector *inspector() const
    {
        return m_dialog->findChild<FormFieldInspector *>("widget_form_element_props");
    }
    QPushButton *okButton() const
    {
        // Asks for the button by its standard role, so the label and its translation do not
        // matter.
        return m_dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok);
    }

    // The dialog gets the address of this form, so a test puts its stored fields here before the
    // dialog is opened.
    TlvxDataContactForm5 m_form;
    // Declared after m_form, hence destroyed before it: the dialog never outlives the form it
    // points to.
    std::unique_ptr<Form5_SettingsDialog> m_dialog;
};

void tst_FormDesignerDialog::initTestCase()
{
    // Has to come before the first dialog: the templates folder is a static setting, and the tests
    // use the files of the source tree.
    Form5Templates::setFolder(VELLORIA_SOURCE_DIR "/datas/form5");
}

void tst_FormDesignerDialog::init()
{
    // One test object serves all the test functions, so fields left by one test would be sent to
    // the page of the next.
    m_form.items().clear();
}

void tst_FormDesignerDialog::cleanup()
{
    // Done here and not at the end of each test, because a failing QVERIFY or QCOMPARE returns
    // from the test at once, while cleanup() still runs.
    m_dialog.reset();
}

void tst_FormDesignerDialog::cleanupTestCase()
{
    Form5Templates::setFolder(QString());
}

// Returns false when the load fails, when the log does not show the last call of the filling
// within 30 seconds, or when the page does not see window.MyObject. Callers wrap it in QVERIFY, so
// the test stops there instead of failing later on an empty log.
bool tst_FormDesignerDialog::openDialog()
{
    m_dialog = std::make_unique<Form5_SettingsDialog>(nullptr, &m_form);
    m_dialog->show();
    // wait() runs the event loop until the load is reported. The signal's argument is the success
    // flag, so a page that failed to load is told apart from one that is merely slow.
    QSignalSpy loaded(view(), &FormWebView::loadFinished);
    if (!loaded.wait(30000) || !loaded.first().first().toBool())
        return false;
    // The page is asked in order, so its log holds the stored fields once it answers.
    return TestWaits::until(
               [this] {
                   return FormDesignerPage::callLog(view()).contains(
                       "computeElementPosition(false)");
               },
               30000)
           && FormDesignerPage::evaluated(view(), "window.MyObject !== undefined").toBool();
}

void tst_FormDesignerDialog::scripts_data()
{
    // The scripts are built while the rows are added, so scripts() has only strings to compare. An
    // empty expected text stands for a call that was refused and gave no script.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");

    // A position becomes the last two arguments, here 120 and 45. Without one, as in the next row,
    // both are null.
    QTest::newRow("drop") << FormWebView::insertionScript("staticText", QPoint(120, 45))
                          << "vqFormDesignerFactory.vqInsertFormField('staticText',120,45)";
    QTest::newRow("click") << FormWebView::insertionScript("inputText")
                           << "vqFormDesignerFactory.vqInsertFormField('inputText',null,null)";
    // The stored field follows as a fourth argument, written as a bare object literal and not as a
    // quoted string, so the page receives an object.
    QTest::newRow("stored") << FormWebView::insertionScript("staticText", std::nullopt,
                                                            field("staticText", {}).toJson())
                            << "vqFormDesignerFactory.vqInsertFormField('staticText',null,null,"
                               "{\"type\":\"staticText\",\"vars\":[]})";
    // A stored type is never taken as script text.
    QTest::newRow("stored odd type")
        << FormWebView::insertionScript("a'b", std::nullopt, "{}")
        << "vqFormDesignerFactory.vqInsertFormField('a\\u0027b',null,null,{})";
    QTest::newRow("quote") << FormWebView::changeValueScript("n", "a\"b")
                           << "vqFormDesignerFactory.vqChangeFieldValue(\"n\",\"a\\u0022b\")";
    // The shared escaping keeps a tab, as an escape, so that no character of a value is lost.
    QTest::newRow("tab, accent, line feed, backslash")
        << FormWebView::changeValueScript("label_1", "\tétat\n\\'")
        << "vqFormDesignerFactory.vqChangeFieldValue(\"label_1\",\"\\u0009\\u00e9tat\\n\\u005c\\"
           "u0027\")";
    QTest::newRow("name breaking out")
        << FormWebView::changeValueScript("n\");alert(1);//", "v") << QString();
    // The value is the same plain "v" in each of these rows, so the empty script is due to the
    // name alone: a quote, a blank, no character at all, or a digit in front.
    QTest::newRow("name with a blank") << FormWebView::changeValueScript("a b", "v") << QString();
    QTest::newRow("empty name") << FormWebView::changeValueScript("", "v") << QString();
    QTest::newRow("name starting with a digit")
        << FormWebView::changeValueScript("1a", "v") << QString();
}

void tst_FormDesignerDialog::scripts()
{
    QFETCH(QString, script);
    QFETCH(QString, expected);
    QCOMPARE(script, expected);
}

void tst_FormDesignerDialog::storedFieldsReachThePage_data()
{
    QTest::addColumn<QVector<Form5Item>>("items");
    QTest::addColumn<QStringList>("calls");

    // The closing call comes even when there is no field to insert, which is why openDialog() can
    // wait for it with an empty form too.
    QTest::newRow("none") << QVector<Form5Item>() << QStringList{"computeElementPosition(false)"};
    // The fields arrive in the order of the form, and a variable with an empty value is sent and
    // not left out. The log shows the arguments as the page received them, so the type stands in
    // double quotes although the script wrote it in single ones.
    QTest::newRow("two") << QVector<Form5Item>{field("inputText", {{"label", "Name"},
                                                                   {"name", "who"},
                                                                   {"value", ""}}),
                                               field("staticText", {{"text", "Hi"}})}
                         << QStringList{"vqInsertFormField(\"inputText\",null,null,{\"type\":"
                                        "\"inputText\",\"vars\":[{\"name\":\"label\",\"value\":"
                                        "\"Name\"},{\"name\":\"name\",\"value\":\"who\"},"
                                        "{\"name\":\"value\",\"value\":\"\"}]})",
                                        "vqInsertFormField(\"staticText\",null,null,{\"type\":"
                                        "\"staticText\",\"vars\":[{\"name\":\"text\",\"value\":"
                                        "\"Hi\"}]})",
                                        "computeElementPosition(false)"};
}

void tst_FormDesignerDialog::storedFieldsReachThePage()
{
    QFETCH(QVector<Form5Item>, items);
    QFETCH(QStringList, calls);
    m_form.items() = items;
    QVERIFY(openDialog());
    // Compares the whole log, so a call made twice, missing or out of order fails as well.
    QCOMPARE(FormDesignerPage::callLog(view()), calls);
}

void tst_FormDesignerDialog::drops()
{
    QVERIFY(openDialog());
    // Drops are sent to the focus proxy, the inner widget that takes the input of the web view,
    // and not to the view itself.
    QWidget *target = view()->focusProxy();
    QVERIFY(target);
    QVERIFY(FormDesignerPage::sendDrop(target, "vq/type_form", "staticText", QPoint(120, 45)));
    // The explicit length of 14 keeps the zero byte and what follows it: 9 letters, the zero and 4
    // more letters. The log further down shows that the type ends at the zero.
    QVERIFY(FormDesignerPage::sendDrop(target, "vq/type_form", QByteArray("inputText\0junk", 14),
                                       QPoint(5, 6)));
    // The format is the accepted one, so the drop itself succeeds, but the type is refused and no
    // call may follow.
    QVERIFY(FormDesignerPage::sendDrop(target, "vq/type_form", "x');alert(1);//", QPoint(1, 1)));
    // Files and text never reach the page.
    QVERIFY(!FormDesignerPage::sendDrop(target, "text/uri-list", "file:///etc/passwd\r\n",
                                        QPoint(1, 1)));
    QVERIFY(!FormDesignerPage::sendDrop(target, "text/plain", "staticText", QPoint(1, 1)));
    // Three calls are the closing call of the loading plus the two valid drops. mid(1) then skips
    // the first of them.
    VELLORIA_TRY_COMPARE(FormDesignerPage::callLog(view()).size(), 3, 5000);
    QCOMPARE(FormDesignerPage::callLog(view()).mid(1),
             QStringList({"vqInsertFormField(\"staticText\",120,45)",
                          "vqInsertFormField(\"inputText\",5,6)"}));
    // The log only proves that the calls were made. This asks the page for its form, to see that
    // both fields were really added.
    QCOMPARE(FormDesignerPage::evaluated(
                 view(), "JSON.parse(vqFormDesignerFactory._vqToJson()).form.length")
                 .toInt(),
             2);
    // A web view may open a dropped file in place of its page, so the designer page must still be
    // the one shown.
    QCOMPARE(view()->url().fileName(), QStringLiteral("vq_form5.html"));
}

void tst_FormDesignerDialog::listOfFieldTypes()
{
    FormListWidget list;
    list.resize(200, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.item(0)->text(), QStringLiteral("inputText"));
    QCOMPARE(list.item(1)->text(), QStringLiteral("staticText"));
    QVERIFY(list.item(1)->icon().isNull());
    QSignalSpy inserted(&list, &FormListWidget::sig_insertNewFormElement);
    // The centres are taken after the list is exposed, when its entries have their final places.
    const QPoint inputText = list.visualItemRect(list.item(0)).center();
    const QPoint staticText = list.visualItemRect(list.item(1)).center();

    // Press and release on the same entry count as a click and send its type once.
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, staticText);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, staticText);
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted.first().first().toString(), QStringLiteral("staticText"));

    // Released over another entry, the press is no click, so the count stays at one.
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, staticText);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, inputText);
    QCOMPARE(inserted.size(), 1);

    // A right press forgets the entry pressed before and starts nothing.
    QTest::mousePress(list.viewport(), Qt::RightButton, {}, inputText);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, inputText);
    QCOMPARE(inserted.size(), 1);
}

void tst_FormDesignerDialog::inspectorOfTheSelection()
{
    // The dialog is neither shown nor waited for. The test plays the part of the page and calls
    // the bridge itself, in the order a selection needs: init, one add for each property,
    // finalize.
    m_dialog = std::make_unique<Form5_SettingsDialog>(nullptr, &m_form);
    FormFieldInspector *shown = inspector();
    MyBodyObject *bridge = view()->bridge();
    QSignalSpy changes(shown, &FormFieldInspector::fieldValueChanged);

    // A first selection is completed so that the second has something to replace.
    bridge->initSelectionElement();
    bridge->addFormFieldProperty("old", "text", "x");
    bridge->finalizeSelectionElement();
    bridge->initSelectionElement();
    bridge->addFormFieldProperty("label", "text", "Name");
    bridge->addFormFieldProperty("size", "number", "12");
    bridge->addFormFieldProperty("name", "text", "who");
    bridge->finalizeSelectionElement();
    // Filling the line edits must not count as an edit, or each selection would send its own
    // values back as changes.
    QVERIFY(changes.isEmpty());
    // No event loop runs between the two selections and this check, so the old line edit has to be
    // out of reach as soon as the new selection is built.
    QVERIFY(!shown->findChild<QLineEdit *>("old"));

    QLayout *layout = shown->layout();
    QCOMPARE(layout->sizeConstraint(), QLayout::SetMinimumSize);
    // Three properties give three pairs of label and line edit, at positions 2i and 2i + 1, and a
    // spacer at position 6 closes the layout.
    QCOMPARE(layout->count(), 7);
    const QStringList names{"label", "size", "name"};
    const QStringList values{"Name", "12", "who"};
    for (int i = 0; i < 3; ++i) {
        auto *label = qobject_cast<QLabel *>(layout->itemAt(2 * i)->widget());
        auto *edit = qobject_cast<QLineEdit *>(layout->itemAt(2 * i + 1)->widget());
        QVERIFY(label && edit);
        QCOMPARE(label->text(), names[i]);
        // The line edit carries the name of its property. That name is sent along with a change,
        // and the tests find the edit by it.
        QCOMPARE(edit->objectName(), names[i]);
        QCOMPARE(edit->text(), values[i]);
    }
    QVERIFY(layout->itemAt(6)->spacerItem());

    // Every keystroke, also in a field of another kind, is one change named by its line edit.
    QTest::keyClicks(shown->findChild<QLineEdit *>("size"), "3");
    // The cursor stands at the end of the text that was set, so Backspace turns "Name" into "Nam".
    QTest::keyClick(shown->findChild<QLineEdit *>("label"), Qt::Key_Backspace);
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes.at(0), QVariantList({"size", "123"}));
    QCOMPARE(changes.at(1), QVariantList({"label", "Nam"}));
}

void tst_FormDesignerDialog::selectionAndEditsGoThroughThePage()
{
    QVERIFY(openDialog());
    // Attached before the insertion, so that the page's answer to it cannot be missed.
    QSignalSpy finalized(view()->bridge(), &MyBodyObject::sig_finalizeSelectionElement);
    // A click on an entry of the list inserts a field, which the page selects.
    FormListWidget *list = m_dialog->findChild<FormListWidget *>("listWidget");
    // Emits the signal directly: which mouse actions lead to it is the matter of
    // listOfFieldTypes().
    emit list->sig_insertNewFormElement("staticText");
    QVERIFY(finalized.wait(10000));
    QLineEdit *text = inspector()->findChild<QLineEdit *>("text");
    QVERIFY(text);
    // No text was given with the insertion, so this value comes from the page's own default for
    // the type.
    QCOMPARE(text->text(), QStringLiteral("Text"));
    text->setText("Hé \"you\"");
    VELLORIA_TRY_VERIFY(FormDesignerPage::callLog(view()).contains(
                            "vqChangeFieldValue(\"text\",\"Hé \\\"you\\\"\")"),
                        5000);
    // Entry 0 is the closing call of the loading, the form being empty, so the insertion is entry
    // 1.
    QCOMPARE(FormDesignerPage::callLog(view()).at(1),
             QStringLiteral("vqInsertFormField(\"staticText\",null,null)"));
    // An inserted type the page does not know, and a refused one, add no field.
    emit list->sig_insertNewFormElement("x');alert(1);//");
    emit list->sig_insertNewFormElement("unknownType");
    // The four calls are the closing one of the loading, the insertion, the change of the value
    // and the insertion of unknownType. The type with the quote is refused before it reaches the
    // page, so it leaves no entry.
    VELLORIA_TRY_COMPARE(FormDesignerPage::callLog(view()).size(), 4, 5000);
    QCOMPARE(FormDesignerPage::evaluated(view(), "vqFormDesignerFactory._vqToJson()").toString(),
             QStringLiteral("{\"form\":[{\"type\":\"staticText\",\"vars\":[{\"name\":\"text\","
                            "\"value\":\"Hé \\\"you\\\"\"}]}]}"));
}

void tst_FormDesignerDialog::okStoresThePageForm()
{
    // Quotes, a backslash, accents and a line feed each need escaping somewhere on the way into
    // the script and back as JSON. The value has to return unchanged.
    const QString value = "say \"hi\" \\ été\nbye";
    m_form.items() = {field("inputText", {{"label", value}, {"name", "who"}, {"value", ""}}),
                      field("staticText", {{"text", "Hi"}})};
    QVERIFY(openDialog());
    QVERIFY(FormDesignerPage::sendDrop(view()->focusProxy(), "vq/type_form", "staticText",
                                       QPoint(120, 900)));
    // Two stored fields, the closing call and the drop make four. Ok must wait for the drop, or
    // the page could answer without the third field.
    VELLORIA_TRY_COMPARE(FormDesignerPage::callLog(view()).size(), 4, 5000);
    QSignalSpy finished(m_dialog.get(), &QDialog::finished);
    QTest::mouseClick(okButton(), Qt::LeftButton);
    // The button is off while the reply is pending, so a second click cannot ask the page again.
    QVERIFY(!okButton()->isEnabled());
    QVERIFY(finished.wait(10000));
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    // The page's answer replaces the fields: the two stored ones keep their order and the dropped
    // one comes last.
    QCOMPARE(m_form.items().size(), 3);
    QCOMPARE(m_form.items().at(0).type(), QStringLiteral("inputText"));
    QCOMPARE(m_form.items().at(0).vars().at(0).value(), value);
    QCOMPARE(m_form.items().at(1).vars().at(0).value(), QStringLiteral("Hi"));
    QCOMPARE(m_form.items().at(2).type(), QStringLiteral("staticText"));
    QCOMPARE(m_form.items().at(2).vars().at(0).value(), QStringLiteral("Text"));
}

void tst_FormDesignerDialog::unreadableReplyKeepsTheFields()
{
    m_form.items() = {field("staticText", {{"text", "Hi"}})};
    // Taken before the dialog opens, as the state that both failures below must leave untouched.
    const QString before = dump(m_form);
    QVERIFY(openDialog());
    // Replaces the page's own function, so that the next Ok gets an answer that is no JSON.
    FormDesignerPage::evaluated(
        view(), "vqFormDesignerFactory._vqToJson = function () { return 'not json'; }");
    QString shownText, shownDetail;
    // The error box is modal and would stay open, so the callback copies its texts first and then
    // closes it.
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            shownText = box->text();
            shownDetail = box->detailedText();
            box->reject();
        }
    });
    QSignalSpy finished(m_dialog.get(), &QDialog::finished);
    QTest::mouseClick(okButton(), Qt::LeftButton);
    VELLORIA_TRY_VERIFY(!shownText.isEmpty(), 5000);
    // The message ends with the place of the parse error, and the raw reply is kept as the detail
    // text.
    QVERIFY2(shownText.endsWith(" at line 1"), qPrintable(shownText));
    QCOMPARE(shownDetail, QStringLiteral("not json"));
    // After an error the dialog stays open with Ok enabled again, which the second half of this
    // test relies on.
    VELLORIA_TRY_VERIFY(okButton()->isEnabled(), 5000);
    QVERIFY(m_dialog->isVisible());
    QVERIFY(finished.isEmpty());
    QCOMPARE(dump(m_form), before);

    // A page without an answer: the reply is empty.
    shownText.clear();
    FormDesignerPage::evaluated(view(), "delete vqFormDesignerFactory._vqToJson");
    QTest::mouseClick(okButton(), Qt::LeftButton);
    VELLORIA_TRY_VERIFY(!shownText.isEmpty(), 5000);
    // shownDetail still held "not json" from the first round, so an empty text shows that the
    // second box has set it.
    QCOMPARE(shownDetail, QString());
    QCOMPARE(dump(m_form), before);
    QVERIFY(finished.isEmpty());
}

void tst_FormDesignerDialog::cancelChangesNothing()
{
    m_form.items() = {field("staticText", {{"text", "Hi"}})};
    const QString before = dump(m_form);
    QVERIFY(openDialog());
    QVERIFY(FormDesignerPage::sendDrop(view()->focusProxy(), "vq/type_form", "inputText",
                                       QPoint(3, 3)));
    // Waits until the page holds a field the form does not, so that there is a change for Cancel
    // to drop.
    VELLORIA_TRY_COMPARE(FormDesignerPage::callLog(view()).size(), 3, 5000);
    m_dialog->findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    QCOMPARE(dump(m_form), before);
}

void tst_FormDesignerDialog::lateReplyIsAnError()
{
    m_form.items() = {field("staticText", {{"text", "Hi"}})};
    const QString before = dump(m_form);
    QVERIFY(openDialog());
    // The page answers, but only after the dialog stopped waiting.
    const int late = Form5_SettingsDialog::replyTimeout + 1500;
    // The loop keeps the page busy past the timeout and then returns a valid form without fields.
    // If that answer were still taken, the stored field would be lost, which the last comparison
    // would show.
    FormDesignerPage::evaluated(view(),
                                QString("vqFormDesignerFactory._vqToJson = function () {"
                                        " var end = Date.now() + %1; while (Date.now() < end) {}"
                                        " return '{\"form\":[]}'; }")
                                    .arg(late));
    QString shownText;
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            shownText = box->text();
            box->reject();
        }
    });
    QSignalSpy finished(m_dialog.get(), &QDialog::finished);
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(okButton(), Qt::LeftButton);
    // The limit is the time the page stays busy, so the box has to come from the dialog's own
    // timeout and not from the answer.
    QTRY_VERIFY_WITH_TIMEOUT(!shownText.isEmpty(), late);
    // A coarse timer may fire up to 5 % early.
    QVERIFY2(clock.elapsed() >= Form5_SettingsDialog::replyTimeout * 9 / 10,
             qPrintable(shownText + " after " + QString::number(clock.elapsed())));
    QVERIFY(okButton()->isEnabled());
    // The late answer changes nothing. The page runs one script at a time and its answers come
    // in order: once it answers a later script, the late answer has come.
    QCOMPARE(FormDesignerPage::evaluated(view(), "'after'").toString(), QStringLiteral("after"));
    // Runs what the late answer may have queued, before the dialog and the form are checked.
    QCoreApplication::processEvents();
    QVERIFY(finished.isEmpty());
    QCOMPARE(dump(m_form), before);
}

// The .moc file is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
VELLORIA_TEST_MAIN(tst_FormDesignerDialog)
#include "tst_FormDesignerDialog.moc"
