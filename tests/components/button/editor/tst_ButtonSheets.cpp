/*
 * Drives the general and text sheets as a user would, by changing their widgets, and reads the
 * result from the data of the selected components. Selecting components binds the sheets to them;
 * a changed widget then writes through the sheet and its properties manager to the data and the
 * undo stack. One ButtonEditorCanvas serves all the tests, and its components and undo steps
 * accumulate, so steps are counted from a value read just before an edit. Buttons with a
 * particular stored look are built outside the scene and loaded from an XML dump.
 */
#include "ButtonEditorCanvas.h"
#include "TestMain.h"
#include "components/button/TlvxDataButtonV4.h"
#include "components/button/TlvxLanguageDataButton.h"
#include "components/button/editor/InspectorButton_general.h"
#include "components/button/editor/InspectorButton_text.h"
#include "components/media/MediaXmlClasses.h"
#include "components/media/TlvxDataSearchEngine.h"
#include "components/media/TlvxLanguageDataSearchEngine.h"
#include "editor/FontFamilyChooser.h"
#include "editor/GroupTextStyleButtonWidget.h"
#include "editor/InspectorHyperlink.h"
#include "editor/TlvxLinkWidget.h"
#include "editor/TlvxModuleGeneric.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygPropertiesManager.h"
#include "editor/WysiwygTlvxScene.h"
#include "project/ModuleRegistry.h"
#include "project/WebProject.h"
#include "widgets/ColorControlPicker.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QUndoStack>

#include <memory>

namespace {

// The position in this list is the state number that stateOf takes: 0 normal, 1 over, 2 active.
// The texts are also the prefixes of the widget names in the general sheet, such as "state_over"
// in "state_over_bt_bg_color".
const QStringList stateNames{"state_normal", "state_over", "state_active"};
// Kept in the same order as stateNames, so chainNames.at(1) is the box of the over state.
const QStringList chainNames{"bt_normal_chain_bt_colors", "bt_over_chain_bt_colors",
                             "bt_active_chain_bt_colors"};

// Reads the item's data at the time of the call. Tests call it again after an undo and so do not
// depend on the data object staying the same.
TlvxDataButton *sheetButtonOf(WysiwygComponent *item)
{
    return dynamic_cast<TlvxDataButton *>(item->getData());
}

// Returns a reference into the button, so a change made through it reaches the live data without
// passing through a sheet or the undo stack. A number other than 0 or 1 gives the active state.
ButtonStateProperties &stateOf(TlvxDataButton *button, int state)
{
    ButtonGraphicProperties &props = button->graphicProps();
    return state == 0 ? props.stateNormal() : state == 1 ? props.stateOver() : props.stateActive();
}

// The colours a state takes from its background colour by the style's rule.
ButtonStateProperties derivedFrom(const QColor &background, bool aqua)
{
    ButtonStateProperties derived;
    // The background has to be in place before deriveColors, which computes the border, inner
    // border and gradient colours from it.
    derived.background().color().setColor(background);
    derived.deriveColors(aqua);
    return derived;
}

// Checks the background and the three colours derived from it. The values are compared as rgba, at
// 8 bits a channel, because comparing QColor objects would also take in how a colour is stored. A
// failing QCOMPARE leaves this helper only: the test is marked as failed, but its caller runs on.
void compareDerived(const ButtonStateProperties &state, const QColor &background, bool aqua)
{
    const ButtonStateProperties expected = derivedFrom(background, aqua);
    QCOMPARE(state.background().color().toQColor().rgba(), background.rgba());
    QCOMPARE(state.borderColor().toQColor().rgba(), expected.borderColor().toQColor().rgba());
    QCOMPARE(state.innerBorderColor().toQColor().rgba(),
             expected.innerBorderColor().toQColor().rgba());
    QCOMPARE(state.bg3dColor().toQColor().rgba(), expected.bg3dColor().toQColor().rgba());
}

QStringList itemTexts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// An item whose data is missing or is not a number is read as 0.
QList<int> itemValues(const QComboBox *box)
{
    QList<int> values;
    for (int i = 0; i < box->count(); ++i)
        values << box->itemData(i).toInt();
    return values;
}

// Stands in for the search box's module of the media family, which the button sheets know by
// its class name only.
class TlvxModuleSearchEngine : public TlvxModuleGeneric
{
    Q_OBJECT

public:
    // Draws nothing, since the test using this module looks at the sheets and the data, not at a
    // picture.
    void paint(QPainter *) override {}
    // These names bring up the two button sheets for the search box. The hyperlink sheet, which
    // buttons have, is left out.
    QStringList inspectorSheetNames() const override
    {
        return {QStringLiteral("InspectorButton_general"), QStringLiteral("InspectorButton_text"),
                QStringLiteral("InspectorGeometry")};
    }
    QString inspectorTitle() const override { return QString(); }
};

// What the user does with a combo box: choose the item of that text.
// Stands in for the themes area's font chooser, which this area cannot reach.
class FamilyChooserStandIn : public FontFamilyChooser
{
    Q_OBJECT

public:
    using FontFamilyChooser::FontFamilyChooser;
    QFont currentFont() const override { return m_font; }
    // Stores the font without a signal, so a sheet that shows the font of its button does not set
    // off an edit. A user's choice goes through choose().
    void setCurrentFont(const QFont &font) override { m_font = font; }
    // A family chosen by the user.
    void choose(const QString &family)
    {
        // The font is stored before the signal goes out, so a slot that asks for currentFont()
        // gets the new family.
        m_font = QFont(family);
        emit currentFontChanged(m_font);
    }

private:
    QFont m_font;
};

// The text must match an item exactly, including the blank in "40 %". A text that is not found
// marks the test as failed and leaves the box alone, but the calling test goes on.
void choose(QComboBox *box, const QString &text)
{
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
    // QComboBox sends activated for a choice made by the user, not for setCurrentIndex, so it is
    // sent by hand. It also goes out when the item was already the current one.
    emit box->activated(index);
}

} // namespace

