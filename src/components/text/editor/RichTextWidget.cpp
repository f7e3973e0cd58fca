/*
 * Drives a QTextEdit from a formatting toolbar and keeps the toolbar in step with the cursor.
 * Slots of the controls write formats into the editor; the editor's signals come back through
 * fontChanged, hrefChanged, colorChanged and alignmentChanged, which block the controls' signals
 * so that showing a state is not taken for a choice. The colour, family and size chosen last live
 * in static values shared by all toolbars of the process and seed the next one. The size list
 * counts pixels and the document points, four pixels to three points. Links are stored as the
 * anchor address of the characters, so their extent is found by comparing neighbours.
 */
#include "components/text/editor/RichTextWidget.h"

#include "components/text/RichTextConverterContext.h"
#include "editor/FontFamilyChooser.h"
#include "editor/GroupTextAlignmentButtonWidget.h"
#include "editor/TlvxLinkDialog.h"
#include "editor/WysiwygScene.h"
#include "project/ApplicationSettings.h"
#include "project/HyperLink.h"
#include "project/TextStyle.h"
#include "project/WebFontCatalogSource.h"
#include "widgets/ColorControlPicker.h"
#include "widgets/StylizedButtonV2.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace {

// The static is created at first use and lives until the program ends. Callers get a reference, so
// setTextColor assigns through it.
QColor &lastColorValue()
{
    static QColor color(0, 0, 0, 255);
    return color;
}

QString &lastFamilyValue()
{
    static QString family = QStringLiteral("Arial");
    return family;
}

// Empty until the first toolbar is built, whose constructor puts 8 pixels in; lastSize answers 8
// before that too.
std::optional<double> &lastSizeValue()
{
    static std::optional<double> size;
    return size;
}

// The format of the character at pos; an empty format for a paragraph end.
QTextCharFormat formatOfCharacter(const QTextDocument *document, int pos)
{
    // Fragments use document positions, so pos can be compared without conversion. A position
    // outside the document gives an invalid block without fragments and ends in the empty format
    // as well.
    const QTextBlock block = document->findBlock(pos);
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        if (it.fragment().contains(pos))
            return it.fragment().charFormat();
    }
    return QTextCharFormat();
}

// A web-font variant's weight: its digits, 400 for a variant without.
int variantWeight(const QString &variant)
{
    // A variant such as "700" gives 700. An empty string, which fontVariantChanged passes when the
    // list has no current row, has no digits and gives 400.
    const int weight = numberFromDigits(variant);
    return weight == 0 ? int(QFont::Normal) : weight;
}

// The address is parsed rather than tested for being empty, so a string that describes no target
// does not count as a link.
bool definedLink(const QString &href)
{
    HyperLink link;
    link.fromLinkString(href);
    return link.isDefined();
}

} // namespace

QColor RichTextWidget::lastColor()
{
    return lastColorValue();
}

QString RichTextWidget::lastFamily()
{
    return lastFamilyValue();
}

double RichTextWidget::lastSize()
{
    return lastSizeValue().value_or(8);
}

