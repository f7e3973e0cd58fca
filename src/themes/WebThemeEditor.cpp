/*
 * Lets the user build a colour palette from a harmony rule and a reference colour, or by editing
 * single colours, and keep favourites in a file. The working state is the rule, main colour,
 * palette, spread coefficient and black level; the slots change part of it and then call
 * refreshHarmony(), which recomputes the palette under a rule and updates the circle. Rule 0 means
 * that the palette is edited by hand and is not recomputed. Setting a slider or the rule list from
 * code can run its slot at once, so the order of assignments matters. OK and Cancel only close the
 * dialog, and colorHarmony() hands out the result.
 */
#include "themes/WebThemeEditor.h"

#include "editor/PickerColorWidget.h"
#include "themes/ColorHarmonyBundle.h"
#include "widgets/GUI_WidgetUtils.h"
#include "widgets/HarmonyCircleWidget.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// Position of the reference colour, both in the palette and among the buttons. The circle receives
// it separately as its main colour, so it is removed from the list of the other colours.
constexpr int referenceIndex = 2;

QSlider *newSettingsSlider(QWidget *parent, const QString &name, int minimum, int maximum)
{
    auto *slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(name);
    slider->setRange(minimum, maximum);
    slider->setMaximumWidth(200);
    return slider;
}

QLabel *newSettingsLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setMaximumHeight(20);
    return label;
}

// The favourites entry's picture: one square per colour in a black frame.
QPixmap harmonyIcon(const QList<QColor> &colors, const QSize &size)
{
    // Each square is 20 pixels wide, starting at x = 2. Five colours cover x = 2 to 101 in a
    // pixmap that refreshFavorites() makes 5 * 20 + 4 = 104 wide.
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    for (int k = 0; k < colors.size(); ++k)
        painter.fillRect(QRect(QPoint(2 + 20 * k, 2), QPoint(21 + 20 * k, 17)), colors.at(k));
    painter.setPen(Qt::black);
    painter.drawRect(QRect(QPoint(2, 2), QPoint(int(colors.size()) * 20 + 1, 17)));
    return pixmap;
}

} // namespace

WebThemeEditor::WebThemeEditor(QWidget *parent)
    : QDialog(parent)
{
    // The widgets must exist before anything below connects or fills them.
    buildForm();
    m_favoriteButtons->setTrailingStretch(false);
    GUI_WidgetUtils::setFontSize(m_favorites, 11, false);

    connect(m_favorites, &QComboBox::currentIndexChanged, this,
            &WebThemeEditor::onChangePredefinedPalette);
    connect(m_circle, &HarmonyCircleWidget::colorChanged, this,
            &WebThemeEditor::onColorHarmonyChanged);

    // QT_TR_NOOP only marks the texts for translation; tr() translates them when the entries are
    // added. The rule is stored as item data, so the code does not depend on the order of the
    // entries.
    const std::pair<const char *, int> rules[] = {
        {QT_TR_NOOP("No rule"), ColorHarmony::NoRule},
        {QT_TR_NOOP("Analogous"), ColorHarmony::Analogous},
        {QT_TR_NOOP("Monochromatic"), ColorHarmony::Monochromatic},
        {QT_TR_NOOP("Triad"), ColorHarmony::Triad},
        {QT_TR_NOOP("Complementary"), ColorHarmony::Complementary},
        {QT_TR_NOOP("Compound"), ColorHarmony::Compound},
        {QT_TR_NOOP("Shades"), ColorHarmony::Shades},
    };
    for (const auto &[text, value] : rules)
        m_ruleList->addItem(tr(text), value);
    // Connected after the entries are added, because the first addItem() already changes the
    // current index and would run the slot too early.
    connect(m_ruleList, &QComboBox::currentIndexChanged, this,
            &WebThemeEditor::onRuleHarmonyChanged);
    connect(m_coefSlider, &QSlider::valueChanged, this, &WebThemeEditor::onCoefChanged);

    m_coef = 1.0;
    m_blackLevel = 1.0;
    // Set before the connection below, so this start value does not run onBlackChanged() while
    // there is no main colour to darken.
    m_blackSlider->setValue(100);
    connect(m_blackSlider, &QSlider::valueChanged, this, &WebThemeEditor::onBlackChanged);

    m_palette = ThemePalette::current();
    // Called directly, since the list already stands on its first entry and sends no signal for
    // it. That entry is "No rule", so the palette just loaded is kept.
    onRuleHarmonyChanged(0);

    for (int i = 0; i < int(m_colorButtons.size()); ++i) {
        PickerColorWidget *button = m_colorButtons[i];
        button->setHasAlphaChoice(false);
        // The change slots read the new colour from m_buttonColors, so each picker is attached to
        // the entry with its own index.
        button->attachValue(&m_buttonColors[i]);
        // The reference colour drives the rule, whereas an edit of another colour ends it; hence
        // two different slots.
        if (i == referenceIndex)
            connect(button, &PickerColorWidget::changed, this, &WebThemeEditor::onMainColorChanged);
        else
            connect(button, &PickerColorWidget::changed, this, &WebThemeEditor::onColorChanged);
    }
    updateColorButtons();

    m_addButton = new StylizedButton(this);
    m_addButton->setEngravedIcon(QPixmap(QStringLiteral(":/normal_mac_icones/add.png")));
    m_addButton->setToolTip(tr("Add harmony"));
    connect(m_addButton, &StylizedButton::clicked, this, &WebThemeEditor::addCustomHarmony);
    m_removeButton = new StylizedButton(this);
    m_removeButton->setEngravedIcon(QPixmap(QStringLiteral(":/normal_mac_icones/minus.png")));
    m_removeButton->setToolTip(tr("Delete the menu"));
    connect(m_removeButton, &StylizedButton::clicked, this, &WebThemeEditor::onRemoveHarmony);
    m_favoriteButtons->setOrientation(Qt::Horizontal);
    m_favoriteButtons->addButton(m_addButton);
    m_favoriteButtons->addButton(m_removeButton);

    GUI_WidgetUtils::setFontSize(m_favoritesBox, 11, false);
    refreshFavorites();
}