// The general and text sheets of buttons: their lists, their bindings to the selected buttons,
// the chained state colours and the undo steps they make.
class tst_ButtonSheets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void sheetsOfBothGenerations_data();
    void sheetsOfBothGenerations();
    void generalLists();
    void uniformStyleDisablesGradients();
    void chainedColourOnTwoButtons();
    void sheetDerivesBeforeManagerWrites();
    void chainBox();
    void styleSwitchRederivesChainedStates();
    void nothingBoundWritesNothing();
    void loadedButtonShowsItsLook();
    void textLists();
    void labelOfTheEditedLanguage();
    void firstEditOfAnOlderButtonUndoesExactly_data();
    void firstEditOfAnOlderButtonUndoesExactly();
    void textSettingsOfTwoButtons();
    void searchBoxButton();

private:
    WysiwygTlvxScene *scene() const { return m_canvas->scene(); }
    WysiwygInspector *inspector() const { return m_canvas->inspector(); }
    InspectorButton_general *general() const;
    template<typename T> T *generalChild(const QString &name) const;
    InspectorButton_text *textSheet() const;
    template<typename T> T *textChild(const QString &name) const;
    WysiwygComponent *newButton(const QString &className = QStringLiteral("TlvxDataButton"));

    // Shared by all tests. Components added by one test are still on the scene in the next; init()
    // merely clears the selection.
    std::unique_ptr<ButtonEditorCanvas> m_canvas;
};

void tst_ButtonSheets::initTestCase()
{
    FontFamilyChooserRegistry::add<FamilyChooserStandIn>(FontFamilyChooser::chooserName());
    m_canvas = std::make_unique<ButtonEditorCanvas>();
    QVERIFY(m_canvas->open());
    registerMediaXmlClasses();
    ModuleRegistry::add<TlvxModuleSearchEngine>(QStringLiteral("TlvxDataSearchEngine"));
}

void tst_ButtonSheets::cleanupTestCase()
{
    m_canvas.reset();
}

void tst_ButtonSheets::init()
{
    scene()->clearSelection();
}

// Asks the inspector for the sheet by name at each call and gives null when the sheet is missing
// or of another type.
InspectorButton_general *tst_ButtonSheets::general() const
{
    return qobject_cast<InspectorButton_general *>(
        inspector()->sheet(QStringLiteral("InspectorButton_general")));
}

// Searches the general sheet at any depth for a child with this type and this name. A widget of
// the right name but another type is not found either. The warning then puts the name into the
// log, and the result is null.
template<typename T> T *tst_ButtonSheets::generalChild(const QString &name) const
{
    T *child = general()->findChild<T *>(name);
    if (!child)
        qWarning("no child %s", qPrintable(name));
    return child;
}

InspectorButton_text *tst_ButtonSheets::textSheet() const
{
    return qobject_cast<InspectorButton_text *>(
        inspector()->sheet(QStringLiteral("InspectorButton_text")));
}

// Works as generalChild does, but searches the text sheet.
template<typename T> T *tst_ButtonSheets::textChild(const QString &name) const
{
    T *child = textSheet()->findChild<T *>(name);
    if (!child)
        qWarning("no child %s", qPrintable(name));
    return child;
}

// Adds the button without selecting it. A test selects it explicitly where the sheets have to be
// bound to it.
WysiwygComponent *tst_ButtonSheets::newButton(const QString &className)
{
    return scene()->addNewElement(className, QString());
}

void tst_ButtonSheets::sheetsOfBothGenerations_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<int>("linkOptions");
    // Every link type but the e-shop card for the fourth generation.
    QTest::newRow("first generation") << "TlvxDataButton" << 495;
    // 367 is 495 less 128, so the two option sets differ by a single bit.
    QTest::newRow("fourth generation") << "TlvxDataButtonV4" << 367;
}