// The editor must exist at this point: it is used without a test all through the constructor.
RichTextWidget::RichTextWidget(QWidget *parent, QTextEdit *editor)
    : QWidget(parent)
    , m_editor(editor)
{
    if (!lastSizeValue())
        lastSizeValue() = 8;
    // The form comes first because the connections below need its widgets. The default font is
    // settled before the current format is read, so that the copy taken next already carries it.
    buildForm();
    patchDefaultFont();
    QTextCharFormat format = m_editor->currentCharFormat();
    format.setForeground(lastColorValue());
    group_text_align->setButtonEnabled(Qt::AlignJustify, true);

    // The signals activated and textActivated report the user's choices only, so filling these
    // lists or selecting a row from code does not change the text.
    connect(cb_font_variant, &QComboBox::activated, this, &RichTextWidget::fontVariantChanged);
    connect(group_text_align, &GroupTextAlignmentButtonWidget::alignmentChanged, this,
            &RichTextWidget::textAlignmentChanged);
    connect(group_text_style, &GroupTextStyleButtonWidget::styleFlagChanged, this,
            &RichTextWidget::textStyleFlagChanged);
    connect(m_editor, &QTextEdit::currentCharFormatChanged, this,
            &RichTextWidget::currentCharFormatChanged);
    connect(m_editor, &QTextEdit::cursorPositionChanged, this,
            &RichTextWidget::cursorPositionChanged);
    connect(m_editor, &QTextEdit::selectionChanged, this, &RichTextWidget::selectionChanged);
    // There may be no font chooser, in which case comboFont is null; each use has to test it.
    if (comboFont)
        connect(comboFont, &FontFamilyChooser::currentFontChanged, this,
                qOverload<const QFont &>(&RichTextWidget::textFamily));
    connect(comboSize, &QComboBox::textActivated, this, &RichTextWidget::textSize);
    connect(bt_color, qOverload<const QColor &>(&ColorControlPicker::colorChanged), this,
            &RichTextWidget::setTextColor);
    TextStyle::fillSizeComboBox(comboSize, -1, -1);
    bt_color->setHasAlphaChoice(false);

    const QString icons = ApplicationSettings::skinImagesFolder() + QStringLiteral("richtext/");
    const auto makeAction = [this, &icons](const QString &file, const QString &text,
                                           const QString &tip, void (RichTextWidget::*slot)()) {
        auto *action = new QAction(QIcon(icons + file), text, this);
        action->setToolTip(tip);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    m_createAction = makeAction(QStringLiteral("create_link.png"), tr("Create hyperlink"),
                                tr("tooltip:Create new link"), &RichTextWidget::createHyperlink);
    m_modifyAction = makeAction(QStringLiteral("modify_link.png"), tr("Modify hyperlink"),
                                tr("tooltip:Modify a link"), &RichTextWidget::modifyHyperlink);
    m_removeAction
        = makeAction(QStringLiteral("delete_link.png"), tr("Remove hyperlink"),
                     tr("tooltip:Remove selected link"), &RichTextWidget::removeHyperlink);
    // Creating needs a selection and modifying needs a link under the cursor; updateLinkActions
    // turns them on. The remove action gets its state from hrefChanged further down.
    m_createAction->setEnabled(false);
    m_modifyAction->setEnabled(false);
    bt_create_link->setDefaultAction(m_createAction);
    bt_modify_link->setDefaultAction(m_modifyAction);
    bt_remove_link->setDefaultAction(m_removeAction);

    // Applied only now, because a format signal set off here would reach hrefChanged, which needs
    // m_removeAction.
    m_editor->setCurrentCharFormat(format);
    // The controls are set directly instead of relying on the editor to emit a signal for the
    // format just applied.
    hrefChanged(format.anchorHref());
    fontChanged(format);
    colorChanged(m_editor->textColor());
    alignmentChanged(m_editor->alignment());
    queueFocusReturn();
}

void RichTextWidget::buildForm()
{
    setObjectName(QStringLiteral("richtext_widgetClass"));
    resize(248, 435);
    setStyleSheet(QStringLiteral("*{font-size:11px}"));
    auto *layout = new QVBoxLayout(this);

    auto *alignBox = new QGroupBox(tr("Alignment & color"), this);
    alignBox->setObjectName(QStringLiteral("groupBox"));
    auto *alignRow = new QHBoxLayout(alignBox);
    group_text_align = new GroupTextAlignmentButtonWidget(alignBox);
    group_text_align->setObjectName(QStringLiteral("group_text_align"));
    alignRow->addWidget(group_text_align);
    alignRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bt_color = new ColorControlPicker(alignBox);
    bt_color->setObjectName(QStringLiteral("bt_color"));
    bt_color->setFixedSize(22, 22);
    alignRow->addWidget(bt_color);
    layout->addWidget(alignBox);

    auto *fontBox = new QGroupBox(tr("Police & layout"), this);
    fontBox->setObjectName(QStringLiteral("groupBox_2"));
    auto *grid = new QGridLayout(fontBox);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(10);
    // Without a chooser the first grid row stays empty and the other rows keep their places.
    comboFont = FontFamilyChooser::create(fontBox);
    if (comboFont) {
        comboFont->setObjectName(QStringLiteral("comboFont"));
        QFont font = comboFont->font();
        font.setPixelSize(11);
        font.setBold(false);
        comboFont->setFont(font);
        grid->addWidget(comboFont, 0, 0, 1, 3);
    }
    group_text_style = new GroupTextStyleButtonWidget(fontBox);
    group_text_style->setObjectName(QStringLiteral("group_text_style"));
    grid->addWidget(group_text_style, 2, 0);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 1);
    comboSize = new QComboBox(fontBox);
    comboSize->setObjectName(QStringLiteral("comboSize"));
    comboSize->setMaximumWidth(60);
    grid->addWidget(comboSize, 2, 2);
    label_webfont_style = new QLabel(tr("Web font style"), fontBox);
    label_webfont_style->setObjectName(QStringLiteral("label_webfont_style"));
    label_webfont_style->setWordWrap(true);
    grid->addWidget(label_webfont_style, 4, 0);
    cb_font_variant = new QComboBox(fontBox);
    cb_font_variant->setObjectName(QStringLiteral("cb_font_variant"));
    grid->addWidget(cb_font_variant, 4, 1, 1, 2);
    layout->addWidget(fontBox);

    auto *linkBox = new QGroupBox(tr("Hyperlink"), this);
    linkBox->setObjectName(QStringLiteral("groupBox_3"));
    auto *linkColumn = new QVBoxLayout(linkBox);
    widget_hyperlink = new QWidget(linkBox);
    widget_hyperlink->setObjectName(QStringLiteral("widget_hyperlink"));
    auto *buttons = new QHBoxLayout(widget_hyperlink);
    buttons->setContentsMargins(0, 0, 0, 0);
    // Buttons join the row in the order of the calls: remove, modify, create. Their icons, tips
    // and enabled state come from the default actions set in the constructor.
    const auto makeButton = [this, buttons](const char *name) {
        auto *button = new StylizedButtonV2(widget_hyperlink);
        button->setObjectName(QLatin1String(name));
        button->setIconSize(QSize(25, 20));
        button->setTheme(QStringLiteral(":/inspectors/theme-button-generic-gray"));
        buttons->addWidget(button);
        return button;
    };
    bt_remove_link = makeButton("bt_remove_link");
    bt_modify_link = makeButton("bt_modify_link");
    bt_create_link = makeButton("bt_create_link");
    linkColumn->addWidget(widget_hyperlink);
    label_hyperlink_message
        = new QLabel(tr("Hyperlinks can't be customized with \"text as image\""), linkBox);
    label_hyperlink_message->setObjectName(QStringLiteral("label_hyperlink_message"));
    label_hyperlink_message->setWordWrap(true);
    // The message stands in for the link buttons, and setLinkEditingAvailable shows one or the
    // other.
    label_hyperlink_message->hide();
    linkColumn->addWidget(label_hyperlink_message);
    layout->addWidget(linkBox);
    layout->addStretch();
}

