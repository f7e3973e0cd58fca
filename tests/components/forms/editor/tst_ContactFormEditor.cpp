/*
 * Checks the contact form's editor on a real view: a case puts a form on the page, edits it
 * through sheet widgets or directly, and reads the outcome from the live data, the undo stack, the
 * drawn picture or the sheet. The site is opened once and shared by the cases, while the view,
 * with its scene, selection and undo steps, is built anew for each. A case that takes the current
 * project away must therefore put it back. One case leaves the editor, generating the mail script,
 * serving it and posting to it.
 */
#include "ComponentGrips.h"
#include "FormEditorSite.h"
#include "FormPostSite.h"
#include "GenerationServicesStub.h"
#include "NamedChild.h"
#include "PhpTool.h"
#include "TestMain.h"
#include "TestWaits.h"
#include "components/forms/TlvxDataContactForm.h"
#include "components/forms/TlvxLanguageDataContactForm.h"
#include "components/forms/editor/InspectorForm_general.h"
#include "components/forms/editor/InspectorForm_text_design.h"
#include "components/forms/editor/TlvxModuleForm.h"
#include "core/util/FileSystemUtil.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "generation/sitefiles/CommonPhpFunctionsFile.h"
#include "project/CustomConnexionSettings.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/WebProject.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTest>
#include <QTextEdit>
#include <QUndoStack>

#include <functional>
#include <memory>

using FormEdit = std::function<void(TlvxDataContactForm &)>;
// Lets a std::function travel in a QVariant, which the test table below needs to keep an edit in a
// column and fetch it again. The macro has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(FormEdit)

namespace {

// Null when the module's data is of another class; item and its module must exist. The cases
// mostly ask again after an edit or an undo instead of keeping the pointer.
TlvxDataContactForm *liveForm(WysiwygComponent *item)
{
    return dynamic_cast<TlvxDataContactForm *>(item->module()->getData());
}

// The modification stamp of the form's script record, used as its identity: equal stamps mean the
// record was kept. Two records made within the same millisecond could not be told apart, so a case
// that expects a new stamp waits first. The cast is there because postScript() is called on a form
// that is not const.
QString scriptId(const TlvxDataContactForm *form)
{
    return const_cast<TlvxDataContactForm *>(form)->postScript().reference().syncModification();
}

QStringList comboTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

// The number of grey field badges met going down the column x of the picture.
int badgesInColumn(const QImage &picture, int x)
{
    int badges = 0;
    bool inBadge = false;
    for (int y = 0; y < picture.height(); ++y) {
        const QColor color = picture.pixelColor(x, y);
        // Each channel may be off by up to 7, so 173 to 187 pass and 172 or 188 do not. All three
        // are tested against the same value, which rules out coloured pixels.
        const bool grey = qAbs(color.red() - 180) < 8 && qAbs(color.green() - 180) < 8
                          && qAbs(color.blue() - 180) < 8;
        // A badge counts once, where the column enters it, however many rows it covers. Another
        // colour crossing the column inside a badge would split it and count it twice, so x has to
        // miss the digits.
        if (grey && !inBadge)
            ++badges;
        inBadge = grey;
    }
    return badges;
}

// The texts the view edits: with no page open, those of a page without languages, which
// pages without languages are generated from.
const QString editedLanguage;

// languageData() is used for writing here and in fillForm(), where it is also asked for languages
// the form has no texts in yet. The checks read through storedLanguageData(), which gives null for
// a missing language and so can show that one is missing.
TlvxLanguageDataContactForm *editedTexts(TlvxDataContactForm &form)
{
    return form.languageData(editedLanguage);
}

// A form of n fields whose records and texts in the languages are as long as asked.
void fillForm(TlvxDataContactForm &form, int fieldCount, int records,
              const QList<QPair<QString, int>> &languages)
{
    // The count is set and the texts are replaced, but the records are appended to those already
    // there. On an empty form, 6 fields, 4 records and fr with 2 entries leave the count ahead of
    // both lists, as bindingPadsRecordsAndTexts() wants it; on a sample form, 0 records keeps its
    // six.
    form.setNbFormFields(fieldCount);
    for (int i = 0; i < records; ++i)
        form.formItems().append(FormFieldItem());
    for (const auto &[code, entries] : languages) {
        QStringList labels;
        // The code and the position make each label unique, such as en0, en1, en2, so a moved
        // entry can be followed.
        for (int i = 0; i < entries; ++i)
            labels.append(code + QString::number(i));
        TlvxLanguageDataContactForm *texts = form.languageData(code);
        texts->setLabels(labels);
        texts->setDefaultValues(QStringList(entries, QString()));
        texts->setValues(QStringList(entries, QString()));
    }
}

} // namespace

// The contact form on the offscreen page canvas: its module, the sample content of a new form,
// its drawing and minimum size, the renewal of its mail script, and its two inspector sheets.
class tst_ContactFormEditor : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these three by name: the first runs once before the cases, the other two
    // around each case and around each row of a case with data.
    void initTestCase();
    void init();
    void cleanup();

    void newFormHasTheSampleContent();
    void newFormIsDrawnWithItsFields();
    void gripStopsAtTheMinimumSize();
    void previewLinksTheSiteStyleSheet();
    // Qt Test runs the slot with the _data suffix first and then the case once for each row it
    // added.
    void scriptRenewal_data();
    void scriptRenewal();
    void sheetEditsKeepTheRenewedScript();
    void generalSheetBeforeBinding();
    void bindingPadsRecordsAndTexts();
    void addRemoveAndMoveFields();
    void fieldCountLimits();
    void editedLanguageWithoutTexts();
    void semicolonsBecomeCommas();
    void typeChangesKeepWhatTheNewTypeShows();
    void textAreaWithoutHeight_data();
    void textAreaWithoutHeight();
    void textDesignSheet();
    void otherComponentsAreNotBound();
    void publishedScriptMailsTheTrimmedRecipient();
    void addedFieldsGrowTheForm();

