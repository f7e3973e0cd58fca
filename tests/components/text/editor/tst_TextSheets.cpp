/*
 * Checks that the settings sheet and the selected texts agree in both directions: stored values
 * appear in the controls, and a change in a control reaches the stored data. select binds the
 * sheet to one or more texts through the scene's selection, control finds a widget of the sheet by
 * object name, and choose imitates a user's pick in a list. Tests that write settings straight
 * into the data do so before select and then look at the controls. Several tests also count undo
 * steps, since edits in the sheet must be undoable.
 */
#include "TestMain.h"
#include "TextEditorTestSite.h"

#include "components/text/TlvxDataRichText.h"
#include "components/text/TlvxLanguageDataRichText.h"
#include "components/text/editor/InspectorText_general.h"
#include "components/text/editor/RichTextWidget.h"
#include "editor/ComponentRenderService.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QUndoStack>

#include <memory>

// The text box settings sheet, bound to the texts of the page editor.
class tst_TextSheets : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void init();
    void cleanup();

    void listsOfTheSheet();
    void listsShowTheStoredValues();
    void textAsImage();
    void tooltipIsStoredSimplifiedForOneLanguage();
    void twoTextsChangeTogether();
    void uncheckingScrollingKeepsItsSettings();

private:
    InspectorText_general *sheet() const;
    void select(const QList<WysiwygComponent *> &items);
    // Type and object name must both match, otherwise findChild gives null. Callers use the
    // pointer directly, so a control renamed in the sheet has to be renamed in these tests too.
    template<class T> T *control(const char *name) const
    {
        return sheet()->findChild<T *>(QLatin1String(name));
    }
    // Chooses the entry with that item data as the user does.
    void choose(const char *list, int value);

    std::unique_ptr<TextEditorTestSite> site;
};

void tst_TextSheets::cleanupTestCase()
{
    ComponentRenderService::shutdown();
}

void tst_TextSheets::init()
{
    site = std::make_unique<TextEditorTestSite>();
    QVERIFY(site->open());
}

void tst_TextSheets::cleanup()
{
    site.reset();
}

// Looked up again on each call instead of being kept, because init replaces the site and its view
// for each test. The cast gives null if the sheet has another class; listsOfTheSheet checks for
// that.
InspectorText_general *tst_TextSheets::sheet() const
{
    return qobject_cast<InspectorText_general *>(
        site->view()->inspector()->sheet(QStringLiteral("InspectorText_general")));
}

void tst_TextSheets::select(const QList<WysiwygComponent *> &items)
{
    site->scene()->selectComponents(items);
}

void tst_TextSheets::choose(const char *list, int value)
{
    auto *box = control<QComboBox>(list);
    // The value must be in the list: findData gives -1 for an unknown one, which would clear the
    // selection.
    const int row = box->findData(value);
    box->setCurrentIndex(row);
    // QComboBox sends activated for a user's choice and not for setCurrentIndex, so the signal is
    // sent by hand for slots that listen to it.
    emit box->activated(row);
}

// Returns the shown texts in row order, so one comparison covers content, order and number of
// entries.
static QStringList itemTexts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}

void tst_TextSheets::listsOfTheSheet()
{
    QVERIFY(sheet());
    QCOMPARE(itemTexts(control<QComboBox>("cb_inner_margin")).join(QLatin1Char(',')),
             QStringLiteral("0,1,2,3,4,5,6,7,8,9,10,15,20,25,30,35,40,45,50"));
    auto *speeds = control<QComboBox>("cb_text_scrolling_speed");
    // 19 entries from 5 to 95 fit steps of 5: row 18 is 5 + 18 * 5 = 95. The item data holds the
    // bare number without the unit.
    QCOMPARE(speeds->count(), 19);
    QCOMPARE(speeds->itemText(0), QStringLiteral("5 px / Sec"));
    QCOMPARE(speeds->itemText(18), QStringLiteral("95 px / Sec"));
    QCOMPARE(speeds->itemData(18).toInt(), 95);
    QCOMPARE(itemTexts(control<QComboBox>("cb_head_tag")),
             QStringList({QStringLiteral("None"), QStringLiteral("H1"), QStringLiteral("H2"),
                          QStringLiteral("H3"), QStringLiteral("H4"), QStringLiteral("H5"),
                          QStringLiteral("H6")}));
    QCOMPARE(itemTexts(control<QComboBox>("cb_text_scrolling_orientation")),
             QStringList({QStringLiteral("Vertical"), QStringLiteral("Horizontal")}));
}

void tst_TextSheets::listsShowTheStoredValues()
{
    TextSettings &settings = TextEditorTestSite::data(site->linked)->settings();
    // 12 falls between the entries 10 and 15. The list must then show no entry (-1) instead of the
    // nearest one, which would misstate the stored margin.
    settings.setTextMargin(12);
    settings.setHeadTagStyle(3);
    select({site->linked});
    QCOMPARE(control<QComboBox>("cb_inner_margin")->currentIndex(), -1);
    // The speed is not set in this test; row 1 is what the site's text has from the start.
    QCOMPARE(control<QComboBox>("cb_text_scrolling_speed")->currentIndex(), 1);
    // None takes row 0, so the stored style 3 lands on H3.
    QCOMPARE(control<QComboBox>("cb_head_tag")->currentText(), QStringLiteral("H3"));
}

