/*
 * Builds the sheet for a button's look and binds it to the graphics of a button, a search box or a
 * form. The widgets are created once, with one set per state in m_states; initMapProperties then
 * points m_graphics at the selected component's data and binds the fields to it. The slots work on
 * the same data: when a state's chain box is ticked, a new background colour also yields its
 * gradient and border colours. They return or skip that work while m_graphics is null.
 */
#include "components/button/editor/InspectorButton_general.h"

#include "components/button/TlvxDataButtonV4.h"
#include "components/button/editor/TlvxModuleButton.h"
#include "components/button/editor/TlvxModuleButtonV4.h"
#include "components/forms/TlvxDataContactForm.h"
#include "components/forms/TlvxDataForm.h"
#include "components/media/TlvxDataSearchEngine.h"
#include "components/shared/ButtonGraphicProperties.h"
#include "editor/InspectorHyperlink.h"
#include "editor/InspectorResources.h"
#include "editor/PickerBoolCheckWidget.h"
#include "editor/PickerBoolGroupWidget.h"
#include "editor/PickerColorWidget.h"
#include "editor/PickerComboListIntWidget.h"
#include "editor/PickerDropShadowWidget.h"
#include "editor/PickerImageWidget.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygPropertiesManager.h"
#include "widgets/ColorControlPicker.h"
#include "widgets/GUI_WidgetUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The link types a button offers in the link sheet: every type with the destination controls;
// the fourth generation leaves out the e-shop card.
const int buttonLinkOptions = 0x1EF;
// The two masks differ in the single bit 0x80: 0x1EF without 0x80 is 0x16F.
const int buttonV4LinkOptions = 0x16F;

// Looks texts up under the context "inspect_button_generalClass". The tr() calls in the
// constructor use the class's own context, so moving a text from one to the other would lose its
// translation.
QString buttonGeneralFormText(const char *text)
{
    return QCoreApplication::translate("inspect_button_generalClass", text);
}

// The checkable form is a PickerBoolGroupWidget, which bindState can tie to a yes/no field; the
// plain form is an ordinary box with no field behind it. Only the title is translated, since the
// object name serves as an identifier.
QGroupBox *buttonFlatGroup(const char *title, const QString &name, bool checkable, QWidget *parent)
{
    QGroupBox *group = checkable ? new PickerBoolGroupWidget(parent) : new QGroupBox(parent);
    group->setTitle(buttonGeneralFormText(title));
    group->setObjectName(name);
    group->setFlat(true);
    group->setCheckable(checkable);
    return group;
}

// The widget of one state: S names the state's widgets, B its chain box.
struct ButtonStateNames
{
    QString s;
    QString b;
};

// The state is used directly as an index, so the rows must keep the order of the State values. The
// table is static, which keeps the returned reference valid after the call. For Over, s followed
// by "_glow_color" gives "state_over_glow_color".
const ButtonStateNames &buttonStateNames(InspectorButton_general::State state)
{
    static const ButtonStateNames names[3]
        = {{QStringLiteral("state_normal"), QStringLiteral("bt_normal")},
           {QStringLiteral("state_over"), QStringLiteral("bt_over")},
           {QStringLiteral("state_active"), QStringLiteral("bt_active")}};
    return names[state];
}

// Both kinds are handled through the base pointer, so the rest of the sheet does not need to know
// which one a state got.
ColorControlPicker *buttonColorPicker(bool plain, const QString &name, int side, QWidget *parent)
{
    ColorControlPicker *picker
        = plain ? new ColorControlPicker(parent) : new PickerColorWidget(parent);
    picker->setObjectName(name);
    picker->setFixedSize(side, side);
    return picker;
}

// The graphics of the submit buttons of a contact form or a Form V3 component; null for
// another component.
ButtonGraphicProperties *formButtonGraphics(WysiwygDataGeneric *data, WysiwygModuleGeneric *module)
{
    if (!module)
        return nullptr;
    // The V3 test stands first and settles the case: if the module matches but the data is of
    // another type, the result is null and the second branch is not tried.
    if (module->inherits("TlvxModuleFormV3")) {
        if (auto *form = dynamic_cast<TlvxDataForm *>(data))
            return &form->buttonProperties();
    } else if (module->inherits("TlvxModuleForm")) {
        if (auto *form = dynamic_cast<TlvxDataContactForm *>(data))
            return &form->buttonProperties();
    }
    return nullptr;
}

} // namespace