void tst_ButtonSheets::sheetsOfBothGenerations()
{
    QFETCH(QString, className);
    QFETCH(int, linkOptions);
    // Bound first to the other generation, so that the options change with the selection.
    scene()->selectComponents(
        {newButton(className == "TlvxDataButton" ? "TlvxDataButtonV4" : "TlvxDataButton")});
    // The second selection is the one under test. The options must be set anew for it, because
    // those left from the other generation would give the wrong number.
    scene()->selectComponents({newButton(className)});
    QCOMPARE(ButtonEditorCanvas::shownSheets(inspector()),
             (QStringList{"InspectorButton_general", "InspectorButton_text", "InspectorHyperlink",
                          "InspectorGeometry"}));
    QCOMPARE(inspector()->windowTitle(), QStringLiteral("Button properties"));
    auto *link = qobject_cast<InspectorHyperlink *>(
        inspector()->sheet(QStringLiteral("InspectorHyperlink")));
    QCOMPARE(link->linkWidget()->options(), linkOptions);
    QCOMPARE(general()->iconName(), QStringLiteral("general_button.png"));
    // The sheet hands out just a file name, so the source tree is checked for the picture itself.
    QVERIFY(QFileInfo::exists(QStringLiteral(
        VELLORIA_SOURCE_DIR "/datas/skins/default/images/wysiwyg/general_button.png")));
}

void tst_ButtonSheets::generalLists()
{
    auto *style = generalChild<QComboBox>(QStringLiteral("cb_style_button"));
    QCOMPARE(itemTexts(style), (QStringList{"Aqua button", "Gradient button", "Uniform button"}));
    // The values run against the order of the list: the first item, index 0, stands for style 2.
    // Code that took the index for the style would swap aqua and uniform.
    QCOMPARE(itemValues(style), (QList<int>{2, 1, 0}));

    auto *corner = generalChild<QComboBox>(QStringLiteral("cb_corner_button"));
    // The expected list has eleven items: the special text for 0, then 10 to 100 in steps of ten,
    // with a blank before the percent sign.
    QStringList corners{"No corner"};
    QList<int> cornerValues{0};
    for (int v = 10; v <= 100; v += 10) {
        corners << QStringLiteral("%1 %").arg(v);
        cornerValues << v;
    }
    QCOMPARE(itemTexts(corner), corners);
    QCOMPARE(itemValues(corner), cornerValues);

    QStringList pictos;
    QList<int> pictoValues;
    // Twenty sizes from 5 to 100 and no zero, here without a blank before the percent sign. The
    // three states have a box each and must offer the same list.
    for (int v = 5; v <= 100; v += 5) {
        pictos << QStringLiteral("%1%").arg(v);
        pictoValues << v;
    }
    for (const QString &state : stateNames) {
        auto *size = generalChild<QComboBox>(state + QStringLiteral("_cb_size_picto"));
        QCOMPARE(itemTexts(size), pictos);
        QCOMPARE(itemValues(size), pictoValues);
        // The label colour has no transparency; the background colour has.
        QVERIFY(!generalChild<ColorControlPicker>(state + "_bt_color_text")->hasAlphaChoice());
        QVERIFY(generalChild<ColorControlPicker>(state + "_bt_bg_color")->hasAlphaChoice());
    }
    auto *tabs = generalChild<QTabWidget>(QStringLiteral("tab_button"));
    // The count is checked first, so that the text at index 2 is read from a page that exists.
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(2), QStringLiteral("Active"));
}

void tst_ButtonSheets::uniformStyleDisablesGradients()
{
    WysiwygComponent *item = newButton();
    scene()->selectComponents({item});
    auto *style = generalChild<QComboBox>(QStringLiteral("cb_style_button"));
    QCOMPARE(style->currentText(), QStringLiteral("Aqua button"));
    // Reads the three gradient pickers anew at each call, in the order normal, over, active.
    const auto gradientsEnabled = [this] {
        QList<bool> enabled;
        for (const QString &state : stateNames)
            enabled << generalChild<ColorControlPicker>(state + "_glow_color")->isEnabled();
        return enabled;
    };
    const QList<bool> all{true, true, true};
    const QList<bool> none{false, false, false};
    QCOMPARE(gradientsEnabled(), all);
    // A uniform face has no gradient, so the choice must switch the pickers off in all three
    // states and write 0 to the data. The gradient style below switches them on again and writes
    // 1.
    choose(style, QStringLiteral("Uniform button"));
    QCOMPARE(gradientsEnabled(), none);
    QCOMPARE(sheetButtonOf(item)->graphicProps().buttonStyle(), 0);
    choose(style, QStringLiteral("Gradient button"));
    QCOMPARE(gradientsEnabled(), all);
    QCOMPARE(sheetButtonOf(item)->graphicProps().buttonStyle(), 1);

    // A button whose stored style is uniform, bound after one with gradients.
    TlvxDataButton stored;
    // This button gets its style from the dump and not from the style box, so what the pickers
    // show for it comes from the binding alone.
    stored.setSize(QSize(100, 30));
    stored.graphicProps().setButtonStyle(ButtonGraphicProperties::UniformStyle);
    const QString id = scene()->createComponentFromDump(
        stored.className(), stored.toXmlString(QStringLiteral("dump"), true), true, QString(),
        false);
    // A new aqua button is bound in between to switch the pickers on. Otherwise they could still
    // be off from an earlier selection and the next check would prove nothing.
    scene()->selectComponents({newButton()});
    QCOMPARE(gradientsEnabled(), all);
    scene()->selectComponents({scene()->componentById(id)});
    QCOMPARE(gradientsEnabled(), none);
    QCOMPARE(style->currentText(), QStringLiteral("Uniform button"));
}

