/*
 * Builds the design sheet of a menu component and binds its controls to the component's design.
 * Two tabs, for the main menu and the sub-menus, share one builder that fills a LevelControls set
 * for each and differs by a suffix; the border boxes and the corner, separator and shadow controls
 * are added around it. The constructor creates the widgets and fills the corner lists, with no
 * component involved. initMapProperties() later hands each control to the properties manager
 * together with the address of the design field it edits, so new controls need a step in both
 * places.
 */
#include "components/menu/editor/InspectorDynMenu_design.h"

#include "components/menu/TlvxDataDynMenu.h"
#include "components/menu/editor/TlvxModuleDynMenu.h"
#include "core/language/LanguageManager.h"
#include "editor/FontFamilyChooser.h"
#include "editor/GroupTextAlignmentButtonWidget.h"
#include "editor/GroupTextStyleButtonWidget.h"
#include "editor/InspectorResources.h"
#include "editor/PickerBoolCheckWidget.h"
#include "editor/PickerBoolGroupWidget.h"
#include "editor/PickerColorWidget.h"
#include "editor/PickerComboListIntWidget.h"
#include "editor/PickerGradientWidget.h"
#include "editor/WysiwygPropertiesManager.h"
#include "widgets/ColorControlPicker.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The context string is part of the lookup key: with another context the translations of these
// texts would not be found.
QString menuDesignFormText(const char *text)
{
    return QCoreApplication::translate("inspect_dynmenu_designClass", text);
}

// A small button is fixed at 22 by 22 pixels; otherwise the layout decides its size.
ColorControlPicker *colorButton(QWidget *parent, const QString &name, bool small = true)
{
    auto *button = new ColorControlPicker(parent);
    button->setObjectName(name);
    if (small)
        button->setFixedSize(22, 22);
    return button;
}

// The text is passed untranslated, because it is looked up here.
QLabel *rowLabel(QWidget *parent, const char *text)
{
    return new QLabel(menuDesignFormText(text), parent);
}

} // namespace

InspectorDynMenu_design::InspectorDynMenu_design(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    // Must run first: the calls below use combo boxes and a gradient picker that it creates.
    buildForm();
    fillCornerSizes(m_main.cornerSize);
    fillCornerSizes(m_sub.cornerSize);
    // Starts the picker with no values attached; initMapProperties() binds it to a menu's
    // gradient.
    gradient_bg_menu_1->attachValue(nullptr, nullptr, nullptr, nullptr);
}

void InspectorDynMenu_design::fillCornerSizes(QComboBox *box)
{
    // The toolkit's own word for its No button, in the interface language.
    QString none = LanguageManager::translate("QPlatformTheme", "&No");
    // The ampersand marks a keyboard shortcut on a button and would show as plain text in a list.
    none.remove(QLatin1Char('&'));
    // Each entry carries its size in pixels as item data, so the value does not depend on the
    // translated text. The list holds six entries, 0 for none and then 1 to 5.
    box->addItem(none, 0);
    for (int pixels = 1; pixels <= 5; ++pixels)
        box->addItem(menuDesignFormText("%1 px").arg(pixels, 0, 10), pixels);
}

