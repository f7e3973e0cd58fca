/*
 * Drives a mail form component on an offscreen page canvas through its two inspector sheets and
 * checks the form data, the module's minimum size, the undo stack and the saved page. The project
 * site is opened once and shared, while each test gets a new view. Forms come either from the
 * scene, with sample fields, or from an empty TlvxDataForm that a test fills itself. Sheets are
 * likewise either those of the view's inspector, bound by selecting the component, or ones a test
 * creates and binds with initMapProperties. Tests emit widget signals, click or type, then read
 * the outcome from the form held by the item's module.
 */
#include "FormEditorSite.h"
#include "NamedChild.h"
#include "TestMain.h"
#include "TestWaits.h"
#include "components/forms/TlvxDataForm.h"
#include "components/forms/TlvxLanguageDataForm.h"
#include "components/forms/editor/InspectorForm_generalV3.h"
#include "components/forms/editor/InspectorForm_text_designV3.h"
#include "components/forms/editor/TlvxModuleFormV3.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "widgets/ColorControlPicker.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <QUndoStack>

#include <functional>
#include <memory>

using FormV3Edit = std::function<void(TlvxDataForm &)>;
// Lets a test table hold a function in a column: addColumn and QFETCH need a type known to the
// meta-type system. The macro has to stand outside any namespace, which is why the alias is global
// too.
Q_DECLARE_METATYPE(FormV3Edit)

namespace {

// Asks the module anew on each call, so a caller that calls it again after an undo or redo gets
// the data the module holds at that moment. The result is null when that data is of another class;
// the tests use it unchecked because they place forms themselves.
TlvxDataForm *liveFormV3(WysiwygComponent *item)
{
    return dynamic_cast<TlvxDataForm *>(item->module()->getData());
}

// The value stands for the current record of the form's mail script. Comparing it before and after
// an edit tells whether the script was renewed.
QString formV3ScriptId(TlvxDataForm *form)
{
    return form->postFile().reference().syncModification();
}

// The texts the view edits: with no page open, those of a page without languages.
TlvxLanguageDataForm *formV3EditedTexts(TlvxDataForm &form)
{
    return form.languageData(QString());
}

// Keeps the combo's own order, so one comparison with a list checks the number, the texts and the
// order of the entries.
QStringList formV3ComboTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

// findChildren returns widgets in the order of the object tree. Sorting the names lets a test
// check which widgets exist without depending on the order in which the pages were built.
QStringList sortedNames(const QList<QWidget *> &widgets)
{
    QStringList names;
    for (const QWidget *widget : widgets)
        names.append(widget->objectName());
    names.sort();
    return names;
}

// A form of count fields whose texts in each language are the code and the index.
void fillFormV3(TlvxDataForm &form, int count, const QStringList &languages)
{
    // The count and the list of records are set separately and must agree: setting the count does
    // not stand in for appending the records.
    form.setNbFormFields(count);
    for (int i = 0; i < count; ++i)
        form.formItems().append(FormV3FieldItem());
    // With a count of 2, the code "en" gives en0 and en1, and the empty code gives 0 and 1. After
    // fields are moved or removed, a text thus still tells its language and its first position.
    // With no languages given, no texts are written at all.
    for (const QString &code : languages) {
        QStringList labels;
        for (int i = 0; i < count; ++i)
            labels.append(code + QString::number(i));
        TlvxLanguageDataForm *texts = form.languageData(code);
        texts->setLabels(labels);
        texts->setDefaultValues(labels);
        texts->setValues(labels);
    }
}

// A general sheet of its own bound to a form placed on the view's page, edited in the view's
// language: "" with no page open.
struct BoundSheet
{
    // Members are initialised in the order of their declaration, so item has to stay declared
    // before form, which is read from it. The form is filled before the sheet is bound, so the
    // sheet loads the finished content and the fields it enables match the count.
    BoundSheet(WysiwygTolvexView &view, int count, const QStringList &languages = {})
        : item(placeStoredComponent(view, TlvxDataForm()))
        , form(liveFormV3(item))
    {
        fillFormV3(*form, count, languages);
        sheet.initMapProperties(form, item->module());
    }

    template<class T> T *child(const char *name) { return namedChild<T>(&sheet, name); }
    // Each field type has its own page, so the name of the current page tells which kind of field
    // the sheet is editing.
    QString page() { return child<QStackedWidget>("swPages")->currentWidget()->objectName(); }

    // Both pointers refer to objects placed on the view's page and are not deleted here, so the
    // view has to outlive the struct.
    WysiwygComponent *item;
    TlvxDataForm *form;
    InspectorForm_generalV3 sheet;
};

} // namespace

// The mail form on the offscreen page canvas: its module, the sample content of a new form, its
// minimum size and the renewal of its mail script.
class tst_FormV3Editor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newFormHasTheSampleContent();
    void minimumSize_data();
    void minimumSize();
    void scriptRenewal_data();
    void scriptRenewal();
    void sheetsComeFirst();
    void generalSheetWidgets();
    void fieldListEdits();
    void fieldCountLimits();
    void fieldPages_data();
    void fieldPages();
    void typeChangeKeepsTheTexts();
    void listValuesEditedAndUndone();
    void textDesignSheet();
    void sheetsLeaveOtherComponents();
    void addedFieldGrowsTheForm();

