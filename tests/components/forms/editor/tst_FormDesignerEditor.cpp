/*
 * Checks the contact form as a component of the page editor: how it is created, previewed and
 * painted, and how its property sheet starts the designer and records the result. The designer is
 * a function installed for all sheets at once, so a test can put a lambda in its place, and one
 * test installs the real dialog. An accepted design must give exactly one undo step, a cancelled
 * one none. init() makes a new view for each test, while the site and the templates folder are set
 * up once and shared.
 */
#include "FormDesignerPage.h"
#include "FormEditorSite.h"
#include "ModalAnswerer.h"
#include "TestMain.h"
#include "TestWaits.h"
#include "components/forms/Form5Templates.h"
#include "components/forms/TlvxDataContactForm5.h"
#include "components/forms/editor/Form5_SettingsDialog.h"
#include "components/forms/editor/FormWebView.h"
#include "components/forms/editor/InspectorForm5_general.h"
#include "components/forms/editor/TlvxModuleForm5.h"
#include "core/util/FileSystemUtil.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "project/WebProject.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <memory>

namespace {

// Null if the component is of another kind. The tests call this again after a design or an undo
// instead of keeping the pointer, as they do not count on the data object staying the same.
TlvxDataContactForm5 *liveDesignedForm(WysiwygComponent *item)
{
    return dynamic_cast<TlvxDataContactForm5 *>(item->module()->getData());
}

QColor pixel(const QPixmap &picture, int x, int y)
{
    return picture.toImage().pixelColor(x, y);
}

} // namespace

class tst_FormDesignerEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void newFormAndItsModule();
    void previewLinksTheTemplate();
    void renderedWithTheTemplate();
    void sheetOfTheForm();
    void acceptedDesignIsOneUndoStep();
    void cancelledDesignChangesNothing();
    void otherComponentsAreNotBound();
    void designerStoresThePageForm();

private:
    WysiwygComponent *addForm();
    InspectorForm5_general *formSheet() const
    {
        // Null if the current view's inspector has no sheet of that name, or one of another class.
        return qobject_cast<InspectorForm5_general *>(
            m_view->inspector()->sheet(QStringLiteral("InspectorForm5_general")));
    }
    QUndoStack *undoStack() const { return m_view->pageScene()->undoStack(); }

    QTemporaryDir m_dir;
    FormEditorSite m_site;
    std::unique_ptr<WysiwygTolvexView> m_view;
    // The view is given the address of this string, so the string has to last as long as the view.
    // cleanup() destroys the view first.
    QString m_language = QStringLiteral("fr");
};

void tst_FormDesignerEditor::initTestCase()
{
    QVERIFY(m_site.open());
    // A templates folder whose path holds a blank and a "#".
    const QString templates = m_dir.filePath("data folder #1/form5");
    QVERIFY(QDir().mkpath(templates));
    // The script and the page are the real files. The stylesheet is written by the test instead,
    // so that its colour is known.
    for (const QString name : {"vq_form5_declaration.js", "vq_form5.html"})
        QVERIFY(QFile::copy(VELLORIA_SOURCE_DIR "/datas/form5/" + name, templates + "/" + name));
    // An inline style normally wins over a stylesheet; with !important the green wins over the
    // form's own background, and renderedWithTheTemplate() can tell whether the file was loaded.
    QVERIFY(
        FileSystemUtil::writeFile(templates + "/vq_form5_template.css",
                                  "form.vq_form5-default{background-color:#00FF00 !important;}\n"));
    Form5Templates::setFolder(templates);
}

void tst_FormDesignerEditor::init()
{
    // The family's registration installs the real designer; each test chooses its own.
    InspectorForm5_general::setFormDesigner({});
    m_view = std::make_unique<WysiwygTolvexView>();
    m_view->initialize(nullptr);
    m_view->setSelectedLanguage(&m_language);
}

void tst_FormDesignerEditor::cleanup()
{
    m_view.reset();
    // The lambdas capture local variables of their test by reference, so none may stay installed
    // once that test has returned.
    InspectorForm5_general::setFormDesigner({});
}

void tst_FormDesignerEditor::cleanupTestCase()
{
    Form5Templates::setFolder(QString());
}

WysiwygComponent *tst_FormDesignerEditor::addForm()
{
    return m_view->pageScene()->addNewElement(QStringLiteral("TlvxDataContactForm5"),
                                              QStringLiteral("add"));
}