WebThemeEditor::~WebThemeEditor() = default;

// Creates the widgets and layouts only; apart from the OK and Cancel buttons, the constructor
// makes the connections. The rule list, circle and sliders share one group box, the favourites
// have another.
void WebThemeEditor::buildForm()
{
    setObjectName(QStringLiteral("WebThemeEditor"));
    resize(350, 555);
    setMaximumWidth(500);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(15);
    layout->setContentsMargins(10, 10, 10, 10);

    m_label = new QLabel(
        tr("You can generate une color harmony by choosing a rule and a reference color."), this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setWordWrap(true);
    m_label->setStyleSheet(QStringLiteral("*{font-size:11px;font-weight:normal}"));
    layout->addWidget(m_label);

    auto *colorsRow = new QHBoxLayout;
    colorsRow->addStretch();
    for (int i = 0; i < int(m_colorButtons.size()); ++i) {
        auto *button = new PickerColorWidget(this);
        button->setObjectName(QStringLiteral("bt_color%1").arg(i));
        button->setText(QString());
        m_colorButtons[i] = button;
        if (i == referenceIndex) {
            button->setMinimumSize(60, 60);
            auto *column = new QVBoxLayout;
            m_referenceLabel = new QLabel(tr("Reference"), this);
            m_referenceLabel->setObjectName(QStringLiteral("label_3"));
            m_referenceLabel->setStyleSheet(QStringLiteral("*{font-size:11px;font-weight:bold;}"));
            column->addWidget(m_referenceLabel);
            column->addWidget(button);
            colorsRow->addLayout(column);
        } else {
            button->setMinimumSize(50, 50);
            colorsRow->addWidget(button);
        }
    }
    colorsRow->addStretch();
    layout->addLayout(colorsRow);

    m_harmonyBox = new QGroupBox(this);
    m_harmonyBox->setObjectName(QStringLiteral("gb_harmony_creation"));
    m_harmonyBox->setStyleSheet(QStringLiteral("*{font-size:11px;font-weight:normal}"));
    auto *harmonyLayout = new QVBoxLayout(m_harmonyBox);
    harmonyLayout->setSpacing(10);
    harmonyLayout->setContentsMargins(10, 10, 10, 10);
    m_ruleList = new QComboBox(m_harmonyBox);
    m_ruleList->setObjectName(QStringLiteral("cb_rule_harmony"));
    m_ruleList->setMaximumWidth(200);
    harmonyLayout->addWidget(m_ruleList);
    m_circle = new HarmonyCircleWidget(m_harmonyBox);
    m_circle->setObjectName(QStringLiteral("widget_circle_harmony"));
    harmonyLayout->addWidget(m_circle);
    m_coefLabel
        = newSettingsLabel(m_harmonyBox, QStringLiteral("label_coef"), tr("Harmony settings"));
    harmonyLayout->addWidget(m_coefLabel);
    m_coefSlider = newSettingsSlider(m_harmonyBox, QStringLiteral("slider_coef"), 0, 100);
    harmonyLayout->addWidget(m_coefSlider);
    m_blackLabel
        = newSettingsLabel(m_harmonyBox, QStringLiteral("label_black_coef"), tr("Black settings"));
    harmonyLayout->addWidget(m_blackLabel);
    // The range starts at 5, so the black level set with this slider does not fall below 0.05.
    m_blackSlider = newSettingsSlider(m_harmonyBox, QStringLiteral("slider_black"), 5, 100);
    harmonyLayout->addWidget(m_blackSlider);
    layout->addWidget(m_harmonyBox);

    m_favoritesBox = new QGroupBox(tr("Harmony favorites"), this);
    m_favoritesBox->setObjectName(QStringLiteral("groupBox_favorite"));
    auto *grid = new QGridLayout(m_favoritesBox);
    grid->setSpacing(10);
    grid->setContentsMargins(10, 10, 10, 10);
    m_favoritesLabel = new QLabel(tr("You can save your favorite harmonies"), m_favoritesBox);
    m_favoritesLabel->setObjectName(QStringLiteral("label_4"));
    m_favoritesLabel->setWordWrap(true);
    grid->addWidget(m_favoritesLabel, 0, 0, 1, 5);
    // Columns 0 and 4 take the spare width, which keeps the list and its buttons together in the
    // middle.
    grid->setColumnStretch(0, 1);
    m_favorites = new QComboBox(m_favoritesBox);
    m_favorites->setObjectName(QStringLiteral("cb_predefined_palettes"));
    grid->addWidget(m_favorites, 1, 1);
    grid->addItem(new QSpacerItem(10, 10, QSizePolicy::Fixed, QSizePolicy::Minimum), 1, 2);
    m_favoriteButtons = new StylizedGroupButton(m_favoritesBox);
    m_favoriteButtons->setObjectName(QStringLiteral("grp_button_harmony"));
    grid->addWidget(m_favoriteButtons, 1, 3);
    grid->setColumnStretch(4, 1);
    layout->addWidget(m_favoritesBox);

    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                       Qt::Horizontal, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_buttonBox);
}