private:
    // Adding through the scene yields a form with the sample fields, unlike placeStoredComponent
    // with an empty TlvxDataForm, which leaves the content to the test.
    WysiwygComponent *addForm()
    {
        return m_view->pageScene()->addNewElement(QStringLiteral("TlvxDataForm"),
                                                  QStringLiteral("add"));
    }

    QUndoStack *undoStack() const { return m_view->pageScene()->undoStack(); }
    // The cast gives null when the inspector has no sheet of that class under the name. The sheet
    // is bound to a form only once the component is selected on the scene, so tests select first.
    template<class Sheet> Sheet *sheet(const char *name) const
    {
        return qobject_cast<Sheet *>(m_view->inspector()->sheet(QLatin1String(name)));
    }

    // The site is opened once for the whole run and stays open while views come and go.
    FormEditorSite m_site;
    std::unique_ptr<WysiwygTolvexView> m_view;
    // Its address is handed to every view, so it must stay valid as long as a view exists; cleanup
    // destroys the view before this object goes.
    QString m_language = QStringLiteral("fr");
};

// When this check fails, Qt Test skips the test functions, so none of them has to test whether the
// site is open.
void tst_FormV3Editor::initTestCase()
{
    QVERIFY(m_site.open());
}

// Runs before every test function and, for data-driven ones, before every row, so each row starts
// with an empty canvas and its own undo stack.
void tst_FormV3Editor::init()
{
    m_view = std::make_unique<WysiwygTolvexView>();
    m_view->initialize(nullptr);
    m_view->setSelectedLanguage(&m_language);
}

// Destroys the view after each test or row, also after a failed check, while the site and the
// language string it was given still exist.
void tst_FormV3Editor::cleanup()
{
    m_view.reset();
}

void tst_FormV3Editor::newFormHasTheSampleContent()
{
    WysiwygComponent *item = addForm();
    QVERIFY(item);
    QVERIFY(qobject_cast<TlvxModuleFormV3 *>(item->module()));
    TlvxDataForm *form = liveFormV3(item);
    QCOMPARE(form->geometry().size(), QSize(440, 300));
    QCOMPARE(item->minimumSize(), QSize(228, 292));
    // The types read as three text fields, a list, a label and a text area; the numbers are those
    // offered by the type combo of the general sheet.
    QList<int> types;
    for (const FormV3FieldItem &field : form->formItems())
        types.append(field.type());
    QCOMPARE(types, QList<int>({1, 1, 1, 2, 0, 3}));
    QCOMPARE(form->nbFormFields(), 6);
    // The text area is the one sample field whose height and limit are checked here. Its limit of
    // 10000 lies above the 5000 that the sheet's spin box accepts.
    QCOMPARE(form->formItems().at(5).height(), 100);
    QCOMPARE(form->formItems().at(5).maxChar(), 10000);
    const TlvxLanguageDataForm *texts = formV3EditedTexts(*form);
    // There are six fields but only five labels: the text lists may be shorter than the field
    // count, so code that indexes them by field has to allow for a missing entry.
    QCOMPARE(texts->labels(), QStringList({"Sample field 1", "Sample field 2", "Sample field 3",
                                           "Sample field 4", "Sample field 5"}));
    // Index 3 is the list field. Its entries are kept in one string, separated by commas.
    QCOMPARE(texts->values().value(3), QStringLiteral("Sample list val 1,Sample list val 2"));
    QCOMPARE(form->formEmailTitle(), QStringLiteral("Sample mail title"));
    QCOMPARE(form->postFile().definitionFileName(), form->phpFileName());
    QCOMPARE(form->background().maxCornerSize(), 5);
}

// The rows vary one influence at a time against the sample row, whose size of 228 by 292 is the
// reference.
void tst_FormV3Editor::minimumSize_data()
{
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("border");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<int>("fields");
    QTest::addColumn<QSize>("size");
    QTest::newRow("sample") << 5 << 0 << true << 6 << QSize(228, 292);
    // The reset button accounts for 110 pixels of width: 228 - 110 = 118. The height does not
    // change.
    QTest::newRow("without reset") << 5 << 0 << false << 6 << QSize(118, 292);
    // Corner size and border together come to 3 + 1 = 4, which is below the 5 of the sample, and
    // the minimum does not shrink.
    QTest::newRow("small corners") << 3 << 1 << true << 6 << QSize(228, 292);
    // Corner size and border come to 10 + 2 = 12, which is 7 more than the 5 of the sample. Both
    // sides count, so width and height each grow by 14: 228 + 14 = 242 and 292 + 14 = 306.
    QTest::newRow("large corners") << 10 << 2 << true << 6 << QSize(242, 306);
    // The form keeps its six records while the count says nine. The size follows the records that
    // exist, so the count must not be used to index them blindly.
    QTest::newRow("count beyond the records") << 5 << 0 << true << 9 << QSize(228, 292);
    // Without fields the height falls to 43, while the width stays at 228 because the buttons
    // still need it.
    QTest::newRow("no field") << 5 << 0 << true << 0 << QSize(228, 43);
}

void tst_FormV3Editor::minimumSize()
{
    QFETCH(int, radius);
    QFETCH(int, border);
    QFETCH(bool, reset);
    QFETCH(int, fields);
    WysiwygComponent *item = addForm();
    TlvxDataForm *form = liveFormV3(item);
    // The dump has to be taken before the edits: onPropertyChanged receives it as the previous
    // state, and a later dump would already hold the new values.
    const QString previous = form->toXmlString("dump", true);
    form->background().setCornerSize(radius);
    form->background().setBorderSize(border);
    form->setHasResetField(reset);
    form->setNbFormFields(fields);
    // The edits above change the data directly, so the minimum size is brought up to date only
    // through this call.
    item->module()->onPropertyChanged(previous);
    QTEST(item->minimumSize(), "size");
}

