#include "FormEditorSite.h"
#include "components/forms/TlvxDataForm.h"
#include "components/forms/TlvxLanguageDataForm.h"
#include "components/forms/editor/TlvxModuleFormV3.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"

#include <QTest>

#include <functional>
#include <memory>

using FormEdit = std::function<void(TlvxDataForm &)>;
Q_DECLARE_METATYPE(FormEdit)

namespace {

TlvxDataForm *liveForm(WysiwygComponent *item)
{
    return dynamic_cast<TlvxDataForm *>(item->module()->getData());
}

QString scriptId(TlvxDataForm *form)
{
    return form->postFile().reference().syncModification();
}

// The texts the view edits: with no page open, those of a page without languages.
TlvxLanguageDataForm *editedTexts(TlvxDataForm &form)
{
    return form.languageData(QString());
}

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

private:
    WysiwygComponent *addForm()
    {
        return m_view->pageScene()->addNewElement(QStringLiteral("TlvxDataForm"),
                                                  QStringLiteral("add"));
    }

    FormEditorSite m_site;
    std::unique_ptr<WysiwygTolvexView> m_view;
    QString m_language = QStringLiteral("fr");
};

void tst_FormV3Editor::initTestCase()
{
    QVERIFY(m_site.open());
}

void tst_FormV3Editor::init()
{
    m_view = std::make_unique<WysiwygTolvexView>();
    m_view->initialize(nullptr);
    m_view->setSelectedLanguage(&m_language);
}

void tst_FormV3Editor::cleanup()
{
    m_view.reset();
}

void tst_FormV3Editor::newFormHasTheSampleContent()
{
    WysiwygComponent *item = addForm();
    QVERIFY(item);
    QVERIFY(qobject_cast<TlvxModuleFormV3 *>(item->module()));
    TlvxDataForm *form = liveForm(item);
    QCOMPARE(form->geometry().size(), QSize(440, 300));
    QCOMPARE(item->minimumSize(), QSize(228, 292));
    QList<int> types;
    for (const FormV3FieldItem &field : form->formItems())
        types.append(field.type());
    QCOMPARE(types, QList<int>({1, 1, 1, 2, 0, 3}));
    QCOMPARE(form->nbFormFields(), 6);
    QCOMPARE(form->formItems().at(5).height(), 100);
    QCOMPARE(form->formItems().at(5).maxChar(), 10000);
    const TlvxLanguageDataForm *texts = editedTexts(*form);
    QCOMPARE(texts->labels(), QStringList({"Sample field 1", "Sample field 2", "Sample field 3",
                                           "Sample field 4", "Sample field 5"}));
    QCOMPARE(texts->values().value(3), QStringLiteral("Sample list val 1,Sample list val 2"));
    QCOMPARE(form->formEmailTitle(), QStringLiteral("Sample mail title"));
    QCOMPARE(form->postFile().definitionFileName(), form->phpFileName());
    QCOMPARE(form->background().maxCornerSize(), 5);
}

void tst_FormV3Editor::minimumSize_data()
{
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("border");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<int>("fields");
    QTest::addColumn<QSize>("size");
    QTest::newRow("sample") << 5 << 0 << true << 6 << QSize(228, 292);
    QTest::newRow("without reset") << 5 << 0 << false << 6 << QSize(118, 292);
    QTest::newRow("small corners") << 3 << 1 << true << 6 << QSize(228, 292);
    QTest::newRow("large corners") << 10 << 2 << true << 6 << QSize(242, 306);
    QTest::newRow("count beyond the records") << 5 << 0 << true << 9 << QSize(228, 292);
    QTest::newRow("no field") << 5 << 0 << true << 0 << QSize(228, 43);
}

void tst_FormV3Editor::minimumSize()
{
    QFETCH(int, radius);
    QFETCH(int, border);
    QFETCH(bool, reset);
    QFETCH(int, fields);
    WysiwygComponent *item = addForm();
    TlvxDataForm *form = liveForm(item);
    const QString previous = form->toXmlString("dump", true);
    form->background().setCornerSize(radius);
    form->background().setBorderSize(border);
    form->setHasResetField(reset);
    form->setNbFormFields(fields);
    item->module()->onPropertyChanged(previous);
    QTEST(item->minimumSize(), "size");
}

void tst_FormV3Editor::scriptRenewal_data()
{
    QTest::addColumn<FormEdit>("edit");
    QTest::addColumn<QStringList>("warnings");
    QTest::newRow("design") << FormEdit([](TlvxDataForm &form) {
        form.fieldBgColor().setColor(Qt::red);
    }) << QStringList();
    QTest::newRow("default value")
        << FormEdit([](TlvxDataForm &form) { editedTexts(form)->setDefaultValues({"Ann"}); })
        << QStringList();
    QTest::newRow("list value") << FormEdit([](TlvxDataForm &form) {
        QStringList values = editedTexts(form)->values();
        values[3] = "a,b";
        editedTexts(form)->setValues(values);
    }) << QStringList();
    QTest::newRow("title") << FormEdit([](TlvxDataForm &form) { form.setFormEmailTitle("Hello"); })
                           << QStringList{"0"};
    QTest::newRow("recipient") << FormEdit([](TlvxDataForm &form) {
        form.setFormEmail("owner@site.test");
    }) << QStringList{"1"};
    QTest::newRow("label") << FormEdit([](TlvxDataForm &form) {
        QStringList labels = editedTexts(form)->labels();
        labels[1] = "Name";
        editedTexts(form)->setLabels(labels);
    }) << QStringList{"2"};
    QTest::newRow("field record") << FormEdit([](TlvxDataForm &form) {
        form.formItems()[2].setMandatory(true);
    }) << QStringList{"2"};
}

void tst_FormV3Editor::scriptRenewal()
{
    QFETCH(FormEdit, edit);
    QFETCH(QStringList, warnings);
    WysiwygComponent *item = addForm();
    TlvxDataForm *form = liveForm(item);
    const QString previous = form->toXmlString("dump", true);
    const QString before = scriptId(form);
    // A new record is told apart from the last one by the millisecond.
    QTest::qWait(2);
    edit(*form);
    QTest::ignoreMessage(QtWarningMsg, "b_have_to_be_build 0");
    for (const QString &code : warnings)
        QTest::ignoreMessage(QtWarningMsg, qPrintable("b_have_to_be_build " + code));
    item->module()->onPropertyChanged(previous);
    QCOMPARE(scriptId(form) != before, !warnings.isEmpty());
}

QTEST_MAIN(tst_FormV3Editor)
#include "tst_FormV3Editor.moc"