void tst_ButtonSheets::chainedColourOnTwoButtons()
{
    WysiwygComponent *first = newButton();
    WysiwygComponent *second = newButton(QStringLiteral("TlvxDataButtonV4"));
    // Gives the second button a border of its own, so that the undo can be seen to restore each
    // button's former colour and not one colour for both. It is written to the data directly,
    // before the steps are counted.
    sheetButtonOf(second)->graphicProps().stateNormal().borderColor().setColor(Qt::red);
    scene()->selectComponents({first, second});
    QVERIFY(general()->isShown());

    QUndoStack *undo = scene()->undoStack();
    const int steps = undo->count();
    const QColor picked("#1e90ff");
    // Sets the picker and sends its signal, as when the user picks a colour. Setting the data
    // directly would bypass the sheet.
    generalChild<ColorControlPicker>(QStringLiteral("state_normal_bt_bg_color"))
        ->setColorAndSendSignal(picked);
    // Both generations take the background and derive the other colours by the aqua rule, the
    // style both have from the start.
    for (WysiwygComponent *item : {first, second})
        compareDerived(sheetButtonOf(item)->graphicProps().stateNormal(), picked, true);
    // The other states keep theirs.
    QCOMPARE(sheetButtonOf(first)->graphicProps().stateOver().background().color().toQColor(),
             QColor("#3d3d3d"));
    // Background and three derived colours: one undo step.
    QCOMPARE(undo->count(), steps + 1);
    // One undo takes back both buttons: the first returns to the colours derived from #5c5c5c, the
    // second to its red border.
    undo->undo();
    compareDerived(sheetButtonOf(first)->graphicProps().stateNormal(), QColor("#5c5c5c"), true);
    QCOMPARE(sheetButtonOf(second)->graphicProps().stateNormal().borderColor().toQColor(),
             QColor(Qt::red));
}

void tst_ButtonSheets::sheetDerivesBeforeManagerWrites()
{
    WysiwygComponent *item = newButton();
    scene()->selectComponents({item});
    // Refers to the live data, so the slot below sees the colours as they stand at the moment of
    // the signal.
    const ButtonStateProperties &over = stateOf(sheetButtonOf(item), 1);
    const QColor picked("#808000");
    // What the first write of the change brings: the derived gradient when the sheet's slot ran
    // before the manager's binding of the background picker.
    QList<QRgb> firstWrite;
    // Records the colours at the first signal and ignores later ones, since the end result would
    // be the same whichever slot ran first. If the manager wrote the background before the sheet
    // had derived, the new background would be recorded beside the old gradient and the comparison
    // would fail.
    connect(general()->propertiesManager(), &WysiwygPropertiesManager::propertiesChanged, this,
            [&] {
                if (firstWrite.isEmpty())
                    firstWrite << over.background().color().toQColor().rgba()
                               << over.bg3dColor().toQColor().rgba();
            });
    generalChild<ColorControlPicker>(QStringLiteral("state_over_bt_bg_color"))
        ->setColorAndSendSignal(picked);
    // The slot holds references to local variables, so it has to be disconnected before this
    // function returns.
    disconnect(general()->propertiesManager(), nullptr, this, nullptr);
    const QList<QRgb> expected{picked.rgba(),
                               derivedFrom(picked, true).bg3dColor().toQColor().rgba()};
    QCOMPARE(firstWrite, expected);
}