// Keeps cyan, magenta and yellow and replaces the black share with 1 - level. Level 1.0 removes
// the black, so a dark red becomes full red; level 0.5 gives pure red a black share of 0.5. The
// level must lie between 0 and 1, and the result is opaque.
QColor WebThemeEditor::withBlackLevel(const QColor &color, double level)
{
    float cyan = 0;
    float magenta = 0;
    float yellow = 0;
    float black = 0;
    color.getCmykF(&cyan, &magenta, &yellow, &black);
    return QColor::fromCmykF(cyan, magenta, yellow, float(1.0 - level));
}

void WebThemeEditor::setColorHarmony(const ColorHarmony &harmony)
{
    // setRule() ends in refreshHarmony(), which under a rule computes m_palette from the main
    // colour held so far. The harmony's own main colour and palette are therefore assigned after
    // it.
    setRule(harmony.rule());
    m_mainColor = harmony.mainColor();
    m_palette = harmony.palette();
    // A site whose colours no rule ever made keeps no main colour: its reference colour stands
    // in, so that a rule chosen next starts from the site's colours rather than from nothing.
    if (!m_mainColor.isValid() && m_palette.colors().size() > referenceIndex)
        m_mainColor = m_palette.colors().at(referenceIndex);
    // Reached when the palette has no valid colour at the reference position either; red gives the
    // rules something to start from.
    if (!m_mainColor.isValid())
        m_mainColor = Qt::red;
    m_blackLevel = 1.0 - m_mainColor.blackF();
    // The slider holds whole percents: a level of 0.756 sets it to 75. If that moves it,
    // onBlackChanged() runs at once and continues with 0.75.
    m_blackSlider->setValue(int(m_blackLevel * 100));
    m_circle->setColor(m_mainColor);
    m_circle->setColors({});
    updateColorButtons();
    // Without a rule the circle shows no further colours, so the list stays empty.
    QList<QColor> others;
    if (m_rule != 0) {
        others = m_palette.colors();
        if (others.size() > referenceIndex)
            others.removeAt(referenceIndex);
    }
    m_circle->setColors(others);
    // The circle's setters do not repaint, and the black overlay is left as it is here.
    m_circle->update();
}