void RichTextWidget::setPageScene(WysiwygScene *scene)
{
    m_pageScene = scene;
}

void RichTextWidget::setLinkEditingAvailable(bool available)
{
    widget_hyperlink->setVisible(available);
    label_hyperlink_message->setVisible(!available);
}

// The short delay lets the control finish handling its click or closing its list before the focus
// moves. With this widget as context, Qt drops the call if the widget is destroyed first. Several
// pending calls merely repeat the same step.
void RichTextWidget::queueFocusReturn()
{
    QTimer::singleShot(10, this, &RichTextWidget::lostFocus2);
}

void RichTextWidget::lostFocus()
{
    queueFocusReturn();
}

void RichTextWidget::lostFocus2()
{
    // The editor can be gone by the time the timer fires.
    if (!m_editor)
        return;
    // Focus alone brings no keyboard input to a window that is not active, for example after a
    // popup, so the window is activated first.
    m_editor->activateWindow();
    m_editor->setFocus(Qt::OtherFocusReason);
}

// Brings the format of the first block to the family and size the text should start with. Those
// are the remembered values, for example 8 pixels as 6 points, unless the text is long enough to
// supply its own.
void RichTextWidget::patchDefaultFont()
{
    QTextDocument *document = m_editor->document();
    QString family = lastFamilyValue();
    // The size list remembers pixels; the document holds points.
    double size = lastSize() * 0.75;
    // The first character decides in a text that has one before its end.
    if (document->characterCount() - 1 > 1) {
        // A cursor reports the format of the character before it, so position 1 reads the first
        // character. The count tested above includes the closing paragraph end, so at least two
        // characters are needed to get here.
        QTextCursor second(document);
        second.setPosition(1);
        family = second.charFormat().fontFamilies().toStringList().value(0);
        size = int(second.charFormat().fontPointSize());
    }
    QTextCursor first(document);
    const QTextCharFormat block = first.blockCharFormat();
    QTextCharFormat change;
    bool changed = false;
    if (block.fontFamilies().toStringList().value(0) != family) {
        change.setFontFamilies({family});
        changed = true;
    }
    if (block.fontPointSize() != size) {
        change.setFontPointSize(size);
        changed = true;
    }
    // Only differing properties are merged, and without any difference the document is left
    // untouched and gains no undo step.
    if (!changed)
        return;
    first.mergeBlockCharFormat(change);
    // The editor may keep a typing format of its own from loading the text.
    if (document->isEmpty())
        m_editor->mergeCurrentCharFormat(change);
}