void tst_ButtonSheets::chainBox()
{
    WysiwygComponent *item = newButton();
    scene()->selectComponents({item});
    ButtonStateProperties &over = stateOf(sheetButtonOf(item), 1);
    auto *chain = generalChild<QCheckBox>(chainNames.at(1));
    auto *background = generalChild<ColorControlPicker>(QStringLiteral("state_over_bt_bg_color"));
    QVERIFY(chain->isChecked());

    // Unticking ends the derivation but leaves the colours as they are.
    chain->click();
    QVERIFY(!over.chainColors());
    // Both colours are read after the box is unticked and before the new background is set, so
    // they show whether the background still pulls them along.
    const QColor border = over.borderColor().toQColor();
    const QColor gradient = over.bg3dColor().toQColor();
    background->setColorAndSendSignal(QColor("#204060"));
    QCOMPARE(over.background().color().toQColor(), QColor("#204060"));
    QCOMPARE(over.borderColor().toQColor(), border);
    QCOMPARE(over.bg3dColor().toQColor(), gradient);

    // Ticked again: derived at once from the current background.
    chain->click();
    QVERIFY(over.chainColors());
    // The derivation uses #204060, the background set while the box was off, and not the one from
    // the time of the unticking.
    compareDerived(over, QColor("#204060"), true);
}

void tst_ButtonSheets::styleSwitchRederivesChainedStates()
{
    WysiwygComponent *added = newButton();
    // A copy whose active state is not chained: its colours stay as they are.
    TlvxDataButton stored;
    stored.copy(*sheetButtonOf(added));
    // With the chain off, green must survive both style changes below. In a chained state it would
    // be replaced by the derived colour.
    stateOf(&stored, 2).setChainColors(false);
    stateOf(&stored, 2).borderColor().setColor(Qt::green);
    const QString id = scene()->createComponentFromDump(
        stored.className(), stored.toXmlString(QStringLiteral("dump"), true), true, QString(),
        false);
    TlvxDataButton *button = sheetButtonOf(scene()->componentById(id));
    scene()->selectComponents({scene()->componentById(id)});
    auto *style = generalChild<QComboBox>(QStringLiteral("cb_style_button"));

    choose(style, QStringLiteral("Gradient button"));
    // The backgrounds are the same as before and only the rule has changed, so a state that was
    // not derived again would still carry the aqua colours.
    compareDerived(stateOf(button, 0), QColor("#5c5c5c"), false);
    compareDerived(stateOf(button, 1), QColor("#3d3d3d"), false);
    QCOMPARE(stateOf(button, 2).borderColor().toQColor(), QColor(Qt::green));
    choose(style, QStringLiteral("Aqua button"));
    // Each switch starts from the background and not from the last derived colours, so going back
    // to aqua gives exactly the aqua result.
    compareDerived(stateOf(button, 0), QColor("#5c5c5c"), true);
    compareDerived(stateOf(button, 1), QColor("#3d3d3d"), true);
    QCOMPARE(stateOf(button, 2).borderColor().toQColor(), QColor(Qt::green));
}

void tst_ButtonSheets::nothingBoundWritesNothing()
{
    WysiwygComponent *item = newButton();
    const QString before = sheetButtonOf(item)->toXmlString(QStringLiteral("dump"), true);
    // A sheet of its own, outside the inspector: it knows the scene but is bound to no component.
    // Its widgets can be used, yet they have nothing to write to.
    InspectorButton_general sheet;
    sheet.setScene(scene());
    QUndoStack *undo = scene()->undoStack();
    const int steps = undo->count();
    sheet.findChild<ColorControlPicker *>(QStringLiteral("state_normal_bt_bg_color"))
        ->setColorAndSendSignal(Qt::blue);
    // The three edits cover the sheet's own work: deriving from a background, deriving when the
    // chain is ticked or unticked, and deriving for a style.
    sheet.findChild<QCheckBox *>(chainNames.at(0))->click();
    auto *style = sheet.findChild<QComboBox *>(QStringLiteral("cb_style_button"));
    choose(style, QStringLiteral("Uniform button"));
    QVERIFY(!sheet.boundGraphics());
    // Neither an empty undo step nor a change to a button that merely lies on the scene is
    // allowed.
    QCOMPARE(undo->count(), steps);
    QCOMPARE(sheetButtonOf(item)->toXmlString(QStringLiteral("dump"), true), before);
}

void tst_ButtonSheets::loadedButtonShowsItsLook()
{
    TlvxDataButtonV4 stored;
    stored.setSize(QSize(120, 40));
    ButtonGraphicProperties &props = stored.graphicProps();
    props.setButtonStyle(ButtonGraphicProperties::GradientStyle);
    props.setCorner(40);
    props.setEnabledOver(false);
    props.stateOver().setPictoPercentSize(35);
    // The active state's two flags are set to opposite values, so boxes bound the wrong way round
    // would be noticed.
    props.stateActive().setPersonalizedText(false);
    props.stateActive().setPersonalizedBg(true);
    const QString id = scene()->createComponentFromDump(
        stored.className(), stored.toXmlString(QStringLiteral("dump"), true), true, QString(),
        false);
    // Selecting fills the widgets from the data. The signals this sets off must not be taken for
    // edits, which the comparison of the dumps at the end makes sure of.
    scene()->selectComponents({scene()->componentById(id)});
    QCOMPARE(generalChild<QComboBox>("cb_style_button")->currentText(), "Gradient button");
    QCOMPARE(generalChild<QComboBox>("cb_corner_button")->currentText(), "40 %");
    QVERIFY(!generalChild<QGroupBox>("state_over_enabled")->isChecked());
    QCOMPARE(generalChild<QComboBox>("state_over_cb_size_picto")->currentText(), "35%");
    QVERIFY(!generalChild<QGroupBox>("state_active_text_personalized")->isChecked());
    QVERIFY(generalChild<QGroupBox>("state_active_bg_personalized")->isChecked());
    // Showing the stored look is no edit.
    QCOMPARE(sheetButtonOf(scene()->componentById(id))->toXmlString(QStringLiteral("dump"), true),
             stored.toXmlString(QStringLiteral("dump"), true));
}