private:
    WysiwygComponent *addForm();
    InspectorForm_general *generalSheet() const
    {
        // Null when the inspector's sheet of that name is of another class, or when there is none.
        return qobject_cast<InspectorForm_general *>(
            m_view->inspector()->sheet(QStringLiteral("InspectorForm_general")));
    }
    InspectorForm_text_design *designSheet() const
    {
        return qobject_cast<InspectorForm_text_design *>(
            m_view->inspector()->sheet(QStringLiteral("InspectorForm_text_design")));
    }
    QUndoStack *undoStack() const { return m_view->pageScene()->undoStack(); }
    // Adds a form, selects it and has its general sheet show field index.
    InspectorForm_general *editForm(WysiwygComponent **item, int index = 0);

    // Declared before m_view, so it is destroyed after it: a view still alive at the end goes
    // before the project and the render service do.
    FormEditorSite m_site;
    std::unique_ptr<WysiwygTolvexView> m_view;
    // A member and not a local of init(), since the view is handed its address. The cases still
    // look for the edited texts under editedLanguage and not under this code, because no page is
    // open.
    QString m_language = QStringLiteral("fr");
};

void tst_ContactFormEditor::initTestCase()
{
    // A failure here keeps Qt Test from running the cases, none of which could work without the
    // registered classes and the site.
    QVERIFY(m_site.open());
}

void tst_ContactFormEditor::init()
{
    m_view = std::make_unique<WysiwygTolvexView>();
    m_view->initialize(nullptr);
    m_view->setSelectedLanguage(&m_language);
}

void tst_ContactFormEditor::cleanup()
{
    // The view goes while the project is still current. Items, sheets and form pointers obtained
    // from it in a case must not be used past this point.
    m_view.reset();
}

// A form added this way gets the sample content with its six fields. One placed with
// placeStoredComponent() keeps what the given data holds, which for a default form is no field at
// all.
WysiwygComponent *tst_ContactFormEditor::addForm()
{
    return m_view->pageScene()->addNewElement(QStringLiteral("TlvxDataContactForm"),
                                              QStringLiteral("add"));
}

InspectorForm_general *tst_ContactFormEditor::editForm(WysiwygComponent **item, int index)
{
    *item = addForm();
    // Selecting binds the sheet to the form and fills its field list, so it must come before a
    // field is chosen.
    m_view->pageScene()->selectComponents({*item});
    InspectorForm_general *sheet = generalSheet();
    auto *fields = namedChild<QComboBox>(sheet, "cb_index_current_field");
    // QComboBox sends activated() for a choice made by the user and not for setCurrentIndex(), so
    // the signal is emitted directly to stand for that choice.
    fields->activated(index);
    return sheet;
}

void tst_ContactFormEditor::newFormHasTheSampleContent()
{
    WysiwygComponent *item = addForm();
    QVERIFY(item);
    auto *module = qobject_cast<TlvxModuleForm *>(item->module());
    QVERIFY(module);
    TlvxDataContactForm *form = liveForm(item);
    // The data and the item on the canvas each have a geometry; both are read because one could be
    // set without the other.
    QCOMPARE(form->geometry().size(), QSize(400, 420));
    QCOMPARE(item->geometry().size(), QSize(400, 420));
    QCOMPARE(item->minimumSize(), QSize(250, 100));

    QCOMPARE(form->nbFormFields(), 6);
    QList<int> types;
    for (const FormFieldItem &field : form->formItems())
        types.append(field.type());
    // Three text fields, a list, a label and a text area, by the numbers that
    // generalSheetBeforeBinding() pairs with the type names. Other cases rely on these positions:
    // index 3 is the list, 4 the label and 5 the text area.
    QCOMPARE(types, QList<int>({1, 1, 1, 2, 0, 3}));
    // The text area has its own limit and height, while the text field keeps the defaults of a new
    // record, 512 and -1, where -1 stands for no height.
    QCOMPARE(form->formItems().at(5).maxChar(), 1000);
    QCOMPARE(form->formItems().at(5).height(), 100);
    QCOMPARE(form->formItems().at(0).maxChar(), 512);
    QCOMPARE(form->formItems().at(0).height(), -1);
    const TlvxLanguageDataContactForm *texts = form->storedLanguageData(editedLanguage);
    QVERIFY(texts);
    QCOMPARE(texts->labels(), QStringList({"Sample field 1", "Sample field 2", "Sample field 3",
                                           "Sample field 4", "Sample field 5", "Sample field 6"}));
    // Values have an entry for each field, also for types that have no choices. The choices of a
    // list share one entry, separated by commas.
    QCOMPARE(texts->values(),
             QStringList({"", "", "", "Sample list val 1,Sample list val 2", "", ""}));
    QCOMPARE(form->formEmailTitle(), QStringLiteral("Sample mail title"));
    QCOMPARE(form->fieldBgColor().toQColor(), QColor("#f9f9f9"));
    QCOMPARE(form->fieldBorderColor().toQColor(), QColor("#cccccc"));
    QCOMPARE(form->fieldTextStyle().family(), QStringLiteral("Arial"));
    QCOMPARE(form->fieldTextStyle().size(), 12.0);
    QCOMPARE(form->fieldTextStyle().color().toQColor(), QColor("#666666"));
    const ButtonGraphicProperties &buttons = form->buttonProperties();
    QCOMPARE(buttons.textStyle().color().toQColor(), QColor("#5c5c5c"));
    QCOMPARE(buttons.stateNormal().background().color().toQColor(), QColor("#f9f9f9"));
    QVERIFY(!buttons.stateNormal().chainColors());
    QCOMPARE(buttons.stateOver().borderColor().toQColor(), QColor("#959595"));
    QVERIFY(buttons.stateOver().chainColors());
    // The fourth number is the alpha: 178 of 255 makes the white about 70 percent opaque.
    QCOMPARE(form->background().gradient().col1().toQColor(), QColor(255, 255, 255, 178));
    QCOMPARE(form->postScript().reference().key(), form->phpFileName());

    QCOMPARE(module->inspectorSheetNames(),
             QStringList({"InspectorForm_general", "InspectorForm_text_design",
                          "InspectorButton_general", "InspectorBackground", "InspectorGeometry"}));
    QCOMPARE(module->inspectorTitle(), QStringLiteral("Contact Form properties"));
    QVERIFY(!QPixmap(":/icones_components/TlvxDataContactForm.png").isNull());

    // A form read from a page keeps what it holds.
    TlvxDataContactForm stored;
    // Differs from the 400 by 420 of the sample, so sample content applied to a stored form would
    // show in the size as well as in the field count.
    stored.setSize(QSize(300, 200));
    const QString id = m_view->pageScene()->createComponentFromDump(
        "TlvxDataContactForm", stored.toXmlString("dump", true), true, QString(), false);
    const TlvxDataContactForm *read = liveForm(m_view->pageScene()->componentById(id));
    QCOMPARE(read->geometry().size(), QSize(300, 200));
    QCOMPARE(read->nbFormFields(), 0);
}