void RichTextWidget::textAlignmentChanged(Qt::Alignment alignment)
{
    m_editor->setAlignment(alignment);
    queueFocusReturn();
}

// Bold knows two weights here: switching it on writes 700 and off writes 400, whichever web-font
// weight the text had before. Other flags change nothing.
void RichTextWidget::textStyleFlagChanged(GroupTextStyleButtonWidget::StyleFlag flag, bool on)
{
    switch (flag) {
    case GroupTextStyleButtonWidget::Bold:
        m_editor->setFontWeight(on ? QFont::Bold : QFont::Normal);
        break;
    case GroupTextStyleButtonWidget::Italic:
        m_editor->setFontItalic(on);
        break;
    case GroupTextStyleButtonWidget::Underline:
        m_editor->setFontUnderline(on);
        break;
    default:
        break;
    }
    queueFocusReturn();
}

// The pixels come from the item data, not from the text of the entry. An entry of 16 is remembered
// as 16 and reaches the document as 12 points.
void RichTextWidget::textSize(const QString &)
{
    const double pixels = comboSize->currentData().toDouble();
    lastSizeValue() = pixels;
    m_editor->setFontPointSize(pixels * 3 * 0.25);
    queueFocusReturn();
}

void RichTextWidget::textFamily(const QFont &font)
{
    textFamily(font.family());
}

void RichTextWidget::textFamily(const QString &name)
{
    const QString family = TextStyle::familyForText(name);
    lastFamilyValue() = family;
    // The list must hold the new family's variants before its current row is applied, or a variant
    // of the old family would go into the text. A family without variants leaves row -1, which
    // sets weight 400.
    fillFontVariants(family);
    fontVariantChanged(cb_font_variant->currentIndex());
    m_editor->setFontFamily(family);
    queueFocusReturn();
}

