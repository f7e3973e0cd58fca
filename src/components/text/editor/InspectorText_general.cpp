/*
 * Builds the form of text box settings and ties it to the component being edited. The constructor
 * creates the controls once, without any data behind them. A call of initMapProperties then hands
 * them to the properties manager together with the addresses of the settings they stand for. The
 * picture's tool tip takes another path: it belongs to one language, so onTooltipChanged writes it
 * directly through m_currentData and m_langCode. The "text as image" box decides which groups are
 * usable, and that state is set from code as well as by the user's click.
 */
#include "components/text/editor/InspectorText_general.h"

#include "components/text/TlvxDataRichText.h"
#include "components/text/TlvxLanguageDataRichText.h"
#include "components/text/editor/TlvxModuleText.h"
#include "editor/PickerDropShadowWidget.h"
#include "editor/WysiwygPropertiesManager.h"
#include "widgets/ColorControlPicker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The parent given here owns the box; the caller still has to add it to a layout.
QGroupBox *groupBox(QWidget *parent, const char *name, const QString &title)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

InspectorText_general::InspectorText_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    setObjectName(QStringLiteral("inspect_text_generalClass"));
    resize(229, 774);
    setMaximumWidth(250);
    setStyleSheet(QStringLiteral("*{font-size:11px}"));
    setWindowTitle(tr("inspect_text_generalClass"));
    auto *layout = new QVBoxLayout(this);

    groupBox_hyperlink = groupBox(this, "groupBox_hyperlink", tr("Links apparence"));
    auto *links = new QGridLayout(groupBox_hyperlink);
    // The lambda reads groupBox_hyperlink when it is called, so the box must exist before the
    // first picker is made. Link colours are offered without transparency.
    const auto colorPicker = [this](const char *name) {
        auto *picker = new ColorControlPicker(groupBox_hyperlink);
        picker->setObjectName(QLatin1String(name));
        picker->setFixedSize(22, 22);
        picker->setHasAlphaChoice(false);
        return picker;
    };
    const auto underline = [this](const char *name) {
        auto *check = new QCheckBox(tr("Underlined"), groupBox_hyperlink);
        check->setObjectName(QLatin1String(name));
        return check;
    };
    bt_color_link = colorPicker("bt_color_link");
    cb_link_underline = underline("cb_link_underline");
    bt_color_link_over = colorPicker("bt_color_link_over");
    cb_link_underline_over = underline("cb_link_underline_over");
    const auto label = [this](const char *name, const QString &text) {
        auto *shown = new QLabel(text, groupBox_hyperlink);
        shown->setObjectName(QLatin1String(name));
        // The sheet is narrow: a long wording takes a second line rather than losing its end.
        shown->setWordWrap(true);
        return shown;
    };
    links->addWidget(label("label_4", tr("Link style")), 0, 0);
    links->addWidget(bt_color_link, 0, 1);
    links->addWidget(cb_link_underline, 0, 2);
    links->addWidget(label("label_5", tr("Link style over")), 1, 0);
    links->addWidget(bt_color_link_over, 1, 1);
    links->addWidget(cb_link_underline_over, 1, 2);
    layout->addWidget(groupBox_hyperlink);

    QGroupBox *imageBox = groupBox(this, "groupBox", QString());
    auto *imageColumn = new QVBoxLayout(imageBox);
    cb_text_as_image = new QCheckBox(tr("Text as image"), imageBox);
    cb_text_as_image->setObjectName(QStringLiteral("cb_text_as_image"));
    imageColumn->addWidget(cb_text_as_image);
    layout->addWidget(imageBox);

    QGroupBox *marginBox = groupBox(this, "groupBox_2", tr("Inner margin"));
    auto *marginColumn = new QVBoxLayout(marginBox);
    cb_inner_margin = new QComboBox(marginBox);
    cb_inner_margin->setObjectName(QStringLiteral("cb_inner_margin"));
    // Steps of one up to 10 and of five after it: 9 leads to 10, 10 leads to 15, and the last
    // entry is 50, which makes 19 entries. The item data holds the margin as a number.
    for (int margin = 0; margin <= 50; margin += margin < 10 ? 1 : 5) {
        if (margin > 10 && margin < 15)
            continue;
        cb_inner_margin->addItem(QString::number(margin), margin);
    }
    marginColumn->addWidget(cb_inner_margin);
    layout->addWidget(marginBox);

    gb_scrollbar = groupBox(this, "gb_scrollbar", tr("Scrollbar"));
    auto *scrollColumn = new QVBoxLayout(gb_scrollbar);
    cb_hide_scrollbar = new QCheckBox(tr("Hide scrollbar"), gb_scrollbar);
    cb_hide_scrollbar->setObjectName(QStringLiteral("cb_hide_scrollbar"));
    scrollColumn->addWidget(cb_hide_scrollbar);
    layout->addWidget(gb_scrollbar);

    gb_text_scrolling = groupBox(this, "gb_text_scrolling", tr("Text scrolling"));
    // A checkable group box carries its own switch in the title, and Qt disables the controls
    // inside while it is unchecked. That check mark is what gets bound to the marquee setting.
    gb_text_scrolling->setCheckable(true);
    // Changing a copy of the current font keeps its family and size and alters the weight alone.
    QFont titleFont = gb_text_scrolling->font();
    titleFont.setBold(true);
    gb_text_scrolling->setFont(titleFont);
    auto *marqueeColumn = new QVBoxLayout(gb_text_scrolling);
    cb_text_scrolling_orientation = new QComboBox(gb_text_scrolling);
    cb_text_scrolling_orientation->setObjectName(QStringLiteral("cb_text_scrolling_orientation"));
    cb_text_scrolling_orientation->addItem(tr("Vertical"), 0);
    cb_text_scrolling_orientation->addItem(tr("Horizontal"), 1);
    marqueeColumn->addWidget(cb_text_scrolling_orientation);
    cb_text_scrolling_speed = new QComboBox(gb_text_scrolling);
    cb_text_scrolling_speed->setObjectName(QStringLiteral("cb_text_scrolling_speed"));
    // The entry text adds the unit while the data stays a bare number: 40 is shown as "40 px /
    // Sec" and carries 40. The range gives 19 entries.
    for (int speed = 5; speed <= 95; speed += 5)
        cb_text_scrolling_speed->addItem(QStringLiteral("%1 px / Sec").arg(speed), speed);
    marqueeColumn->addWidget(cb_text_scrolling_speed);
    layout->addWidget(gb_text_scrolling);

    widget_drop_shadow = new PickerDropShadowWidget(this);
    widget_drop_shadow->setObjectName(QStringLiteral("widget_drop_shadow"));
    layout->addWidget(widget_drop_shadow);

    QGroupBox *seoBox = groupBox(this, "groupBox_3", tr("Optimization (SEO)"));
    auto *seoColumn = new QVBoxLayout(seoBox);
    // This widget and widget_seo_text_image take turns in the box: a heading level for real text,
    // a tool tip for a picture. Each is wrapped in a widget of its own so that its label and field
    // can be hidden in one call.
    widget_seo_h_tag = new QWidget(seoBox);
    widget_seo_h_tag->setObjectName(QStringLiteral("widget_seo_h_tag"));
    auto *headRow = new QVBoxLayout(widget_seo_h_tag);
    headRow->setContentsMargins(0, 0, 0, 0);
    auto *headLabel = new QLabel(tr("Apply HTML head tag on text"), widget_seo_h_tag);
    headLabel->setObjectName(QStringLiteral("label_2"));
    headLabel->setWordWrap(true);
    headRow->addWidget(headLabel);
    cb_head_tag = new QComboBox(widget_seo_h_tag);
    cb_head_tag->setObjectName(QStringLiteral("cb_head_tag"));
    // The data equals the heading level, with 0 for no heading, so H3 carries 3.
    cb_head_tag->addItem(tr("None"), 0);
    for (int level = 1; level <= 6; ++level)
        cb_head_tag->addItem(QStringLiteral("H%1").arg(level), level);
    headRow->addWidget(cb_head_tag);
    seoColumn->addWidget(widget_seo_h_tag);
    widget_seo_text_image = new QWidget(seoBox);
    widget_seo_text_image->setObjectName(QStringLiteral("widget_seo_text_image"));
    auto *tooltipRow = new QVBoxLayout(widget_seo_text_image);
    tooltipRow->setContentsMargins(0, 0, 0, 0);
    auto *tooltipLabel = new QLabel(tr("Tooltip"), widget_seo_text_image);
    tooltipLabel->setObjectName(QStringLiteral("label"));
    tooltipRow->addWidget(tooltipLabel);
    edit_tooltip = new QLineEdit(widget_seo_text_image);
    edit_tooltip->setObjectName(QStringLiteral("edit_tooltip"));
    tooltipRow->addWidget(edit_tooltip);
    seoColumn->addWidget(widget_seo_text_image);
    layout->addWidget(seoBox);
    // The stretch takes the spare height, which keeps the groups together at the top.
    layout->addStretch();

    // A new check box is unchecked and emits nothing by itself, so the matching state of the form
    // is set by hand once.
    onToggledTextAsImage(false);
    connect(cb_text_as_image, &QCheckBox::toggled, this,
            &InspectorText_general::onToggledTextAsImage);
    // The signal textChanged also fires when code sets the text, which is why initMapProperties
    // blocks it while loading.
    connect(edit_tooltip, &QLineEdit::textChanged, this, &InspectorText_general::onTooltipChanged);
}