InspectorButton_general::InspectorButton_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    // This must come first, because the lines below fill and connect widgets that buildForm
    // creates.
    buildForm();
    GUI_WidgetUtils::setFontSize(tab_button, 11, false);
    // The "Active" page is taken out for components without an active look and put back under
    // its own title.
    tab_3->setWindowTitle(tab_button->tabText(Active));

    // The style constant travels as item data, and onButtonStyleChanged reads that data and not
    // the row number.
    cb_style_button->addItem(tr("Aqua button"), ButtonGraphicProperties::AquaStyle);
    cb_style_button->addItem(tr("Gradient button"), ButtonGraphicProperties::GradientStyle);
    cb_style_button->addItem(tr("Uniform button"), ButtonGraphicProperties::UniformStyle);

    // Eleven entries result: 0 for no corner, then 10 to 100 in steps of ten, with the percentage
    // as item data.
    cb_corner_button->addItem(tr("No corner"), 0);
    for (int percent = 10; percent <= 100; percent += 10)
        cb_corner_button->addItem(QStringLiteral("%1 %").arg(percent), percent);

    for (StateWidgets &widgets : m_states) {
        // Twenty sizes from 5 to 100 percent, given alike to the plain and the picker combo boxes.
        for (int percent = 5; percent <= 100; percent += 5)
            widgets.pictoSize->addItem(QStringLiteral("%1%").arg(percent), percent);
        widgets.textColor->setHasAlphaChoice(false);
        // The boxes are appended in the order of m_states, so chainBoxes.at(state) finds the box
        // that belongs to a state.
        chainBoxes.append(widgets.chain);
    }

    // Connected before any binding: on a shared signal the derivation runs before the properties
    // manager writes the picked value.
    for (StateWidgets &widgets : m_states) {
        // The signal is overloaded, so qOverload selects the QColor version. The three states
        // share one slot, which tells them apart through senderState.
        connect(widgets.background, qOverload<const QColor &>(&ColorControlPicker::colorChanged),
                this, &InspectorButton_general::onChangeBgColor);
        connect(widgets.chain, &QCheckBox::toggled, this,
                &InspectorButton_general::onToggledChainColors);
    }
    // QComboBox::activated follows a choice by the user and not setCurrentIndex, so showing a
    // stored style does not derive colours anew. QCheckBox::toggled, used above, also fires when
    // code changes the box.
    connect(cb_style_button, &QComboBox::activated, this,
            &InspectorButton_general::onButtonStyleChanged);
}