void tst_ContactFormEditor::newFormIsDrawnWithItsFields()
{
    WysiwygComponent *item = addForm();
    auto *module = qobject_cast<TlvxModuleForm *>(item->module());
    QSignalSpy loaded(module, &TlvxModuleGeneric::webkitContentLoaded);
    // The renderer takes its picture once the page's frames have settled; on a loaded machine
    // the browser can pause long enough after its first, still empty, frame to pass for
    // settled. The editor draws the component again at its next reload, as the test does then.
    QImage picture;
    // Up to three drawings. A picture with the wrong number of badges leads to another reload,
    // while a drawing that does not finish within 30 seconds fails the case at once.
    for (int attempt = 0; attempt < 3; ++attempt) {
        loaded.clear();
        module->reloadWebKitRenderer();
        QVERIFY(loaded.wait(30000));
        picture = module->renderCache().toImage();
        // The picture has a margin of 30 pixels on each side of the form: 400 + 2 * 30 = 460 wide
        // and 420 + 2 * 30 = 480 high.
        QCOMPARE(picture.size(), QSize(460, 480));
        // Each field has its number in a grey badge near the right edge, 30 pixels of margin in.
        if (badgesInColumn(picture, 30 + 400 - 40 + 3) == 6)
            break;
    }
    // The loop also ends without a match after the third picture, so the count is checked once
    // more here. The column is 30 + 400 - 40 + 3 = 393.
    QCOMPARE(badgesInColumn(picture, 30 + 400 - 40 + 3), 6);
}

void tst_ContactFormEditor::gripStopsAtTheMinimumSize()
{
    m_view->resize(1000, 800);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    // Attraction to the grid could move the dragged corner and so change the size that is compared
    // exactly below.
    m_view->pageScene()->enableGridAttraction(false);
    WysiwygComponent *item = addForm();
    m_view->pageScene()->selectComponents({item});
    WysiwygComponentGrip *grip = componentGrip(item, 4);
    QVERIFY(grip);
    // Four pixels inside the grip, so that the press lands on it and not on its border.
    const QPointF from = grip->pos() + QPointF(4, 4);
    QWidget *viewport = m_view->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, m_view->mapFromScene(from));
    // The drag goes up and left in four steps of 100 pixels. Unchecked, it would leave 400 - 400 =
    // 0 by 420 - 400 = 20, so both sides run into the minimum of 250 by 100.
    for (int i = 1; i <= 4; ++i)
        QTest::mouseMove(viewport, m_view->mapFromScene(from + QPointF(-100, -100) * i));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier,
                        m_view->mapFromScene(from + QPointF(-400, -400)));
    QCOMPARE(item->geometry().size(), QSize(250, 100));
    // The data must have stopped at the minimum too, or a saved form would differ from the one on
    // the canvas.
    QCOMPARE(liveForm(item)->geometry().size(), QSize(250, 100));
}

void tst_ContactFormEditor::previewLinksTheSiteStyleSheet()
{
    // No data and no canvas item are set on this module; its head depends on the current project
    // alone.
    TlvxModuleForm module;
    const QString head = module.previewHeadHtml();
    QVERIFY2(head.contains("<link") && head.contains("rel=\"stylesheet\"")
                 && head.contains("velloria.css"),
             qPrintable(head));
    // Without a current project the head is empty. The shared project is set again afterwards
    // because the following cases need it.
    WebProject::setCurrentProject(nullptr);
    QCOMPARE(module.previewHeadHtml(), QString());
    WebProject::setCurrentProject(m_site.project());
}

// Each row changes the live form directly, without a sheet, and says whether the mail script needs
// a new record afterwards. Default values, list choices and the look leave the record alone;
// labels, the field count, the field records, the recipient, the title and the reply-to setting
// renew it.
void tst_ContactFormEditor::scriptRenewal_data()
{
    QTest::addColumn<FormEdit>("edit");
    QTest::addColumn<bool>("renewed");
    QTest::newRow("default value") << FormEdit([](TlvxDataContactForm &form) {
        // A new form has no default values yet.
        editedTexts(form)->setDefaultValues({"Ann", "", "", "", "", ""});
    }) << false;
    QTest::newRow("list value") << FormEdit([](TlvxDataContactForm &form) {
        QStringList values = editedTexts(form)->values();
        // Index 3 is the sample's list field; the other entries are put back as they were.
        values[3] = "a,b,c";
        editedTexts(form)->setValues(values);
    }) << false;
    QTest::newRow("design") << FormEdit([](TlvxDataContactForm &form) {
        form.fieldBgColor().setColor(Qt::red);
        form.setHasResetField(false);
    }) << false;
    QTest::newRow("label") << FormEdit([](TlvxDataContactForm &form) {
        QStringList labels = editedTexts(form)->labels();
        labels[1] = "Name";
        editedTexts(form)->setLabels(labels);
    }) << true;
    QTest::newRow("field count") << FormEdit([](TlvxDataContactForm &form) {
        // The six records stay in place, so the lower count alone has to cause the renewal.
        form.setNbFormFields(5);
    }) << true;
    QTest::newRow("field record") << FormEdit([](TlvxDataContactForm &form) {
        form.formItems()[2].setMandatory(true);
    }) << true;
    QTest::newRow("recipient") << FormEdit([](TlvxDataContactForm &form) {
        form.setFormEmail("owner@site.test");
    }) << true;
    QTest::newRow("title") << FormEdit([](TlvxDataContactForm &form) {
        form.setFormEmailTitle("Hello");
    }) << true;
    QTest::newRow("reply-to") << FormEdit([](TlvxDataContactForm &form) {
        form.setReplyToUserEmail(true);
    }) << true;
}