// With the pointer cleared, typing in the tool tip field has no effect until the next successful
// initMapProperties.
void InspectorText_general::resetBindings()
{
    WysiwygInspectorSheet::resetBindings();
    m_currentData = nullptr;
}

// Accepts the pair only if both casts succeed. A null argument or another kind of component fails
// a cast and returns with nothing bound.
void InspectorText_general::initMapProperties(WysiwygDataGeneric *data,
                                              WysiwygModuleGeneric *module)
{
    // Cleared before the casts, so that an early return cannot leave the tool tip writing into the
    // component bound earlier.
    m_currentData = nullptr;
    auto *textModule = qobject_cast<TlvxModuleText *>(module);
    auto *text = dynamic_cast<TlvxDataRichText *>(data);
    if (!textModule || !text)
        return;
    // A later call replaces this pointer, so the tool tip belongs to the component bound last.
    m_currentData = text;
    m_langCode = textModule->getCurrentLangCode();
    // The result is used without a null test, here and in onTooltipChanged, so this call has to
    // deliver an entry for the language.
    const TlvxLanguageDataRichText *item = text->languageData(m_langCode, true);

    // A stored value that no entry has leaves a list without current entry.
    for (QComboBox *list :
         {cb_inner_margin, cb_text_scrolling_speed, cb_text_scrolling_orientation, cb_head_tag})
        list->setCurrentIndex(-1);
    // The manager receives addresses inside this component's data, so the data must stay alive for
    // as long as the manager uses them.
    TextSettings &settings = text->settings();
    WysiwygPropertiesManager *manager = propertiesManager();
    manager->addXmlMappingWidget(widget_drop_shadow, &settings.shadowField());
    manager->addComboBox(cb_inner_margin, &settings.textMarginField());
    manager->addThemeColorWidget(bt_color_link, &settings.normalLinkColorField());
    manager->addCheckBox(cb_link_underline, &settings.normalLinkUnderlinedField());
    manager->addThemeColorWidget(bt_color_link_over, &settings.overLinkColorField());
    manager->addCheckBox(cb_link_underline_over, &settings.overLinkUnderlinedField());
    manager->addGroupBox(gb_text_scrolling, &settings.marqueeField());
    manager->addComboBox(cb_text_scrolling_speed, &settings.marqueeSpeedField());
    manager->addComboBox(cb_text_scrolling_orientation, &settings.orientationField());
    manager->addCheckBox(cb_hide_scrollbar, &settings.hideScrollbarField());
    // This flag is a field of the component itself, not of its text settings.
    manager->addCheckBox(cb_text_as_image, &text->displayTextAsImageField());
    manager->addComboBox(cb_head_tag, &settings.headTagStyleField());

    // The toggled signal comes only when the check mark changes. Going from one picture text to
    // another would emit nothing, so the form is brought in line directly.
    onToggledTextAsImage(text->isDisplayTextAsImage());
    {
        // Unblocked, setText would run onTooltipChanged, which would store the loaded text again
        // in simplified form and report a change nobody made.
        const QSignalBlocker blocker(edit_tooltip);
        edit_tooltip->setText(item->imageTooltip());
    }
    manager->addSingleSelectionWidget(edit_tooltip);
}

// A true value means the text is published as a picture: links, scroll bar, marquee and shadow are
// greyed out, and the tool tip replaces the heading level. The inner margin stays usable in both
// cases.
void InspectorText_general::onToggledTextAsImage(bool on)
{
    groupBox_hyperlink->setEnabled(!on);
    gb_scrollbar->setEnabled(!on);
    gb_text_scrolling->setEnabled(!on);
    widget_drop_shadow->setEnabled(!on);
    widget_seo_text_image->setVisible(on);
    widget_seo_h_tag->setVisible(!on);
}

void InspectorText_general::onTooltipChanged(const QString &text)
{
    if (!m_currentData)
        return;
    // White space is trimmed and collapsed in the stored value only: "  a   b " is stored as "a
    // b". The field keeps what was typed, so a space between two words is not lost while typing.
    m_currentData->languageData(m_langCode, true)->setImageTooltip(text.simplified());
    // The tool tip is not bound to a field address, so the change has to be announced here.
    propertiesManager()->notifyPropertyChanged();
}
