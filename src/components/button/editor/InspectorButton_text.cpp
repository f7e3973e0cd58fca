/*
 * Builds the text sheet's form once, then points it at one button or search box at a time. Label
 * and tooltip go through the slots straight into the data of the language being edited, while the
 * font, alignment and margin widgets are handed to the properties manager with the addresses of
 * the fields they edit. Binding and slots share the two data pointers and the language code, so
 * the slots do nothing until a binding has set a pointer.
 */
#include "components/button/editor/InspectorButton_text.h"

#include "components/button/TlvxDataButton.h"
#include "components/button/TlvxLanguageDataButton.h"
#include "components/button/editor/TlvxModuleButton.h"
#include "components/media/TlvxDataSearchEngine.h"
#include "components/media/TlvxLanguageDataSearchEngine.h"
#include "editor/FontFamilyChooser.h"
#include "editor/GroupTextAlignmentButtonWidget.h"
#include "editor/GroupTextStyleButtonWidget.h"
#include "editor/InspectorResources.h"
#include "editor/WysiwygPropertiesManager.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Looks texts up under this literal context, not under the class name that tr() would use;
// translations filed under it are missed if a text moves to tr().
QString buttonTextFormText(const char *text)
{
    return QCoreApplication::translate("inspect_button_textClass", text);
}

} // namespace

// The form comes first because the statements after it dereference its widgets. The slots are
// connected once: they read the bound data when they run, so a new binding needs no reconnecting.
InspectorButton_text::InspectorButton_text(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    buildForm();
    group_text_style->setButtonEnabled(GroupTextStyleButtonWidget::Underline, false);
    // Eleven entries, 0% to 50%; each carries its bare number as item data, so "15%" holds the
    // integer 15.
    for (int percent = 0; percent <= 50; percent += 5)
        cb_text_margin->addItem(QStringLiteral("%1%").arg(percent), percent);
    connect(edit_button_label, &QLineEdit::textChanged, this,
            &InspectorButton_text::onLabelChanged);
    connect(edit_tooltip, &QLineEdit::textChanged, this, &InspectorButton_text::onTooltipChanged);
}