// The palette is included besides rule and main colour, because under rule 0 it cannot be derived
// from them.
ColorHarmony WebThemeEditor::colorHarmony() const
{
    ColorHarmony harmony;
    harmony.setMainColor(m_mainColor);
    harmony.setPalette(m_palette);
    harmony.setRule(m_rule);
    return harmony;
}

// Under a rule, the palette is computed anew from rule, main colour and coefficient, which
// overwrites its previous colours. Under rule 0, palette and buttons stay untouched and the circle
// loses its further colours. The darkness is the reverse of the black level: 0.75 gives 0.25.
void WebThemeEditor::refreshHarmony()
{
    m_circle->setColors({});
    QList<QColor> others;
    if (m_rule != 0) {
        m_palette = ThemePalette::fromHarmony(m_rule, m_mainColor, m_coef);
        others = m_palette.colors();
        if (others.size() > referenceIndex)
            others.removeAt(referenceIndex);
        updateColorButtons();
    }
    m_circle->setColors(others);
    m_circle->setDarkness(1.0 - m_blackLevel);
}

void WebThemeEditor::updateColorButtons()
{
    for (int i = 0; i < int(m_colorButtons.size()); ++i) {
        // A palette with fewer colours than there are buttons leaves the remaining buttons black.
        m_buttonColors[i]
            = i < m_palette.colors().size() ? m_palette.colors().at(i) : QColor(Qt::black);
        PickerColorWidget *button = m_colorButtons[i];
        // Signals are blocked so that a colour set from code is not taken for a user's edit, which
        // would run onColorChanged() and reset the rule to 0. The earlier blocking state is
        // restored afterwards.
        const bool blocked = button->blockSignals(true);
        button->setColor(m_buttonColors[i], true);
        button->blockSignals(blocked);
    }
}

void WebThemeEditor::setRule(int rule)
{
    // Must come first: the slider and list changes below can run slots that call refreshHarmony(),
    // and those need the new rule.
    m_rule = rule;
    m_blackLabel->setVisible(rule != 0);
    m_blackSlider->setVisible(rule != 0);
    const bool analogous = rule == ColorHarmony::Analogous;
    m_coefLabel->setVisible(analogous);
    m_coefSlider->setVisible(analogous);
    // Analogous starts with a coefficient of 0.25, the other rules with 1.0. If the slider moves,
    // onCoefChanged() passes the value on to m_coef.
    m_coefSlider->setValue(analogous ? 25 : 100);
    // Selecting another entry runs onRuleHarmonyChanged(), which enables or disables the circle
    // and calls setRule() again. That inner call finds the entry already current, so no further
    // signal follows and the recursion ends. A rule missing from the list leaves the selection
    // alone.
    const int entry = m_ruleList->findData(rule);
    if (entry >= 0)
        m_ruleList->setCurrentIndex(entry);
    refreshHarmony();
}

// Rebuilds the list from the favourites file and returns it to the placeholder entry. Harmony n of
// the file becomes entry n + 1, an offset that onRemoveHarmony() relies on.
void WebThemeEditor::refreshFavorites()
{
    ColorHarmonyBundle bundle;
    bundle.load(ColorHarmonyBundle::filePath());
    const QList<ColorHarmony> harmonies = bundle.harmonies();
    m_favorites->setVisible(!harmonies.isEmpty());
    m_favorites->clear();
    // The empty item data marks the placeholder. clear() and this call change the current index
    // and run onChangePredefinedPalette(), which returns when it finds no text.
    m_favorites->addItem(tr("Choose Harmony..."), QString());
    m_favorites->setCurrentIndex(0);
    for (const ColorHarmony &harmony : harmonies) {
        const QList<QColor> &colors = harmony.palette().colors();
        const QSize size(int(colors.size()) * 20 + 4, 20);
        // The icon size applies to the whole list, so the last harmony's size is the one that
        // stays.
        m_favorites->setIconSize(size);
        // The complete harmony travels as XML in the item data, so choosing a favourite needs no
        // file access. The root name must match the one used in onChangePredefinedPalette().
        m_favorites->addItem(QIcon(harmonyIcon(colors, size)), harmony.name(),
                             harmony.toXmlString(QStringLiteral("dump"), true));
    }
    m_removeButton->setEnabled(!harmonies.isEmpty());
}

