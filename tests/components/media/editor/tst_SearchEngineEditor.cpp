/*
 * Drives the search box component through one real editor page, which is opened once and shared by
 * every test function here. A test either adds a fresh element, whose look the editor supplies, or
 * fills a data object by hand, dumps it to XML and has the scene build a component from that. It
 * then checks what the item, its module, the inspector sheet or the painted picture reports.
 * Between tests only the selection is cleared, so each test works on the item it made and never
 * relies on an empty page.
 */
#include "MediaEditorPage.h"
#include "ModalAnswerer.h"
#include "TestMain.h"
#include "components/media/TlvxDataSearchEngine.h"
#include "components/media/TlvxLanguageDataSearchEngine.h"
#include "components/media/editor/InspectorSearchEngine_general.h"
#include "components/media/editor/TlvxModuleSearchEngine.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "generation/sitefiles/UISearchSettings.h"
#include "project/WebProject.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include <memory>

namespace {

// Gives null when the component holds data of another type, so pass only items created as search
// boxes.
TlvxDataSearchEngine *boxOf(WysiwygComponent *item)
{
    return dynamic_cast<TlvxDataSearchEngine *>(item->getData());
}

// A file that can't be opened reads as empty, so a caller comparing two reads must first check
// that one has content, or two failures would look equal.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The search box on the page canvas: the look of a new box, its drawing through the renderer,
// its least size, and its sheet with the button size and the indexation settings.
class tst_SearchEngineEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void newSearchBox();
    void drawnWithGreyButtonAtRight();
    void storedBoxKeepsItsValues();
    void leastSizeFollowsBorder();
    void buttonSizeSheet();
    void indexationSettingsCancelled();

private:
    WysiwygTlvxScene *scene() const { return m_page->scene(); }
    InspectorSearchEngine_general *sheet() const
    {
        return qobject_cast<InspectorSearchEngine_general *>(
            m_page->inspector()->sheet(QStringLiteral("InspectorSearchEngine_general")));
    }
    WysiwygComponent *addStored(const TlvxDataSearchEngine &data);

    // Lives from initTestCase to cleanupTestCase, so state such as the undo stack carries over
    // between tests.
    std::unique_ptr<MediaEditorPage> m_page;
};

void tst_SearchEngineEditor::initTestCase()
{
    m_page = std::make_unique<MediaEditorPage>();
    // When this fails, Qt Test runs none of the test functions, so they can use the page
    // unchecked.
    QVERIFY(m_page->open());
}

void tst_SearchEngineEditor::cleanupTestCase()
{
    m_page.reset();
}

void tst_SearchEngineEditor::init()
{
    scene()->clearSelection();
}

// Selecting the new item is what brings its values into the inspector sheet; buttonSizeSheet
// relies on that. Null comes back when the scene finds no component under the returned id.
WysiwygComponent *tst_SearchEngineEditor::addStored(const TlvxDataSearchEngine &data)
{
    const QString id = scene()->createComponentFromDump(
        data.className(), data.toXmlString(QStringLiteral("dump"), true), true, QString(), false);
    WysiwygComponent *item = scene()->componentById(id);
    if (item)
        scene()->selectComponents({item});
    return item;
}