void InspectorButton_general::buildForm()
{
    // Runs before the pages are built, since buildColorGroup takes the chain icon from a ":/"
    // resource path.
    InspectorResources::ensureLoaded();
    setObjectName(QStringLiteral("inspect_button_generalClass"));
    resize(250, 579);
    setMaximumWidth(280);
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    setWindowTitle(buttonGeneralFormText("inspect_button_generalClass"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    QGroupBox *look
        = buttonFlatGroup("Button apparence", QStringLiteral("groupBox_4"), false, this);
    auto *lookLayout = new QFormLayout(look);
    auto *styleLabel = new QLabel(buttonGeneralFormText("Button style"), look);
    styleLabel->setObjectName(QStringLiteral("label_10"));
    cb_style_button = new QComboBox(look);
    cb_style_button->setObjectName(QStringLiteral("cb_style_button"));
    lookLayout->addRow(styleLabel, cb_style_button);
    auto *cornerLabel = new QLabel(buttonGeneralFormText("Corner"), look);
    cornerLabel->setObjectName(QStringLiteral("label_corner_button"));
    cb_corner_button = new QComboBox(look);
    cb_corner_button->setObjectName(QStringLiteral("cb_corner_button"));
    cb_corner_button->setMaximumWidth(110);
    lookLayout->addRow(cornerLabel, cb_corner_button);
    layout->addWidget(look);

    tab_button = new QTabWidget(this);
    tab_button->setObjectName(QStringLiteral("tab_button"));
    tab_button->setUsesScrollButtons(false);
    // The pages are added in the order Normal, Over, Active because the states also serve as tab
    // indexes, for example in tabText(Active) and setCurrentIndex(Normal).
    tab_button->addTab(buildStatePage(Normal), buttonGeneralFormText("Normal"));
    tab_button->addTab(buildStatePage(Over), buttonGeneralFormText("Over"));
    // The page is kept in a field because adaptPages can take it out of the tab widget and needs
    // it again later.
    tab_3 = buildStatePage(Active);
    tab_button->addTab(tab_3, buttonGeneralFormText("Active"));
    layout->addWidget(tab_button);

    widget_drop_shadow = new PickerDropShadowWidget(this);
    widget_drop_shadow->setObjectName(QStringLiteral("widget_drop_shadow"));
    layout->addWidget(widget_drop_shadow);
    layout->addStretch();

    // The background picker exists only once buildStatePage(Normal) has run, so the tab order is
    // set at the end.
    QWidget::setTabOrder(tab_button, m_states[Normal].background);
}

// Builds the page of one state and records its widgets in m_states. The page starts without a
// parent, and addTab in buildForm then hands it to the tab widget.
QWidget *InspectorButton_general::buildStatePage(State state)
{
    static const char *const pageNames[3] = {"tab", "tab_2", "tab_3"};
    auto *page = new QWidget;
    page->setObjectName(QLatin1String(pageNames[state]));
    auto *pageLayout = new QVBoxLayout(page);
    QWidget *holder = page;
    // Over and Active can be switched off as a whole, so their groups go inside a checkable box.
    // Qt disables the children of such a box when it is unticked. From here on holder and
    // pageLayout refer to the inside of that box.
    if (state != Normal) {
        auto *enabled = new PickerBoolGroupWidget(page);
        enabled->setObjectName(buttonStateNames(state).s + QStringLiteral("_enabled"));
        enabled->setTitle(buttonGeneralFormText(state == Over ? "Overed effect enabled"
                                                              : "Active effect enabled"));
        enabled->setFlat(true);
        enabled->setCheckable(true);
        (state == Over ? state_over_enabled : state_active_enabled) = enabled;
        pageLayout->addWidget(enabled);
        holder = enabled;
        pageLayout = new QVBoxLayout(enabled);
    }
    // One row describes a group: its title, its object name for Normal, the name suffix for the
    // other states, the StateWidgets member that keeps it and the method that fills it. A further
    // group needs a new row and a larger array size.
    struct GroupForm
    {
        const char *title;
        const char *normalName;
        const char *suffix;
        QGroupBox *StateWidgets::*group;
        void (InspectorButton_general::*build)(State, QGroupBox *);
    };
    static const GroupForm groups[3]
        = {{"Color", "groupBox_3", "_bg_personalized", &StateWidgets::colorGroup,
            &InspectorButton_general::buildColorGroup},
           {"Text properties", "groupBox_2", "_text_personalized", &StateWidgets::textGroup,
            &InspectorButton_general::buildTextGroup},
           {"Pictogramm", "groupBox_normal_picto", "_picto_personalized", &StateWidgets::pictoGroup,
            &InspectorButton_general::buildPictoGroup}};
    const bool normal = state == Normal;
    for (const GroupForm &form : groups) {
        // For Over the colour group is named "state_over" plus "_bg_personalized", while for
        // Normal it is simply "groupBox_3".
        const QString name = normal ? QLatin1String(form.normalName)
                                    : buttonStateNames(state).s + QLatin1String(form.suffix);
        // Groups of the Normal page cannot be unticked, and bindState accordingly binds no field
        // to them.
        QGroupBox *group = buttonFlatGroup(form.title, name, !normal, holder);
        // The member pointers select the field and the build method for this row, so the same loop
        // serves the three groups of each state.
        m_states[state].*form.group = group;
        (this->*form.build)(state, group);
        pageLayout->addWidget(group);
    }
    pageLayout->addStretch();
    return page;
}

void InspectorButton_general::buildColorGroup(State state, QGroupBox *group)
{
    // The first index is the state and the second the title, in the order Background, Border,
    // Gradient.
    static const char *const labelNames[3][3] = {{"label", "label_2", "label_3"},
                                                 {"label_5", "label_6", "label_4"},
                                                 {"label_9", "label_7", "label_8"}};
    const bool normal = state == Normal;
    const ButtonStateNames &names = buttonStateNames(state);
    StateWidgets &widgets = m_states[state];
    auto *grid = new QGridLayout(group);
    const char *const titles[3] = {"Background", "Border", "Gradient"};
    // Column 1 gets no title because the chain box stands there, between the background and the
    // colours derived from it.
    const int columns[3] = {0, 2, 3};
    for (int i = 0; i < 3; ++i) {
        auto *label = new QLabel(buttonGeneralFormText(titles[i]), group);
        label->setObjectName(QLatin1String(labelNames[state][i]));
        grid->addWidget(label, 0, columns[i], i == 0 ? Qt::Alignment() : Qt::AlignHCenter);
    }
    widgets.background
        = buttonColorPicker(normal, names.s + QStringLiteral("_bt_bg_color"), 40, group);
    // The picker spans rows 2 and 3, which places it beside both the border picker in row 2 and
    // the inner border picker in row 3.
    grid->addWidget(widgets.background, 2, 0, 2, 1);
    widgets.chain = new QCheckBox(group);
    widgets.chain->setObjectName(names.b + QStringLiteral("_chain_bt_colors"));
    widgets.chain->setIcon(QIcon(QStringLiteral(":/layers/button-link-horizontal.png")));
    widgets.chain->setIconSize(QSize(26, 26));
    grid->addWidget(widgets.chain, 2, 1, 2, 1);
    widgets.border = buttonColorPicker(true, names.s + QStringLiteral("_border_color"), 22, group);
    grid->addWidget(widgets.border, 2, 2, Qt::AlignCenter);
    widgets.innerBorder
        = buttonColorPicker(normal, names.s + QStringLiteral("_inner_border_color"), 22, group);
    grid->addWidget(widgets.innerBorder, 3, 2, Qt::AlignCenter);
    widgets.gradient
        = buttonColorPicker(normal, names.s + QStringLiteral("_glow_color"), 22, group);
    grid->addWidget(widgets.gradient, 2, 3, 2, 1, Qt::AlignCenter);
    widgets.backgroundImage = new PickerImageWidget(group);
    widgets.backgroundImage->setObjectName(names.s + QStringLiteral("_bt_bg_img"));
    widgets.backgroundImage->setFixedSize(40, 40);
    // Row 4 holds the picture alone, so hiding it in adaptPages leaves the colour rows in place.
    grid->addWidget(widgets.backgroundImage, 4, 0);
}

void InspectorButton_general::buildTextGroup(State state, QGroupBox *group)
{
    const bool normal = state == Normal;
    const QString &s = buttonStateNames(state).s;
    StateWidgets &widgets = m_states[state];
    auto *grid = new QGridLayout(group);
    widgets.textColor = buttonColorPicker(normal, s + QStringLiteral("_bt_color_text"), 40, group);
    grid->addWidget(widgets.textColor, 0, 0);
    // The picker versions used for Over and Active are stored through the plain QCheckBox pointer,
    // so bindState treats the states alike.
    widgets.underline = normal ? new QCheckBox(group) : new PickerBoolCheckWidget(group);
    widgets.underline->setText(buttonGeneralFormText("Underlined"));
    widgets.underline->setObjectName(s + QStringLiteral("_cb_font_underlined"));
    grid->addWidget(widgets.underline, 0, 1);
}

void InspectorButton_general::buildPictoGroup(State state, QGroupBox *group)
{
    const QString &s = buttonStateNames(state).s;
    StateWidgets &widgets = m_states[state];
    auto *grid = new QGridLayout(group);
    widgets.picto = new PickerImageWidget(group);
    widgets.picto->setObjectName(s + QStringLiteral("_bt_picto"));
    widgets.picto->setFixedSize(40, 40);
    grid->addWidget(widgets.picto, 0, 0);
    // The box is still empty here; the constructor adds the percentages after buildForm returns.
    widgets.pictoSize
        = state == Normal ? new QComboBox(group) : new PickerComboListIntWidget(group);
    widgets.pictoSize->setObjectName(s + QStringLiteral("_cb_size_picto"));
    widgets.pictoSize->setMaximumWidth(110);
    grid->addWidget(widgets.pictoSize, 0, 1);
}

void InspectorButton_general::initMapProperties(WysiwygDataGeneric *data,
                                                WysiwygModuleGeneric *module)
{
    // Cleared before anything else, so a slot that fires for an unsupported component does not
    // write into the one selected before.
    m_graphics = nullptr;
    // The Normal page is made current first, so adaptPages does not remove the page being shown.
    tab_button->setCurrentIndex(Normal);
    // The supported kinds are tried in turn, and each one sets both the visible parts of the sheet
    // and m_graphics. A module that is null or of another kind falls through to the return, with
    // nothing bound.
    if (TlvxDataButton *button = TlvxModuleButton::boundButton(data, module)) {
        // The link sheet is looked up by name and may be absent; the link choices are then left as
        // they are. The module's type decides which mask applies.
        if (WysiwygInspector *owner = inspector()) {
            if (auto *link = qobject_cast<InspectorHyperlink *>(
                    owner->sheet(QStringLiteral("InspectorHyperlink"))))
                link->setLinkOptions(qobject_cast<TlvxModuleButtonV4 *>(module)
                                         ? buttonV4LinkOptions
                                         : buttonLinkOptions);
        }
        adaptPages(true, true, true);
        // This is a pointer into the component's own data, not a copy, so the slots change the
        // component directly until the next selection.
        m_graphics = &button->graphicProps();
    } else if (auto *box = module && module->inherits("TlvxModuleSearchEngine")
                               ? dynamic_cast<TlvxDataSearchEngine *>(data)
                               : nullptr) {
        // The search box's button has no background pictures and no active look.
        adaptPages(false, true, false);
        m_graphics = &box->buttonGraphics();
    } else if (ButtonGraphicProperties *form = formButtonGraphics(data, module)) {
        // A form's buttons have neither background pictures, pictograms nor an active look.
        adaptPages(false, false, false);
        m_graphics = form;
    } else {
        return;
    }

    // m_graphics is set from here on, which bindState and boundState rely on.
    WysiwygPropertiesManager *manager = propertiesManager();
    manager->addXmlMappingWidget(widget_drop_shadow, &m_graphics->shadow());
    manager->addComboBox(cb_style_button, &m_graphics->buttonStyleField());
    manager->addComboBox(cb_corner_button, &m_graphics->cornerField());
    // Active is bound even when its page is out of the tab widget, because its widgets still
    // exist.
    for (State state : {Normal, Over, Active})
        bindState(state);
    // Set by hand because binding the style box does not emit activated.
    onToggled3dEffect(m_graphics->buttonStyle() != ButtonGraphicProperties::UniformStyle);
}

// Fits the sheet to what the component supports. Pictures and pictograms are switched for Normal
// and Over only; the Active page is removed or restored as a whole, and the call that restores it
// asks for the other parts too.
void InspectorButton_general::adaptPages(bool backgroundImages, bool pictos, bool activePage)
{
    for (State state : {Normal, Over}) {
        m_states[state].backgroundImage->setVisible(backgroundImages);
        m_states[state].pictoGroup->setVisible(pictos);
    }
    // An index of -1 means the page is out. Testing it makes repeated calls harmless, and addTab
    // appends, so the page returns to index 2 behind Normal and Over. removeTab does not delete
    // the page.
    const int activeIndex = tab_button->indexOf(tab_3);
    if (activePage && activeIndex == -1)
        tab_button->addTab(tab_3, tab_3->windowTitle());
    else if (!activePage && activeIndex != -1)
        tab_button->removeTab(activeIndex);
}

// Uses m_graphics without a test, so callers must make sure it is set. A value other than Over or
// Active gives the Normal properties.
ButtonStateProperties &InspectorButton_general::boundState(State state) const
{
    switch (state) {
    case Over:
        return m_graphics->stateOver();
    case Active:
        return m_graphics->stateActive();
    case Normal:
        break;
    }
    return m_graphics->stateNormal();
}

// Hands the manager the address of each field of one state next to the widget that edits it. The
// fields lie inside m_graphics, so they belong to the component selected at the time of the call.
void InspectorButton_general::bindState(State state)
{
    WysiwygPropertiesManager *manager = propertiesManager();
    ButtonStateProperties &props = boundState(state);
    const StateWidgets &widgets = m_states[state];
    const bool normal = state == Normal;
    // Normal has no such switch, since it is the look without a hover or active effect.
    if (state == Over)
        manager->addGroupBox(state_over_enabled, &m_graphics->enabledOverField());
    else if (state == Active)
        manager->addGroupBox(state_active_enabled, &m_graphics->enabledActiveField());
    manager->addThemeColorWidget(widgets.background, &props.background().color());
    manager->addXmlMappingWidget(widgets.backgroundImage, &props.background().image());
    // The personalized flags are bound only for Over and Active, whose group boxes are checkable.
    if (!normal)
        manager->addGroupBox(widgets.colorGroup, &props.personalizedBgField());
    manager->addThemeColorWidget(widgets.border, &props.borderColor());
    manager->addThemeColorWidget(widgets.innerBorder, &props.innerBorderColor());
    manager->addThemeColorWidget(widgets.gradient, &props.bg3dColor());
    manager->addCheckBox(widgets.chain, &props.chainColorsField());
    if (!normal)
        manager->addGroupBox(widgets.pictoGroup, &props.personalizedPictoField());
    manager->addXmlMappingWidget(widgets.picto, &props.picto());
    manager->addComboBox(widgets.pictoSize, &props.pictoPercentSizeField());
    if (!normal)
        manager->addGroupBox(widgets.textGroup, &props.personalizedTextField());
    manager->addThemeColorWidget(widgets.textColor, &props.fontColor());
    manager->addCheckBox(widgets.underline, &props.fontUnderlineField());
}

InspectorButton_general::State InspectorButton_general::senderState(const QObject *over,
                                                                    const QObject *active) const
{
    // sender() is null when a slot is called directly and not through a signal; the result is then
    // Normal, as it is for a widget that is neither of the two given.
    const QObject *from = sender();
    if (from && from == active)
        return Active;
    if (from && from == over)
        return Over;
    return Normal;
}

// Stores a base colour for one state, derives the dependent colours from it and shows them in the
// pickers.
void InspectorButton_general::applyBaseColor(State state, const QColor &color)
{
    if (!m_graphics)
        return;
    ButtonStateProperties &props = boundState(state);
    props.background().color().setColor(color);
    // The derivation receives no colour, only the style flag, so the background has to be stored
    // before this call.
    props.deriveColors(m_graphics->isButtonStyle2());
    const StateWidgets &widgets = m_states[state];
    // The pickers are updated with their signal, so whatever is connected to them learns the
    // derived colours. The background picker is left out, and since onChangeBgColor listens only
    // to that one, the update does not start it again.
    widgets.gradient->setColorAndSendSignal(props.bg3dColor().toQColor());
    widgets.border->setColorAndSendSignal(props.borderColor().toQColor());
    widgets.innerBorder->setColorAndSendSignal(props.innerBorderColor().toQColor());
}

void InspectorButton_general::onChangeBgColor(const QColor &color)
{
    if (!m_graphics)
        return;
    const State state = senderState(m_states[Over].background, m_states[Active].background);
    // With the chain box unticked nothing is derived, and the state's border and gradient colours
    // stay as they are.
    if (chainBoxes.at(state)->isChecked())
        applyBaseColor(state, color);
}

void InspectorButton_general::onToggledChainColors(bool on)
{
    if (!m_graphics)
        return;
    const State state = senderState(m_states[Over].chain, m_states[Active].chain);
    // Ticking the box derives at once from the current background. Unticking it changes no colour,
    // so the derived ones remain as a starting point for separate choices.
    if (on)
        applyBaseColor(state, boundState(state).background().color().toQColor());
}

void InspectorButton_general::onButtonStyleChanged(int index)
{
    const int style = cb_style_button->itemData(index).toInt();
    if (m_graphics) {
        // The style is stored before the loop because applyBaseColor asks m_graphics for it when
        // deriving.
        m_graphics->setButtonStyle(style);
        for (State state : {Normal, Over, Active}) {
            // A state whose colours are not chained keeps them through a change of style.
            if (boundState(state).chainColors())
                applyBaseColor(state, boundState(state).background().color().toQColor());
        }
    }
    // Runs without bound graphics too, so the gradient pickers follow the style box in either
    // case.
    onToggled3dEffect(style != ButtonGraphicProperties::UniformStyle);
}

void InspectorButton_general::onToggled3dEffect(bool on)
{
    // The uniform style disables the gradient picker in the three states; the stored gradient
    // colour is not touched here.
    for (const StateWidgets &widgets : m_states)
        widgets.gradient->setEnabled(on);
}