void WebThemeEditor::onChangePredefinedPalette(int n)
{
    const QString text = m_favorites->itemData(n).toString();
    if (text.isEmpty())
        return;
    ColorHarmony harmony;
    harmony.fromXmlString(text, QStringLiteral("dump"));
    setColorHarmony(harmony);
}

// The circle supplies the colour, but its black share is replaced by the level in use, so picking
// a new colour keeps the slider's setting.
void WebThemeEditor::onColorHarmonyChanged(const QColor &color)
{
    m_mainColor = withBlackLevel(color, m_blackLevel);
    refreshHarmony();
}

void WebThemeEditor::onRuleHarmonyChanged(int index)
{
    m_rule = m_ruleList->itemData(index).toInt();
    m_circle->setEnabled(m_rule != 0);
    setRule(m_rule);
    refreshHarmony();
    // Needed for rule 0, where refreshHarmony() does not touch the buttons.
    updateColorButtons();
}

void WebThemeEditor::onCoefChanged(int n)
{
    m_coef = n / 100.0;
    refreshHarmony();
}

// The black share is replaced, not scaled, so repeated moves do not add up: going from 100 to 50
// and back gives the first colour again.
void WebThemeEditor::onBlackChanged(int n)
{
    m_blackLevel = n / 100.0;
    m_mainColor = withBlackLevel(m_mainColor, m_blackLevel);
    refreshHarmony();
}

// Without a rule, only the palette's reference entry changes and the main colour stays. Under a
// rule, the edited colour becomes the main colour, the black level is read from it, and the other
// colours are computed from it.
void WebThemeEditor::onMainColorChanged()
{
    m_palette.setColor(referenceIndex, m_buttonColors[referenceIndex]);
    if (m_rule != 0) {
        m_mainColor = m_buttonColors[referenceIndex];
        m_blackLevel = 1.0 - m_mainColor.blackF();
        m_blackSlider->setValue(int(m_blackLevel * 100));
        m_circle->setColor(m_mainColor);
    }
    refreshHarmony();
}

// An edit of a colour other than the reference ends the rule, as a recomputed palette would
// overwrite it.
void WebThemeEditor::onColorChanged()
{
    // Copied before setRule(0), because a change in the rule list leads to updateColorButtons(),
    // which fills m_buttonColors from the palette and would bring back the old colours.
    for (int i = 0; i < int(m_buttonColors.size()); ++i)
        m_palette.setColor(i, m_buttonColors[i]);
    setRule(0);
    refreshHarmony();
}

// The bundle is read from its file again, extended and written back, so the dialog holds no second
// copy of the favourites that could differ from the file.
void WebThemeEditor::addCustomHarmony()
{
    const QString path = ColorHarmonyBundle::filePath();
    ColorHarmonyBundle bundle;
    bundle.load(path);
    ColorHarmony harmony;
    harmony.setMainColor(m_mainColor);
    harmony.setPalette(m_palette);
    harmony.setRule(m_rule);
    bundle.addHarmony(harmony);
    bundle.save(path);
    refreshFavorites();
}

void WebThemeEditor::onRemoveHarmony()
{
    const int index = m_favorites->currentIndex();
    // Index 0 is the placeholder and -1 means no selection; neither stands for a stored harmony.
    if (index <= 0)
        return;
    const QString path = ColorHarmonyBundle::filePath();
    ColorHarmonyBundle bundle;
    bundle.load(path);
    // Removes the placeholder's offset: entry 3 of the list is harmony 2 of the file.
    bundle.removeHarmony(index - 1);
    bundle.save(path);
    refreshFavorites();
}