void RichTextWidget::fillFontVariants(const QString &family)
{
    const QSignalBlocker blocker(cb_font_variant);
    cb_font_variant->clear();
    const std::unique_ptr<WebFontCatalogSource> catalog = WebFontCatalogSource::create();
    // The catalogue answers the variants last listed first.
    const QStringList variants = catalog ? catalog->familyVariants(family) : QStringList();
    for (const QString &variant : variants) {
        // Italic is a flag of its own in the toolbar, so the list offers upright weights only.
        if (variant.contains(QLatin1String("italic"), Qt::CaseInsensitive))
            continue;
        const int weight = variantWeight(variant);
        const QString text = weight == int(QFont::Normal) ? QStringLiteral("Normal ")
                                                          : QStringLiteral("%1 ").arg(weight);
        cb_font_variant->addItem(text, variant);
    }
    // A single variant leaves nothing to choose, so the list and its label disappear. The same
    // happens without a catalogue, as the list is then empty.
    const bool several = cb_font_variant->count() > 1;
    cb_font_variant->setVisible(several);
    label_webfont_style->setVisible(several);
}

// The variant's name travels with the characters as the tool tip of their format, where
// showVariant looks it up again; the weight is set beside it. Merging leaves the other properties
// of the text as they are.
void RichTextWidget::fontVariantChanged(int row)
{
    const QString variant = cb_font_variant->itemData(row).toString();
    QTextCharFormat format;
    format.setToolTip(variant);
    format.setFontWeight(variantWeight(variant));
    m_editor->mergeCurrentCharFormat(format);
    queueFocusReturn();
}

// Applies the format to those stretches of the selection whose characters pass the test. With a
// selection from 3 to 10 and a link on characters 5 and 6, setTextColor merges from 3 to 5 and
// from 7 to 10. An empty selection does nothing.
void RichTextWidget::mergeIntoRuns(const QTextCharFormat &format,
                                   const std::function<bool(const QTextCharFormat &)> &test)
{
    const QTextCursor saved = m_editor->textCursor();
    const QTextDocument *document = m_editor->document();
    const int end = saved.selectionEnd();
    int pos = saved.selectionStart();
    while (pos < end) {
        if (!test(formatOfCharacter(document, pos))) {
            ++pos;
            continue;
        }
        int runEnd = pos + 1;
        while (runEnd < end && test(formatOfCharacter(document, runEnd)))
            ++runEnd;
        QTextCursor run(m_editor->document());
        run.setPosition(pos);
        run.setPosition(runEnd, QTextCursor::KeepAnchor);
        // The merge acts on the editor's own selection, so each stretch is selected in turn. This
        // can set off the editor's cursor and format signals, which is why setTextColor raises
        // m_applyingColor around the call.
        m_editor->setTextCursor(run);
        m_editor->mergeCurrentCharFormat(format);
        pos = runEnd;
    }
    // Changing formats moves no text, so the saved cursor still fits and gives back the selection
    // with its direction.
    m_editor->setTextCursor(saved);
}

void RichTextWidget::setTextColor(const QColor &color)
{
    // While this is set, currentCharFormatChanged leaves the picker alone; otherwise it would
    // flicker through the colours of the stretches being visited.
    m_applyingColor = true;
    lastColorValue() = color;
    if (m_editor->textCursor().hasSelection()) {
        // Links keep the link colour.
        QTextCharFormat format;
        format.setForeground(color);
        mergeIntoRuns(format, [](const QTextCharFormat &character) {
            return character.anchorHref().isEmpty();
        });
    }
    m_applyingColor = false;
    colorChanged(color);
}