void InspectorDynMenu_design::buildForm()
{
    // Comes before the widgets are created, so that the shared inspector resources are there when
    // they are.
    InspectorResources::ensureLoaded();
    setObjectName(QStringLiteral("inspect_dynmenu_designClass"));
    resize(250, 462);
    // The sheet may grow only from 250 to 280 pixels wide, so rows have to be laid out for that
    // narrow range.
    setMinimumWidth(250);
    setMaximumWidth(280);
    setStyleSheet(QStringLiteral("*{font-size:11px}"));
    setWindowTitle(menuDesignFormText("inspect_dynmenu_designClass"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tabWidget_2 = new QTabWidget(this);
    tabWidget_2->setObjectName(QStringLiteral("tabWidget_2"));
    tabWidget_2->setTabPosition(QTabWidget::North);
    // No eliding: the inspector's style sheet sizes a tab not shown with its own lighter font,
    // while the bar would elide its text measured with the bar's bold font, which cut
    // "Sous-menu" in a palette that has room for it.
    tabWidget_2->setElideMode(Qt::ElideNone);
    // With neither scroll buttons nor eliding, both tab titles have to fit the width of the sheet,
    // in translation too.
    tabWidget_2->setUsesScrollButtons(false);
    layout->addWidget(tabWidget_2);

    // Main menu.
    auto *mainPage = new QWidget;
    mainPage->setObjectName(QStringLiteral("tab_graphics_main_menu"));
    auto *mainLayout = new QVBoxLayout(mainPage);
    // Adds the text, background and hover controls first, so the border box made below ends up
    // under them.
    buildLevel(mainPage, mainLayout, QStringLiteral("1"), &m_main);
    auto *mainBorder = new QGroupBox(menuDesignFormText("Border"), mainPage);
    mainBorder->setObjectName(QStringLiteral("groupBox_3"));
    mainBorder->setFlat(true);
    auto *mainBorderGrid = new QGridLayout(mainBorder);
    mainBorderGrid->addWidget(rowLabel(mainBorder, "Corner"), 0, 0);
    // Lives outside buildLevel() because the two border boxes differ, but is stored in the level's
    // set, where the constructor and initMapProperties() expect it.
    m_main.cornerSize = new PickerComboListIntWidget(mainBorder);
    m_main.cornerSize->setObjectName(QStringLiteral("cb_menu_corner_size_1"));
    mainBorderGrid->addWidget(m_main.cornerSize, 0, 1);
    QLabel *separatorLabel = rowLabel(mainBorder, "Color separator");
    // Wrapping lets a long translation take a second line instead of widening the column.
    separatorLabel->setWordWrap(true);
    mainBorderGrid->addWidget(separatorLabel, 1, 0);
    // A member of its own rather than part of LevelControls, as only the main menu has a separator
    // colour.
    bt_separator_color_1 = colorButton(mainBorder, QStringLiteral("bt_separator_color_1"));
    mainBorderGrid->addWidget(bt_separator_color_1, 1, 1);
    mainBorderGrid->addWidget(rowLabel(mainBorder, "Border"), 2, 0);
    m_main.borderColor = colorButton(mainBorder, QStringLiteral("bt_menu_border_color_1"), false);
    mainBorderGrid->addWidget(m_main.borderColor, 2, 1);
    mainLayout->addWidget(mainBorder);
    // Takes up the spare height, which keeps the boxes together at the top of the page.
    mainLayout->addStretch();
    tabWidget_2->addTab(mainPage, menuDesignFormText("tab:Main menu"));

    // Sub menu.
    auto *subPage = new QWidget;
    subPage->setObjectName(QStringLiteral("tab_graphics_sub_menu"));
    auto *subLayout = new QVBoxLayout(subPage);
    // The suffix "2" selects the sub-menu variant inside buildLevel().
    buildLevel(subPage, subLayout, QStringLiteral("2"), &m_sub);
    auto *subBorder = new QGroupBox(menuDesignFormText("Border"), subPage);
    subBorder->setObjectName(QStringLiteral("groupBox_4"));
    auto *subBorderGrid = new QGridLayout(subBorder);
    subBorderGrid->addWidget(rowLabel(subBorder, "Corner"), 0, 0);
    m_sub.cornerSize = new PickerComboListIntWidget(subBorder);
    m_sub.cornerSize->setObjectName(QStringLiteral("cb_menu_corner_size_2"));
    subBorderGrid->addWidget(m_sub.cornerSize, 0, 1);
    subBorderGrid->addWidget(rowLabel(subBorder, "Border"), 1, 0);
    m_sub.borderColor = colorButton(subBorder, QStringLiteral("bt_menu_border_color_2"), false);
    subBorderGrid->addWidget(m_sub.borderColor, 1, 1);
    // Only the sub-menu tab has a shadow option, so this too stays outside the shared set.
    cb_sub_menu_has_shadow = new PickerBoolCheckWidget(subBorder);
    cb_sub_menu_has_shadow->setObjectName(QStringLiteral("cb_sub_menu_has_shadow"));
    cb_sub_menu_has_shadow->setText(menuDesignFormText("Shadow"));
    // Row 2, column 0, one row high and two columns wide: the check box carries its own text and
    // needs no label cell.
    subBorderGrid->addWidget(cb_sub_menu_has_shadow, 2, 0, 1, 2);
    subLayout->addWidget(subBorder);
    subLayout->addStretch();
    tabWidget_2->addTab(subPage, menuDesignFormText("tab:Sub menu"));
}

// The suffix does two jobs: it ends the object names, and "1" chooses the main menu's variant,
// while another value gives the sub-menu's. The widgets get the page or a box on it as parent, so
// Qt deletes them with the page and the controls set only points to them.
void InspectorDynMenu_design::buildLevel(QWidget *page, QVBoxLayout *layout, const QString &suffix,
                                         LevelControls *controls)
{
    const bool main = suffix == QLatin1String("1");
    // named("comboFont_") gives "comboFont_1" on the main tab and "comboFont_2" on the other. It
    // holds the suffix by reference and is used only during this call.
    const auto named = [&suffix](const char *name) {
        return QLatin1String(name) + suffix;
    };

    // The family chooser of the themes area, when one is registered.
    controls->comboFont = FontFamilyChooser::create(page);
    // The chooser may be null; the pointer is stored all the same, and initMapProperties() tests
    // it again before binding.
    if (controls->comboFont) {
        controls->comboFont->setObjectName(named("comboFont_"));
        layout->addWidget(controls->comboFont);
    }
    auto *textRow = new QHBoxLayout;
    controls->comboSize = new QComboBox(page);
    controls->comboSize->setObjectName(named("comboSize_"));
    // The main tab limits the width of the size list, which leaves more of the narrow row to the
    // buttons beside it.
    if (main)
        controls->comboSize->setMaximumWidth(60);
    textRow->addWidget(controls->comboSize);
    controls->groupTextAlign = new GroupTextAlignmentButtonWidget(page);
    controls->groupTextAlign->setObjectName(named("group_text_align_"));
    textRow->addWidget(controls->groupTextAlign);
    controls->groupTextStyle = new GroupTextStyleButtonWidget(page);
    controls->groupTextStyle->setObjectName(named("group_text_style_"));
    textRow->addWidget(controls->groupTextStyle);
    controls->textColor = colorButton(page, named("bt_text_color_"), main);
    textRow->addWidget(controls->textColor);
    textRow->addStretch();
    layout->addLayout(textRow);

    auto *background = new QGroupBox(menuDesignFormText("Background"), page);
    background->setObjectName(main ? QStringLiteral("groupBox") : QStringLiteral("groupBox_2"));
    background->setFlat(main);
    auto *backgroundLayout = new QHBoxLayout(background);
    // The main menu gets a full gradient picker, the sub-menu a single colour button. Only one of
    // the two members is set per call, so both calls are needed before binding.
    if (main) {
        gradient_bg_menu_1 = new PickerGradientWidget(background);
        gradient_bg_menu_1->setObjectName(QStringLiteral("gradient_bg_menu_1"));
        gradient_bg_menu_1->setFixedHeight(70);
        backgroundLayout->addWidget(gradient_bg_menu_1);
    } else {
        bt_color_bg_menu_2 = colorButton(background, QStringLiteral("bt_color_bg_menu_2"), false);
        backgroundLayout->addWidget(bt_color_bg_menu_2);
        backgroundLayout->addStretch();
    }
    layout->addWidget(background);

    controls->overStyleBox = new PickerBoolGroupWidget(page);
    controls->overStyleBox->setObjectName(named("cb_over_style_box_"));
    controls->overStyleBox->setTitle(menuDesignFormText("Has custom over style"));
    // While the box is unchecked, Qt disables the controls inside it; its check state is bound to
    // the hover style's enabled field.
    controls->overStyleBox->setCheckable(true);
    controls->overStyleBox->setFlat(main);
    // The controls below have the box as parent, which is what makes them follow its check state.
    auto *overGrid = new QGridLayout(controls->overStyleBox);
    overGrid->addWidget(rowLabel(controls->overStyleBox, "Text color"), 0, 0);
    controls->overTextColor
        = colorButton(controls->overStyleBox, named("bt_over_text_color_"), main);
    overGrid->addWidget(controls->overTextColor, 0, 1);
    overGrid->addWidget(rowLabel(controls->overStyleBox, "Background color"), 1, 0);
    controls->overBackgroundColor
        = colorButton(controls->overStyleBox, named("bt_over_bg_color_"), main);
    overGrid->addWidget(controls->overBackgroundColor, 1, 1);
    controls->overUnderlined = new PickerBoolCheckWidget(controls->overStyleBox);
    controls->overUnderlined->setObjectName(named("cb_over_text_underlined_"));
    controls->overUnderlined->setText(menuDesignFormText("Underlined"));
    if (main)
        controls->overUnderlined->setMaximumHeight(20);
    overGrid->addWidget(controls->overUnderlined, 2, 0, 1, 2);
    layout->addWidget(controls->overStyleBox);
}

void InspectorDynMenu_design::initMapProperties(WysiwygDataGeneric *data,
                                                WysiwygModuleGeneric *module)
{
    // The size lists are filled before the type test, so they have entries even when nothing gets
    // bound.
    TextStyle::fillSizeComboBox(m_main.comboSize, -1, -1);
    TextStyle::fillSizeComboBox(m_sub.comboSize, -1, -1);
    auto *menu = dynamic_cast<TlvxDataDynMenu *>(data);
    // Binding needs both the menu's module and the menu's data; with another type or null the
    // sheet stays unbound.
    if (!qobject_cast<TlvxModuleDynMenu *>(module) || !menu)
        return;
    WysiwygPropertiesManager *manager = propertiesManager();
    // A reference to the component's own design: the addresses below are those of its fields, not
    // of a copy.
    DynMenuDesign &design = menu->design();
    // Shared by both levels, so a text control added to buildLevel() is bound once here for the
    // two tabs.
    const auto bindLevel = [manager](const LevelControls &controls, DynMenuItemStyle &style) {
        TextStyle &text = style.textStyle();
        if (controls.comboFont)
            manager->addFontComboBox(controls.comboFont, &text.familyField());
        manager->addComboBox(controls.comboSize, &text.sizeField());
        manager->addCustomValueWidget(controls.groupTextAlign, &text.alignmentField());
        // Takes the whole text style where its neighbours take one field, since the group holds
        // several style buttons.
        manager->addGroupTextStyle(controls.groupTextStyle, &text);
        manager->addThemeColorWidget(controls.textColor, &text.colorField());
    };
    // The hover values sit in their own style object inside the level's style, separate from the
    // normal text colour bound above.
    const auto bindOver = [manager](const LevelControls &controls, DynMenuTextStyle &over) {
        manager->addGroupBox(controls.overStyleBox, &over.enabledField());
        manager->addThemeColorWidget(controls.overTextColor, &over.textColorField());
        manager->addThemeColorWidget(controls.overBackgroundColor, &over.backgroundColorField());
        manager->addCheckBox(controls.overUnderlined, &over.underlineField());
    };

    bindLevel(m_main, design.rootStyle());
    // Bound as one mapped object, so the picker edits the gradient as a whole.
    manager->addXmlMappingWidget(gradient_bg_menu_1, &design.gradientBgMainMenu());
    bindOver(m_main, design.rootStyle().overStyle());
    manager->addComboBox(m_main.cornerSize, &design.mainMenuCornerSizeField());
    manager->addThemeColorWidget(bt_separator_color_1, &design.colorSeparator());
    manager->addThemeColorWidget(m_main.borderColor, &design.mainMenuBorderColor());

    bindLevel(m_sub, design.submenuStyle());
    // The sub-menu background is stored as a gradient as well, but its button edits only the first
    // colour, col1().
    manager->addThemeColorWidget(bt_color_bg_menu_2, &design.gradientBgSubMenu().col1());
    bindOver(m_sub, design.submenuStyle().overStyle());
    // The list's item data, 0 to 5, matches a size in pixels, with 0 for no rounding.
    manager->addComboBox(m_sub.cornerSize, &design.subMenuCornerSizeField());
    manager->addThemeColorWidget(m_sub.borderColor, &design.subMenuBorderColor());
    manager->addCheckBox(cb_sub_menu_has_shadow, &design.subMenuHasShadowField());
}