void tst_ContactFormEditor::scriptRenewal()
{
    QFETCH(FormEdit, edit);
    QFETCH(bool, renewed);
    WysiwygComponent *item = addForm();
    TlvxDataContactForm *form = liveForm(item);
    // The dump has to be taken before the edit, as it is what onPropertyChanged() compares the
    // changed form with.
    const QString previous = form->toXmlString("dump", true);
    const QString before = scriptId(form);
    // A new record is told apart from the last one by the millisecond.
    QVERIFY(TestWaits::nextMillisecond());
    edit(*form);
    item->module()->onPropertyChanged(previous);
    // Checks both directions: a needless renewal fails a row just as a missing one does.
    QCOMPARE(scriptId(form) != before, renewed);
    QCOMPARE(item->minimumSize(), QSize(250, 100));

    // Without a previous dump nothing is compared; a property name compares with a default form.
    const QString now = scriptId(form);
    item->module()->onPropertyChanged(QString());
    QCOMPARE(scriptId(form), now);
    QVERIFY(TestWaits::nextMillisecond());
    // No edit is made before this call. The sample form already differs from a default form, by
    // its fields for one, so the script is renewed even in the rows whose own edit did not renew
    // it.
    item->module()->onPropertyChanged(QStringLiteral("resizing"));
    QVERIFY(scriptId(form) != now);
}

void tst_ContactFormEditor::sheetEditsKeepTheRenewedScript()
{
    WysiwygComponent *item = nullptr;
    InspectorForm_general *sheet = editForm(&item, 0);
    const QString created = scriptId(liveForm(item));
    // A new record is told apart from the last one by the millisecond.
    QVERIFY(TestWaits::nextMillisecond());
    // setText() sends textChanged(), and the sheet writes the live form on it: the stamp is
    // already a new one on the next line, with no Enter key or loss of focus.
    namedChild<QLineEdit>(sheet, "wTextEditable_leContent")->setText("Name");
    const QString renewed = scriptId(liveForm(item));
    QVERIFY(renewed != created);
    // The next edit, which the script does not depend on, keeps the renewed record.
    namedChild<QLineEdit>(sheet, "wTextEditable_leDefault")->setText("Ann");
    QCOMPARE(liveForm(item)->storedLanguageData(editedLanguage)->defaultValues().at(0), "Ann");
    // Had the sheet written back a copy of the form taken before the first edit, the created
    // record would have returned here.
    QCOMPARE(scriptId(liveForm(item)), renewed);
    // The recipient does belong to the script. Without the wait its new record could carry the
    // stamp of the one before and look unchanged.
    QVERIFY(TestWaits::nextMillisecond());
    namedChild<QLineEdit>(sheet, "edit_email")->setText("owner@site.test");
    QVERIFY(scriptId(liveForm(item)) != renewed);
}

void tst_ContactFormEditor::generalSheetBeforeBinding()
{
    InspectorForm_general sheet;
    QCOMPARE(sheet.objectName(), QStringLiteral("inspect_form_generalClass"));
    QCOMPARE(sheet.maximumWidth(), 300);
    QCOMPARE(sheet.minimumSheetHeight(), 0);
    QCOMPARE(sheet.iconName(), QStringLiteral("general_form.png"));
    QVERIFY(!sheet.acceptsMultipleSelection());
    // -1 means that no field is shown, which holds until a form is bound.
    QCOMPARE(sheet.currentFieldIndex(), -1);
    auto *pages = namedChild<QStackedWidget>(&sheet, "swPages");
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("wTextReadOnly"));
    QCOMPARE(pages->count(), 6);
    QCOMPARE(namedChild<QComboBox>(&sheet, "cb_index_current_field")->count(), 0);
    QCOMPARE(namedChild<QComboBox>(&sheet, "wMultipleChoice_cbDefault")->count(), 0);

    // The order shown to the user is not the order of the type numbers: the second entry is type
    // 4. Code must therefore go through the item data, with findData(), and never take a position
    // in the list for a type.
    auto *types = namedChild<QComboBox>(&sheet, "cb_current_field_type");
    const QList<QPair<QString, int>> expected{{"Type label", 0},     {"Type edit email", 4},
                                              {"Type edit text", 1}, {"Type list", 2},
                                              {"Type text area", 3}, {"Type check box", 5}};
    QCOMPARE(types->count(), int(expected.size()));
    for (int i = 0; i < types->count(); ++i) {
        QCOMPARE(types->itemText(i), expected.at(i).first);
        QCOMPARE(types->itemData(i).toInt(), expected.at(i).second);
    }
    auto *heights = namedChild<QComboBox>(&sheet, "wTextEditableWide_cbHeight");
    // Heights from 10 to 250 in steps of 5 give (250 - 10) / 5 + 1 = 49 entries.
    QCOMPARE(heights->count(), 49);
    QCOMPARE(heights->itemText(0), QStringLiteral("10px"));
    QCOMPARE(heights->itemData(48).toInt(), 250);
    QCOMPARE(heights->itemText(48), QStringLiteral("250px"));

    // The boxes are found by the end of their names, so one added to a page later is covered by
    // the range checks and then shows up in the list of names.
    const QList<QSpinBox *> limits = pages->findChildren<QSpinBox *>(
        QRegularExpression::fromWildcard(u"*_sbMax", Qt::CaseInsensitive));
    QStringList names;
    for (const QSpinBox *limit : limits) {
        names.append(limit->objectName());
        QCOMPARE(limit->maximum(), 5000);
        QCOMPARE(limit->minimum(), 0);
        // With tracking on, typing 512 would send the values 5, 51 and 512, each as an edit of its
        // own; with it off, the value is sent when the typing is finished.
        QVERIFY(!limit->keyboardTracking());
    }
    // Sorting frees the check from the order of the widget tree. The wide box comes before the
    // plain one because W sorts before the underscore.
    names.sort();
    QCOMPARE(names,
             QStringList({"wEmail_sbMax", "wTextEditableWide_sbMax", "wTextEditable_sbMax"}));
    QVERIFY(!namedChild<QWidget>(&sheet, "wTextReadOnly")->findChild<QComboBox *>());
}