// The first three rows are edits that leave the mail script as it is; the other four renew it. The
// listed codes are the warnings expected beyond the one that appears in every row.
void tst_FormV3Editor::scriptRenewal_data()
{
    QTest::addColumn<FormV3Edit>("edit");
    QTest::addColumn<QStringList>("warnings");
    QTest::newRow("design") << FormV3Edit([](TlvxDataForm &form) {
        form.fieldBgColor().setColor(Qt::red);
    }) << QStringList();
    QTest::newRow("default value") << FormV3Edit([](TlvxDataForm &form) {
        formV3EditedTexts(form)->setDefaultValues({"Ann"});
    }) << QStringList();
    QTest::newRow("list value") << FormV3Edit([](TlvxDataForm &form) {
        QStringList values = formV3EditedTexts(form)->values();
        // Index 3 is the list field of the sample content, so the string must exist before it is
        // replaced; the form therefore has to come from addForm.
        values[3] = "a,b";
        formV3EditedTexts(form)->setValues(values);
    }) << QStringList();
    QTest::newRow("title") << FormV3Edit([](TlvxDataForm &form) {
        form.setFormEmailTitle("Hello");
    }) << QStringList{"0"};
    QTest::newRow("recipient") << FormV3Edit([](TlvxDataForm &form) {
        form.setFormEmail("owner@site.test");
    }) << QStringList{"1"};
    QTest::newRow("label") << FormV3Edit([](TlvxDataForm &form) {
        QStringList labels = formV3EditedTexts(form)->labels();
        labels[1] = "Name";
        formV3EditedTexts(form)->setLabels(labels);
    }) << QStringList{"2"};
    // A change to a field's record gives the same code as a change to a label, although no text is
    // touched.
    QTest::newRow("field record") << FormV3Edit([](TlvxDataForm &form) {
        form.formItems()[2].setMandatory(true);
    }) << QStringList{"2"};
}

void tst_FormV3Editor::scriptRenewal()
{
    QFETCH(FormV3Edit, edit);
    QFETCH(QStringList, warnings);
    WysiwygComponent *item = addForm();
    TlvxDataForm *form = liveFormV3(item);
    const QString previous = form->toXmlString("dump", true);
    const QString before = formV3ScriptId(form);
    // A new record is told apart from the last one by the millisecond.
    QVERIFY(TestWaits::nextMillisecond());
    edit(*form);
    // Qt Test fails a test when an announced message does not appear, so this line also demands
    // the warning. The title row announces code 0 twice and thus needs it to be written twice.
    QTest::ignoreMessage(QtWarningMsg, "b_have_to_be_build 0");
    for (const QString &code : warnings)
        QTest::ignoreMessage(QtWarningMsg, qPrintable("b_have_to_be_build " + code));
    item->module()->onPropertyChanged(previous);
    // The script must be renewed exactly when the row lists further warnings, so an unneeded
    // renewal fails as well as a missing one.
    QCOMPARE(formV3ScriptId(form) != before, !warnings.isEmpty());
}

void tst_FormV3Editor::sheetsComeFirst()
{
    WysiwygComponent *item = addForm();
    const QStringList names = item->module()->inspectorSheetNames();
    // Only the first two names are compared; the module may list further sheets after them.
    QCOMPARE(names.mid(0, 2),
             QStringList({"InspectorForm_generalV3", "InspectorForm_text_designV3"}));
    m_view->pageScene()->selectComponents({item});
    auto *general = sheet<InspectorForm_generalV3>("InspectorForm_generalV3");
    auto *design = sheet<InspectorForm_text_designV3>("InspectorForm_text_designV3");
    QVERIFY(general && design);
    QVERIFY(general->isShown());
    QVERIFY(design->isShown());
    QVERIFY(general->boundForm());
    QCOMPARE(general->iconName(), QStringLiteral("general_form.png"));
    // The general sheet edits the fields of a single form, whereas the design sheet can apply one
    // value to several selected forms.
    QVERIFY(!general->acceptsMultipleSelection());
    QCOMPARE(design->iconName(), QStringLiteral("inspect_text_and_design.png"));
    QVERIFY(design->acceptsMultipleSelection());
    // The sheet shows the sample form's first field.
    QCOMPARE(namedChild<QLineEdit>(general, "wTextEditable_leContent")->text(),
             QStringLiteral("Sample field 1"));
    QCOMPARE(formV3ComboTexts(namedChild<QComboBox>(general, "cb_index_current_field")),
             QStringList({"Field n° 1", "Field n° 2", "Field n° 3", "Field n° 4", "Field n° 5",
                          "Field n° 6"}));
}