void InspectorButton_text::buildForm()
{
    InspectorResources::ensureLoaded();
    setObjectName(QStringLiteral("inspect_button_textClass"));
    resize(200, 315);
    setMaximumWidth(250);
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    setWindowTitle(buttonTextFormText("inspect_button_textClass"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *texts = new QGroupBox(buttonTextFormText("Button text"), this);
    texts->setObjectName(QStringLiteral("groupBox_2"));
    texts->setFlat(true);
    auto *textsLayout = new QVBoxLayout(texts);
    auto *labelTitle = new QLabel(buttonTextFormText("Button label"), texts);
    labelTitle->setObjectName(QStringLiteral("label"));
    textsLayout->addWidget(labelTitle);
    edit_button_label = new QLineEdit(texts);
    edit_button_label->setObjectName(QStringLiteral("edit_button_label"));
    textsLayout->addWidget(edit_button_label);
    auto *tooltipTitle = new QLabel(buttonTextFormText("Tooltip"), texts);
    tooltipTitle->setObjectName(QStringLiteral("label_5"));
    textsLayout->addWidget(tooltipTitle);
    edit_tooltip = new QLineEdit(texts);
    edit_tooltip->setObjectName(QStringLiteral("edit_tooltip"));
    textsLayout->addWidget(edit_tooltip);
    layout->addWidget(texts);

    auto *font = new QGroupBox(buttonTextFormText("Font & layout"), this);
    font->setObjectName(QStringLiteral("groupBox"));
    font->setFlat(true);
    auto *grid = new QGridLayout(font);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(6);
    // The family chooser of the themes area, when one is registered.
    comboFont = FontFamilyChooser::create(font);
    // The pointer can stay null; row 0 of the grid is then empty, and initMapProperties tests it
    // again before binding the family.
    if (comboFont) {
        comboFont->setObjectName(QStringLiteral("comboFont"));
        comboFont->setMinimumHeight(20);
        grid->addWidget(comboFont, 0, 0);
    }
    auto *row = new QHBoxLayout;
    group_text_align = new GroupTextAlignmentButtonWidget(font);
    group_text_align->setObjectName(QStringLiteral("group_text_align"));
    row->addWidget(group_text_align);
    row->addStretch();
    group_text_style = new GroupTextStyleButtonWidget(font);
    group_text_style->setObjectName(QStringLiteral("group_text_style"));
    row->addWidget(group_text_style);
    row->addStretch();
    comboSize = new QComboBox(font);
    comboSize->setObjectName(QStringLiteral("comboSize"));
    comboSize->setMaximumWidth(55);
    row->addWidget(comboSize);
    grid->addLayout(row, 1, 0);
    auto *marginTitle = new QLabel(buttonTextFormText("Inner margin"), font);
    marginTitle->setObjectName(QStringLiteral("label_6"));
    grid->addWidget(marginTitle, 2, 0);
    cb_text_margin = new QComboBox(font);
    cb_text_margin->setObjectName(QStringLiteral("cb_text_margin"));
    cb_text_margin->setMaximumWidth(82);
    grid->addWidget(cb_text_margin, 3, 0);
    layout->addWidget(font);
    layout->addStretch();

    // Each call puts its second widget right after its first, so the chain is built front to back:
    // label, tooltip, size, margin.
    QWidget::setTabOrder(edit_button_label, edit_tooltip);
    QWidget::setTabOrder(edit_tooltip, comboSize);
    QWidget::setTabOrder(comboSize, cb_text_margin);
}

void InspectorButton_text::initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module)
{
    TextStyle::fillSizeComboBox(comboSize, -1, -1);
    // Cleared ahead of the early returns: when the new selection is neither kind, the slots must
    // find null here and not the component bound before. At most one of the two is set afterwards.
    m_button = nullptr;
    m_searchBox = nullptr;
    const auto *generic = qobject_cast<TlvxModuleGeneric *>(module);
    ButtonGraphicProperties *props = nullptr;
    QString label;
    QString tooltip;
    if (TlvxDataButton *button = TlvxModuleButton::boundButton(data, module)) {
        m_button = button;
        m_currentLanguage = generic->getCurrentLangCode();
        // Without language data both strings stay empty, and the fields are then emptied instead
        // of keeping the previous button's texts.
        if (const TlvxLanguageDataButton *language = button->languageData(m_currentLanguage)) {
            label = language->label();
            tooltip = language->tooltip();
        }
        props = &button->graphicProps();
    } else if (module && module->inherits("TlvxModuleSearchEngine")) {
        auto *box = dynamic_cast<TlvxDataSearchEngine *>(data);
        if (!box || !generic)
            return;
        m_searchBox = box;
        m_currentLanguage = generic->getCurrentLangCode();
        if (const TlvxLanguageDataSearchEngine *language
            = box->languageData(m_currentLanguage, true)) {
            label = language->label();
            tooltip = language->tooltip();
        }
        props = &box->buttonGraphics();
    } else {
        return;
    }
    WysiwygPropertiesManager *manager = propertiesManager();
    manager->addSingleSelectionWidget(edit_button_label);
    {
        // setText emits textChanged, and the data pointer is already set, so an unblocked signal
        // would run onLabelChanged and report a change the user never made. The braces end the
        // blocking before the user can type.
        const QSignalBlocker blocker(edit_button_label);
        edit_button_label->setText(label);
    }
    manager->addSingleSelectionWidget(edit_tooltip);
    {
        const QSignalBlocker blocker(edit_tooltip);
        edit_tooltip->setText(tooltip);
    }

    // Every path that leaves props null has returned by now. Both kinds of component supply the
    // same graphics type, so one set of bindings serves both; the manager receives pointers into
    // the component's own data, which a new binding has to replace.
    TextStyle &style = props->textStyle();
    if (comboFont)
        manager->addFontComboBox(comboFont, &style.familyField());
    manager->addComboBox(comboSize, &style.sizeField());
    manager->addCustomValueWidget(group_text_align, &style.alignmentField());
    manager->addGroupTextStyle(group_text_style, &style);
    manager->addComboBox(cb_text_margin, &props->textMarginField());
}

// Runs for each change of the text, not once at the end: typing "Buy" stores and reports "B", "Bu"
// and "Buy" in turn.
void InspectorButton_text::onLabelChanged(const QString &label)
{
    if (!m_button && !m_searchBox)
        return;
    if (m_button) {
        if (TlvxLanguageDataButton *language = m_button->languageData(m_currentLanguage))
            language->setLabel(label);
    }
    if (m_searchBox) {
        if (TlvxLanguageDataSearchEngine *language
            = m_searchBox->languageData(m_currentLanguage, true))
            language->setLabel(label);
    }
    propertiesManager()->notifyPropertyChanged();
}

void InspectorButton_text::onTooltipChanged(const QString &tooltip)
{
    if (!m_button && !m_searchBox)
        return;
    if (m_button) {
        if (TlvxLanguageDataButton *language = m_button->languageData(m_currentLanguage))
            language->setTooltip(tooltip);
    }
    if (m_searchBox) {
        if (TlvxLanguageDataSearchEngine *language
            = m_searchBox->languageData(m_currentLanguage, true))
            language->setTooltip(tooltip);
    }
    // Sent after the write, so that code reading the data in response finds the new tooltip.
    propertiesManager()->notifyPropertyChanged();
}