void tst_ContactFormEditor::bindingPadsRecordsAndTexts()
{
    WysiwygComponent *item = placeStoredComponent(*m_view, TlvxDataContactForm());
    TlvxDataContactForm *form = liveForm(item);
    // Leaves the form uneven on purpose: six fields with four records, two French entries and six
    // English ones.
    fillForm(*form, 6, 4, {{"fr", 2}, {"en", 6}});
    InspectorForm_general sheet;
    // Binding evens the lists out in the live form itself, so the methods of the sheet can use the
    // field index on records and texts alike.
    sheet.initMapProperties(form, item->module());
    QCOMPARE(sheet.boundForm(), form);
    QCOMPARE(sheet.currentFieldIndex(), 0);
    QCOMPARE(form->formItems().size(), 6);
    // The two missing records are added at the end with the defaults of a text field.
    QCOMPARE(form->formItems().at(5).type(), int(FormFieldItem::Text));
    QCOMPARE(form->formItems().at(5).maxChar(), 512);
    QCOMPARE(form->formItems().at(5).height(), -1);
    const TlvxLanguageDataContactForm *french = form->storedLanguageData("fr");
    // Entries that exist keep their place, and the blanks follow them: a label must not slip to
    // another field.
    QCOMPARE(french->labels(), QStringList({"fr0", "fr1", "", "", "", ""}));
    QCOMPARE(french->defaultValues().size(), 6);
    QCOMPARE(french->values().size(), 6);
    QCOMPARE(form->storedLanguageData("en")->labels().size(), 6);
    QCOMPARE(comboTexts(namedChild<QComboBox>(&sheet, "cb_index_current_field")),
             QStringList({"Field n° 1", "Field n° 2", "Field n° 3", "Field n° 4", "Field n° 5",
                          "Field n° 6"}));
}

void tst_ContactFormEditor::addRemoveAndMoveFields()
{
    WysiwygComponent *item = addForm();
    // A second language holding texts of its own, in the form and in the inspector's copy.
    fillForm(*liveForm(item), 6, 0, {{"en", 6}});
    fillForm(*dynamic_cast<TlvxDataContactForm *>(item->module()->getDataSnapshot()), 6, 0,
             {{"en", 6}});
    m_view->pageScene()->selectComponents({item});
    InspectorForm_general *sheet = generalSheet();
    // Shows the third field. Adding puts the new field right after the shown one, so it is
    // expected at index 3.
    namedChild<QComboBox>(sheet, "cb_index_current_field")->activated(2);
    QCOMPARE(sheet->currentFieldIndex(), 2);
    const int steps = undoStack()->count();

    namedChild<QAbstractButton>(sheet, "tbAdd")->click();
    // The count, the record and the texts of all languages change together as one step, which a
    // single undo then takes back.
    QCOMPARE(undoStack()->count(), steps + 1);
    TlvxDataContactForm *form = liveForm(item);
    QCOMPARE(form->nbFormFields(), 7);
    QCOMPARE(form->formItems().size(), 7);
    QCOMPARE(sheet->currentFieldIndex(), 3);
    QCOMPARE(form->formItems().at(3).type(), int(FormFieldItem::Text));
    // The list has moved from index 3 to 4, and its label and choices must have moved with it.
    QCOMPARE(form->formItems().at(4).type(), int(FormFieldItem::List));
    QCOMPARE(form->storedLanguageData(editedLanguage)->labels().at(3), QString());
    QCOMPARE(form->storedLanguageData(editedLanguage)->labels().at(4),
             QStringLiteral("Sample field 4"));
    QCOMPARE(form->storedLanguageData(editedLanguage)->values().at(4),
             QStringLiteral("Sample list val 1,Sample list val 2"));
    // The blank goes in at the same index in a language that is not being edited; at the end it
    // would give en3 to the new field.
    QCOMPARE(form->storedLanguageData("en")->labels(),
             QStringList({"en0", "en1", "en2", "", "en3", "en4", "en5"}));
    QCOMPARE(namedChild<QComboBox>(sheet, "cb_index_current_field")->count(), 7);

    undoStack()->undo();
    QCOMPARE(liveForm(item)->nbFormFields(), 6);
    QCOMPARE(liveForm(item)->formItems().size(), 6);
    QCOMPARE(liveForm(item)->storedLanguageData(editedLanguage)->labels().size(), 6);
    // The sheet follows the undone form.
    QCOMPARE(namedChild<QComboBox>(sheet, "cb_index_current_field")->count(), 6);

    // Down moves the record and the texts of every language; up brings them back.
    namedChild<QComboBox>(sheet, "cb_index_current_field")->activated(3);
    // Swaps the fields at 3 and 4. The sheet stays with the moved field, so its index becomes 4,
    // and the up button then moves that same field back.
    namedChild<QAbstractButton>(sheet, "tbDown")->click();
    form = liveForm(item);
    QCOMPARE(sheet->currentFieldIndex(), 4);
    QCOMPARE(form->formItems().at(3).type(), int(FormFieldItem::Label));
    QCOMPARE(form->formItems().at(4).type(), int(FormFieldItem::List));
    QCOMPARE(form->storedLanguageData(editedLanguage)->labels().at(4),
             QStringLiteral("Sample field 4"));
    QCOMPARE(form->storedLanguageData(editedLanguage)->values().at(3), QString());
    QCOMPARE(form->storedLanguageData("en")->labels().mid(3, 2), QStringList({"en4", "en3"}));
    namedChild<QAbstractButton>(sheet, "tbUp")->click();
    QCOMPARE(sheet->currentFieldIndex(), 3);
    QCOMPARE(liveForm(item)->storedLanguageData("en")->labels().mid(3, 2),
             QStringList({"en3", "en4"}));

    // Removing the first field shows the new first one.
    namedChild<QComboBox>(sheet, "cb_index_current_field")->activated(0);
    namedChild<QAbstractButton>(sheet, "tbRemove")->click();
    form = liveForm(item);
    QCOMPARE(form->nbFormFields(), 5);
    // The index stays 0 though the field behind it is another one, so the widgets must be filled
    // again; the label read below proves that.
    QCOMPARE(sheet->currentFieldIndex(), 0);
    QCOMPARE(form->storedLanguageData(editedLanguage)->labels().first(),
             QStringLiteral("Sample field 2"));
    QCOMPARE(form->storedLanguageData("en")->labels().first(), QStringLiteral("en1"));
    QCOMPARE(namedChild<QLineEdit>(sheet, "wTextEditable_leContent")->text(),
             QStringLiteral("Sample field 2"));
    QVERIFY(!namedChild<QAbstractButton>(sheet, "tbUp")->isEnabled());
    QVERIFY(namedChild<QAbstractButton>(sheet, "tbDown")->isEnabled());
}