void tst_FormV3Editor::generalSheetWidgets()
{
    InspectorForm_generalV3 sheet;
    QCOMPARE(sheet.objectName(), QStringLiteral("inspect_form_generalClassV3"));
    QCOMPARE(sheet.maximumWidth(), 300);
    // With no form bound there is no current field, which is shown as -1, and the stack rests on
    // its first page.
    QCOMPARE(sheet.currentFieldIndex(), -1);
    auto *pages = namedChild<QStackedWidget>(&sheet, "swPages");
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("wTextReadOnly"));
    QStringList pageNames;
    for (int i = 0; i < pages->count(); ++i)
        pageNames.append(pages->widget(i)->objectName());
    QCOMPARE(pageNames, QStringList({"wTextReadOnly", "wEmail", "wTextEditable", "wMultipleChoice",
                                     "wTextEditableWide"}));
    // The text area page has no line for a label. A text area edited through the sheet therefore
    // ends up with an empty label, as the row for its limit in fieldPages_data shows.
    QVERIFY(!namedChild<QWidget>(&sheet, "wTextEditableWide")
                 ->findChild<QLineEdit *>(QStringLiteral("wTextEditableWide_leContent")));

    auto *types = namedChild<QComboBox>(&sheet, "cb_current_field_type");
    // The entries are not in the order of their type numbers, so an entry's index is not its type.
    // Code that selects a type has to look it up with findData: type 4 sits at index 1.
    const QList<QPair<QString, int>> expected{{"Type label", 0},
                                              {"Type edit email", 4},
                                              {"Type edit text", 1},
                                              {"Type list", 2},
                                              {"Type text area", 3}};
    QCOMPARE(types->count(), int(expected.size()));
    for (int i = 0; i < types->count(); ++i) {
        QCOMPARE(types->itemText(i), expected.at(i).first);
        QCOMPARE(types->itemData(i).toInt(), expected.at(i).second);
    }

    // Every page has its height combo, each offering the same 49 heights.
    const QList<QComboBox *> heights = pages->findChildren<QComboBox *>(
        QRegularExpression::fromWildcard(u"*_cbHeight", Qt::CaseInsensitive));
    QCOMPARE(
        sortedNames({heights.begin(), heights.end()}),
        QStringList({"wEmail_cbHeight", "wMultipleChoice_cbHeight", "wTextEditableWide_cbHeight",
                     "wTextEditable_cbHeight", "wTextReadOnly_cbHeight"}));
    for (const QComboBox *combo : heights) {
        QCOMPARE(combo->count(), 49);
        for (int i = 0; i < combo->count(); ++i) {
            // The heights run in steps of 5 from 10 to 10 + 5 * 48 = 250. The number is kept as
            // item data, so it need not be parsed from the text.
            QCOMPARE(combo->itemData(i).toInt(), 10 + 5 * i);
            QCOMPARE(combo->itemText(i), QStringLiteral("%1px").arg(10 + 5 * i));
        }
    }
    const QList<QSpinBox *> limits = pages->findChildren<QSpinBox *>(
        QRegularExpression::fromWildcard(u"*_sbMax", Qt::CaseInsensitive));
    // Only the three pages with typed input have a limit; the label and list pages have none.
    QCOMPARE(sortedNames({limits.begin(), limits.end()}),
             QStringList({"wEmail_sbMax", "wTextEditableWide_sbMax", "wTextEditable_sbMax"}));
    for (const QSpinBox *limit : limits) {
        QCOMPARE(limit->minimum(), 0);
        QCOMPARE(limit->maximum(), 5000);
        // Without keyboard tracking the spin box does not report the intermediate values while a
        // number is typed, so typing 512 does not first send 5 and 51.
        QVERIFY(!limit->keyboardTracking());
    }
    QCOMPARE(namedChild<QComboBox>(&sheet, "cb_index_current_field")->count(), 0);
    QCOMPARE(namedChild<QComboBox>(&sheet, "wMultipleChoice_cbDefault")->count(), 0);

    InspectorForm_text_designV3 design;
    QCOMPARE(design.objectName(), QStringLiteral("inspect_form_text_designClassV3"));
    QCOMPARE(design.maximumWidth(), 250);
    QVERIFY(!design.findChild<QWidget *>(QStringLiteral("group_text_align_buttons")));
}