// Widens the cursor or selection to the whole link around it and answers false outside a link,
// leaving the outputs unwritten. With the cursor at 6 in a link on characters 4 to 8, the start
// moves to 4 and the end to 9. A paragraph end has no address and stops the search, while
// adjoining links with the same address count as one.
bool RichTextWidget::findLinkExtent(int *start, int *end)
{
    if (m_findingLink)
        return false;
    m_findingLink = true;
    const QTextDocument *document = m_editor->document();
    const QTextCursor cursor = m_editor->textCursor();
    const QString href = cursor.charFormat().anchorHref();
    bool found = false;
    if (!document->isEmpty() && !href.isEmpty()) {
        int first = cursor.selectionStart();
        int last = cursor.selectionEnd();
        while (first > 0 && formatOfCharacter(document, first - 1).anchorHref() == href)
            --first;
        // The closing paragraph end is not part of the text, so the search stops before it.
        const int length = document->characterCount() - 1;
        while (last < length && formatOfCharacter(document, last).anchorHref() == href)
            ++last;
        if (first < last) {
            *start = first;
            *end = last;
            found = true;
        }
    }
    m_findingLink = false;
    return found;
}

// Creating depends on a selection because editHyperlink formats selected text only.
void RichTextWidget::updateLinkActions()
{
    m_createAction->setEnabled(m_editor->textCursor().hasSelection());
    m_modifyAction->setEnabled(definedLink(m_editor->currentCharFormat().anchorHref()));
}

void RichTextWidget::hrefChanged(const QString &href)
{
    // Inside a link the text takes the link colour.
    const bool inLink = definedLink(href);
    bt_color->setEnabled(!inLink);
    m_removeAction->setEnabled(inLink);
}

void RichTextWidget::createHyperlink()
{
    editHyperlink(true);
}

void RichTextWidget::modifyHyperlink()
{
    editHyperlink(false);
}

// Creating starts from a fresh link and formats the user's selection; modifying starts from the
// address under the cursor and formats the whole link.
void RichTextWidget::editHyperlink(bool create)
{
    HyperLink link;
    if (create) {
        link.setType(1);
        link.setOpening(0);
    } else {
        link.fromLinkString(m_editor->currentCharFormat().anchorHref());
    }
    TlvxLinkDialog dialog(m_editor->window(), link, 0x7f, nullptr, m_pageScene);
    dialog.setWindowTitle(create ? tr("Create hyperlink") : tr("Modify hyperlink"));
    // The dialog runs its own event loop, during which the editor may be destroyed, so the pointer
    // is tested again before use.
    if (dialog.exec() != QDialog::Accepted || !m_editor)
        return;
    link = dialog.link();
    int start = 0;
    int end = 0;
    // A caret inside the link is enough: the extent becomes the selection, so that no part of the
    // link keeps the old address.
    if (!create && findLinkExtent(&start, &end)) {
        QTextCursor extent(m_editor->document());
        extent.setPosition(start);
        extent.setPosition(end, QTextCursor::KeepAnchor);
        m_editor->setTextCursor(extent);
    }
    const QTextCursor saved = m_editor->textCursor();
    if (saved.hasSelection()) {
        QTextCharFormat format;
        // Colour and underline are written into the characters as they are set now, beside the
        // address itself.
        format.setForeground(m_textSettings.normalLinkColor().toQColor());
        format.setUnderlineStyle(m_textSettings.isNormalLinkUnderlined()
                                     ? QTextCharFormat::SingleUnderline
                                     : QTextCharFormat::NoUnderline);
        format.setAnchorHref(link.toLinkString());
        format.setAnchor(true);
        m_editor->mergeCurrentCharFormat(format);
    }
    m_editor->setTextCursor(saved);
    updateLinkActions();
}

void RichTextWidget::removeHyperlink()
{
    int start = 0;
    int end = 0;
    if (findLinkExtent(&start, &end)) {
        QTextCursor extent(m_editor->document());
        extent.setPosition(start);
        extent.setPosition(end, QTextCursor::KeepAnchor);
        m_editor->setTextCursor(extent);
    }
    QTextCharFormat format;
    // A merge overrides properties but cannot drop them, so the address is replaced by an empty
    // one and the anchor flag by false. If no extent was found, this applies to the current
    // selection.
    format.setAnchorHref(QString());
    format.setAnchor(false);
    format.setUnderlineStyle(QTextCharFormat::NoUnderline);
    m_editor->mergeCurrentCharFormat(format);
    updateLinkActions();
    queueFocusReturn();
}