void tst_SearchEngineEditor::newSearchBox()
{
    WysiwygComponent *item = scene()->addNewElement(QStringLiteral("TlvxDataSearchEngine"), {});
    QVERIFY(item);
    QCOMPARE(QString::fromLatin1(item->module()->metaObject()->className()),
             QStringLiteral("TlvxModuleSearchEngine"));
    const TlvxDataSearchEngine *data = boxOf(item);
    QCOMPARE(data->geometry().size(), QSize(260, 20));
    QCOMPARE(data->buttonWidth(), 70);
    const QString edited = qobject_cast<TlvxModuleGeneric *>(item->module())->getCurrentLangCode();
    QCOMPARE(data->getLanguages(), QStringList{edited});
    const TlvxLanguageDataSearchEngine *texts
        = const_cast<TlvxDataSearchEngine *>(data)->languageData(edited, false);
    QCOMPARE(texts->label(), QStringLiteral("Search"));
    QCOMPARE(texts->tooltip(), QString());

    const ButtonGraphicProperties &props = data->buttonGraphics();
    QCOMPARE(props.textStyle().size(), 11.0);
    QVERIFY(!props.textStyle().isBold());
    QCOMPARE(props.corner(), 50);
    QCOMPARE(props.buttonStyle(), int(ButtonGraphicProperties::AquaStyle));
    QVERIFY(props.isEnabledOver());
    const struct
    {
        const ButtonStateProperties *state;
        QColor background;
        QColor text;
    } looks[] = {{&props.stateNormal(), QColor("#a1a1a1"), QColor("#3d3d3d")},
                 {&props.stateOver(), QColor("#848484"), QColor("#ffffff")}};
    for (const auto &look : looks) {
        QCOMPARE(look.state->background().color().toQColor(), look.background);
        QVERIFY(!look.state->background().color().isDynamic());
        QCOMPARE(look.state->fontColor().toQColor(), look.text);
        QVERIFY(look.state->isPersonalizedBg());
        QVERIFY(look.state->isPersonalizedText());
        QVERIFY(look.state->chainColors());
        // The expected border isn't written out but derived from the same background on a blank
        // state. This proves that the box uses the derivation, not that the derivation itself is
        // right.
        ButtonStateProperties derived;
        derived.background().color().setColor(look.background);
        derived.deriveColors(true);
        QCOMPARE(look.state->borderColor().toQColor(), derived.borderColor().toQColor());
    }

    QCOMPARE(item->minimumSize(), QSize(70, 20));
    // The same object is passed for both data arguments, so nothing differs between them and the
    // answer must be false.
    QVERIFY(!item->module()->onInspectorValueChanged(nullptr, item->getData(), item->getData()));
    QCOMPARE(item->module()->inspectorSheetNames(),
             (QStringList{"InspectorButton_general", "InspectorButton_text",
                          "InspectorSearchEngine_general", "InspectorDialogCustomization",
                          "InspectorGeometry"}));
    QCOMPARE(item->module()->inspectorTitle(), QStringLiteral("SearchEngine properties"));
}

void tst_SearchEngineEditor::drawnWithGreyButtonAtRight()
{
    WysiwygComponent *item = scene()->addNewElement(QStringLiteral("TlvxDataSearchEngine"), {});
    auto *module = qobject_cast<TlvxModuleSearchEngine *>(item->module());
    // The spy is attached before the event loop runs again, so the load signal can't slip past;
    // painting has to wait for it.
    QSignalSpy loaded(module, &TlvxModuleGeneric::webkitContentLoaded);
    QVERIFY(loaded.wait(30000));
    QVERIFY(module->lastComponentHtml().contains(QStringLiteral("type=\"search\"")));
    const QImage picture = MediaEditorPage::paintModule(item);
    // The button's face beside its label: an opaque grey near its resting colour, at the right
    // end.
    const QColor face = picture.pixelColor(196, 10);
    // The box is 260 wide and its button 70, so the button starts at x = 190 and the sample at 196
    // lies 6 pixels inside it, at half the height of 20.
    QCOMPARE(face.alpha(), 255);
    QVERIFY2(qAbs(face.red() - face.green()) <= 8 && qAbs(face.green() - face.blue()) <= 8,
             qPrintable(face.name()));
    // 0xa1 is 161, so a red value from 113 to 209 passes, leaving room for shading.
    QVERIFY2(qAbs(face.red() - 0xa1) <= 48, qPrintable(face.name()));
    // The input at the left is lighter than the button.
    const QColor input = picture.pixelColor(90, 10);
    QVERIFY2(input.lightness() > face.lightness(), qPrintable(input.name()));
}