void tst_ContactFormEditor::fieldCountLimits()
{
    // Placed from stored data because an added form would bring its six sample fields along.
    WysiwygComponent *item = placeStoredComponent(*m_view, TlvxDataContactForm());
    TlvxDataContactForm *form = liveForm(item);
    InspectorForm_general sheet;
    auto *add = namedChild<QAbstractButton>(&sheet, "tbAdd");
    auto *remove = namedChild<QAbstractButton>(&sheet, "tbRemove");

    // A form without fields: the first one goes to the top.
    sheet.initMapProperties(form, item->module());
    QVERIFY(add->isEnabled());
    QVERIFY(!remove->isEnabled());
    QVERIFY(!namedChild<QWidget>(&sheet, "swPages")->isEnabled());
    add->click();
    QCOMPARE(form->nbFormFields(), 1);
    QCOMPARE(form->formItems().size(), 1);
    // With no field shown the index was -1, so the new field lands at 0.
    QCOMPARE(sheet.currentFieldIndex(), 0);
    QVERIFY(namedChild<QWidget>(&sheet, "swPages")->isEnabled());
    QVERIFY(!remove->isEnabled());
    // click() does nothing on a disabled button, so the last field stays.
    remove->click();
    QCOMPARE(form->nbFormFields(), 1);

    while (form->nbFormFields() < InspectorForm_general::maximumFieldCount)
        add->click();
    QCOMPARE(form->nbFormFields(), 50);
    QVERIFY(!add->isEnabled());
    // A click would not get past the disabled button. Calling the slot directly shows that it
    // checks the limit of 50 itself.
    sheet.on_tbAdd_clicked();
    QCOMPARE(form->nbFormFields(), 50);
    QVERIFY(remove->isEnabled());
    QCOMPARE(form->storedLanguageData(sheet.language())->labels().size(), 50);
}

void tst_ContactFormEditor::editedLanguageWithoutTexts()
{
    // The form's texts are in a language the sheet does not edit.
    WysiwygComponent *item = placeStoredComponent(*m_view, TlvxDataContactForm());
    TlvxDataContactForm *form = liveForm(item);
    // Three fields with texts in de alone, so binding and editing have to provide the lists of the
    // edited language.
    fillForm(*form, 3, 3, {{"de", 3}});
    InspectorForm_general sheet;
    sheet.initMapProperties(form, item->module());
    const QString edited = sheet.language();
    QVERIFY(edited != "de");

    // The lengths of labels, default values and values. A language without texts gives an empty
    // list, which differs from three counts and fails the comparison instead of being read through
    // null.
    const auto lengths = [&](const QString &code) {
        const TlvxLanguageDataContactForm *texts = form->storedLanguageData(code);
        return texts ? QList<qsizetype>{texts->labels().size(), texts->defaultValues().size(),
                                        texts->values().size()}
                     : QList<qsizetype>();
    };
    // The order matters to the last check. From three fields with the first shown, the label is
    // set, a blank field is added at 1, moved up to 0, moved back to 1 and removed again, which
    // leaves three fields with the label still among them.
    const QList<std::function<void()>> steps{
        [&] { namedChild<QLineEdit>(&sheet, "wTextEditable_leContent")->setText("Name"); },
        [&] { namedChild<QAbstractButton>(&sheet, "tbAdd")->click(); },
        [&] { namedChild<QAbstractButton>(&sheet, "tbUp")->click(); },
        [&] { namedChild<QAbstractButton>(&sheet, "tbDown")->click(); },
        [&] { namedChild<QAbstractButton>(&sheet, "tbRemove")->click(); },
    };
    for (const auto &step : steps) {
        // Another language item appears after the binding, with shorter lists.
        fillForm(*form, form->nbFormFields(), 0, {{"it", 1}});
        // The shorter lists are set again before each step, so no step can profit from the padding
        // done by the one before. Each has to bring all languages to the field count by itself.
        step();
        // Read after the step, since adding and removing change the count.
        const QList<qsizetype> expected(3, form->nbFormFields());
        QCOMPARE(lengths(edited), expected);
        QCOMPARE(lengths("de"), expected);
        QCOMPARE(lengths("it"), expected);
    }
    QVERIFY(form->storedLanguageData(edited)->labels().contains("Name"));
}

void tst_ContactFormEditor::semicolonsBecomeCommas()
{
    WysiwygComponent *item = nullptr;
    InspectorForm_general *sheet = editForm(&item, 0);
    auto *label = namedChild<QLineEdit>(sheet, "wTextEditable_leContent");
    label->clear();
    // Typed key by key, so the replacement shows in the line edit as well as in the stored label.
    QTest::keyClicks(label, "a;b");
    QCOMPARE(label->text(), QStringLiteral("a,b"));
    QCOMPARE(liveForm(item)->storedLanguageData(editedLanguage)->labels().at(0), "a,b");
    // Pasted texts are stored without the separator of the stored lists.
    namedChild<QLineEdit>(sheet, "wTextEditable_leDefault")->setText("x;y");
    QCOMPARE(liveForm(item)->storedLanguageData(editedLanguage)->defaultValues().at(0), "x,y");

    namedChild<QComboBox>(sheet, "cb_index_current_field")->activated(3);
    namedChild<QLineEdit>(sheet, "wMultipleChoice_leValues")->setText("p;q");
    const TlvxLanguageDataContactForm *texts = liveForm(item)->storedLanguageData(editedLanguage);
    // A semicolon kept inside an entry would split it when the stored list is read again, and move
    // the entries after it to the wrong fields.
    QCOMPARE(texts->values().at(3), QStringLiteral("p,q"));
    QCOMPARE(texts->labels().size(), 6);
    // The choices for the default value start with a blank one, so a list can go without a
    // default.
    QCOMPARE(comboTexts(namedChild<QComboBox>(sheet, "wMultipleChoice_cbDefault")),
             QStringList({"", "p", "q"}));
}