void tst_FormV3Editor::fieldListEdits()
{
    BoundSheet bound(*m_view, 5, {"", "en"});
    TlvxDataForm *form = bound.form;
    // Marks one record, so the test can follow it through the moves and see that a new field does
    // not copy its neighbour.
    bound.form->formItems()[2].setMandatory(true);
    // Calling the signal directly plays the part of a user choosing an entry. It does not move the
    // combo's own current index, so the sheet has to act on the index it is sent.
    bound.child<QComboBox>("cb_index_current_field")->activated(2);
    QCOMPARE(bound.sheet.currentFieldIndex(), 2);

    // A new field after the third, with the record defaults and empty texts in every language.
    bound.child<QAbstractButton>("tbAdd")->click();
    QCOMPARE(form->nbFormFields(), 6);
    QCOMPARE(bound.sheet.currentFieldIndex(), 3);
    const FormV3FieldItem &added = form->formItems().at(3);
    QCOMPARE(QList<int>({added.type(), added.height(), added.maxChar(), added.align()}),
             QList<int>({1, 25, 512, 4}));
    QVERIFY(!added.isMandatory());
    QVERIFY(form->formItems().at(2).isMandatory());
    // The sheet shows one language only, yet the insertion has to reach the lists of all of them.
    // Otherwise the texts after the new field would belong to the wrong records in the others.
    for (const QString &code : {QString(), QStringLiteral("en")}) {
        const TlvxLanguageDataForm *texts = form->storedLanguageData(code);
        const QStringList expected{code + "0", code + "1", code + "2", "", code + "3", code + "4"};
        QCOMPARE(texts->labels(), expected);
        QCOMPARE(texts->defaultValues(), expected);
        QCOMPARE(texts->values(), expected);
    }
    QCOMPARE(bound.page(), QStringLiteral("wTextEditable"));
    QCOMPARE(bound.child<QLineEdit>("wTextEditable_leContent")->text(), QString());
    QCOMPARE(bound.child<QComboBox>("wTextEditable_cbHeight")->currentText(),
             QStringLiteral("25px"));
    QCOMPARE(bound.child<QComboBox>("cb_index_current_field")->currentText(),
             QStringLiteral("Field n° 4"));

    // Down and up move the record and the texts of every language.
    bound.child<QAbstractButton>("tbDown")->click();
    QCOMPARE(bound.sheet.currentFieldIndex(), 4);
    // The English labels are now en0, en1, en2, en3, an empty one, en4: the new field has changed
    // places with its neighbour.
    QCOMPARE(form->storedLanguageData("en")->labels().mid(3, 2), QStringList({"en3", ""}));
    bound.child<QAbstractButton>("tbUp")->click();
    bound.child<QAbstractButton>("tbUp")->click();
    // Two steps up lead from index 4 to 3 to 2, so the empty label now stands before en2. The
    // mandatory record, which was at index 2, has moved to 3 together with its text.
    QCOMPARE(bound.sheet.currentFieldIndex(), 2);
    QCOMPARE(form->storedLanguageData("en")->labels().mid(2, 2), QStringList({"", "en2"}));
    QVERIFY(form->formItems().at(3).isMandatory());

    // Removing the first field shows the former second; removing the last the new last.
    bound.child<QComboBox>("cb_index_current_field")->activated(0);
    bound.child<QAbstractButton>("tbRemove")->click();
    QCOMPARE(bound.sheet.currentFieldIndex(), 0);
    // The sheet shows the language with the empty code, so the former second field appears as 1
    // and not as en1.
    QCOMPARE(bound.child<QLineEdit>("wTextEditable_leContent")->text(), QStringLiteral("1"));
    QVERIFY(!bound.child<QAbstractButton>("tbUp")->isEnabled());
    bound.child<QComboBox>("cb_index_current_field")->activated(4);
    bound.child<QAbstractButton>("tbRemove")->click();
    QCOMPARE(form->nbFormFields(), 4);
    QCOMPARE(bound.sheet.currentFieldIndex(), 3);
    // After removing en0 and then en4, the four remaining fields keep the order the moves gave
    // them.
    QCOMPARE(form->storedLanguageData("en")->labels(), QStringList({"en1", "", "en2", "en3"}));
    QVERIFY(!bound.child<QAbstractButton>("tbDown")->isEnabled());

    // Choosing the current field again changes nothing.
    bound.child<QLineEdit>("wTextEditable_leDefault")->setText("typed");
    bound.child<QComboBox>("cb_index_current_field")->activated(3);
    QCOMPARE(bound.child<QLineEdit>("wTextEditable_leDefault")->text(), QStringLiteral("typed"));
}

void tst_FormV3Editor::fieldCountLimits()
{
    // A single field is first and last at once and may not be removed, so only adding remains.
    BoundSheet one(*m_view, 1);
    for (const char *name : {"tbRemove", "tbUp", "tbDown"})
        QVERIFY2(!one.child<QAbstractButton>(name)->isEnabled(), name);
    QVERIFY(one.child<QAbstractButton>("tbAdd")->isEnabled());

    // Starts one below the limit of 50, so a single click reaches it.
    BoundSheet full(*m_view, 49);
    auto *add = full.child<QAbstractButton>("tbAdd");
    QVERIFY(add->isEnabled());
    add->click();
    QCOMPARE(full.form->nbFormFields(), 50);
    QVERIFY(!add->isEnabled());
    // A click on a disabled button does nothing, so the slot is called directly: it has to keep
    // the limit itself and not rely on the button's state.
    full.sheet.on_tbAdd_clicked();
    QCOMPARE(full.form->nbFormFields(), 50);
    QCOMPARE(full.child<QComboBox>("cb_index_current_field")->itemText(49),
             QStringLiteral("Field n° 50"));

    // A form without fields: only adding, which makes the first field.
    BoundSheet empty(*m_view, 0);
    QVERIFY(!empty.child<QWidget>("swPages")->isEnabled());
    QVERIFY(!empty.child<QAbstractButton>("tbRemove")->isEnabled());
    empty.child<QAbstractButton>("tbAdd")->click();
    QCOMPARE(empty.form->nbFormFields(), 1);
    QCOMPARE(empty.sheet.currentFieldIndex(), 0);
    QVERIFY(empty.child<QWidget>("swPages")->isEnabled());
}