void tst_ButtonSheets::textLists()
{
    scene()->selectComponents({newButton()});
    QCOMPARE(textSheet()->iconName(), QStringLiteral("text.png"));
    QVERIFY(QFileInfo::exists(
        QStringLiteral(VELLORIA_SOURCE_DIR "/datas/skins/default/images/wysiwyg/text.png")));
    auto *margin = textChild<QComboBox>(QStringLiteral("cb_text_margin"));
    QStringList margins;
    QList<int> marginValues;
    // Eleven margins from 0 to 50 percent. Zero is written as a percentage here and has no text of
    // its own, unlike the corner list.
    for (int v = 0; v <= 50; v += 5) {
        margins << QStringLiteral("%1%").arg(v);
        marginValues << v;
    }
    QCOMPARE(itemTexts(margin), margins);
    QCOMPARE(itemValues(margin), marginValues);

    QStringList sizes;
    // Each whole size from 8 to 28, which makes 21 entries. The ten larger sizes below bring the
    // list to 31, with uneven gaps between them.
    for (int v = 8; v <= 28; ++v)
        sizes << QString::number(v);
    sizes << "36"
          << "40"
          << "44"
          << "48"
          << "54"
          << "60"
          << "63"
          << "72"
          << "84"
          << "96";
    auto *size = textChild<QComboBox>(QStringLiteral("comboSize"));
    QCOMPARE(itemTexts(size), sizes);
    // The stored size of a new button is shown.
    QCOMPARE(size->currentText(), QStringLiteral("12"));

    // Underlining is set per state in the general sheet.
    auto *style = textChild<GroupTextStyleButtonWidget>(QStringLiteral("group_text_style"));
    QButtonGroup *group = style->findChild<QButtonGroup *>();
    QVERIFY(group);
    // isHidden tells whether the button itself was hidden. A check with isVisible would also fail
    // for Bold whenever the sheet around it is not on screen.
    QVERIFY(group->button(GroupTextStyleButtonWidget::Underline)->isHidden());
    QVERIFY(!group->button(GroupTextStyleButtonWidget::Bold)->isHidden());
}

void tst_ButtonSheets::labelOfTheEditedLanguage()
{
    // A button labelled in English only; the view shows no multi-language page, so the texts
    // being edited are those of the empty code, which start from the English ones shown.
    TlvxDataButton stored;
    stored.setSize(QSize(130, 30));
    stored.languageData(QStringLiteral("en"))->setLabel(QStringLiteral("Hello"));
    stored.languageData(QStringLiteral("en"))->setTooltip(QStringLiteral("Say hello"));
    const QString id = scene()->createComponentFromDump(
        stored.className(), stored.toXmlString(QStringLiteral("dump"), true), true, QString(),
        false);
    WysiwygComponent *item = scene()->componentById(id);
    QUndoStack *undo = scene()->undoStack();
    const int steps = undo->count();
    // Selecting fills the label and tooltip fields, which could send change signals. The step
    // count taken above shows that none of them becomes an edit.
    scene()->selectComponents({item});
    const QString edited = textSheet()->currentLanguage();
    QCOMPARE(edited, QString());
    QVERIFY(edited != QStringLiteral("en"));
    auto *label = textChild<QLineEdit>(QStringLiteral("edit_button_label"));
    auto *tooltip = textChild<QLineEdit>(QStringLiteral("edit_tooltip"));
    QVERIFY(label->isEnabled());
    QCOMPARE(label->text(), QStringLiteral("Hello"));
    QCOMPARE(tooltip->text(), QStringLiteral("Say hello"));
    // Showing the texts is no edit.
    QCOMPARE(undo->count(), steps);

    label->setFocus();
    // The field shows the English text, so it is selected for the typing to replace it. Without
    // this the result would not be "Hi" alone.
    label->selectAll();
    QTest::keyClicks(label, QStringLiteral("Hi"));
    TlvxDataButton *live = sheetButtonOf(item);
    QCOMPARE(live->languageData(edited)->label(), QStringLiteral("Hi"));
    // The typed label goes to the entry of the edited code. The English entry, from which the
    // shown text came, must stay as it was.
    QCOMPARE(live->languageData(QStringLiteral("en"))->label(), QStringLiteral("Hello"));
    // Each of the two keys changes the label, yet the edits are merged into one step.
    QCOMPARE(undo->count(), steps + 1);
    tooltip->selectAll();
    QTest::keyClicks(tooltip, QStringLiteral("Tip"));
    QCOMPARE(live->languageData(edited)->tooltip(), QStringLiteral("Tip"));
    QCOMPARE(live->languageData(QStringLiteral("en"))->tooltip(), QStringLiteral("Say hello"));

    // One undo brings the label back although the tooltip was typed after it, so both edits belong
    // to the same step.
    undo->undo();
    QCOMPARE(sheetButtonOf(item)->languageData(edited)->label(), QStringLiteral("Hello"));
    QCOMPARE(sheetButtonOf(item)->languageData(QStringLiteral("en"))->label(),
             QStringLiteral("Hello"));
    // The sheet follows the undone state.
    QCOMPARE(label->text(), QStringLiteral("Hello"));

    // A button showing its label in the edited language.
    scene()->selectComponents({newButton()});
    // The field object is the one fetched at the start. The sheet is bound again to the new
    // selection and the same widgets are filled anew.
    QCOMPARE(label->text(), QStringLiteral("Sample text"));
}