void tst_ContactFormEditor::typeChangesKeepWhatTheNewTypeShows()
{
    WysiwygComponent *item = nullptr;
    InspectorForm_general *sheet = editForm(&item, 0);
    auto *types = namedChild<QComboBox>(sheet, "cb_current_field_type");
    auto *pages = namedChild<QStackedWidget>(sheet, "swPages");
    namedChild<QLineEdit>(sheet, "wTextEditable_leDefault")->setText("Ann");

    // A text field into a list: the label stays, the values start empty, no default chosen.
    types->activated(types->findData(FormFieldItem::List));
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("wMultipleChoice"));
    QCOMPARE(liveForm(item)->formItems().at(0).type(), int(FormFieldItem::List));
    QCOMPARE(namedChild<QLineEdit>(sheet, "wMultipleChoice_leContent")->text(),
             QStringLiteral("Sample field 1"));
    // The old default is no choice of the new list, so neither it nor anything else is taken over
    // as a value.
    QCOMPARE(liveForm(item)->storedLanguageData(editedLanguage)->values().at(0), QString());
    auto *defaults = namedChild<QComboBox>(sheet, "wMultipleChoice_cbDefault");
    QCOMPARE(comboTexts(defaults), QStringList({""}));
    // Nothing is selected at all, not even the blank entry at index 0.
    QCOMPARE(defaults->currentIndex(), -1);

    // A list into check boxes keeps its values.
    namedChild<QComboBox>(sheet, "cb_index_current_field")->activated(3);
    types->activated(types->findData(FormFieldItem::CheckBox));
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("wCheckBox"));
    QCOMPARE(namedChild<QLineEdit>(sheet, "wCheckBox_leValues")->text(),
             QStringLiteral("Sample list val 1,Sample list val 2"));
    QCOMPARE(liveForm(item)->storedLanguageData(editedLanguage)->values().at(3),
             QStringLiteral("Sample list val 1,Sample list val 2"));

    // Each type has its page, whatever the order of the pages.
    const QList<QPair<int, QString>> typePages{{0, "wTextReadOnly"},   {1, "wTextEditable"},
                                               {2, "wMultipleChoice"}, {3, "wTextEditableWide"},
                                               {4, "wEmail"},          {5, "wCheckBox"}};
    // Runs through the types on the field at index 3, which starts as check boxes. The type is
    // looked up by its number each time, and the page must match it by name.
    for (const auto &[type, page] : typePages) {
        types->activated(types->findData(type));
        QCOMPARE(pages->currentWidget()->objectName(), page);
        QCOMPARE(liveForm(item)->formItems().at(3).type(), type);
    }
}

void tst_ContactFormEditor::textAreaWithoutHeight_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    // The list of heights has no entry for -1 or 0, so the sheet falls back on its first one, 10.
    QTest::newRow("no height") << -1 << 10;
    QTest::newRow("zero") << 0 << 10;
    QTest::newRow("own height kept") << 40 << 40;
}

void tst_ContactFormEditor::textAreaWithoutHeight()
{
    QFETCH(int, stored);
    QFETCH(int, shown);
    // The sample's sixth field is the text area; the inspector's copy holds the same height.
    WysiwygComponent *item = addForm();
    // The height goes into both copies before the selection, so the sheet starts from equal ones
    // and the fallback is the sole difference it can make.
    liveForm(item)->formItems()[5].setHeight(stored);
    dynamic_cast<TlvxDataContactForm *>(item->module()->getDataSnapshot())
        ->formItems()[5]
        .setHeight(stored);
    m_view->pageScene()->selectComponents({item});
    InspectorForm_general *sheet = generalSheet();
    // Counted after the selection, so that only steps made by showing the field are compared.
    const int steps = undoStack()->count();

    namedChild<QComboBox>(sheet, "cb_index_current_field")->activated(5);
    auto *heights = namedChild<QComboBox>(sheet, "wTextEditableWide_cbHeight");
    QCOMPARE(heights->currentData().toInt(), shown);
    QCOMPARE(liveForm(item)->formItems().at(5).height(), shown);
    // Showing a text area without a height stores the fallback as one undo step. With 40 there is
    // nothing to write, and merely looking at the field must not leave a step.
    QCOMPARE(undoStack()->count(), steps + (stored == shown ? 0 : 1));

    // A text field without height is no text area: it keeps its height.
    namedChild<QComboBox>(sheet, "cb_index_current_field")->activated(0);
    QCOMPARE(liveForm(item)->formItems().at(0).height(), -1);
}

void tst_ContactFormEditor::textDesignSheet()
{
    WysiwygComponent *item = addForm();
    m_view->pageScene()->selectComponents({item});
    InspectorForm_text_design *sheet = designSheet();
    QVERIFY(sheet);
    QVERIFY(sheet->isShown());
    QCOMPARE(sheet->objectName(), QStringLiteral("inspect_form_text_designClass"));
    QCOMPARE(sheet->iconName(), QStringLiteral("inspect_text_and_design.png"));
    // The sheet gives just a name for its icon; this makes sure that the picture is there in the
    // skin folder.
    QVERIFY(QFileInfo::exists(VELLORIA_SOURCE_DIR "/datas/skins/default/images/wysiwyg/"
                                                  "inspect_text_and_design.png"));
    QCOMPARE(sheet->minimumSheetHeight(), 0);
    QVERIFY(sheet->acceptsMultipleSelection());
    QCOMPARE(m_view->inspector()->windowTitle(), QStringLiteral("Contact Form properties"));
    for (const char *name : {"comboSize", "comboSize_1"}) {
        const QStringList sizes = comboTexts(namedChild<QComboBox>(sheet, name));
        QCOMPARE(sizes.first(), QStringLiteral("8"));
        QCOMPARE(sizes.last(), QStringLiteral("96"));
    }
    // The second size list belongs to the text of the fields, whose sample size is 12.
    QCOMPARE(namedChild<QComboBox>(sheet, "comboSize_1")->currentText(), QStringLiteral("12"));

    // Each edit is one step, written into the live form.
    const int steps = undoStack()->count();
    auto *reset = namedChild<QAbstractButton>(sheet, "cb_display_reset_button");
    QVERIFY(reset->isChecked());
    reset->click();
    QCOMPARE(undoStack()->count(), steps + 1);
    QVERIFY(!liveForm(item)->hasResetField());
    auto *sizes = namedChild<QComboBox>(sheet, "comboSize_1");
    // setCurrentIndex() does not send activated(), so both are needed: the index for the sheet to
    // read and the signal to make it act.
    sizes->setCurrentIndex(sizes->findText("20"));
    sizes->activated(sizes->currentIndex());
    QCOMPARE(liveForm(item)->fieldTextStyle().size(), 20.0);
    // Takes back the size alone; the reset button was an earlier step.
    undoStack()->undo();
    QCOMPARE(liveForm(item)->fieldTextStyle().size(), 12.0);
}

void tst_ContactFormEditor::otherComponentsAreNotBound()
{
    TlvxDataContactForm data;
    OtherComponentModule other;
    InspectorForm_general general;
    // The data is a contact form, but the module is not: the sheet goes by the module and binds
    // nothing.
    general.initMapProperties(&data, &other);
    QCOMPARE(general.boundForm(), nullptr);
    QCOMPARE(general.currentFieldIndex(), -1);
    // The slot is called without a bound form and must leave the data it was offered untouched.
    general.on_tbAdd_clicked();
    QCOMPARE(data.nbFormFields(), 0);

    InspectorForm_text_design design;
    QCOMPARE(namedChild<QComboBox>(&design, "comboSize")->count(), 0);
    design.initMapProperties(&data, &other);
    // The size lists are filled at the first binding, even when the component is refused, and not
    // in the constructor.
    QCOMPARE(namedChild<QComboBox>(&design, "comboSize")->count(),
             namedChild<QComboBox>(&design, "comboSize_1")->count());
    QVERIFY(namedChild<QComboBox>(&design, "comboSize")->count() > 0);
}