void tst_FormV3Editor::fieldPages_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("page");
    QTest::addColumn<FormV3Edit>("prepare");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QList<int>>("record");

    // The lambda takes the edit by value, because the row runs it long after this function has
    // returned. It applies to the first record, the one the sheet shows after binding.
    const auto field = [](std::function<void(FormV3FieldItem &)> edit) {
        return FormV3Edit([edit](TlvxDataForm &form) { edit(form.formItems()[0]); });
    };
    // stored: label, default and values; record: height, max_char, mandatory, align.
    QTest::newRow("label keeps its line breaks")
        << 0 << "wTextReadOnly" << field([](FormV3FieldItem &f) { f.setAlign(2); })
        << "wTextReadOnly_teContent"
        << "0"
        << "one\ntwo" << QStringList({"one\ntwo", "", ""}) << QList<int>({25, 512, 0, 2});
    QTest::newRow("label typed with a semicolon")
        << 0 << "wTextReadOnly" << field([](FormV3FieldItem &) {}) << "wTextReadOnly_teContent"
        << "0"
        << "a;b" << QStringList({"a,b", "", ""}) << QList<int>({25, 512, 0, 4});
    QTest::newRow("text loses line breaks in its default")
        << 1 << "wTextEditable" << field([](FormV3FieldItem &f) { f.setHeight(40); })
        << "wTextEditable_leDefault"
        << "0"
        << "a\nb" << QStringList({"0", "ab", ""}) << QList<int>({40, 512, 0, 4});
    QTest::newRow("e-mail") << 4 << "wEmail"
                            << field([](FormV3FieldItem &f) { f.setMandatory(true); })
                            << "wEmail_leContent"
                            << "0"
                            << "Mail" << QStringList({"Mail", "0", ""})
                            << QList<int>({25, 512, 1, 4});
    QTest::newRow("text area limit above the spin box")
        << 3 << "wTextEditableWide" << field([](FormV3FieldItem &f) { f.setMaxChar(10000); })
        << "wTextEditableWide_leDefault"
        << "0"
        << "x" << QStringList({"", "x", ""}) << QList<int>({25, 5000, 0, 4});
    QTest::newRow("height that is not offered")
        << 1 << "wTextEditable" << field([](FormV3FieldItem &f) { f.setHeight(27); })
        << "wTextEditable_leContent"
        << "0"
        << "Name" << QStringList({"Name", "0", ""}) << QList<int>({27, 512, 0, 4});
    QTest::newRow("list values pasted with a semicolon")
        << 2 << "wMultipleChoice"
        << FormV3Edit([](TlvxDataForm &form) { formV3EditedTexts(form)->setValues({"p,0,q"}); })
        << "wMultipleChoice_leValues"
        << "p,0,q"
        << "a;b" << QStringList({"0", "0", "a,b"}) << QList<int>({25, 512, 0, 4});
}

void tst_FormV3Editor::fieldPages()
{
    QFETCH(int, type);
    QFETCH(FormV3Edit, prepare);
    QFETCH(QString, widget);
    QFETCH(QString, typed);
    QFETCH(QStringList, stored);
    QFETCH(QList<int>, record);
    WysiwygComponent *item = placeStoredComponent(*m_view, TlvxDataForm());
    TlvxDataForm *form = liveFormV3(item);
    // Two fields are made though only the first is edited, so the size check at the end can show
    // that the second one's texts are still there.
    fillFormV3(*form, 2, {""});
    form->formItems()[0].setType(type);
    // Type and special values are set before binding, because the sheet chooses its page and loads
    // its widgets from the form at that point.
    prepare(*form);
    InspectorForm_generalV3 sheet;
    sheet.initMapProperties(form, item->module());
    QTEST(namedChild<QStackedWidget>(&sheet, "swPages")->currentWidget()->objectName(), "page");
    QWidget *editor = sheet.findChild<QWidget *>(widget);
    QVERIFY(editor);
    QTEST(editor->property(qobject_cast<QTextEdit *>(editor) ? "plainText" : "text").toString(),
          "shown");

    // The setter emits the widget's change signal, which is how the typed text reaches the form;
    // there is no separate step to apply it.
    editor->setProperty(qobject_cast<QTextEdit *>(editor) ? "plainText" : "text", typed);
    const TlvxLanguageDataForm *texts = form->storedLanguageData(QString());
    QCOMPARE(
        QStringList({texts->labels().at(0), texts->defaultValues().at(0), texts->values().at(0)}),
        stored);
    const FormV3FieldItem &field = form->formItems().at(0);
    QCOMPARE(QList<int>({field.height(), field.maxChar(), int(field.isMandatory()), field.align()}),
             record);
    QCOMPARE(field.type(), type);
    QCOMPARE(texts->labels().size(), 2);
}

void tst_FormV3Editor::typeChangeKeepsTheTexts()
{
    BoundSheet bound(*m_view, 2, {""});
    auto *types = bound.child<QComboBox>("cb_current_field_type");
    // A default that is not among the values: no default is selected.
    types->activated(types->findData(FormFieldItem::List));
    QCOMPARE(bound.page(), QStringLiteral("wMultipleChoice"));
    QCOMPARE(bound.form->formItems().at(0).type(), int(FormFieldItem::List));
    QCOMPARE(bound.child<QLineEdit>("wMultipleChoice_leContent")->text(), QStringLiteral("0"));
    QCOMPARE(bound.child<QLineEdit>("wMultipleChoice_leValues")->text(), QString());
    auto *defaults = bound.child<QComboBox>("wMultipleChoice_cbDefault");
    QCOMPARE(formV3ComboTexts(defaults), QStringList({""}));
    // The stored default 0 is not among the entries, so the combo shows none. The stored text is
    // left alone until something is edited.
    QCOMPARE(defaults->currentIndex(), -1);
    QCOMPARE(bound.form->storedLanguageData(QString())->defaultValues().at(0), QStringLiteral("0"));

    // Typed values offer their entries; the default chosen among them is stored.
    QTest::keyClicks(bound.child<QLineEdit>("wMultipleChoice_leValues"), "a;b");
    QCOMPARE(bound.child<QLineEdit>("wMultipleChoice_leValues")->text(), QStringLiteral("a,b"));
    QCOMPARE(formV3ComboTexts(defaults), QStringList({"", "a", "b"}));
    QCOMPARE(bound.form->storedLanguageData(QString())->defaultValues().at(0), QString());
    // Setting the index moves the combo but does not emit activated, and emitting activated does
    // not move the index. Both calls together match what a user's choice does.
    defaults->setCurrentIndex(2);
    defaults->activated(2);
    QCOMPARE(bound.form->storedLanguageData(QString())->defaultValues().at(0), QStringLiteral("b"));

    // Each type has its page.
    const QList<QPair<int, QString>> typePages{{0, "wTextReadOnly"},
                                               {1, "wTextEditable"},
                                               {2, "wMultipleChoice"},
                                               {3, "wTextEditableWide"},
                                               {4, "wEmail"}};
    for (const auto &[type, page] : typePages) {
        types->activated(types->findData(type));
        QCOMPARE(bound.page(), page);
        QCOMPARE(bound.form->formItems().at(0).type(), type);
    }
}