void tst_ButtonSheets::firstEditOfAnOlderButtonUndoesExactly_data()
{
    QTest::addColumn<QString>("className");
    QTest::newRow("first generation") << "TlvxDataButton";
    QTest::newRow("fourth generation") << "TlvxDataButtonV4";
}

void tst_ButtonSheets::firstEditOfAnOlderButtonUndoesExactly()
{
    QFETCH(QString, className);
    // As an older file stores a button: state pictures never sized to the button.
    std::unique_ptr<TlvxDataButton> stored(
        className == QLatin1String("TlvxDataButton") ? new TlvxDataButton : new TlvxDataButtonV4);
    // The size is set on bare data with no module attached, so nothing adjusts the pictures to it.
    stored->setSize(QSize(200, 50));
    ButtonStateProperties &normal = stored->graphicProps().stateNormal();
    normal.setPictoPercentSize(50);
    normal.picto().setRef(QStringLiteral("picto.png"));
    normal.background().image().setRef(QStringLiteral("face.png"));
    const QString id = scene()->createComponentFromDump(
        stored->className(), stored->toXmlString(QStringLiteral("dump"), true), true, QString(),
        false);
    WysiwygComponent *item = scene()->componentById(id);
    QVERIFY(item);
    // Fetches the data again at each call, so that the dumps after undo and redo show what the
    // item holds at that moment.
    const auto dump = [item] {
        return sheetButtonOf(item)->toXmlString(QStringLiteral("dump"), true);
    };
    const QString before = dump();
    // Loading must not size the pictures either; if it did, the dump would already differ from the
    // stored one here.
    QCOMPARE(before, stored->toXmlString(QStringLiteral("dump"), true));
    scene()->selectComponents({item});
    auto *label = textChild<QLineEdit>(QStringLiteral("edit_button_label"));
    label->setFocus();
    // The label has nothing to do with the pictures, but the first edit also brings them to the
    // button's size. That side effect is part of what the undo has to take back.
    QTest::keyClicks(label, QStringLiteral("Go"));
    const QString edited = dump();
    // The edit sizes the pictures to the button.
    QCOMPARE(sheetButtonOf(item)
                 ->graphicProps()
                 .stateNormal()
                 .background()
                 .image()
                 .transformation()
                 .size(),
             QSize(200, 50));

    QUndoStack *undo = scene()->undoStack();
    // The whole dump must return, picture sizes included: an undo that restored just the label
    // would leave 200 by 50 behind. Redo has to bring both changes back, and the second undo shows
    // that redo did not spoil the saved state.
    undo->undo();
    QCOMPARE(dump(), before);
    undo->redo();
    QCOMPARE(dump(), edited);
    undo->undo();
    QCOMPARE(dump(), before);
}