void tst_TextSheets::textAsImage()
{
    select({site->linked});
    auto *check = control<QCheckBox>("cb_text_as_image");
    // Collects the state anew at each call: four controls by being enabled, two by being shown.
    // isHidden tells whether the widget itself was hidden, whereas isVisible would also depend on
    // its parents being on screen.
    const auto states = [this] {
        return QList<bool>{control<QGroupBox>("groupBox_hyperlink")->isEnabled(),
                           control<QGroupBox>("gb_scrollbar")->isEnabled(),
                           control<QGroupBox>("gb_text_scrolling")->isEnabled(),
                           control<QWidget>("widget_drop_shadow")->isEnabled(),
                           !control<QWidget>("widget_seo_h_tag")->isHidden(),
                           !control<QWidget>("widget_seo_text_image")->isHidden()};
    };
    QCOMPARE(states(), QList<bool>({true, true, true, true, true, false}));
    const int steps = site->scene()->undoStack()->count();
    check->click();
    // All six flip together: links, scroll bar, scrolling, shadow and heading tag do not apply to
    // a picture, and the picture's own settings take the heading tag's place.
    QCOMPARE(states(), QList<bool>({false, false, false, false, false, true}));
    QVERIFY(TextEditorTestSite::data(site->linked)->isDisplayTextAsImage());
    QCOMPARE(site->scene()->undoStack()->count(), steps + 1);

    // Links cannot be edited in a text published as a picture.
    QVERIFY(site->startEditing(site->linked));
    RichTextWidget *toolbar = site->shownToolbar();
    QVERIFY(toolbar);
    QVERIFY(toolbar->findChild<QWidget *>(QStringLiteral("widget_hyperlink"))->isHidden());
    QVERIFY(!toolbar->findChild<QLabel *>(QStringLiteral("label_hyperlink_message"))->isHidden());
    // Ends the in-place editing before the text is selected again for the sheet.
    site->click(TextEditorTestSite::emptySpot);

    select({site->linked});
    check->click();
    QCOMPARE(states(), QList<bool>({true, true, true, true, true, false}));
    QVERIFY(!TextEditorTestSite::data(site->linked)->isDisplayTextAsImage());
}

void tst_TextSheets::tooltipIsStoredSimplifiedForOneLanguage()
{
    TlvxDataRichText *text = TextEditorTestSite::data(site->linked);
    // Another language gets its own tooltip first, to show that typing in the sheet leaves it
    // alone.
    text->languageData(QStringLiteral("en"), true)->setImageTooltip(QStringLiteral("kept"));
    select({site->linked});
    auto *tooltip = control<QLineEdit>("edit_tooltip");
    QVERIFY(tooltip->isEnabled());
    const int steps = site->scene()->undoStack()->count();
    // The typed keys replace whatever the field holds, so the result does not depend on an earlier
    // tooltip.
    tooltip->selectAll();
    QTest::keyClicks(tooltip, QStringLiteral("  a   nice  text "));
    // Fetched again, so the checks do not rely on the edit having kept the same data object.
    text = TextEditorTestSite::data(site->linked);
    // Outer spaces go and inner runs shrink to one space, while the empty code names the entry
    // being edited.
    QCOMPARE(text->languageData(QString(), false)->imageTooltip(), QStringLiteral("a nice text"));
    QCOMPARE(text->languageData(QStringLiteral("en"), false)->imageTooltip(),
             QStringLiteral("kept"));
    // Keys arrive one by one, so the test asks for at least one new step and leaves the exact
    // number open.
    QVERIFY(site->scene()->undoStack()->count() > steps);
}

void tst_TextSheets::twoTextsChangeTogether()
{
    select({site->linked, site->empty});
    // A tooltip is edited for a single text, so the field is off while two are selected.
    QVERIFY(!control<QLineEdit>("edit_tooltip")->isEnabled());
    const int steps = site->scene()->undoStack()->count();
    choose("cb_inner_margin", 20);
    // Both texts change in one step; that is why the single undo below brings both margins back to
    // 0.
    QCOMPARE(site->scene()->undoStack()->count(), steps + 1);
    QCOMPARE(TextEditorTestSite::data(site->linked)->settings().textMargin(), 20);
    QCOMPARE(TextEditorTestSite::data(site->empty)->settings().textMargin(), 20);
    site->scene()->undoStack()->undo();
    QCOMPARE(TextEditorTestSite::data(site->linked)->settings().textMargin(), 0);
    QCOMPARE(TextEditorTestSite::data(site->empty)->settings().textMargin(), 0);
}

void tst_TextSheets::uncheckingScrollingKeepsItsSettings()
{
    TextSettings &settings = TextEditorTestSite::data(site->linked)->settings();
    settings.setMarquee(true);
    // Orientation and speed get recognisable values, so that a reset to defaults on unchecking
    // would show.
    settings.setOrientation(1);
    settings.setMarqueeSpeed(40);
    select({site->linked});
    auto *scrolling = control<QGroupBox>("gb_text_scrolling");
    QVERIFY(scrolling->isChecked());
    // Clears the scrolling flag alone. Checking the box again can then bring back the user's
    // earlier choices.
    scrolling->setChecked(false);
    const TextSettings &stored = TextEditorTestSite::data(site->linked)->settings();
    QVERIFY(!stored.isMarquee());
    QCOMPARE(stored.orientation(), 1);
    QCOMPARE(stored.marqueeSpeed(), 40);
}

VELLORIA_TEST_MAIN(tst_TextSheets)
#include "tst_TextSheets.moc"