void tst_FormDesignerEditor::newFormAndItsModule()
{
    WysiwygComponent *item = addForm();
    QVERIFY(item);
    auto *module = qobject_cast<TlvxModuleForm5 *>(item->module());
    QVERIFY(module);
    QCOMPARE(liveDesignedForm(item)->geometry().size(), QSize(400, 420));
    // The size is held twice, in the form's data and in the component on the scene, and both must
    // start with the same default.
    QCOMPARE(item->geometry().size(), QSize(400, 420));
    QCOMPARE(module->inspectorSheetNames(),
             QStringList({"InspectorForm5_general", "InspectorGeometry"}));
    QCOMPARE(module->inspectorTitle(), QStringLiteral("Contact Form5 properties"));
    // The grips stop at the form's minimum once a property changed.
    module->onPropertyChanged(QString());
    QCOMPARE(item->minimumSize(), QSize(250, 100));
    // A form read from a page keeps its size.
    TlvxDataContactForm5 stored;
    // Differs from the 400 by 420 of a new form, so the check below fails if the default is
    // applied over the stored size.
    stored.setSize(QSize(300, 200));
    const QString id = m_view->pageScene()->createComponentFromDump(
        "TlvxDataContactForm5", stored.toXmlString("dump", true), true, QString(), false);
    QCOMPARE(m_view->pageScene()->componentById(id)->geometry().size(), QSize(300, 200));
}

void tst_FormDesignerEditor::previewLinksTheTemplate()
{
    TlvxModuleForm5 module;
    // In a URL a bare "#" starts the fragment and would cut the path short, so "data folder #1"
    // has to become "data%20folder%20%231".
    const QString href = "file://" + QString(m_dir.path()).replace(' ', "%20")
                         + "/data%20folder%20%231/form5/vq_form5_template.css";
    QCOMPARE(module.previewHeadHtml(),
             "<link rel=\"stylesheet\" type=\"text/css\" href=\"" + href + "\"/>\n");
    // Without a current project there is nothing to link. The project is a global setting, so it
    // is put back for the tests that follow.
    WebProject::setCurrentProject(nullptr);
    QCOMPARE(module.previewHeadHtml(), QString());
    WebProject::setCurrentProject(m_site.project());
}

void tst_FormDesignerEditor::renderedWithTheTemplate()
{
    WysiwygComponent *item = addForm();
    QVERIFY(item);
    auto *module = qobject_cast<TlvxModuleForm5 *>(item->module());
    const QString page = module->previewPageText();
    QVERIFY(page.contains("vq_form5_template.css"));
    QVERIFY(module->lastComponentHtml().contains("class=\"vq_form5-default param[url("));
    // Attached before the reload is asked for, so that a quick answer is not missed.
    QSignalSpy loaded(module, &TlvxModuleGeneric::webkitContentLoaded);
    module->reloadWebKitRenderer();
    QVERIFY(loaded.wait(30000));
    // The template's rule paints the form, whose own style says white.
    const QPixmap picture = module->renderCache();
    // The component's 400 by 420 plus a margin of 30 on each side: 400 + 60 = 460 and 420 + 60 =
    // 480.
    QCOMPARE(picture.size(), QSize(460, 480));
    // The form is as high as its submit block, on the margin of 30 around the component.
    const QColor inside = pixel(picture, 60, 35);
    QVERIFY2(inside.green() > 240 && inside.red() < 20 && inside.blue() < 20,
             qPrintable(inside.name()));
}

void tst_FormDesignerEditor::sheetOfTheForm()
{
    InspectorForm5_general *sheet = formSheet();
    QVERIFY(sheet);
    QCOMPARE(sheet->objectName(), QStringLiteral("inspect_form5_generalClass"));
    QCOMPARE(sheet->iconName(), QStringLiteral("general_form.png"));
    QVERIFY(QFileInfo::exists(VELLORIA_SOURCE_DIR "/datas/skins/default/images/wysiwyg/"
                                                  "general_form.png"));
    QCOMPARE(sheet->minimumSheetHeight(), 480);
    QCOMPARE(sheet->maximumWidth(), 300);
    QCOMPARE(sheet->formSettingsButton()->text(), QStringLiteral("Form settings"));
    // The inspector caps the height of every sheet's buttons.
    QCOMPARE(InspectorForm5_general().formSettingsButton()->geometry(), QRect(38, 26, 166, 38));

    WysiwygComponent *item = addForm();
    m_view->pageScene()->selectComponents({item});
    QCOMPARE(m_view->inspector()->windowTitle(), QStringLiteral("Contact Form5 properties"));
    QVERIFY(sheet->isShown());
    // The sheet works on the module's snapshot, not on the live data that liveDesignedForm()
    // returns.
    QCOMPARE(sheet->boundForm(), item->module()->getDataSnapshot());
    // Without the designer the button stays disabled, and a click does nothing.
    QVERIFY(!sheet->formSettingsButton()->isEnabled());
    const int steps = undoStack()->count();
    // Calls the slot directly, because a disabled button would not pass a mouse click on, and the
    // slot has to hold without a designer too.
    sheet->onClickFormSettings();
    QCOMPARE(undoStack()->count(), steps);
    // The class picture of the kind.
    QVERIFY(!QPixmap(":/icones_components/TlvxDataContactForm5.png").isNull());
}