void tst_ButtonSheets::textSettingsOfTwoButtons()
{
    WysiwygComponent *first = newButton();
    WysiwygComponent *second = newButton(QStringLiteral("TlvxDataButtonV4"));
    scene()->selectComponents({first, second});
    QVERIFY(textSheet()->isShown());
    // Label and tooltip are switched off while two buttons are selected, whereas the style
    // settings below stay open and apply to both.
    QVERIFY(!textChild<QLineEdit>(QStringLiteral("edit_button_label"))->isEnabled());
    QVERIFY(!textChild<QLineEdit>(QStringLiteral("edit_tooltip"))->isEnabled());

    auto *family = textChild<FamilyChooserStandIn>(QStringLiteral("comboFont"));
    QVERIFY(family);
    // The chooser shows the first button's family, which got there through setCurrentFont when the
    // selection was bound.
    QCOMPARE(family->currentFont().family(),
             sheetButtonOf(first)->graphicProps().textStyle().family());

    QUndoStack *undo = scene()->undoStack();
    const int steps = undo->count();
    // Four edits through four different widgets follow: family, size, margin and bold. They end up
    // in one undo step.
    family->choose(QStringLiteral("DejaVu Serif"));
    choose(textChild<QComboBox>(QStringLiteral("comboSize")), QStringLiteral("20"));
    choose(textChild<QComboBox>(QStringLiteral("cb_text_margin")), QStringLiteral("15%"));
    auto *style = textChild<GroupTextStyleButtonWidget>(QStringLiteral("group_text_style"));
    style->findChild<QButtonGroup *>()->button(GroupTextStyleButtonWidget::Bold)->click();
    for (WysiwygComponent *item : {first, second}) {
        const ButtonGraphicProperties &props = sheetButtonOf(item)->graphicProps();
        QCOMPARE(props.textStyle().family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(props.textStyle().size(), 20.0);
        QVERIFY(props.textStyle().isBold());
        // Bold and italic share one widget, so this makes sure that a click on one leaves the
        // other alone.
        QVERIFY(!props.textStyle().isItalic());
        QCOMPARE(props.textMargin(), 15);
        // The edits above rewrite both buttons, and the labels must come through unchanged.
        QCOMPARE(sheetButtonOf(item)->languageData(textSheet()->currentLanguage())->label(),
                 QStringLiteral("Sample text"));
    }
    QCOMPARE(undo->count(), steps + 1);
}

void tst_ButtonSheets::searchBoxButton()
{
    TlvxDataSearchEngine stored;
    stored.setSize(QSize(260, 20));
    // A corner of 20 is stored so that the corner box has a value to show which comes from the
    // search box's data.
    stored.buttonGraphics().setCorner(20);
    const QString id = scene()->createComponentFromDump(
        stored.className(), stored.toXmlString(QStringLiteral("dump"), true), true, QString(),
        false);
    WysiwygComponent *item = scene()->componentById(id);
    QVERIFY(item);
    scene()->selectComponents({item});
    // Reads the search box's data again at each use instead of keeping a pointer across edits.
    const auto live = [item] {
        return dynamic_cast<TlvxDataSearchEngine *>(item->getData());
    };

    // The search box's button: no background pictures and no active look.
    auto *tabs = generalChild<QTabWidget>(QStringLiteral("tab_button"));
    // The page of the active state is taken out of the tabs, which leaves two of the three, and
    // the background picture widget is hidden.
    QCOMPARE(tabs->count(), 2);
    QVERIFY(generalChild<QWidget>(QStringLiteral("state_normal_bt_bg_img"))->isHidden());
    auto *corner = generalChild<QComboBox>(QStringLiteral("cb_corner_button"));
    QCOMPARE(corner->currentText(), QStringLiteral("20 %"));
    QUndoStack *undo = scene()->undoStack();
    const int steps = undo->count();
    choose(corner, QStringLiteral("60 %"));
    // The general sheet must write to the button graphics held inside the search box data, as one
    // undo step, just as it does for a button.
    QCOMPARE(live()->buttonGraphics().corner(), 60);
    QCOMPARE(undo->count(), steps + 1);

    // Its label and tooltip in the language being edited.
    const QString edited = textSheet()->currentLanguage();
    QCOMPARE(edited, QString());
    // Nothing is selected before typing, because the stored search box has no label or tooltip and
    // the fields start empty.
    QTest::keyClicks(textChild<QLineEdit>(QStringLiteral("edit_button_label")),
                     QStringLiteral("Find"));
    QTest::keyClicks(textChild<QLineEdit>(QStringLiteral("edit_tooltip")), QStringLiteral("Tip"));
    const TlvxLanguageDataSearchEngine *texts = live()->languageData(edited, false);
    // Checked before use, so that texts which were not stored under the edited code fail here and
    // are not read through a null pointer.
    QVERIFY(texts);
    QCOMPARE(texts->label(), QStringLiteral("Find"));
    QCOMPARE(texts->tooltip(), QStringLiteral("Tip"));
    auto *size = textChild<QComboBox>(QStringLiteral("comboSize"));
    choose(size, QStringLiteral("20"));
    QCOMPARE(live()->buttonGraphics().textStyle().size(), 20.0);

    // Back to a button: the active look returns.
    scene()->clearSelection();
    // The general sheet is the same widget for both kinds of component, so the page taken out for
    // the search box has to be put back when a button is bound.
    scene()->selectComponents({newButton()});
    QCOMPARE(tabs->count(), 3);
}

VELLORIA_TEST_MAIN(tst_ButtonSheets)
#include "tst_ButtonSheets.moc"