void tst_ContactFormEditor::publishedScriptMailsTheTrimmedRecipient()
{
    // The script is run for real, with PHP serving it and curl posting to it, so the case is
    // skipped where one of them is missing.
    if (PhpTool::program().isEmpty() || QStandardPaths::findExecutable("curl").isEmpty())
        QSKIP("php (php-cli) or curl is not installed");
    WysiwygComponent *item = nullptr;
    InspectorForm_general *sheet = editForm(&item, 0);
    namedChild<QLineEdit>(sheet, "edit_email")->setText("  owner@site.test  ");
    namedChild<QLineEdit>(sheet, "wTextEditable_leContent")->setText("Name's \\ \"first\"");
    namedChild<QComboBox>(sheet, "cb_index_current_field")->activated(1);
    namedChild<QAbstractButton>(sheet, "wTextEditable_cbMandatory")->click();
    TlvxDataContactForm *form = liveForm(item);

    GenerationServicesStub generator;
    generator.site = m_site.project();
    GlobalHTMLGenerationContext global(m_site.project(), &generator);
    PageHTMLGenerationContext ctx(&global, form->getOwnerPageName());
    ctx.setLanguages(editedLanguage, editedLanguage);
    QBuffer script;
    script.open(QIODevice::WriteOnly);
    // The script is written from the live form, with what the sheet has just stored in it.
    form->postScript().writeContent(&ctx, &script, form);

    FormPostSite site;
    QVERIFY(site.isValid());
    QVERIFY(FileSystemUtil::writeFile(site.filePath("form.php"), script.data()));
    QString message;
    // Checked before the site starts, so that a badly escaped label fails with PHP's own message
    // and not as an odd reply later.
    QVERIFY2(PhpTool::lint(site.filePath("form.php"), &message), qPrintable(message));
    const QString functions = VELLORIA_SOURCE_DIR "/datas/resources_project/file_resources/";
    for (const char *file : {"vqStaticFunction.php", "vqErrorFunction.php"})
        QVERIFY(QFile::copy(functions + file, site.filePath(file)));
    CustomConnexionSettings settings;
    // A default address unlike the form's own one, so the header check below shows that the form's
    // recipient is used.
    settings.setDefaultEmail(QStringLiteral("webmaster@site.test"));
    QVERIFY(FileSystemUtil::writeFile(site.filePath("vqCommonFunction.php"),
                                      CommonPhpFunctionsFile::fileContent(settings).toUtf8()));
    QString error;
    QVERIFY2(site.start(&error), qPrintable(error));

    const auto field = [&](int index) {
        return TlvxDataContactForm::fieldName(index, form->htmlElementId());
    };
    // The second field became mandatory.
    FormPostSite::Reply reply = site.request(
        {"-H", site.originHeader(), "--data-urlencode", field(0) + "=Ann"}, "form.php", &error);
    // The first request fills in the first field alone and is refused because of the second.
    QCOMPARE(reply.body,
             QByteArray(R"({"success":false,"error":"Please fill in the required fields"})"));
    reply = site.request({"-H", site.originHeader(), "--data-urlencode", field(0) + "=Ann",
                          "--data-urlencode", field(1) + "=Smith"},
                         "form.php", &error);
    QCOMPARE(reply.body, QByteArray(R"({"success":true,"error":""})"));
    // One mail after two requests: the refused one sent nothing.
    QCOMPARE(site.mailCount(), 1);
    // The added line breaks let the search match a whole header line, even the first or the last.
    // Blanks left around the address would make it fail.
    const QString headers = "\n" + site.mailHeaders(0) + "\n";
    QVERIFY2(headers.contains("\nTo: owner@site.test\n"), qPrintable(headers));
    // The mail shows double quotes of labels as single ones.
    QVERIFY2(site.mailBody(0).startsWith("Name's \\ 'first'\n  Ann\n\nSample field 2\n  Smith\n"),
             qPrintable(site.mailBody(0)));
}

// Fields added on the canvas's form make the form taller when the fields and the buttons need
// the room, with the addition's undo step: the buttons stay inside the box.
void tst_ContactFormEditor::addedFieldsGrowTheForm()
{
    WysiwygComponent *item = addForm();
    m_view->pageScene()->selectComponents({item});
    TlvxDataContactForm *form = liveForm(item);
    // A copy of the numbers, as the form's geometry changes while fields are added.
    const QRect before(form->geometry().pos(), form->geometry().size());
    // The sample fields fit the new form.
    QVERIFY(form->contentHeight() <= before.height());
    InspectorForm_general *sheet = generalSheet();
    const int steps = undoStack()->count();
    for (int added = 1; added <= 4; ++added) {
        namedChild<QAbstractButton>(sheet, "tbAdd")->click();
        QCOMPARE(form->nbFormFields(), 6 + added);
        QCOMPARE(form->geometry().pos(), before.topLeft());
        QCOMPARE(form->geometry().size().width(), before.width());
        // The height follows the content only once it exceeds the old height, so an addition that
        // still fits changes nothing. For a content of 400 it stays 420, for 450 it becomes 450.
        QCOMPARE(form->geometry().size().height(),
                 std::max(before.height(), form->contentHeight()));
    }
    // Without this, the loop would also pass if four more fields still fitted and the form never
    // grew.
    QVERIFY(form->geometry().size().height() > before.height());
    QCOMPARE(item->geometry().size(), form->geometry().size());
    // Goes back over the four additions at once; the height must return with the fields, without a
    // further undo.
    undoStack()->setIndex(steps);
    QCOMPARE(form->nbFormFields(), 6);
    QCOMPARE(form->geometry().size(), before.size());
}

// The test class is declared in a .cpp file, so the moc output has to be included after it;
// without that its meta-object, through which Qt Test finds the cases, would not be built.
VELLORIA_TEST_MAIN(tst_ContactFormEditor)
#include "tst_ContactFormEditor.moc"