void tst_FormDesignerEditor::acceptedDesignIsOneUndoStep()
{
    QWidget *parentSeen = nullptr;
    // Stands in for the dialog: it changes the form it is handed and returns true, which means
    // accepted.
    InspectorForm5_general::setFormDesigner([&](QWidget *parent, TlvxDataContactForm5 *form) {
        parentSeen = parent;
        form->items().clear();
        Form5Item field;
        field.setType("staticText");
        field.addVar("text", "Hello");
        form->items().append(field);
        return true;
    });
    WysiwygComponent *item = addForm();
    TlvxDataContactForm5 *live = liveDesignedForm(item);
    m_view->pageScene()->selectComponents({item});
    InspectorForm5_general *sheet = formSheet();
    QVERIFY(sheet->formSettingsButton()->isEnabled());
    // Noted before the design, to see later that the stylesheet's reference was renewed.
    const QString beforeReference = live->cssFile().reference().syncModification();
    const int steps = undoStack()->count();
    // Lets the clock move on, so that a mark taken from the time during the design cannot equal
    // the earlier one.
    QVERIFY(TestWaits::nextMillisecond());
    QTest::mouseClick(sheet->formSettingsButton(), Qt::LeftButton);
    // The designer gets the whole window as its parent, not the sheet inside it.
    QCOMPARE(parentSeen, sheet->window());
    // The new fields and the new file references go into a single step, so one undo below takes
    // both back.
    QCOMPARE(undoStack()->count(), steps + 1);
    // Fetched again, since the pointer taken before the design may no longer be the component's
    // data.
    live = liveDesignedForm(item);
    QCOMPARE(live->items().size(), 1);
    // The files are published under the form's own names from now on.
    QCOMPARE(live->phpFile().reference().key(), live->phpFileName());
    QCOMPARE(live->cssFile().reference().key(), live->cssFileName());
    QVERIFY(live->cssFile().reference().syncModification() != beforeReference);

    undoStack()->undo();
    QVERIFY(liveDesignedForm(item)->items().isEmpty());
    // The reference must return to its state before the design, or the form would keep a mark for
    // a design that was undone.
    QVERIFY(liveDesignedForm(item)->cssFile().reference().syncModification().isEmpty());
}

void tst_FormDesignerEditor::cancelledDesignChangesNothing()
{
    bool asked = false;
    // Returning false means cancelled. The flag proves that the designer was really called, since
    // an ignored click would leave everything unchanged as well.
    InspectorForm5_general::setFormDesigner([&](QWidget *, TlvxDataContactForm5 *) {
        asked = true;
        return false;
    });
    WysiwygComponent *item = addForm();
    m_view->pageScene()->selectComponents({item});
    const QString before = liveDesignedForm(item)->toXmlString("dump", true);
    // Live data and snapshot are compared separately, because a change could stay in one of them
    // without reaching the other.
    const QString snapshot = item->module()->getDataSnapshot()->toXmlString("dump", true);
    const int steps = undoStack()->count();
    QTest::mouseClick(formSheet()->formSettingsButton(), Qt::LeftButton);
    QVERIFY(asked);
    QCOMPARE(undoStack()->count(), steps);
    QCOMPARE(liveDesignedForm(item)->toXmlString("dump", true), before);
    QCOMPARE(item->module()->getDataSnapshot()->toXmlString("dump", true), snapshot);
    // The file keeps its common name: only an accepted design moves the form to names of its own.
    QCOMPARE(liveDesignedForm(item)->phpFile().definitionFileName(),
             QStringLiteral("vq_form5_post.php"));
}