void tst_SearchEngineEditor::storedBoxKeepsItsValues()
{
    // Size, button width and language are set apart from those a new box gets (260 by 20, 70), so
    // new-box defaults applied on loading would show up.
    TlvxDataSearchEngine stored;
    stored.geometry().setPos(QPoint(300, 300));
    stored.setSize(QSize(150, 40));
    stored.setButtonWidth(120);
    stored.languageData(QStringLiteral("fr"), true)->setLabel(QStringLiteral("Chercher"));
    WysiwygComponent *item = addStored(stored);
    QVERIFY(item);
    const TlvxDataSearchEngine *data = boxOf(item);
    QCOMPARE(data->geometry().size(), QSize(150, 40));
    QCOMPARE(data->buttonWidth(), 120);
    QCOMPARE(data->buttonGraphics().corner(), stored.buttonGraphics().corner());
    QCOMPARE(data->getLanguages(), QStringList{"fr"});
}

void tst_SearchEngineEditor::leastSizeFollowsBorder()
{
    TlvxDataSearchEngine stored;
    stored.background().setBorderSize(2);
    WysiwygComponent *item = addStored(stored);
    item->module()->onPropertyChanged(QString());
    // A border of 2 takes 2 pixels on each side, so 70 by 20 grows to 74 by 24.
    QCOMPARE(item->minimumSize(), QSize(74, 24));
}

void tst_SearchEngineEditor::buttonSizeSheet()
{
    InspectorSearchEngine_general *general = sheet();
    QVERIFY(general);
    QCOMPARE(general->minimumSheetHeight(), 0);
    QComboBox *sizes = general->buttonSizeCombo();
    // Widths from 20 to 200 in steps of 10 make 19 items; index 5 is 20 + 5 * 10 = 70.
    QCOMPARE(sizes->count(), 19);
    QCOMPARE(sizes->itemText(0), QStringLiteral("20"));
    QCOMPARE(sizes->itemText(18), QStringLiteral("200"));
    QCOMPARE(sizes->itemData(5).toInt(), 70);

    TlvxDataSearchEngine stored;
    stored.setButtonWidth(90);
    WysiwygComponent *item = addStored(stored);
    QCOMPARE(sizes->currentText(), QStringLiteral("90"));
    QUndoStack *undo = scene()->undoStack();
    // Counted after the box is added, so only the width change is measured.
    const int steps = undo->count();
    sizes->setCurrentIndex(sizes->findData(150));
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the test
    // emits it itself.
    emit sizes->activated(sizes->currentIndex());
    QCOMPARE(undo->count(), steps + 1);
    QCOMPARE(boxOf(item)->buttonWidth(), 150);
    undo->undo();
    QCOMPARE(boxOf(item)->buttonWidth(), 90);

    // A width of no item leaves the combo where it was and the stored width as it is.
    scene()->clearSelection();
    TlvxDataSearchEngine odd;
    odd.setButtonWidth(75);
    // 40 is neither the stored 75 nor a neighbour of it, so rounding to 70 or 80, or a blank
    // combo, would be noticed.
    sizes->setCurrentIndex(sizes->findData(40));
    WysiwygComponent *oddItem = addStored(odd);
    QCOMPARE(sizes->currentText(), QStringLiteral("40"));
    QCOMPARE(boxOf(oddItem)->buttonWidth(), 75);
}

void tst_SearchEngineEditor::indexationSettingsCancelled()
{
    InspectorSearchEngine_general *general = sheet();
    QVERIFY(general);
    QCOMPARE(general->settingsButton()->text(), QStringLiteral("Indexation Settings"));
    // Saving first gives a file on disk to compare with byte for byte after the cancel.
    QVERIFY(m_page->project()->save());
    const QByteArray before = fileBytes(m_page->projectFile());
    QVERIFY(!before.isEmpty());
    bool shown = false;
    // Must exist before the click, as a modal dialog holds up the code that opened it. Other modal
    // widgets are left alone.
    ModalAnswerer answerer([&shown](QWidget *modal) {
        auto *dialog = qobject_cast<UISearchSettings *>(modal);
        if (!dialog)
            return;
        shown = true;
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    });
    general->settingsButton()->click();
    // Without this check, a button that opened nothing would also leave the file unchanged and
    // pass.
    QVERIFY(shown);
    QCOMPARE(fileBytes(m_page->projectFile()), before);
}

// The moc include that follows is needed because the Q_OBJECT class is defined in a .cpp and not
// in a header.
VELLORIA_TEST_MAIN(tst_SearchEngineEditor)
#include "tst_SearchEngineEditor.moc"