void tst_FormV3Editor::listValuesEditedAndUndone()
{
    WebProject *project = m_site.project();
    const QString pageName = QStringLiteral("a.wpml");
    WebPageData *page = project->page(pageName);
    QVERIFY(page);
    // The other tests run with no page open. Here one is read into the view, so the form belongs
    // to a page that can be saved and the texts use that page's language.
    m_view->onWebProject_reading_page(page);
    WysiwygComponent *item = addForm();
    QVERIFY(item);
    // The identifier is kept because the form read back from the saved page is another object and
    // can be found only by it.
    const QString id = liveFormV3(item)->unid();
    const QString language = qobject_cast<TlvxModuleFormV3 *>(item->module())->getCurrentLangCode();
    const QStringList sampleLabels = liveFormV3(item)->storedLanguageData(language)->labels();
    m_view->pageScene()->selectComponents({item});
    auto *general = sheet<InspectorForm_generalV3>("InspectorForm_generalV3");
    QCOMPARE(general->language(), language);
    // Taken after the form was added, so going back to this index undoes the edits but keeps the
    // form.
    const int before = undoStack()->index();

    // A field after the third, made a list whose values are typed with a semicolon.
    namedChild<QComboBox>(general, "cb_index_current_field")->activated(2);
    namedChild<QAbstractButton>(general, "tbAdd")->click();
    auto *types = namedChild<QComboBox>(general, "cb_current_field_type");
    types->activated(types->findData(FormFieldItem::List));
    QTest::keyClicks(namedChild<QLineEdit>(general, "wMultipleChoice_leValues"), "a;b");
    TlvxDataForm *form = liveFormV3(item);
    QCOMPARE(form->nbFormFields(), 7);
    QCOMPARE(form->formItems().at(3).type(), int(FormFieldItem::List));
    QCOMPARE(form->storedLanguageData(language)->values().at(3), QStringLiteral("a,b"));
    const QStringList edited = form->storedLanguageData(language)->labels();
    QCOMPARE(edited.at(3), QString());
    // The label that stood at index 3 has moved to 4 to make room for the new field.
    QCOMPARE(edited.at(4), QStringLiteral("Sample field 4"));
    const int after = undoStack()->index();
    // The number of steps is left open, since typing may or may not be merged into one; the index
    // alone is enough to return to this state later.
    QVERIFY(after > before);

    undoStack()->setIndex(before);
    // The form is fetched again, so the checks do not rest on a pointer obtained before the undo.
    form = liveFormV3(item);
    QCOMPARE(form->nbFormFields(), 6);
    QCOMPARE(form->formItems().size(), 6);
    QCOMPARE(form->storedLanguageData(language)->labels(), sampleLabels);
    // The inspector sheet has to follow an undo too, or its field list would still offer a seventh
    // field that no longer exists.
    QCOMPARE(namedChild<QComboBox>(general, "cb_index_current_field")->count(), 6);
    undoStack()->setIndex(after);
    QCOMPARE(liveFormV3(item)->storedLanguageData(language)->labels(), edited);

    // The view first hands its state to the page; only then does savePage write it. In the other
    // order the edits would be missing from what is read back.
    m_view->onWebProject_saving_page(page, false);
    QVERIFY(project->savePage(pageName));
    // This second page object is separate from the one the view uses and is owned by the test,
    // hence the unique_ptr.
    std::unique_ptr<WebPageData> reread(project->page(pageName, false));
    QVERIFY(reread);
    auto *saved = dynamic_cast<TlvxDataForm *>(reread->componentByUnid(id));
    QVERIFY(saved);
    QCOMPARE(saved->nbFormFields(), 7);
    QCOMPARE(saved->storedLanguageData(language)->labels(), edited);
    QCOMPARE(saved->storedLanguageData(language)->values().at(3), QStringLiteral("a,b"));
}