void tst_FormDesignerEditor::otherComponentsAreNotBound()
{
    bool asked = false;
    InspectorForm5_general::setFormDesigner([&](QWidget *, TlvxDataContactForm5 *) {
        asked = true;
        return true;
    });
    InspectorForm5_general sheet;
    // The same form data is passed with both modules, so it is the kind of module that decides
    // whether the sheet binds.
    TlvxDataContactForm5 data;
    OtherComponentModule other;
    sheet.initMapProperties(&data, &other);
    QCOMPARE(sheet.boundForm(), nullptr);
    QVERIFY(!sheet.formSettingsButton()->isEnabled());
    // A designer is installed here, so only the missing form can keep this call from reaching it.
    sheet.onClickFormSettings();
    QVERIFY(!asked);
    TlvxModuleForm5 form;
    sheet.initMapProperties(&data, &form);
    QCOMPARE(sheet.boundForm(), &data);
    QVERIFY(sheet.formSettingsButton()->isEnabled());
}

void tst_FormDesignerEditor::designerStoresThePageForm()
{
    // Puts the real dialog behind the button, so this test covers the whole way from the click on
    // the sheet to the undo step.
    InspectorForm5_general::setFormDesigner(&Form5_SettingsDialog::design);
    TlvxDataContactForm5 stored;
    for (const QString type : {"staticText", "inputText"}) {
        Form5Item field;
        field.setType(type);
        // Each stored text is the name of its type, which tells these fields from a dropped one,
        // whose text is the page's default.
        field.addVar("text", type);
        stored.items().append(field);
    }
    const QString id = m_view->pageScene()->createComponentFromDump(
        "TlvxDataContactForm5", stored.toXmlString("dump", true), true, QString(), false);
    WysiwygComponent *item = m_view->pageScene()->componentById(id);
    m_view->pageScene()->selectComponents({item});
    TlvxDataContactForm5 *live = liveDesignedForm(item);
    const QString beforeReference = live->cssFile().reference().syncModification();
    const int steps = undoStack()->count();

    // Once the stored fields reached the page, a field type is dropped on it, then Ok pressed.
    int step = 0;
    // Talking to the page can let events run, and the answerer could then be entered again for the
    // same dialog. The flag makes such a nested call return at once.
    bool busy = false;
    QStringList calls;
    ModalAnswerer answerer([&](QWidget *modal) {
        auto *dialog = qobject_cast<Form5_SettingsDialog *>(modal);
        // Once OK is pressed the page is asked for its form: that call is not one to check.
        if (!dialog || busy || step == 2)
            return;
        busy = true;
        auto *view = dialog->findChild<FormWebView *>("widget_webview");
        calls = FormDesignerPage::callLog(view);
        // Step 0 waits for the closing call of the loading and then drops a field. Dropping
        // earlier could place the new field among the stored ones.
        if (step == 0 && calls.contains("computeElementPosition(false)")) {
            QVERIFY(FormDesignerPage::sendDrop(view->focusProxy(), "vq/type_form", "staticText",
                                               QPoint(120, 45)));
            step = 1;
        } else if (step == 1 && calls.size() == 4) {
            // The fourth call is the drop: two stored fields and the closing call come before it.
            // Only then does the page's form hold all three fields.
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
            step = 2;
        }
        busy = false;
    });
    QVERIFY(TestWaits::nextMillisecond());
    // The designer has to return whether the design was accepted, so this click comes back only
    // after the dialog has closed. The answerer does its work in the meantime, and the checks
    // below see the final state.
    QTest::mouseClick(formSheet()->formSettingsButton(), Qt::LeftButton);
    QCOMPARE(step, 2);
    QCOMPARE(calls.size(), 4);
    QVERIFY(calls.at(0).startsWith("vqInsertFormField(\"staticText\",null,null,{"));
    QVERIFY(calls.at(1).startsWith("vqInsertFormField(\"inputText\",null,null,{"));
    QCOMPARE(calls.at(2), QStringLiteral("computeElementPosition(false)"));
    QCOMPARE(calls.at(3), QStringLiteral("vqInsertFormField(\"staticText\",120,45)"));
    // One step in all, although a field was dropped and the whole form was read back from the
    // page.
    QCOMPARE(undoStack()->count(), steps + 1);
    live = liveDesignedForm(item);
    QCOMPARE(live->items().size(), 3);
    // "Text" is the page's default, so the third field is the dropped one and follows the stored
    // two.
    QCOMPARE(live->items().at(2).vars().at(0).value(), QStringLiteral("Text"));
    QCOMPARE(live->phpFile().reference().key(), live->phpFileName());
    QCOMPARE(live->cssFile().reference().key(), live->cssFileName());
    QVERIFY(live->cssFile().reference().syncModification() != beforeReference);
}

VELLORIA_TEST_MAIN(tst_FormDesignerEditor)
#include "tst_FormDesignerEditor.moc"