void RichTextWidget::currentCharFormatChanged(const QTextCharFormat &format)
{
    if (format.isCharFormat()) {
        hrefChanged(format.anchorHref());
        fontChanged(format);
        // Text without a colour of its own shows as black, the colour of a default brush.
        if (!m_applyingColor)
            colorChanged(format.foreground().color());
    }
    queueFocusReturn();
}

void RichTextWidget::cursorPositionChanged()
{
    // The editor signals a format only when it changes and has no signal for alignment, so both
    // are read again at each move of the cursor.
    currentCharFormatChanged(m_editor->textCursor().charFormat());
    alignmentChanged(m_editor->alignment());
    updateLinkActions();
    queueFocusReturn();
}

void RichTextWidget::selectionChanged()
{
    updateLinkActions();
}

void RichTextWidget::colorChanged(const QColor &color)
{
    // Unblocked, the picker would report the colour to setTextColor, which would recolour the
    // selection.
    const QSignalBlocker blocker(bt_color);
    bt_color->setColor(color);
}

void RichTextWidget::alignmentChanged(Qt::Alignment alignment)
{
    const QSignalBlocker blocker(group_text_align);
    group_text_align->setAlignment(alignment);
}

// Refills the list for the family of the format, then selects the variant named by its tool tip.
// An unknown or missing name selects the first row.
void RichTextWidget::showVariant(const QTextCharFormat &format)
{
    fillFontVariants(format.fontFamilies().toStringList().value(0));
    if (cb_font_variant->count() <= 1)
        return;
    const QSignalBlocker blocker(cb_font_variant);
    const int row = cb_font_variant->findData(format.toolTip());
    cb_font_variant->setCurrentIndex(row < 0 ? 0 : row);
}

void RichTextWidget::fontChanged(const QTextCharFormat &format)
{
    const QString family = format.fontFamilies().toStringList().value(0);
    if (comboFont) {
        const QSignalBlocker blocker(comboFont);
        comboFont->setCurrentFont(QFont(family));
    }
    showVariant(format);

    // The entry nearest to the size in pixels; the smaller one at equal distance. Above the
    // largest entry the list keeps its choice.
    const double pixels = format.fontPointSize() * 4.0 / 3.0;
    // The search takes the first entry not below the size, so it relies on ascending entries.
    // Between entries 16 and 18, a text of 12.75 points is 17 pixels and gets 16, while 13 points
    // is about 17.3 and gets 18. The value -1 remains when all entries are smaller.
    int chosen = -1;
    for (int i = 0; i < comboSize->count(); ++i) {
        const double entry = comboSize->itemData(i).toDouble();
        if (entry < pixels)
            continue;
        chosen = i;
        if (i > 0 && entry > pixels) {
            const double previous = comboSize->itemData(i - 1).toDouble();
            if (pixels - previous <= entry - pixels)
                chosen = i - 1;
        }
        break;
    }
    if (chosen >= 0) {
        const QSignalBlocker blocker(comboSize);
        comboSize->setCurrentIndex(chosen);
    }

    GroupTextStyleButtonWidget::Style style;
    // Weights above 400 light the bold button, so 500 does and 300 does not. Oblique text counts
    // as italic.
    const QFont font = format.font();
    if (font.weight() > QFont::Normal)
        style |= GroupTextStyleButtonWidget::Bold;
    if (font.style() != QFont::StyleNormal)
        style |= GroupTextStyleButtonWidget::Italic;
    if (font.underline())
        style |= GroupTextStyleButtonWidget::Underline;
    // Without the blocker the button group could send its new flags to textStyleFlagChanged, which
    // would turn a weight such as 500 into 700.
    const QSignalBlocker blocker(group_text_style);
    group_text_style->setStyle(style);
}