void tst_FormV3Editor::textDesignSheet()
{
    WysiwygComponent *item = addForm();
    m_view->pageScene()->selectComponents({item});
    auto *design = sheet<InspectorForm_text_designV3>("InspectorForm_text_designV3");
    // Both combos offer sizes from 8 to 28, with the number as item data next to the text.
    for (const char *name : {"comboSize", "comboSize_1"}) {
        auto *sizes = namedChild<QComboBox>(design, name);
        QCOMPARE(sizes->itemText(0), QStringLiteral("8"));
        QCOMPARE(sizes->itemData(0).toInt(), 8);
        QCOMPARE(sizes->itemText(sizes->count() - 1), QStringLiteral("28"));
        QCOMPARE(sizes->itemData(sizes->count() - 1).toInt(), 28);
    }
    QCOMPARE(namedChild<QComboBox>(design, "comboSize_1")->currentText(), QStringLiteral("12"));

    // Clearing the reset button is one step that narrows the form's minimum by 110 pixels.
    const int steps = undoStack()->count();
    const int width = item->minimumSize().width();
    auto *reset = namedChild<QAbstractButton>(design, "cb_display_reset_button");
    QVERIFY(reset->isChecked());
    reset->click();
    // The count must rise by exactly one: the change of the field and the new minimum size belong
    // to the same step, so a single undo restores both.
    QCOMPARE(undoStack()->count(), steps + 1);
    QVERIFY(!liveFormV3(item)->hasResetField());
    QCOMPARE(item->minimumSize().width(), width - 110);
    undoStack()->undo();
    QVERIFY(liveFormV3(item)->hasResetField());
    QCOMPARE(item->minimumSize().width(), width);

    // Two forms whose field colours differ show no colour; one chosen is set in both at once.
    WysiwygComponent *other = addForm();
    // Written straight into the data before both forms are selected, so the sheet finds two
    // different colours when it loads.
    liveFormV3(other)->fieldBgColor().setColor(Qt::red);
    m_view->pageScene()->selectComponents({item, other});
    auto *background = namedChild<ColorControlPicker>(design, "bt_field_bg_color");
    // An invalid colour stands for a mixed selection, so it must not be taken as a value to store.
    QVERIFY(!background->color().isValid());
    // Read again here because the undo above leaves its step in the stack's count, and a later
    // push discards it.
    const int before = undoStack()->count();
    background->setColorAndSendSignal(Qt::blue);
    QCOMPARE(undoStack()->count(), before + 1);
    QCOMPARE(liveFormV3(item)->fieldBgColor().toQColor(), QColor(Qt::blue));
    QCOMPARE(liveFormV3(other)->fieldBgColor().toQColor(), QColor(Qt::blue));

    // A stored size outside the offered ones leaves the combo without a current item.
    WysiwygComponent *largeItem = placeStoredComponent(*m_view, TlvxDataForm());
    TlvxDataForm *large = liveFormV3(largeItem);
    large->fieldTextStyle().setSize(36);
    InspectorForm_text_designV3 alone;
    // The forms offer sizes up to 28, so 36 has no entry. The sheet must leave the combo empty
    // rather than settle on the nearest size.
    alone.initMapProperties(large, largeItem->module());
    QCOMPARE(namedChild<QComboBox>(&alone, "comboSize_1")->currentIndex(), -1);
}

void tst_FormV3Editor::sheetsLeaveOtherComponents()
{
    // The data and the module are declared before the sheets, so they are still alive when the
    // sheets are destroyed.
    TlvxDataForm data;
    OtherComponentModule other;
    InspectorForm_generalV3 general;
    general.initMapProperties(&data, &other);
    // The data is a form, yet the sheet stays unbound because the module is not a form's module:
    // the data alone does not decide.
    QCOMPARE(general.boundForm(), nullptr);
    QCOMPARE(general.currentFieldIndex(), -1);
    // The slot must do nothing without a bound form. It is called directly, so the state of the
    // button plays no part.
    general.on_tbAdd_clicked();
    QCOMPARE(data.nbFormFields(), 0);

    InspectorForm_text_designV3 design;
    // The size combos are empty in a new sheet and are filled by initMapProperties, even when the
    // module belongs to another component. The 21 entries match the sizes 8 to 28 in steps of one.
    QCOMPARE(namedChild<QComboBox>(&design, "comboSize")->count(), 0);
    design.initMapProperties(&data, &other);
    QCOMPARE(formV3ComboTexts(namedChild<QComboBox>(&design, "comboSize")).size(), 21);
    QCOMPARE(formV3ComboTexts(namedChild<QComboBox>(&design, "comboSize_1")).size(), 21);
}

// A field added on the canvas's form makes the form taller when its fields and buttons need
// the room, in the same undo step: the buttons stay inside the box.
void tst_FormV3Editor::addedFieldGrowsTheForm()
{
    WysiwygComponent *item = addForm();
    QVERIFY(item);
    m_view->pageScene()->selectComponents({item});
    auto *general = sheet<InspectorForm_generalV3>("InspectorForm_generalV3");
    QVERIFY(general && general->boundForm());
    TlvxDataForm *form = liveFormV3(item);
    const QPoint corner = form->geometry().pos();
    QCOMPARE(form->geometry().size(), QSize(440, 300));
    const int steps = undoStack()->count();
    namedChild<QAbstractButton>(general, "tbAdd")->click();
    QCOMPARE(form->nbFormFields(), 7);
    const QSize least = TlvxModuleFormV3::minimumFormSize(form);
    // The sample needs 292 of its 300 pixels, which leaves 8. A new field with the default height
    // of 25 does not fit, so the minimum passes 300.
    QVERIFY(least.height() > 300);
    // Only the height follows the minimum. The width of 440 is already above the least width and
    // stays, and the top left corner does not move.
    QCOMPARE(form->geometry().size(), QSize(440, least.height()));
    QCOMPARE(form->geometry().pos(), corner);
    // The item on the canvas has to take the same size as the data, or the drawn box and the
    // stored form would differ.
    QCOMPARE(item->geometry().size(), QSize(440, least.height()));
    QCOMPARE(undoStack()->count(), steps + 1);
    undoStack()->undo();
    QCOMPARE(form->nbFormFields(), 6);
    QCOMPARE(form->geometry().size(), QSize(440, 300));
}

// The test class is declared in a source file, so the moc output is included after it; without
// that include the class would lack its meta-object and would not link.
VELLORIA_TEST_MAIN(tst_FormV3Editor)
#include "tst_FormV3Editor.moc"
